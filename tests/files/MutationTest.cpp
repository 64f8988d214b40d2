// The readers over fixtures mutated at random (seeded), for a fixed time, then over the corpus
// of mutated files kept in tests/fixtures/files/corpus: no crash, no hang, the arrays keep
// their invariants, and a reader says it failed exactly when it told the user.
//   TESSIVA_MUTATION_SECONDES (default 2) and TESSIVA_MUTATION_GRAINE change the run.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "Banc.h"
#include "files/LectureEcriture.h"
#include "platform/testing/SilentUi.h"

namespace {

using UiMuette = platform::testing::SilentUi;

const char* const Fixtures[] = {
    "edition.edi",        "point-virgule.edi", "alignement.alg", "comparaison.cmp",
    "conversion.cnv",     "actionenz.enz",     "carte.crt",      "ressemblance.dtp",
    "page.web",           "film.vid",          "programme.exc",  "bloc-alignement.alg",
    "bloc-actionenz.enz", "bloc-carte.crt",    "lacz.adn",       "insuline.pro",
    "note.cmt",           "vide.arn",
};

const char* const LignesSpeciales[] = {
    ";* début de bloc",
    ";-",
    ";",
    "",
    "; ",
    "; Type-3",
    "; Type 3",
    "; Dec 9999999999",
    "; Dec -5",
    "; Tessiva - Fenêtre DotPlot",
    "; Tessiva - Fenêtre Carte de restriction",
    "; Tessiva - Fenêtre Action enzymatique",
    "; Tessiva - Fenêtre Exec",
    "; /data/x.html",
    "MetLysXxx",
    "  M  K",
    ";* d",
};

std::vector<std::string> EnLignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t p; (p = texte.find("\r\n", debut)) != std::string::npos; debut = p + 2)
        lignes.push_back(texte.substr(debut, p - debut));
    if (debut < texte.size())
        lignes.push_back(texte.substr(debut));
    return lignes;
}

std::string Mute(std::string texte, std::mt19937& hasard)
{
    auto tirage = [&](size_t n) { return n == 0 ? size_t(0) : size_t(hasard() % n); };
    for (size_t fois = 1 + tirage(4); fois > 0; --fois) {
        std::vector<std::string> lignes = EnLignes(texte);
        switch (tirage(8)) {
        case 0:
            if (!texte.empty())
                texte[tirage(texte.size())] = char(hasard());
            continue;
        case 1:
            if (!texte.empty())
                texte.erase(tirage(texte.size()), 1 + tirage(20));
            continue;
        case 2:
            texte.resize(tirage(texte.size() + 1));
            continue;
        case 3:
            if (!lignes.empty()) {
                size_t i = tirage(lignes.size());
                lignes.insert(lignes.begin() + long(i), lignes[i]);
            }
            break;
        case 4:
            if (!lignes.empty())
                lignes.erase(lignes.begin() + long(tirage(lignes.size())));
            break;
        case 5:
            lignes.insert(lignes.begin() + long(tirage(lignes.size() + 1)),
                          LignesSpeciales[tirage(std::size(LignesSpeciales))]);
            break;
        case 6:
            if (lignes.size() > 1)
                std::swap(lignes[tirage(lignes.size())], lignes[tirage(lignes.size())]);
            break;
        default:
            // Another kind's header over this body.
            if (!lignes.empty())
                lignes[0] = Fixture(Fixtures[tirage(std::size(Fixtures))]).substr(0, 40);
            break;
        }
        texte.clear();
        for (const std::string& l : lignes)
            texte += l + "\r\n";
    }
    return texte;
}

void VerifieTableau(const std::vector<SequenceRec>& lignes, int32_t dernier, const char* nom)
{
    ASSERT_GE(dernier, -1) << nom;
    ASSERT_LE(dernier, LimiteLignes) << nom;
    ASSERT_GE(int64_t(lignes.size()), int64_t(dernier) + 1) << nom;
    for (int32_t i = 0; i <= dernier; ++i) {
        const SequenceRec& l = lignes[size_t(i)];
        if (l.Type == TypeProt || l.Type == -TypeProt) {
            EXPECT_EQ(l.Sequence.size() % 3, 0u) << nom << " " << i;
        }
        EXPECT_EQ(l.Selection, 0) << nom;
        EXPECT_EQ(l.Modifie, 0) << nom;
    }
}

void VerifieBlocs(const std::vector<int16_t>& blocs, int32_t dernier, const char* nom)
{
    ASSERT_GE(int64_t(blocs.size()), int64_t(dernier) + 1) << nom;
    for (int32_t i = 0; i <= dernier; ++i) {
        int16_t b = blocs[size_t(i)];
        ASSERT_GE(b, 0) << nom << " " << i;
        ASSERT_LE(b, i) << nom << " " << i;
        EXPECT_EQ(blocs[size_t(b)], b) << nom << " " << i;
    }
}

