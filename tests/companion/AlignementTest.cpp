#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "companion/Alignement.h"
#include "companion/AlignementMultiple.h"
#include "companion/Profils.h"

using namespace companion;

namespace {

struct Resultat {
    int32_t longueur;
    std::vector<std::string> lignes; // 0: identities
    std::string raison;
};

Resultat Aligne(const std::vector<std::string>& sequences, int32_t type, bool rapide = false)
{
    Alignement a;
    a.InitAlign("/tmp/", int32_t(sequences.size()), type, rapide ? 1 : 0);
    for (size_t i = 0; i < sequences.size(); ++i)
        EXPECT_EQ(a.DonneeAlign(int32_t(i + 1), sequences[i]), 0);
    Resultat r{a.Aligner(), {}, a.Raison()};
    if (r.longueur < 0)
        return r;
    std::string tampon(size_t(r.longueur), '.');
    for (int32_t o = 0; o <= int32_t(sequences.size()); ++o) {
        EXPECT_EQ(a.ResultAlign(r.longueur, o, tampon), 0);
        EXPECT_EQ(tampon.size(), size_t(r.longueur));
        r.lignes.push_back(tampon);
    }
    return r;
}

std::string SansTrous(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c != '_')
            r += c;
    return r;
}

TEST(Alignement, SequencesIdentiquesToutEnEtoiles)
{
    for (bool rapide : {false, true}) {
        auto r = Aligne({"ATGCGTACGTTAGC", "ATGCGTACGTTAGC", "ATGCGTACGTTAGC"}, 1, rapide);
        ASSERT_EQ(r.longueur, 14);
        EXPECT_EQ(r.lignes[0], std::string(14, '*'));
        for (int o = 1; o <= 3; ++o)
            EXPECT_EQ(r.lignes[o], "ATGCGTACGTTAGC");
    }
}

TEST(Alignement, UneInsertionConnueDonneSonTrouALaBonneColonne)
{
    // CAT is inserted between ...TGCA and GGCC...: its gap cannot slide either way.
    const std::string gauche = "ACGTTGCAAGCTTGCA", droite = "GGCCTAGGTACCAGT";
    for (bool rapide : {false, true}) {
        auto r =
            Aligne({gauche + "CAT" + droite, gauche + droite, gauche + "CAT" + droite}, 1, rapide);
        ASSERT_EQ(r.longueur, int32_t(gauche.size() + 3 + droite.size()));
        EXPECT_EQ(r.lignes[2], gauche + "___" + droite);
        EXPECT_EQ(r.lignes[1], gauche + "CAT" + droite);
        EXPECT_EQ(r.lignes[0],
                  std::string(gauche.size(), '*') + "   " + std::string(droite.size(), '*'));
    }
}

TEST(Alignement, OrdreDonneCasseGardeEtTCommeU)
{
    auto r = Aligne({"acgUACGGA", "ACGTACGGA"}, 2);
    ASSERT_EQ(r.longueur, 9);
    EXPECT_EQ(r.lignes[1], "acgUACGGA");
    EXPECT_EQ(r.lignes[2], "ACGTACGGA");
    EXPECT_EQ(r.lignes[0], std::string(9, '*'));
}

TEST(Alignement, DonneeAlignLaisseLeTexteEtIgnoreLesDiscontinuites)
{
    const std::string ligne = "AC_GT-A C";
    std::string copie = ligne;
    Alignement a;
    a.InitAlign("/tmp/", 2, 1, 0);
    a.DonneeAlign(1, copie);
    a.DonneeAlign(2, "ACGTAC");
    EXPECT_EQ(copie, ligne);
    ASSERT_EQ(a.Aligner(), 6);
    std::string tampon(6, '.');
    a.ResultAlign(6, 1, tampon);
    EXPECT_EQ(tampon, "ACGTAC");
}

