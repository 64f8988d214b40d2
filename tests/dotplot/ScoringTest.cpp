// Scoring: data.day, the residue files and their errors, the score of one cell.
#include <gtest/gtest.h>

#include "Banc.h"
#include "dotplot/ErreurDotPlot.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/testing/TempFolder.h"

namespace {

// Checks scoring from its inputs to a single cell: the two matrices read from data.day, the
// sequences turned into one-byte codes in temporary files, and the scores built from both. Code
// gives the code of a letter, its rank from 1 to 23 in the order the matrices follow, or 0 for a
// letter outside the list. Constructing a CSubMatVis reads the matrices; Initialize then checks
// the pair and writes the files, which last as long as the plot. The error tests break one of
// these stages and look at the ErreurDotPlot raised and at what is left in the temporary folder.
int Code(char c)
{
    return int(std::string("GPDEANQSTKRHVIMCLFYWBZX").find(c)) + 1;
}

TEST(DataDay, TientLesDeuxMatricesDansLOrdreDesCodes)
{
    BancDotPlot banc;
    CSubMatVis sub(banc.partage, banc.fs);
    EXPECT_EQ(sub.Matrice(2, Code('W'), Code('W')), 17);
    EXPECT_EQ(sub.Matrice(2, Code('C'), Code('C')), 12);
    EXPECT_EQ(sub.Matrice(2, Code('A'), Code('R')), -2);
    EXPECT_EQ(sub.Matrice(2, Code('R'), Code('A')), -2);
    // Row r, number k is the pair (x code k, y code r): PAM250 gives W (x) against R (y) 2,
    // and R against W 2, so take an asymmetric check on the unit matrix's X instead.
    for (int x = 1; x <= 23; ++x)
        for (int y = 1; y <= 23; ++y)
            EXPECT_EQ(sub.Matrice(1, x, y), x == y && x != 23 ? 1 : 0) << x << "," << y;
    // Only numbers 1 and 2 name a matrix; another number reads as 0 instead of failing.
    EXPECT_EQ(sub.Matrice(3, 1, 1), 0);
}

TEST(DataDay, FichierDeMilleCinquanteHuitEntiers)
{
    BancDotPlot banc;
    std::string texte = banc.fs.ReadFile("/appli/data.day").value();
    int n = 0;
    std::string nombre;
    // The added line end closes the last number when the file does not finish with a separator.
    for (char c : texte + "\n") {
        if (c == ',' || c == '\r' || c == '\n' || c == ' ') {
            // Separators can follow one another, as in "\r\n", and the empty text between them is
            // not a number.
            if (!nombre.empty()) {
                EXPECT_NO_THROW((void)std::stoi(nombre)) << nombre;
                ++n;
            }
            nombre.clear();
        } else {
            nombre += c;
        }
    }
    // Two matrices of 23 × 23 = 529 numbers.
    EXPECT_EQ(n, 1058);
}

struct CasDataDay {
    const char* nom;
    const char* contenu; // nullptr: no file
};

class DataDayIncorrect : public testing::TestWithParam<CasDataDay> {};

TEST_P(DataDayIncorrect, EmpecheLaCreation)
{
    BancDotPlot banc;
    // The bench comes with a valid data.day, which has to go before the faulty one is put in, or
    // for the file to be absent.
    ASSERT_TRUE(banc.fs.Remove("/appli/data.day"));
    if (GetParam().contenu) {
        std::string t = GetParam().contenu;
        // "40000" stands for a whole file: the right count of 1058 numbers with a single one above
        // 32767. Written alone, it would be refused for its length and the range check would not
        // be reached.
        if (t == "40000") {
            t.clear();
            for (int k = 0; k < 1058; ++k)
                t += k == 500 ? "40000," : "1,";
        }
        banc.fs.AddFile("/appli/data.day", t);
    }
    // The constructor itself throws, so no object with incomplete matrices can exist.
    EXPECT_THROW(CSubMatVis(banc.partage, banc.fs), ErreurDotPlot);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, DataDayIncorrect,
                         testing::Values(CasDataDay{"absent", nullptr},
                                         CasDataDay{"court", "1,2,3\r\n"},
                                         CasDataDay{"valeur_hors_16_bits", "40000"},
                                         CasDataDay{"pas_un_nombre", "1,a,3"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(DataDay, LuSansEgardALaCasse)
{
    BancDotPlot banc;
    std::string t = banc.fs.ReadFile("/appli/data.day").value();
    ASSERT_TRUE(banc.fs.Remove("/appli/data.day"));
    banc.fs.AddFile("/appli/Data.Day", t);
    CSubMatVis sub(banc.partage, banc.fs);
    EXPECT_EQ(sub.Matrice(2, Code('W'), Code('W')), 17);
}

// One refused input with the error expected. The type is 1 for DNA, 2 for RNA and 3 for protein,
// and decides which letters are allowed.
struct CasErreur {
    const char* nom;
    int16_t type;
    std::string seq1, seq2, matrice;
    int32_t valeur;
    const char* texte;
};

class ErreursInitialize : public testing::TestWithParam<CasErreur> {};

TEST_P(ErreursInitialize, LeveLErreurEtNeLaisseAucunFichier)
{
    const CasErreur& c = GetParam();
    BancDotPlot banc;
    banc.Paire(c.type, c.seq1, c.seq2);
    auto f = banc.Forme();
    f->Taille(500, 400);
    try {
        f->sub.Initialize(*f, c.matrice, 1, 1);
        // FAIL returns from the test and throws nothing, so the handler below cannot hide a
        // missing error.
        FAIL() << "pas d'erreur";
    } catch (const ErreurDotPlot& e) {
        EXPECT_EQ(e.Valeur(), c.valeur);
        EXPECT_EQ(e.Source(), "CSubMatVis");
        EXPECT_EQ(e.Description(), c.texte);
        // From 1000 up the values are the class's own, and Number adds vbObjectError to them. The
        // length error, 6, lies below and skips this check.
        if (c.valeur >= 1000) {
            EXPECT_EQ(e.Number(), vbObjectError + c.valeur);
        }
    }
    // The form is still alive here, so the files must have been removed by the failing Initialize,
    // not by a destructor.
    EXPECT_TRUE(banc.FichiersTemporaires().empty());
}

const char* const kInterdit = "Utilisation d'un caractère interdit dans une séquence";
// One residue more than the limit of 32767.
const std::string k32768(32768, 'A');

// Each case spoils a single input and keeps the rest valid, so the error can come only from that
// one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ErreursInitialize,
    testing::Values(
        CasErreur{"U_dans_une_paire_ADN", 1, "ACGT", "ACGU", "Unité", 1004, kInterdit},
        CasErreur{"blanc", 1, "AC GT", "ACGT", "Unité", 1004, kInterdit},
        CasErreur{"tiret", 1, "ACGT", "AC-GT", "Unité", 1004, kInterdit},
        CasErreur{"chiffre", 1, "ACG1", "ACGT", "Unité", 1004, kInterdit},
        CasErreur{"minuscule", 1, "ACGT", "acgt", "Unité", 1004, kInterdit},
        CasErreur{"premiere_vide", 1, "", "ACGT", "Unité", 1006, "La première séquence est vide"},
        CasErreur{"deuxieme_vide", 1, "ACGT", "", "Unité", 1006, "La deuxième séquence est vide"},
        CasErreur{"matrice_minuscule", 1, "ACGT", "ACGT", "unité", 1008,
                  "Le nom de la matrice de traitement n'est pas reconnu"},
        CasErreur{"trop_longue", 1, k32768, "ACGT", "Unité", 6,
                  "Dépassement de capacité : un graphique de ressemblance compare des "
                  "séquences de 32767 résidus au plus."}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ErreursInitialize, NomTemporaireRefuseApresLePremier)
{
    BancDotPlot banc;
    banc.Paire(1, "ACGT", "ACGT");
    // The first sequence already has its file when the second is refused, so the clean-up has
    // something to remove. Error 75 is not passed on: it becomes 1000.
    banc.fs.FailNext(platform::testing::Operation::Write, "Séq2", platform::FileError(75));
    auto f = banc.Forme();
    try {
        f->sub.Initialize(*f, "Unité", 1, 1);
        FAIL();
    } catch (const ErreurDotPlot& e) {
        EXPECT_EQ(e.Valeur(), 1000);
        EXPECT_EQ(e.Description(), "Impossible d'obtenir un nom de fichier temporaire");
    }
    EXPECT_TRUE(banc.FichiersTemporaires().empty());
}

TEST(ErreursInitialize, DossierTemporaireAbsent)
{
    BancDotPlot banc;
    banc.Paire(1, "ACGT", "ACGT");
    banc.fs.SetTempDirectory("");
    auto f = banc.Forme();
    try {
        f->sub.Initialize(*f, "Unité", 1, 1);
        FAIL();
    } catch (const ErreurDotPlot& e) {
        EXPECT_EQ(e.Valeur(), 1001);
    }
}

TEST(ErreursInitialize, EcritureRateeRapporteeEtNettoyee)
{
    BancDotPlot banc;
    banc.Paire(1, "ACGT", "ACGT");
    banc.fs.EchoueEcritures = true;
    auto f = banc.Forme();
    try {
        f->sub.Initialize(*f, "Unité", 1, 1);
        FAIL();
    } catch (const ErreurDotPlot& e) {
        // Unlike a refused name, a failed write keeps the file system's own number and text.
        EXPECT_EQ(e.Valeur(), 61);
        EXPECT_EQ(e.Description(), "Disque plein");
    }
    EXPECT_TRUE(banc.FichiersTemporaires().empty());
}

TEST(FichiersSequences, UnOctetParCodeSupprimesALaFin)
{
    BancDotPlot banc;
    banc.Paire(2, "ACGU", "UUGA");
    std::string f1, f2;
    {
        auto f = banc.Graphique(500, 400);
        f1 = f->sub.NomFichierSeq(1);
        f2 = f->sub.NomFichierSeq(2);
        EXPECT_NE(f1.find("/tmp/user/Séq"), std::string::npos);
        // A, C, G and U have ranks 5, 16, 1 and 9. U shares the code of T, so RNA is scored with
        // the same tables.
        EXPECT_EQ(banc.fs.ReadFile(f1).value(), std::string("\x05\x10\x01\x09", 4));
        EXPECT_EQ(banc.fs.ReadFile(f2).value(), std::string("\x09\x09\x01\x05", 4));
        EXPECT_EQ(f->sub.TypSéq(), 2);
        EXPECT_EQ(f->sub.NomSéq(2), "Seq2");
    }
    // The plot ended with the block above, and its files with it.
    EXPECT_TRUE(banc.FichiersTemporaires().empty());
}

// On the disk: in the user's temporary folder, named "Séq…", gone when the plot ends.
TEST(FichiersSequences, SurLeDisqueDansLeDossierTemporaire)
{
    platform::testing::TempFolder dossier;
    const char* avant = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the text getenv returned; afterwards the pointer only
    // tells whether the variable existed.
    const std::string ancien = avant ? avant : "";
    setenv("TMPDIR", dossier.Path().c_str(), 1);
    platform::PosixFileSystem disque;
    BancDotPlot banc;
    // The real disk has no /appli folder, so data.day must come from the real data folder.
    banc.partage.sPathAppli = TESSIVA_DATA;
    banc.Paire(1, "ACGT", "GGA");
    {
        FormeNue f(banc.env, banc.partage, disque);
        f.Taille(500, 400);
        f.sub.Initialize(f, "Unité", 1, 1);
        const std::string nom = f.sub.NomFichierSeq(1);
        // rfind from position 0 can match only at the start, so this tests the beginning of the
        // path.
        EXPECT_EQ(nom.rfind(dossier.Path() + "/Séq", 0), 0u) << nom;
        EXPECT_EQ(disque.ReadFile(nom).value(), std::string("\x05\x10\x01\x09", 4));
        EXPECT_EQ(disque.ReadFile(f.sub.NomFichierSeq(2)).value(), std::string("\x01\x01\x05", 3));
    }
    // Listed after the block, once the form's destructor has run.
    EXPECT_TRUE(disque.List(dossier.Path()).value().empty());
    if (avant)
        setenv("TMPDIR", ancien.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST(FichiersSequences, TroisLettresEtUneLettreDonnentLesMemesFichiers)
{
    auto fichiers = [](bool code3, const std::string& s1, const std::string& s2) {
        BancDotPlot banc;
        banc.partage.CodeTroisLettres = code3;
        banc.Paire(3, s1, s2);
        auto f = banc.Graphique(500, 400);
        // The files are read before f is destroyed at the return. The bar has value 124, above the
        // highest code, 23, so it cannot be taken for a residue.
        return banc.fs.ReadFile(f->sub.NomFichierSeq(1)).value() + "|" +
               banc.fs.ReadFile(f->sub.NomFichierSeq(2)).value();
    };
    std::string trois = fichiers(true, "MetLysTrpXaa", "GlyCys");
    EXPECT_EQ(trois, fichiers(false, "  M  K  W  X", "  G  C"));
    // M, K, W and X are 15, 10, 20 and 23, then come the bar, G at 1 and C at 16: seven bytes in
    // all.
    EXPECT_EQ(trois, std::string("\x0f\x0a\x14\x17|\x01\x10", 7));
}

TEST(ScoreCase, FenetreDeUnDonneLaValeurDeLaMatriceOuZero)
{
    BancDotPlot banc;
    banc.partage.CodeTroisLettres = false;
    banc.Paire(3, "  W  A  R", "  W  R  A");
    auto f = banc.Graphique(500, 400, "Dayhoff", 1, 1);
    CSubMatVis& s = f->sub;
    // At scale 1 and from origin 1, cell (c, r) is position c of the first sequence against
    // position r of the second.
    ASSERT_EQ(s.Ech(), 1);
    EXPECT_EQ(s.ScoreCase(1, 1), 17); // W W
    // The matrix gives -2, under the threshold of 1, and such a score is stored as 0.
    EXPECT_EQ(s.ScoreCase(2, 2), 0);  // A R: -2
    EXPECT_EQ(s.ScoreCase(2, 3), 2);  // A A
    EXPECT_EQ(s.Grille(1, 1), 17);
    EXPECT_EQ(s.Grille(2, 2), 0);
    EXPECT_EQ(s.Grille(3, 2), 6); // R R
}

TEST(ScoreCase, FenetrePlusLongueQueLesSequencesLaisseToutBlanc)
{
    BancDotPlot banc;
    banc.Paire(1, "ACGTACGTAC", "ACGTACG");
    auto f = banc.Graphique(500, 400, "Unité", 11, 5);
    CSubMatVis& s = f->sub;
    // A window of 11 needs 5 residues on each side. With 10 residues the first possible centre is
    // 6 and the last is 5, so the range is empty.
    EXPECT_LT(s.LastCol, s.FirstCol);
    for (int c = 1; c <= s.NbCol; ++c)
        for (int r = 1; r <= s.NbLgn; ++r)
            EXPECT_EQ(s.Grille(c, r), 0);
    s.ShowIn(*f);
    s.cible().ShowMe(); // the crosshair off: what is left is the zone
    Trame t = TrameDe(*f);
    const CZoneUtile& z = s.ZoneUtile();
    // The scan takes in the margins on both sides, so the whole zone must be painted white, not
    // just its cells.
    for (int y = z.DY() + 1; y < z.DY() + 2 * z.Marge() + z.HauteurUtilisée(); ++y)
        for (int x = z.DX() + 1; x < z.DX() + 2 * z.Marge() + z.LargeurUtilisée(); ++x)
            ASSERT_EQ(t(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST(GetSequence, RangUnSeptCaracteres)
{
    BancDotPlot banc;
    banc.Paire(1, "GACTTG", "ACGT");
    auto f = banc.Graphique(500, 400);
    std::vector<uint8_t> codes;
    f->sub.GetSéquence(1, codes, 7, 1);
    // The seven codes centred on the given rank fill indices 1 to 7, and index 0 stays unused.
    // Around rank 1 that is ranks -2 to 4: three zeros before the sequence, then G, A, C, T.
    EXPECT_EQ(codes, (std::vector<uint8_t>{0, 0, 0, 0, 1, 5, 16, 9}));
    f->sub.GetSéquence(1, codes, 7, 5);
    // Around rank 5 come ranks 2 to 8, and the last two lie past the sixth residue.
    EXPECT_EQ(codes, (std::vector<uint8_t>{0, 5, 16, 9, 9, 1, 0, 0}));
}

// 32767 residues in a zone ten pixels wide: a cell holds 6554 positions, more than the 4096 a
// file cache would, and the scorer still reads only what it holds.
TEST(ScoreCase, PetiteZoneSurTrenteDeuxMilleResidus)
{
    BancDotPlot banc;
    std::mt19937 alea(7);
    std::string longue = Aleatoire(alea, 32767, "ACGT");
    auto code = [](const std::string& s) {
        std::vector<uint8_t> c;
        for (char ch : s)
            c.push_back(uint8_t(Code(ch)));
        return c;
    };
    CSubMatVis s(banc.partage, banc.fs);
    s.ChargeCodes(code(longue), code(longue.substr(0, 13200)));
    s.SetTailleFenêtreDeCalcul(9);
    // A margin of 1 on each side leaves 10 pixels, or 5 cells of 2 pixels: 32767 / 5 + 1 = 6554
    // positions per cell. Five such cells would need 32770 positions, so only four columns remain.
    s.ZoneUtile().Initialize(0, 0, 12, 12, 1);
    s.InitEchelles(s.ZoneUtile());
    EXPECT_EQ(s.Ech(), 6554);
    ASSERT_EQ(s.NbCol, 4); // 4 × 6554 positions fit in 32767
    // 2 × 6554 = 13108 positions fit in 13200.
    ASSERT_EQ(s.NbLgn, 2);
    s.CalculeSousMatrice(1, 1);
    EXPECT_EQ(s.FirstCol, 2);     // the first block starts within the half window
    // Column 2 and row 2 both start at position 6555, and the second sequence is a prefix of the
    // first, so all 9 residues match.
    EXPECT_EQ(s.Grille(2, 2), 9); // the diagonal of identical stretches
    EXPECT_EQ(s.LastCol, 4);
}

// A long title in a small window leaves the cells their least room, and widens the window.
TEST(ZoneUtile, TitreLongEtPetiteFenetre)
{
    BancDotPlot banc;
    banc.Paire(1, std::string(3000, 'A'), std::string(2000, 'C'), std::string(200, 'T'));
    auto f = banc.Graphique(60, 50, "Unité", 9, 5);
    const CZoneUtile& z = f->sub.ZoneUtile();
    EXPECT_GE(z.LargeurUtile(), 16);
    EXPECT_GE(z.HauteurUtile(), 16);
    EXPECT_GE(f->sub.Ech(), 1);
    EXPECT_GE(f->sub.PasEntrePixels(), 2);
    EXPECT_GE(f->minWidth, f->Width());
    // Less than six pixels for each of the 200 letters of the title.
    EXPECT_LT(z.DX(), 200 * 6);
}

// 2001 tryptophans scored with Dayhoff: 17 × 2001 = 34017, past any 16-bit sum.
TEST(ScoreCase, LongueFenetreDayhoffSansDebordement)
{
    BancDotPlot banc;
    banc.partage.CodeTroisLettres = false;
    std::string w;
    // 2100 residues leave 2100 - 2001 + 1 = 100 possible centres, 1001 to 1100, enough for a cell
    // to start on one of them although a cell holds several positions.
    for (int k = 0; k < 2100; ++k)
        w += "  W";
    banc.Paire(3, w, w);
    auto f = banc.Graphique(500, 400, "Dayhoff", 2001, 8);
    CSubMatVis& s = f->sub;
    ASSERT_LE(s.FirstCol, s.LastCol);
    const int c = s.FirstCol, r = s.FirstLgn;
    EXPECT_EQ(s.Grille(c, r), 34017);
    // The reference scorer must reach the same large sum as the grid.
    EXPECT_EQ(s.ScoreCase(s.iMin + (c - 1) * s.Ech(), s.jMin + (r - 1) * s.Ech()), 34017);
}

} // namespace