void Verifie(const Partage& p)
{
    VerifieTableau(p.SeqEditeur, p.NbSeqEditeur, "SeqEditeur");
    VerifieTableau(p.SeqAligne, p.NbSeqAligne, "SeqAligne");
    VerifieBlocs(p.BlocAligne, p.NbSeqAligne, "BlocAligne");
    VerifieTableau(p.SeqCompare, p.NbSeqCompare, "SeqCompare");
    VerifieBlocs(p.BlocCompare, p.NbSeqCompare, "BlocCompare");
    VerifieTableau(p.SeqConvert, p.NbSeqConvert, "SeqConvert");
    VerifieBlocs(p.BlocConvert, p.NbSeqConvert, "BlocConvert");
    VerifieTableau(p.SeqActionEnz, p.NbSeqActionEnz, "SeqActionEnz");
    VerifieTableau(p.EnzActionEnz, p.NbSeqActionEnz, "EnzActionEnz");
    VerifieBlocs(p.BlocActionEnz, p.NbSeqActionEnz, "BlocActionEnz");
    VerifieTableau(p.SeqCarte, p.NbSeqCarte, "SeqCarte");
    VerifieTableau(p.EnzCarte, p.NbEnzCarte, "EnzCarte");
}

// Every reader over the text, on arrays that already hold a block.
void LitPartout(const std::string& texte)
{
    Banc banc;
    UiMuette ui;
    // The boxes go to the silent Ui, the rest of the program's context stays the bench's.
    platform::Services services = banc.services.services(ui);
    Contexte contexte{banc.partage, banc.fenetres, services, banc.env};
    Partage& p = banc.partage;
    for (const char* chemin : {"/data/web/cours de génétique/page.html", "/data/vidéos/mitose.avi",
                               "/opt/simulateur/croisements", "/data/x.html"})
        banc.fs.AddFile(chemin, "");
    banc.fs.AddFile("/data/f", texte);
    p.SeqConvert = {Ligne("Traitement", 0, "t"), Ligne("x", 1, "A")};
    p.BlocConvert = {0, 0};
    p.NbSeqConvert = 1;

    auto appel = [&](const char* quoi, auto lecture) {
        size_t avant = ui.messages.size();
        bool lu = lecture();
        EXPECT_EQ(lu, ui.messages.size() == avant) << quoi;
        Verifie(p);
        for (const Ouverture& o : banc.ouvertures)
            if (o.quoi == "DotPlot") {
                EXPECT_GE(p.SeqNouveauDotPlot[0].Type, TypeADN);
                EXPECT_LE(p.SeqNouveauDotPlot[0].Type, TypeProt);
                EXPECT_EQ(p.SeqNouveauDotPlot[1].Type, p.SeqNouveauDotPlot[0].Type);
            }
    };
    appel("LireFenetre", [&] { return LireFenetre(contexte, "/data", "f"); });
    appel("LireFichierSequence", [&] { return LireFichierSequence(contexte, "/data", "f"); });
    appel("LireBlocTraitement", [&] {
        return LireBlocTraitement(contexte, "/data", "f", p.SeqConvert, p.NbSeqConvert,
                                  p.BlocConvert);
    });
    appel("LireBlocActionEnz", [&] {
        return LireBlocActionEnz(contexte, "/data", "f", p.SeqActionEnz, p.EnzActionEnz,
                                 p.NbSeqActionEnz, p.BlocActionEnz);
    });
    appel("LireBlocCarte", [&] {
        return LireBlocCarte(contexte, "/data", "f", p.SeqCarte, p.NbSeqCarte, p.EnzCarte,
                             p.NbEnzCarte);
    });
}

long Variable(const char* nom, long defaut)
{
    const char* valeur = std::getenv(nom);
    return valeur ? std::strtol(valeur, nullptr, 10) : defaut;
}

TEST(Mutation, LesLecteursResistentAuxFichiersMutes)
{
    const auto fin = std::chrono::steady_clock::now() +
                     std::chrono::seconds(Variable("TESSIVA_MUTATION_SECONDES", 2));
    const uint32_t graine = uint32_t(Variable("TESSIVA_MUTATION_GRAINE", 20261221));
    std::mt19937 hasard(graine);
    std::vector<std::string> originaux;
    for (const char* f : Fixtures)
        originaux.push_back(Fixture(f));
    long essais = 0;
    while (std::chrono::steady_clock::now() < fin) {
        std::string texte = Mute(originaux[hasard() % originaux.size()], hasard);
        LitPartout(texte);
        ++essais;
        if (HasFailure()) {
            std::string chemin = testing::TempDir() + "mutation-" + std::to_string(essais);
            std::ofstream(chemin, std::ios::binary) << texte;
            FAIL() << "graine " << graine << ", essai " << essais << ", fichier gardé dans "
                   << chemin;
        }
    }
    EXPECT_GT(essais, 0);
}

TEST(Mutation, LeCorpusSeRelit)
{
    const std::filesystem::path dossier = std::string(TESSIVA_FIXTURES) + "/files/corpus";
    size_t fichiers = 0;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        SCOPED_TRACE(entree.path().filename().string());
        std::ifstream fichier(entree.path(), std::ios::binary);
        std::string texte((std::istreambuf_iterator<char>(fichier)), {});
        LitPartout(texte);
        ++fichiers;
    }
    EXPECT_GT(fichiers, 0u);
}

} // namespace