TEST(Alignement, PeptidesEnTroisColonnesEtGroupesDeRessemblance)
{
    // L/I share the strong group MILV (":"), S/G only the weak group SAG (".").
    auto r = Aligne({"MKVLSA", "MKVIGA"}, 0);
    ASSERT_EQ(r.longueur, 6);
    EXPECT_EQ(r.lignes[0], "***:.*");
    Alignement a;
    std::string marques(18, '.'), code3(18, '.'), code1(18, '.');
    a.AlignToThree(r.lignes[0], marques, true, 0);
    a.AlignToThree(r.lignes[1], code3, true, 1);
    a.AlignToThree(r.lignes[2], code1, false, 2);
    EXPECT_EQ(marques, "*  *  *  :  .  *  ");
    EXPECT_EQ(code3, "MetLysValLeuSerAla");
    EXPECT_EQ(code1, "  M  K  V  I  G  A");
}

TEST(Alignement, PeptideAvecTrouEnTroisColonnes)
{
    auto r = Aligne({"MKWDEHLRSY", "MKWDLRSY"}, 0);
    ASSERT_EQ(r.longueur, 10);
    Alignement a;
    std::string code3(30, '.'), code1(30, '.'), marques(30, '.');
    a.AlignToThree(r.lignes[2], code3, true, 2);
    a.AlignToThree(r.lignes[2], code1, false, 2);
    a.AlignToThree(r.lignes[0], marques, false, 0);
    EXPECT_EQ(code3, "MetLysTrpAsp______LeuArgSerTyr");
    EXPECT_EQ(code1, "  M  K  W  D  _  _  L  R  S  Y");
    EXPECT_EQ(marques, "*  *  *  *        *  *  *  *  ");
}

// A family grown from one ancestor with substitutions and small indels: every residue keeps
// the ancestral position it comes from, so the true alignment is known.
struct Famille {
    std::vector<std::string> sequences;
    std::vector<std::vector<int>> origines;
};

Famille Genere(int n, int longueur, double mutations, uint32_t graine)
{
    std::mt19937 rng(graine);
    std::vector<std::pair<char, int>> ancetre;
    for (int i = 0; i < longueur; ++i)
        ancetre.push_back({"ACGT"[rng() % 4], i});
    Famille f;
    int nouvelle = longueur;
    for (int s = 0; s < n; ++s) {
        auto seq = ancetre;
        for (auto& r : seq)
            if (rng() % 1000 < unsigned(mutations * 1000))
                r.first = "ACGT"[rng() % 4];
        for (int e = 0; e < 3; ++e) {
            size_t p = rng() % (seq.size() - 10);
            if (rng() % 2)
                seq.erase(seq.begin() + long(p), seq.begin() + long(p + 1 + rng() % 4));
            else
                for (int k = 0; k < 3; ++k)
                    seq.insert(seq.begin() + long(p), {"ACGT"[rng() % 4], nouvelle++});
        }
        std::string lettres;
        std::vector<int> origines;
        for (auto& [c, o] : seq) {
            lettres += c;
            origines.push_back(o);
        }
        f.sequences.push_back(lettres);
        f.origines.push_back(origines);
    }
    return f;
}

double Exactitude(const Famille& f, const std::vector<std::string>& lignes)
{
    double vraies = 0, trouvees = 0;
    for (size_t x = 0; x < f.sequences.size(); ++x)
        for (size_t y = x + 1; y < f.sequences.size(); ++y) {
            for (int ox : f.origines[x])
                for (int oy : f.origines[y])
                    vraies += ox == oy;
            int i = 0, j = 0;
            for (size_t c = 0; c < lignes[x].size(); ++c) {
                bool rx = lignes[x][c] != '_', ry = lignes[y][c] != '_';
                if (rx && ry)
                    trouvees += f.origines[x][i] == f.origines[y][j];
                i += rx;
                j += ry;
            }
        }
    return trouvees / vraies;
}

