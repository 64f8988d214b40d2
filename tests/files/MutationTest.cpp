// The readers over fixtures mutated at random (seeded), for a fixed time, then over the corpus
// of mutated files kept in tests/fixtures/files/corpus: no crash, no hang, the arrays keep
// their invariants, and a reader says it failed exactly when it told the user. Then each
// format through its own reader over a fixed list of mutants of its fixture (every cut, byte
// flips, inserted NUL/CR/LF/0xFF, lines of 100 kB, numbers out of range): bounded time, the
// lines held before untouched, and a refusal told once with one of the readers' messages.
//   TESSIVA_MUTATION_SECONDES (default 2) and TESSIVA_MUTATION_GRAINE change the run.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "Banc.h"
#include "files/FichierTheme.h"
#include "files/LectureEcriture.h"
#include "files/Ouverture.h"
#include "files/Theme.h"
#include "platform/Texte.h"
#include "platform/testing/SilentUi.h"

namespace {

using UiMuette = platform::testing::SilentUi;

// The texts the random mutants start from, and also where Mute takes a foreign header from. Each
// must exist as a fixture; the theme is left to the second half, which has a reader for it.
const char* const Fixtures[] = {
    "edition.edi",        "point-virgule.edi", "alignement.alg", "comparaison.cmp",
    "conversion.cnv",     "actionenz.enz",     "carte.crt",      "ressemblance.dtp",
    "page.web",           "film.vid",          "programme.exc",  "bloc-alignement.alg",
    "bloc-actionenz.enz", "bloc-carte.crt",    "lacz.adn",       "insuline.pro",
    "note.cmt",           "vide.arn",
};

// Lines that mean something to a reader, or nearly do: block marks whole and cut short, type and
// shift lines with odd values, headers of other kinds. Mute puts them in at random places, which
// plain byte damage would hardly ever produce.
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

// Splits on CR LF only, so a lone CR or LF left by a mutation stays inside its line. A final CR LF
// makes no extra empty line: two lines give two entries with or without it.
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

// Applies one to four damages in a row, each to the result of the one before. Cases 0 to 2 damage
// the bytes and use continue to go on to the next damage; the others change the split lines and
// break, so that the text is rebuilt from them below. A byte case that ended in break would lose
// its change, since lignes was split before it.
std::string Mute(std::string texte, std::mt19937& hasard)
{
    // An empty range gives 0 instead of dividing by zero; callers that index with the result test
    // for emptiness first. The order and number of draws fix the mutants for a seed, so changing
    // either changes the whole run.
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
        // Joining ends each line with CR LF, so a text cut in mid-line comes out of a line damage
        // with a complete last line.
        texte.clear();
        for (const std::string& l : lignes)
            texte += l + "\r\n";
    }
    return texte;
}

