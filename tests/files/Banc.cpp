#include "Banc.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

Banc::Banc()
{
    fenetres.OuvrirPageWeb = [this](const std::string& d, const std::string& f) {
        ouvertures.push_back({"Web", d, f, ""});
    };
    fenetres.OuvrirVideo = [this](const std::string& d, const std::string& f) {
        ouvertures.push_back({"Video", d, f, ""});
    };
    fenetres.OuvrirExecutable = [this](const std::string& d, const std::string& f,
                                       const std::string& p) {
        ouvertures.push_back({"Exec", d, f, p});
    };
    fenetres.CreDotPlot = [this] { ouvertures.push_back({"DotPlot", "", "", ""}); };
    fenetres.EtatModif = [this](forms::Form& f, int16_t etat) { etatsModif.push_back({&f, etat}); };
    fs.AddDirectory("/sauve");
}

FenetreTemoin& Banc::Charge(const std::string& nom)
{
    fenetres.Enregistre(nom, [this, nom] { return std::make_unique<FenetreTemoin>(env, nom); });
    auto* fenetre = dynamic_cast<FenetreTemoin*>(fenetres.Charger(nom));
    EXPECT_NE(fenetre, nullptr);
    return *fenetre;
}

int16_t Banc::AjouteVisionneuse(std::vector<forms::Form*>& table, std::vector<int16_t>& utilise,
                                int32_t& dernier, const std::string& chemin,
                                const std::string& parametres)
{
    visionneuses_.push_back(std::make_unique<VisionneuseTemoin>(env, chemin, parametres));
    ++dernier;
    table.resize(size_t(dernier) + 1);
    utilise.resize(size_t(dernier) + 1);
    table[size_t(dernier)] = visionneuses_.back().get();
    utilise[size_t(dernier)] = Vrai;
    return int16_t(dernier);
}

std::string Banc::Contenu(const std::string& chemin)
{
    auto texte = fs.ReadFile(chemin);
    return texte ? *texte : std::string();
}

std::string Fixture(const std::string& nom)
{
    std::ifstream fichier(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    EXPECT_TRUE(fichier.good()) << nom;
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

SequenceRec Ligne(std::string titre, int16_t type, std::string sequence, int32_t dec,
                  std::string commentaire)
{
    SequenceRec l;
    l.Titre = std::move(titre);
    l.Type = type;
    l.Sequence = std::move(sequence);
    l.Dec = dec;
    l.Commentaire = std::move(commentaire);
    return l;
}

std::vector<SequenceRec> Lignes(const std::vector<SequenceRec>& tableau, int32_t dernier)
{
    return {tableau.begin(), tableau.begin() + (dernier + 1)};
}

std::vector<int16_t> Blocs(const std::vector<int16_t>& tableau, int32_t dernier)
{
    return {tableau.begin(), tableau.begin() + (dernier + 1)};
}

void PrintTo(const SequenceRec& l, std::ostream* os)
{
    *os << "{Titre \"" << l.Titre << "\", Type " << l.Type << ", Dec " << l.Dec << ", Sequence \""
        << l.Sequence << "\", Commentaire \"" << l.Commentaire << "\", Selection " << l.Selection
        << ", Modifie " << l.Modifie << "}";
}