TEST(Alignement, FamilleConnueBienAligneeDansLesDeuxModes)
{
    Famille f = Genere(8, 300, 0.15, 11);
    for (bool rapide : {false, true}) {
        auto r = Aligne(f.sequences, 1, rapide);
        ASSERT_GT(r.longueur, 0);
        std::vector<std::string> lignes(r.lignes.begin() + 1, r.lignes.end());
        for (size_t i = 0; i < lignes.size(); ++i)
            EXPECT_EQ(SansTrous(lignes[i]), f.sequences[i]);
        EXPECT_GT(Exactitude(f, lignes), 0.95) << (rapide ? "rapide" : "normal");
        // The same input gives the same alignment.
        auto encore = Aligne(f.sequences, 1, rapide);
        EXPECT_EQ(encore.lignes, r.lignes);
    }
}

TEST(Alignement, LignesValidesMemeSansRien)
{
    auto r = Aligne({"ACGTAC", "", "GTA"}, 1, true);
    ASSERT_EQ(r.longueur, 6);
    EXPECT_EQ(r.lignes[2], "______");
    EXPECT_EQ(SansTrous(r.lignes[3]), "GTA");
}

TEST(Alignement, TropGrandRefuseAvecSaRaison)
{
    auto r = Aligne({std::string(36000, 'A'), std::string(36000, 'C')}, 1);
    EXPECT_LT(r.longueur, 0);
    EXPECT_NE(r.raison.find("trop longues"), std::string::npos);
}

TEST(Alignement, ErreursDUsage)
{
    Alignement a;
    EXPECT_LT(a.InitAlign("/tmp/", 1, 1, 0), 0);
    EXPECT_LT(a.Aligner(), 0);
    EXPECT_FALSE(a.Raison().empty());

    Alignement b;
    b.InitAlign("/tmp/", 2, 1, 0);
    EXPECT_LT(b.DonneeAlign(0, "ACGT"), 0);
    EXPECT_LT(b.DonneeAlign(3, "ACGT"), 0);
    b.DonneeAlign(1, "ACGT");
    EXPECT_LT(b.Aligner(), 0); // sequence 2 never given
    EXPECT_FALSE(b.Raison().empty());
    std::string tampon(4, '.');
    EXPECT_LT(b.ResultAlign(4, 0, tampon), 0);
    EXPECT_EQ(tampon, "....");

    Alignement c;
    c.InitAlign("/tmp/", 2, 1, 0);
    c.DonneeAlign(1, "__");
    c.DonneeAlign(2, "");
    EXPECT_LT(c.Aligner(), 0);
    EXPECT_FALSE(c.Raison().empty());
}

TEST(Alignement, ResultAlignGardeLaLongueurDuTampon)
{
    Alignement a;
    a.InitAlign("/tmp/", 2, 1, 0);
    a.DonneeAlign(1, "ACGT");
    a.DonneeAlign(2, "ACGT");
    ASSERT_EQ(a.Aligner(), 4);
    std::string court(2, '.'), long_(6, '.');
    a.ResultAlign(4, 1, court);
    a.ResultAlign(4, 1, long_);
    EXPECT_EQ(court, "AC");
    EXPECT_EQ(long_, "ACGT  ");
    EXPECT_LT(a.ResultAlign(4, 3, court), 0);
}

} // namespace

namespace {

std::string AdnAleatoire(size_t n, uint32_t graine)
{
    std::mt19937 rng(graine);
    std::string s(n, 'A');
    for (auto& c : s)
        c = "ACGT"[rng() % 4];
    return s;
}

} // namespace