// A peptide line is read in three letters per residue; a sequence file converts only Type 3, so
// the editor may hold a Type -3 line as its file spelt it.
void VerifieTableau(const std::vector<SequenceRec>& lignes, int32_t dernier, const char* nom,
                    bool moinsTroisConverti = true)
{
    // -1 stands for an empty array. These bounds come first and stop the check when they fail,
    // since the loop below indexes with dernier.
    ASSERT_GE(dernier, -1) << nom;
    ASSERT_LE(dernier, LimiteLignes) << nom;
    ASSERT_GE(int64_t(lignes.size()), int64_t(dernier) + 1) << nom;
    for (int32_t i = 0; i <= dernier; ++i) {
        const SequenceRec& l = lignes[size_t(i)];
        // Both one-letter code, padded to three columns, and three-letter code take three
        // characters per residue, so a remainder means that a raw line got through.
        if (l.Type == TypeProt || (moinsTroisConverti && l.Type == -TypeProt)) {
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
        // Each entry is the index of its block's header, at or before the line itself, and a
        // header points to itself. {0, 0, 2, 2} passes; {0, 0, 1} fails, because entry 1 holds 0.
        // The range is asserted before the value is used as an index.
        int16_t b = blocs[size_t(i)];
        ASSERT_GE(b, 0) << nom << " " << i;
        ASSERT_LE(b, i) << nom << " " << i;
        EXPECT_EQ(blocs[size_t(b)], b) << nom << " " << i;
    }
}

void Verifie(const Partage& p)
{
    VerifieTableau(p.SeqEditeur, p.NbSeqEditeur, "SeqEditeur", false);
    VerifieTableau(p.SeqAligne, p.NbSeqAligne, "SeqAligne");
    VerifieBlocs(p.BlocAligne, p.NbSeqAligne, "BlocAligne");
    VerifieTableau(p.SeqCompare, p.NbSeqCompare, "SeqCompare");
    VerifieBlocs(p.BlocCompare, p.NbSeqCompare, "BlocCompare");
    VerifieTableau(p.SeqConvert, p.NbSeqConvert, "SeqConvert");
    VerifieBlocs(p.BlocConvert, p.NbSeqConvert, "BlocConvert");
    // The sequences and enzymes of an enzymatic action run in step under one counter, so both are
    // checked against it; a map keeps a counter for each and has no block array.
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
    // Paths that a mutated text may name. They are created empty so that such a path can be found,
    // and the success side of the viewers is tried as well as the refusal.
    for (const char* chemin : {"/data/web/cours de génétique/page.html", "/data/vidéos/mitose.avi",
                               "/opt/simulateur/croisements", "/data/x.html"})
        banc.fs.AddFile(chemin, "");
    banc.fs.AddFile("/data/f", texte);
    p.SeqConvert = {Ligne("Traitement", 0, "t"), Ligne("x", 1, "A")};
    p.BlocConvert = {0, 0};
    p.NbSeqConvert = 1;

    // Success and silence must go together: either the reader returns true and adds no message, or
    // it returns false and adds at least one. The arrays are not reset between calls, so each
    // reader works on what the earlier ones left and the invariants must hold over the pile.
    auto appel = [&](const char* quoi, auto lecture) {
        size_t avant = ui.messages.size();
        bool lu = lecture();
        EXPECT_EQ(lu, ui.messages.size() == avant) << quoi;
        Verifie(p);
        for (const Ouverture& o : banc.ouvertures)
            if (o.quoi == "DotPlot") {
                // A dot plot compares two sequences of one type, from TypeADN to TypeProt; a pair
                // outside this range must have been refused before the window opened.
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
    // Unset gives the default. A value that is not a number gives 0, which for the duration means
    // no trial at all, and the test then fails on its count.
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
        // The checks report failures without stopping the run, so the test looks for them after
        // each trial, saves the text and stops. The number of trials depends on the machine's
        // speed, but with the same build a seed gives the same sequence of mutants.
        if (HasFailure()) {
            std::string chemin = testing::TempDir() + "mutation-" + std::to_string(essais);
            // Binary mode keeps CR, LF and NUL bytes as they are; the kept file can then be added
            // to the corpus, which is read the same way.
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
    // An empty directory would otherwise let the test pass without reading anything.
    EXPECT_GT(fichiers, 0u);
}

// --- each format through its own reader, over a fixed list of mutants ---

// Ouverture: the Open command's dispatcher, which picks the reader by the (mutated) header.
enum class Entree { Fenetre, Sequence, BlocTraitement, BlocActionEnz, BlocCarte, Theme, Ouverture };

// A fixture may be listed twice with different entries, as edition.edi is: once for its own
// reader, once for the dispatcher.
struct Format {
    const char* fixture;
    Entree entree;
};

const Format Formats[] = {
    {"edition.edi", Entree::Fenetre},
    {"alignement.alg", Entree::Fenetre},
    {"comparaison.cmp", Entree::Fenetre},
    {"conversion.cnv", Entree::Fenetre},
    {"actionenz.enz", Entree::Fenetre},
    {"carte.crt", Entree::Fenetre},
    {"ressemblance.dtp", Entree::Fenetre},
    {"page.web", Entree::Fenetre},
    {"film.vid", Entree::Fenetre},
    {"programme.exc", Entree::Fenetre},
    {"lacz.adn", Entree::Sequence},
    {"insuline.pro", Entree::Sequence},
    {"note.cmt", Entree::Sequence},
    {"bloc-alignement.alg", Entree::BlocTraitement},
    {"bloc-actionenz.enz", Entree::BlocActionEnz},
    {"bloc-carte.crt", Entree::BlocCarte},
    {"theme.thm", Entree::Theme},
    {"edition.edi", Entree::Ouverture},
    {"bloc-carte.crt", Entree::Ouverture},
    {"lacz.adn", Entree::Ouverture},
    {"emboss/ambignuc.fasta", Entree::Ouverture},
};

struct Mutant {
    std::string quoi;
    std::string texte;
};

// Every cut of the fixture, then a fixed number of seeded damages.
std::vector<Mutant> Mutants(const std::string& original, uint32_t graine)
{
    std::vector<Mutant> mutants;
    // From the empty text, n = 0, up to all but the last byte. With the 240 damages below, a
    // fixture of 500 bytes gives 740 mutants.
    for (size_t n = 0; n < original.size(); ++n)
        mutants.push_back({"coupé à " + std::to_string(n), original.substr(0, n)});
    // A generator of its own, seeded by the caller, so the list depends on nothing but the fixture
    // and the seed, and a failing mutant comes back on the next run.
    std::mt19937 hasard(graine);
    auto tirage = [&](size_t n) { return n == 0 ? size_t(0) : size_t(hasard() % n); };
    static const char inseres[] = {'\0', '\r', '\n', '\xFF'};
    // Four lie one step past a limit: -2147483649 and 2147483648 for 32 bits, -32769 and 32768 for
    // 16. The others are far too long, in exponent or hexadecimal form, or merely negative.
    static const char* const nombres[] = {
        "99999999999999999999", "-2147483649", "2147483648", "32768", "-32769", "1E308",
        "&HFFFFFFFF",           "-1"};
    for (int i = 0; i < 240; ++i) {
        std::string t = original;
        std::string quoi;
        switch (i % 4) {
        case 0: {
            const size_t p = tirage(t.size());
            // The mask runs from 1 to 255 and is not 0, so the byte really changes. The fixture
            // must not be empty here, which the test asserts first.
            t[p] = char(t[p] ^ char(1 + tirage(255)));
            quoi = "octet changé en " + std::to_string(p);
            break;
        }
        case 1: {
            const size_t p = tirage(t.size() + 1);
            const char c = inseres[tirage(std::size(inseres))];
            t.insert(p, 1 + tirage(3), c);
            quoi = "octet " + std::to_string(int(uint8_t(c))) + " inséré en " + std::to_string(p);
            break;
        }
        case 2: {
            std::vector<std::string> lignes = vb::SplitLines(t);
            const size_t l = tirage(lignes.size());
            const char motif = "A;- \xFF"[tirage(5)];
            // The first two characters stay, so a line that began with "; " still does, but it is
            // now 100002 characters long.
            lignes.at(l) = std::string(lignes.at(l).substr(0, 2)) + std::string(100000, motif);
            t = vb::JoinLines(lignes);
            quoi = "ligne " + std::to_string(l + 1) + " de 100 ko";
            break;
        }
        default: {
            // A number of the file (a type, a shift, a count) out of range.
            std::vector<size_t> chiffres;
            for (size_t p = 0; p < t.size(); ++p)
                if (std::isdigit(static_cast<unsigned char>(t[p])) &&
                    (p == 0 || !std::isdigit(static_cast<unsigned char>(t[p - 1]))))
                    chiffres.push_back(p);
            const char* n = nombres[tirage(std::size(nombres))];
            if (chiffres.empty()) {
                t.insert(tirage(t.size() + 1), n);
            } else {
                const size_t p = chiffres[tirage(chiffres.size())];
                size_t fin = p;
                while (fin < t.size() && std::isdigit(static_cast<unsigned char>(t[fin])))
                    ++fin;
                // The whole run of digits goes, but a sign before it stays: "Type -3" can become
                // "Type --1".
                t.replace(p, fin - p, n);
            }
            quoi = std::string("nombre ") + n;
            break;
        }
        }
        mutants.push_back({std::to_string(i) + " : " + quoi, std::move(t)});
    }
    return mutants;
}

// What the readers say when they refuse a file.
bool MessageConnu(const std::string& texte)
{
    // Fragments, since some prompts carry a path or other words around them. A reader that gets a
    // new refusal needs its text added here, or the tests will report it as unknown.
    static const char* const connus[] = {
        "Fin de fichier inattendue",
        "ligne trop courte.",
        "dépassement de capacité.",
        "Dépassement de capacité : une fenêtre ne peut contenir plus de 32768 lignes.",
        "le premier enregistrement ne porte pas de début de bloc.",
        "Les enzymes de la carte de restriction sont absentes.",
        "Un graphique de ressemblance compare deux séquences de même type",
        "Ce fichier ne décrit aucune fenêtre connue",
        "Aucune séquence n'a pu être lue dans le fichier :",
        "est introuvable !",
    };
    for (const char* c : connus)
        if (texte.find(c) != std::string::npos)
            return true;
    return false;
}

template <class T> void GardeLeDebut(const std::vector<T>& avant, const std::vector<T>& apres)
{
    // Reads may add at the end but not touch what came first. The size is asserted before the
    // comparison, as std::equal reads as many elements from apres as avant holds.
    ASSERT_GE(apres.size(), avant.size());
    EXPECT_TRUE(std::equal(avant.begin(), avant.end(), apres.begin()));
}

// Filled by OuvreElement, which has no other way to report back to the test; LitMutant empties it
// before each read.
std::vector<std::string> ElementsOuverts;

void OuvreElement(Contexte&, const std::string&, std::string& fichier)
{
    ElementsOuverts.push_back(fichier);
}

// Answers No to the dispatcher's questions (read as a sequence? import the enzymes?): their
// dialogs are other windows' business.
class UiQuiRefuse : public UiMuette {
public:
    int MsgBox(const std::string& prompt, int flags, const std::string& title) override
    {
        // The base call records the box in messages, so it must be made even though a Yes is then
        // replaced. Other answers, such as OK, pass through.
        const int reponse = UiMuette::MsgBox(prompt, flags, title);
        return reponse == platform::vbYes ? platform::vbNo : reponse;
    }
};

void LitMutant(const Format& f, const std::string& texte)
{
    Banc banc;
    UiQuiRefuse ui;
    platform::Services services = banc.services.services(ui);
    Contexte ctx{banc.partage, banc.fenetres, services, banc.env};
    Partage& p = banc.partage;
    for (const char* chemin : {"/data/web/cours de génétique/page.html", "/data/vidéos/mitose.avi",
                               "/opt/simulateur/croisements"})
        banc.fs.AddFile(chemin, "");
    banc.fs.AddFile("/data/f", texte);
    // Every kind already holds a block, which a read must leave as it was.
    p.SeqEditeur = {Ligne("avant", TypeADN, "ACGT")};
    p.NbSeqEditeur = 0;
    // The tuples hold pointers, so the copies made by the loop still write into the shared arrays.
    // Each kind gets a header at 0 and one line pointing to it, hence the last index 1.
    for (auto [lignes, dernier, blocs] :
         {std::tuple{&p.SeqAligne, &p.NbSeqAligne, &p.BlocAligne},
          std::tuple{&p.SeqCompare, &p.NbSeqCompare, &p.BlocCompare},
          std::tuple{&p.SeqConvert, &p.NbSeqConvert, &p.BlocConvert},
          std::tuple{&p.SeqActionEnz, &p.NbSeqActionEnz, &p.BlocActionEnz}}) {
        *lignes = {Ligne("Traitement", TypeTexte, "t"), Ligne("x", TypeADN, "A")};
        *blocs = {0, 0};
        *dernier = 1;
    }
    // Two entries, because the enzymes share NbSeqActionEnz, now 1, with the sequences; fewer
    // would break the invariant before any read.
    p.EnzActionEnz = {Ligne("Traitement", TypeTexte, ""), Ligne("EcoRI", TypeTexte, "1")};
    p.SeqCarte = {Ligne("pBR322", TypeADN, "GAATTC")};
    p.NbSeqCarte = 0;
    p.EnzCarte = {Ligne("EcoRI", TypeTexte, "1")};
    p.NbEnzCarte = 0;
    p.SeqNouveauDotPlot[0] = Ligne("avant 1", TypeADN, "A");
    p.SeqNouveauDotPlot[1] = Ligne("avant 2", TypeADN, "C");
    const Etat avant = EtatDe(p);
    const SequenceRec dotPlot0 = p.SeqNouveauDotPlot[0], dotPlot1 = p.SeqNouveauDotPlot[1];
    ElementsOuverts.clear();

    const auto debut = std::chrono::steady_clock::now();
    bool lu = true;
    switch (f.entree) {
    case Entree::Fenetre:
        lu = LireFenetre(ctx, "/data", "f");
        break;
    case Entree::Sequence:
        lu = LireFichierSequence(ctx, "/data", "f");
        break;
    case Entree::BlocTraitement:
        lu = LireBlocTraitement(ctx, "/data", "f", p.SeqAligne, p.NbSeqAligne, p.BlocAligne);
        break;
    case Entree::BlocActionEnz:
        lu = LireBlocActionEnz(ctx, "/data", "f", p.SeqActionEnz, p.EnzActionEnz, p.NbSeqActionEnz,
                               p.BlocActionEnz);
        break;
    case Entree::BlocCarte:
        lu = LireBlocCarte(ctx, "/data", "f", p.SeqCarte, p.NbSeqCarte, p.EnzCarte, p.NbEnzCarte);
        break;
    case Entree::Theme:
        OuvrirTheme(ctx, "/data", "f", OuvreElement);
        break;
    case Entree::Ouverture: {
        std::string nom = "f";
        OuvrirFichier(ctx, "/data", nom);
        break;
    }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));

    Verifie(p);
    const Etat apres = EtatDe(p);
    GardeLeDebut(avant.editeur, apres.editeur);
    GardeLeDebut(avant.aligne, apres.aligne);
    GardeLeDebut(avant.blocAligne, apres.blocAligne);
    GardeLeDebut(avant.compare, apres.compare);
    GardeLeDebut(avant.convert, apres.convert);
    GardeLeDebut(avant.actionEnz, apres.actionEnz);
    GardeLeDebut(avant.enzActionEnz, apres.enzActionEnz);
    GardeLeDebut(avant.blocActionEnz, apres.blocActionEnz);
    GardeLeDebut(avant.carte, apres.carte);
    GardeLeDebut(avant.enzCarte, apres.enzCarte);

    if (f.entree == Entree::Theme || f.entree == Entree::Ouverture) {
        // Questions come and go, and an item the theme names may be refused ("Ouvrir") while
        // the theme goes on; a damaged file is told once, after what was read before the damage.
        int echecs = 0;
        for (const auto& m : ui.messages) {
            // Only boxes under this title speak of a damaged file; the dispatcher's questions and
            // the refusals of single elements have other titles.
            if (m.Title != "Lecture de fichier")
                continue;
            ++echecs;
            EXPECT_EQ(m.Icon, platform::vbExclamation);
            EXPECT_TRUE(MessageConnu(m.Prompt)) << m.Prompt;
            const std::string fin = "\nLe fichier de thème n'a pas été correctement ouvert !";
            if (f.entree == Entree::Theme) {
                // The prompt must end with this sentence and have something before it, namely the
                // reason, which the list of known messages has just checked.
                EXPECT_TRUE(m.Prompt.size() > fin.size() &&
                            m.Prompt.compare(m.Prompt.size() - fin.size(), fin.size(), fin) == 0)
                    << m.Prompt;
            }
        }
        EXPECT_LE(echecs, 1);
        // A count damaged into a huge number must not make the reader open elements past the end
        // of the text; the bound is one per line.
        EXPECT_LE(ElementsOuverts.size(), vb::SplitLines(texte).size());
        return;
    }
    if (lu) {
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].Prompt;
        return;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    const auto& m = ui.messages[0];
    EXPECT_EQ(m.Icon, platform::vbExclamation);
    EXPECT_TRUE(m.Title == "Lecture de fichier" || m.Title == "Ouvrir") << m.Title;
    EXPECT_TRUE(MessageConnu(m.Prompt)) << m.Prompt;
    // Nothing half-opened: no viewer, no dot plot, the dot plot's pair as it was.
    EXPECT_TRUE(banc.ouvertures.empty());
    EXPECT_EQ(p.SeqNouveauDotPlot[0], dotPlot0);
    EXPECT_EQ(p.SeqNouveauDotPlot[1], dotPlot1);
}

void PrintTo(const Format& f, std::ostream* os)
{
    *os << f.fixture;
}

class Mutations : public testing::TestWithParam<Format> {};

TEST_P(Mutations, RefusEnBorneEtDitSansToucherAuxLignesDAvant)
{
    const Format& f = GetParam();
    const std::string original = Fixture(f.fixture);
    // Mutants changes a byte of the text, and an empty fixture would give neither cuts nor a byte
    // to change.
    ASSERT_FALSE(original.empty());
    for (const Mutant& m : Mutants(original, 20261226)) {
        SCOPED_TRACE(m.quoi);
        LitMutant(f, m.texte);
        if (HasFailure()) {
            const std::string chemin = testing::TempDir() + "mutant-" + platform::NameOf(f.fixture);
            std::ofstream(chemin, std::ios::binary) << m.texte;
            FAIL() << "mutant gardé dans " << chemin;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Mutations, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<Format>& i) {
                             // Names must be unique and the dispatcher repeats three fixtures,
                             // hence the prefix; dots, dashes and slashes become underscores, as
                             // in Ouverture_emboss_ambignuc_fasta.
                             std::string nom =
                                 i.param.entree == Entree::Ouverture ? "Ouverture_" : "";
                             for (const char* c = i.param.fixture; *c; ++c)
                                 nom += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return nom;
                         });

// The fixtures the mutants come from read and write back to the same bytes (the window and
// sequence files have their golden tests).
TEST(FixturesDesMutants, LesBlocsEtLeThemeSeRelisentALIdentique)
{
    Banc banc;
    Partage& p = banc.partage;
    for (const char* f : {"bloc-alignement.alg", "bloc-actionenz.enz", "bloc-carte.crt"})
        banc.fs.AddFile(std::string("/data/") + f, Fixture(f));
    // iCourant is set before the writers run, as their arguments name no block.
    p.iCourant = 0;
    std::string nom = "a.alg";
    ASSERT_TRUE(LireBlocTraitement(banc.ctx, "/data", "bloc-alignement.alg", p.SeqAligne,
                                   p.NbSeqAligne, p.BlocAligne));
    ASSERT_TRUE(EcrireBlocTraitement(banc.ctx, "/sauve", nom, p.SeqAligne, p.NbSeqAligne,
                                     p.BlocAligne, "Alignement", "Aligne"));
    EXPECT_EQ(banc.Contenu("/sauve/a.alg"), Fixture("bloc-alignement.alg"));
    nom = "a.enz";
    ASSERT_TRUE(LireBlocActionEnz(banc.ctx, "/data", "bloc-actionenz.enz", p.SeqActionEnz,
                                  p.EnzActionEnz, p.NbSeqActionEnz, p.BlocActionEnz));
    ASSERT_TRUE(EcrireBlocActionEnz(banc.ctx, "/sauve", nom, p.SeqActionEnz, p.EnzActionEnz,
                                    p.NbSeqActionEnz, p.BlocActionEnz, "Action enzymatique",
                                    "ActionEnz"));
    EXPECT_EQ(banc.Contenu("/sauve/a.enz"), Fixture("bloc-actionenz.enz"));
    nom = "a.crt";
    ASSERT_TRUE(LireBlocCarte(banc.ctx, "/data", "bloc-carte.crt", p.SeqCarte, p.NbSeqCarte,
                              p.EnzCarte, p.NbEnzCarte));
    // This writer is not given the arrays, so the map must have been read into the shared ones of
    // banc.partage beforehand.
    ASSERT_TRUE(EcrireBlocCarte(banc.ctx, "/sauve", nom, "Carte de restriction", "GrafEnz"));
    EXPECT_EQ(banc.Contenu("/sauve/a.crt"), Fixture("bloc-carte.crt"));
    EXPECT_TRUE(banc.ui.Messages().empty());

    const std::string theme = Fixture("theme.thm");
    FichierLu lu(theme);
    // The calls follow the order of the file: header, title, number of elements, the elements,
    // then the last line. Each moves the reader on, so none can be swapped or left out.
    lu.LireLigne();
    const std::string titre = vb::Mid(lu.LireLigne(), 3);
    std::vector<ElementTheme> elements;
    // NombreElements reads from the file and runs once, in the loop's first clause.
    for (int32_t i = NombreElements(lu); i > 0; --i)
        elements.push_back(LitElement(lu));
    const std::string active = vb::Mid(lu.LireLigne(), 2);
    EXPECT_TRUE(lu.Eof());
    FichierEcrit ecrit(true);
    EcritTheme(ecrit, titre, elements, active);
    EXPECT_EQ(ecrit.Texte(), theme);
}

} // namespace
