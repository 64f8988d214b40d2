/*
 * Builds the surroundings of the file tests and the helpers that compare results. Window openers
 * are replaced by callbacks that append to one list, so a test can check what was opened and in
 * which order. For the shared state, EtatDe cuts each array at its last used index and gathers the
 * pieces into a value that can be compared with ==, and the PrintTo overloads let gtest show the
 * contents when a comparison fails. Throughout, a counter is the index of the last line, with -1
 * for an empty array.
 */
#include "Banc.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "companion/Conversions.h"

// The callbacks capture this, so a Banc must stay at the same address for as long as its window
// registry may call them.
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
    fs.AddDirectory("/sauve");
}

FenetreTemoin& Banc::Charge(const std::string& nom)
{
    // The factory must be registered before Charger can find the name. It copies nom because it is
    // stored and may run after this call has returned.
    fenetres.Enregistre(nom, [this, nom] { return std::make_unique<FenetreTemoin>(env, nom); });
    auto* fenetre = dynamic_cast<FenetreTemoin*>(fenetres.Charger(nom));
    EXPECT_NE(fenetre, nullptr);
    return *fenetre;
}

// Always appends and never looks for a freed slot. With dernier at -1 the viewer gets slot 0 and
// both tables are resized to one entry. The tables hold plain pointers; visionneuses_ owns the
// windows, so these pointers must not be used after the Banc is gone.
int16_t Banc::AjouteVisionneuse(std::vector<forms::Form*>& table, std::vector<int16_t>& utilise,
                                int32_t& dernier, const std::string& chemin,
                                const std::string& parametres)
{
    visionneuses_.push_back(
        std::make_unique<VisionneuseTemoin>(env, chemin, parametres, etatsModif));
    ++dernier;
    table.resize(size_t(dernier) + 1);
    utilise.resize(size_t(dernier) + 1);
    table[size_t(dernier)] = visionneuses_.back().get();
    utilise[size_t(dernier)] = Vrai;
    return int16_t(dernier);
}

// An absent file and an empty one both give "", so this cannot tell them apart.
std::string Banc::Contenu(const std::string& chemin)
{
    auto texte = fs.ReadFile(chemin);
    return texte ? *texte : std::string();
}

// Binary mode keeps line endings and other bytes unchanged. A missing fixture fails the test with
// its name but does not stop it; the result is then an empty string.
std::string Fixture(const std::string& nom)
{
    std::ifstream fichier(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    EXPECT_TRUE(fichier.good()) << nom;
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

// Selection and Modifie are left at the defaults of SequenceRec.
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

// dernier is inclusive, hence the + 1: 1 gives two lines and -1 gives none. It must be below the
// size of the array; lines beyond it are ignored.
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

// The extern declarations in Banc.h give these constants external linkage; a const at namespace
// scope would otherwise be private to this source. Two pieces of 70 bases make the 140.
const std::string S140 = "ATGACCATGATTACGGATTCACTGGCCGTCGTTTTACAACGTCGTGACTGGGAAAACCCTGGCGTTACCC"
                         "CAACTTAATCGCCTTGCAGCACATCCCCCTTTCGCCAGCTGGCGTAATAGCGAAGAGGCCCGCACCGATC";
// 68 characters, but è takes two bytes in UTF-8, so size() then gives 69.
const std::string C68 = "Extrait du gène lacZ d'Escherichia coli, brin codant, sens 5' -> 3'.";

std::string Trois(const std::string& uneLettre, bool codeTroisLettres)
{
    // The buffer is sized before the conversion, three characters for each residue: 4 letters need
    // 12.
    std::string tampon(3 * uneLettre.size(), '.');
    companion::OneToThree(uneLettre, tampon, codeTroisLettres);
    return tampon;
}

// EnzActionEnz has no counter of its own: it runs parallel to SeqActionEnz and is cut at the same
// index. EnzCarte is independent of SeqCarte and uses NbEnzCarte.
Etat EtatDe(const Partage& p)
{
    Etat e;
    e.editeur = Lignes(p.SeqEditeur, p.NbSeqEditeur);
    e.aligne = Lignes(p.SeqAligne, p.NbSeqAligne);
    e.blocAligne = Blocs(p.BlocAligne, p.NbSeqAligne);
    e.compare = Lignes(p.SeqCompare, p.NbSeqCompare);
    e.blocCompare = Blocs(p.BlocCompare, p.NbSeqCompare);
    e.convert = Lignes(p.SeqConvert, p.NbSeqConvert);
    e.blocConvert = Blocs(p.BlocConvert, p.NbSeqConvert);
    e.actionEnz = Lignes(p.SeqActionEnz, p.NbSeqActionEnz);
    e.enzActionEnz = Lignes(p.EnzActionEnz, p.NbSeqActionEnz);
    e.blocActionEnz = Blocs(p.BlocActionEnz, p.NbSeqActionEnz);
    e.carte = Lignes(p.SeqCarte, p.NbSeqCarte);
    e.enzCarte = Lignes(p.EnzCarte, p.NbEnzCarte);
    return e;
}

// Empty arrays are left out, so a failure message shows only the parts of the state that hold
// something.
void PrintTo(const Etat& e, std::ostream* os)
{
    auto lignes = [os](const char* nom, const std::vector<SequenceRec>& t) {
        if (t.empty())
            return;
        *os << "\n  " << nom << ":";
        for (const auto& l : t) {
            *os << "\n    ";
            PrintTo(l, os);
        }
    };
    auto blocs = [os](const char* nom, const std::vector<int16_t>& t) {
        if (t.empty())
            return;
        *os << "\n  " << nom << ":";
        for (int16_t b : t)
            *os << " " << b;
    };
    lignes("editeur", e.editeur);
    lignes("aligne", e.aligne);
    blocs("blocAligne", e.blocAligne);
    lignes("compare", e.compare);
    blocs("blocCompare", e.blocCompare);
    lignes("convert", e.convert);
    blocs("blocConvert", e.blocConvert);
    lignes("actionEnz", e.actionEnz);
    lignes("enzActionEnz", e.enzActionEnz);
    blocs("blocActionEnz", e.blocActionEnz);
    lignes("carte", e.carte);
    lignes("enzCarte", e.enzCarte);
}

void NonModifiees(Partage& p)
{
    // The list holds pointers so that the loop changes the arrays themselves, not copies. Whole
    // arrays are covered, including lines past the counters.
    for (auto* t : {&p.SeqEditeur, &p.SeqAligne, &p.SeqCompare, &p.SeqConvert, &p.SeqActionEnz,
                    &p.EnzActionEnz, &p.SeqCarte, &p.EnzCarte})
        for (SequenceRec& l : *t)
            l.Modifie = Faux;
}