// The normal mode aligns every pair for its guide tree until their cells pass the stated
// budget; past it the k-mer distances stand in and the note says why.
TEST(Alignement, RegleDesDistancesDite)
{
    using multiple::ChoixDistances;
    using multiple::SourceDistances;
    EXPECT_EQ(ChoixDistances({300, 320, 280}, false), SourceDistances::Alignees);
    EXPECT_EQ(ChoixDistances({300, 320, 280}, true), SourceDistances::Kmers);
    EXPECT_EQ(ChoixDistances(std::vector<size_t>(30, 2600), false), SourceDistances::Kmers);
    EXPECT_EQ(ChoixDistances(std::vector<size_t>(30, 1500), false), SourceDistances::Alignees);

    Alignement petit;
    petit.InitAlign("/tmp/", 2, 1, 0);
    petit.DonneeAlign(1, "ACGTACGT");
    petit.DonneeAlign(2, "ACGTTACGT");
    ASSERT_GT(petit.Aligner(), 0);
    EXPECT_TRUE(petit.Note().empty());

    // Many short sequences pass the budget at a small cost for the profiles.
    std::string ancetre = AdnAleatoire(600, 3);
    Alignement grand;
    grand.InitAlign("/tmp/", 110, 1, 0);
    for (int i = 1; i <= 110; ++i) {
        std::string s = ancetre;
        s[size_t(i) * 5] = 'A';
        grand.DonneeAlign(i, s);
    }
    ASSERT_GT(grand.Aligner(), 0);
    EXPECT_EQ(grand.Note(), multiple::kNoteDistancesKmers);
}

namespace {

// Copies of an ancestor with substitutions and short insertions and deletions.
std::vector<std::string> Famille(size_t longueur, int copies, bool proteine, uint32_t graine)
{
    const std::string alphabet = proteine ? "ACDEFGHIKLMNPQRSTVWY" : "ACGT";
    std::mt19937 rng(graine);
    std::string ancetre(longueur, 'A');
    for (auto& c : ancetre)
        c = alphabet[rng() % alphabet.size()];
    std::vector<std::string> r;
    for (int k = 0; k < copies; ++k) {
        std::string s;
        for (size_t i = 0; i < ancetre.size(); ++i) {
            uint32_t x = rng() % 1000;
            if (x < 8)
                continue;
            if (x < 16)
                s += alphabet.substr(rng() % (alphabet.size() - 3), 3);
            s += x < 150 ? alphabet[rng() % alphabet.size()] : ancetre[i];
        }
        r.push_back(s);
    }
    return r;
}

} // namespace

// Past a size the steps trace their path in linear space; forced on every step, the alignment
// must be the one the whole trace gives.
TEST(Alignement, EspaceLineaireDonneLeMemeAlignement)
{
    // Every row recomputed from the rows kept, or the last third of the rows kept whole.
    auto compare = [](const std::vector<std::string>& sequences, bool proteine) {
        multiple::Options complet;
        complet.proteine = proteine;
        complet.cellulesTraceComplete = 1e12;
        auto a = multiple::Aligne(sequences, complet);
        const double cellules = double(sequences[0].size()) * double(sequences[1].size());
        for (double garde : {0.0, cellules / 3}) {
            multiple::Options lineaire = complet;
            lineaire.cellulesTraceComplete = garde;
            auto b = multiple::Aligne(sequences, lineaire);
            EXPECT_EQ(a.longueur, b.longueur);
            EXPECT_EQ(a.identites, b.identites);
            EXPECT_EQ(a.lignes, b.lignes);
        }
        return a;
    };
    for (bool proteine : {false, true}) {
        auto a = compare(Famille(proteine ? 400 : 1200, 4, proteine, proteine ? 11 : 12), proteine);
        ASSERT_GT(a.longueur, 0);
        EXPECT_NE(a.identites.find('*'), std::string::npos);
    }
    // The shared part lies 500 columns off the diagonal.
    auto f = Famille(1500, 2, false, 13);
    auto a = compare(
        {f[0].substr(0, 1000) + f[1].substr(0, 500), f[1].substr(1000, 500) + f[0].substr(0, 1000)},
        false);
    EXPECT_GT(std::count(a.identites.begin(), a.identites.end(), '*'), 900);
}

TEST(Alignement, MemoireDuCheminLineaire)
{
    // Two whole mitochondria with their gaps: the whole trace would take 330 MB.
    EXPECT_GT(multiple::MemoireChemin(18200, 18200, 1e12), 3e8);
    EXPECT_LT(multiple::MemoireChemin(18200, 18200, multiple::kCellulesTraceComplete), 1.3e8);
    EXPECT_LT(multiple::MemoireChemin(18200, 18200, 0), 2e7);
}
