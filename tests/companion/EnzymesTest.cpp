/*
 * Checks the search for restriction sites and the walk over the resulting fragments. Enzyme takes
 * a key made of a number, a comma and a site, writes one mark per base and returns the number of
 * top-strand cuts. CompteEnz and CompteEnzAvecTri then read those marks and hand out the fragments
 * in sequence or size order, keeping their place in a ParcoursFragments. Two plain references,
 * built on Bits and Inverse, supply the expected cuts and marks for random sequences. Small
 * hand-made cases cover edges, malformed keys and thresholds, and the last test goes through the
 * supplied enzyme list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>

#include "companion/Enzymes.h"

using namespace companion;

namespace {

// A reference written the plain way, to check the library against.
struct SiteReference {
    std::string bases; // IUPAC, no "^"
    // Number of bases before the top-strand cut, from the left end of the site: 0 cuts before its
    // first base, the full length after its last.
    int coupure;
};

// One bit per base, A 1, C 2, G 4, T 8, and an IUPAC letter is their union: R, A or G, is 1 + 4 =
// 5. Two letters are compatible when their AND is not zero. Anything else gives 0, U included.
int Bits(char c)
{
    switch (toupper(static_cast<unsigned char>(c))) {
    case 'A':
        return 1;
    case 'C':
        return 2;
    case 'G':
        return 4;
    case 'T':
        return 8;
    case 'R':
        return 5;
    case 'Y':
        return 10;
    case 'S':
        return 6;
    case 'W':
        return 9;
    case 'K':
        return 12;
    case 'M':
        return 3;
    case 'B':
        return 14;
    case 'D':
        return 13;
    case 'H':
        return 11;
    case 'V':
        return 7;
    case 'N':
        return 15;
    }
    return 0;
}

// Reverse complement. Swapping bit 1 with 8 and 2 with 4 exchanges A with T and C with G even
// inside an IUPAC set: R, 5, becomes 8 + 2 = 10, which is Y.
std::string Inverse(const std::string& s)
{
    std::string r(s.rbegin(), s.rend());
    for (char& c : r) {
        int b = Bits(c), x = 0;
        if (b & 1)
            x |= 8;
        if (b & 8)
            x |= 1;
        if (b & 2)
            x |= 4;
        if (b & 4)
            x |= 2;
        // The bit set is the index, so the order of these letters must follow the values in Bits.
        c = "?ACMGRSVTWYHKDBN"[x];
    }
    return r;
}

// Returns distinct top-strand cuts: positions reached from overlapping sites or from both strands
// merge in the set.
std::set<int> CoupuresReference(const std::string& seq, const SiteReference& site, int pourcent)
{
    std::set<int> coupures;
    const int m = int(site.bases.size()), L = int(seq.size());
    std::vector<std::string> brins{site.bases};
    // A palindromic site is its own reverse complement, so a second scan would only repeat the
    // first.
    if (Inverse(site.bases) != site.bases)
        brins.push_back(Inverse(site.bases));
    for (auto& motif : brins)
        for (int i = 0; i + m <= L; ++i) {
            int definies = 0, bonnes = 0;
            for (int j = 0; j < m; ++j) {
                // N accepts any base, so it counts neither for nor against the threshold.
                if (motif[j] == 'N')
                    continue;
                ++definies;
                int b = Bits(seq[i + j]);
                // An ambiguous letter in the sequence scores nothing, even where its set overlaps
                // that of the motif.
                bool certaine = b == 1 || b == 2 || b == 4 || b == 8;
                bonnes += certaine && (b & Bits(motif[j]));
            }
            // The percentage without division: at 80 %, 6 defined bases need 480, so 5 matches
            // pass with 500 and 4 fail with 400. A cut at 0 or L would leave an empty fragment and
            // is dropped.
            if (bonnes * 100 >= pourcent * definies && i + site.coupure > 0 && i + site.coupure < L)
                coupures.insert(i + site.coupure);
        }
    return coupures;
}

// The raw output of mt19937 is fixed by the C++ standard, so a seed gives the same sequences
// everywhere, which the standard distributions do not promise.
std::string Aleatoire(std::mt19937& rng, int longueur)
{
    const std::string lettres = "ACGTACGTACGTACGTacgtN";
    std::string s;
    for (int i = 0; i < longueur; ++i)
        s += lettres[rng() % lettres.size()];
    return s;
}

struct CasSite {
    const char* nom;
    std::string cle;
    SiteReference site;
};

class Sites : public testing::TestWithParam<CasSite> {};

TEST_P(Sites, CommeLaReferenceAuxDifferentsSeuils)
{
    const auto& c = GetParam();
    std::mt19937 rng(20260101);
    for (int essai = 0; essai < 20; ++essai) {
        std::string seq = Aleatoire(rng, 50 + int(rng() % 400));
        for (int pourcent : {100, 80, 50, 0}) {
            std::string marques(seq.size(), '.');
            int32_t n = Enzyme(seq, marques, c.cle, pourcent);
            auto attendu = CoupuresReference(seq, c.site, pourcent);
            ASSERT_EQ(n, int32_t(attendu.size())) << c.cle << " " << pourcent << " " << seq;
            std::set<int> vues;
            for (size_t i = 0; i < marques.size(); ++i)
                if (LitMarque(marques[i]) & CoupureHaut)
                    vues.insert(int(i));
            EXPECT_EQ(vues, attendu);
            EXPECT_EQ(marques.size(), seq.size());
        }
    }
}

// Without a ^ the cut falls in the middle, rounded down: GGTGA is cut after 2 of its 5 bases. The
// number before the comma need not equal the base count, as "6,GAGTC^" shows, and trailing blanks
// are accepted.
INSTANTIATE_TEST_SUITE_P(Cles, Sites,
                         testing::Values(CasSite{"ecori", "6,G^AATTC", {"GAATTC", 1}},
                                         CasSite{"bamhi_blancs", "6,G^GATCC    ", {"GGATCC", 1}},
                                         CasSite{"ecorii_degenere", "5,^CCWGG", {"CCWGG", 0}},
                                         CasSite{"bsp1286i_degenere", "6,GDGCH^C", {"GDGCHC", 5}},
                                         CasSite{"fnu4hi_n", "5,GC^NGC", {"GCNGC", 2}},
                                         CasSite{"non_palindrome_milieu", "5,GGTGA", {"GGTGA", 2}},
                                         CasSite{"non_palindrome_fin", "6,GAGTC^", {"GAGTC", 5}},
                                         CasSite{"court", "2,A^T", {"AT", 1}},
                                         CasSite{"long",
                                                 "40,ACGTACGTACGTACGTACGTACGTACGTACGTACGTAC^GT",
                                                 {"ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGT", 38}}),
                         [](const auto& i) { return std::string(i.param.nom); });

// The whole marks string, written the plain way.
std::string MarquesReference(const std::string& seq, const SiteReference& site, int pourcent)
{
    const int m = int(site.bases.size()), L = int(seq.size());
    std::vector<uint8_t> bits(seq.size(), 0);
    // The strand only decides which start flag is set. Both motifs are scanned from left to right
    // over the same text.
    std::vector<std::pair<std::string, uint8_t>> brins{{site.bases, DebutSiteDirect}};
    if (Inverse(site.bases) != site.bases)
        brins.push_back({Inverse(site.bases), DebutSiteInverse});
    for (auto& [motif, debut] : brins)
        for (int i = 0; i + m <= L; ++i) {
            int definies = 0, bonnes = 0;
            for (int j = 0; j < m; ++j) {
                if (motif[size_t(j)] == 'N')
                    continue;
                char x = seq[size_t(i + j)];
                // U in the sequence is read as T, which Bits alone does not do.
                int b = x == 'U' || x == 'u' ? Bits('T') : Bits(x);
                bool certaine = b == 1 || b == 2 || b == 4 || b == 8;
                ++definies;
                bonnes += certaine && (b & Bits(motif[size_t(j)]));
            }
            if (bonnes * 100 < pourcent * definies)
                continue;
            bits[size_t(i)] |= debut;
            for (int j = 0; j < m; ++j)
                bits[size_t(i + j)] |= DansSite;
            // The bottom cut mirrors the top one within the site: G^AATTC at 0 is cut before 1
            // above and before 6 - 1 = 5 below.
            int haut = i + site.coupure, bas = i + m - site.coupure;
            if (haut > 0 && haut < L)
                bits[size_t(haut)] |= CoupureHaut;
            if (bas > 0 && bas < L)
                bits[size_t(bas)] |= CoupureBas;
        }
    std::string marques;
    // Overlapping sites can set several flags on one base, so characters are made only once all
    // the bits are gathered.
    for (uint8_t b : bits)
        marques += EcritMarque(b);
    return marques;
}

// Long sequences are read in blocks of a few thousand bases: sites at both ends, across the
// edges of the blocks and on both strands are all marked, on lengths around those edges, with
// U, N, IUPAC letters and gaps in the sequence and both cases, at every threshold.
TEST(Enzyme, MarquesDeLonguesSequencesATousLesSeuils)
{
    const CasSite cas[] = {
        {"palindrome", "6,G^AATTC", {"GAATTC", 1}},
        {"non_palindrome", "5,GGTGA", {"GGTGA", 2}},
        {"coupure_au_bord", "4,CATG^", {"CATG", 4}},
        {"n_et_iupac", "11,GCNNNNN^NNGC", {"GCNNNNNNNGC", 7}},
        {"iupac", "6,GDGCH^C", {"GDGCHC", 5}},
        {"n_aux_bouts", "4,^NATN", {"NATN", 0}},
        {"une_base", "1,T", {"T", 0}},
        {"long",
         "40,ACGTNNNNNNACGTNNNNNNACGTNNNNNNACGTNN^NNNN",
         {"ACGTNNNNNNACGTNNNNNNACGTNNNNNNACGTNNNNNN", 36}},
        {"plus_long_qu_un_mot",
         "70,GNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNC",
         {"GNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNC", 35}},
    };
    std::mt19937 rng(4096);
    const std::string lettres = "ACGTACGTACGTacgtacgtUuNnRy-";
    // Just below, on and above 4096, then around 8192; 12345 runs past 3 * 4096 = 12288.
    for (int longueur : {4095, 4096, 4097, 4100, 8191, 8200, 12345}) {
        std::string seq;
        for (int i = 0; i < longueur; ++i)
            seq += lettres[rng() % lettres.size()];
        for (const auto& c : cas) {
            std::string s = seq, site;
            // Writes a text that the site matches: N becomes a, and any other letter the lowest
            // base of its set, so D, 13, becomes A. Bits must know the letter, because
            // __builtin_ctz is undefined for 0.
            for (char x : c.site.bases)
                site += x == 'N' ? 'a' : "ACGT"[__builtin_ctz(unsigned(Bits(x)))];
            // A copy that would pass the end is skipped: 6 bases at 4096 - 3 = 4093 do not fit in
            // 4097. Copies can overwrite one another in the shorter sequences, which does not
            // matter because the reference reads the final text.
            const size_t m = site.size();
            // At the start, at the end, and across each edge of 4096 bases.
            for (size_t p : {size_t(0), s.size() - m, size_t(4096 - m / 2), size_t(8192 - 1)})
                if (p + m <= s.size())
                    s.replace(p, m, site);
            for (int pourcent : {100, 90, 75, 50, 0}) {
                std::string marques(s.size(), '?');
                int32_t n = Enzyme(s, marques, c.cle, pourcent);
                std::string attendu = MarquesReference(s, c.site, pourcent);
                ASSERT_EQ(marques, attendu) << c.nom << " " << longueur << " " << pourcent;
                EXPECT_EQ(n,
                          int32_t(std::count_if(attendu.begin(), attendu.end(),
                                                [](char x) { return LitMarque(x) & CoupureHaut; })))
                    << c.nom << " " << pourcent;
            }
        }
    }
}

TEST(Enzyme, SitesChevauchantsEtFragmentsDUneBase)
{
    std::string seq = "AAAAA", marques(5, '.');
    // AA matches at 0, 1, 2 and 3 and cuts before 1, 2, 3 and 4, which leaves five fragments of
    // one base.
    EXPECT_EQ(Enzyme(seq, marques, "2,A^A", 100), 4);
    ParcoursFragments p;
    int32_t debut, fin, total = 0, nombre = 0;
    // -1 starts the walk and 0 continues it. The last fragment comes back with its length negated,
    // here -1, and that ends the loop.
    for (int32_t r = CompteEnz(marques, -1, debut, fin, p);;
         r = CompteEnz(marques, 0, debut, fin, p)) {
        ++nombre;
        total += r < 0 ? -r : r;
        EXPECT_EQ(fin - debut + 1, r < 0 ? -r : r);
        if (r < 1)
            break;
    }
    EXPECT_EQ(nombre, 5);
    EXPECT_EQ(total, 5);
}

TEST(Enzyme, SitesAuxDeuxBoutsEtCoupureAuBordNonComptee)
{
    std::string seq = "GAATTCAAAAGAATTC", marques(seq.size(), '.');
    // The sites start at 0 and 10, so the cuts fall before 1 and 11.
    EXPECT_EQ(Enzyme(seq, marques, "6,G^AATTC", 100), 2);
    EXPECT_EQ(marques.substr(0, 6), "39111H"); // start, top cut before 1, bottom cut before 5
    std::string gatc = "GATCAA", m2(gatc.size(), '.');
    EXPECT_EQ(Enzyme(gatc, m2, "4,^GATC", 100), 0); // the cut before the first base is no cut
    // The bottom cut, at 0 + 4 - 0 = 4, lies inside the sequence and is marked although the top
    // one is not.
    EXPECT_TRUE(LitMarque(m2[4]) & CoupureBas);
}

TEST(Enzyme, LesDeuxBrinsPourUnSiteNonPalindromique)
{
    // GGTGA on the top strand at 0, its reverse complement TCACC at 8.
    std::string seq = "GGTGAAAATCACC", marques(seq.size(), '.');
    EXPECT_EQ(Enzyme(seq, marques, "5,GGTGA", 100), 2);
    EXPECT_TRUE(LitMarque(marques[0]) & DebutSiteDirect);
    EXPECT_TRUE(LitMarque(marques[8]) & DebutSiteInverse);
    // On the reverse strand the offset of 2 is also counted from the left: 8 + 2 = 10.
    EXPECT_TRUE(LitMarque(marques[10]) & CoupureHaut);
}

TEST(Enzyme, SansSiteUnSeulFragmentNegatif)
{
    std::string seq = "CCCCCCCCCC", marques(seq.size(), '.');
    EXPECT_EQ(Enzyme(seq, marques, "6,G^AATTC", 100), 0);
    EXPECT_EQ(marques, std::string(seq.size(), '.'));
    ParcoursFragments p;
    int32_t debut = -5, fin = -5;
    // The second argument is the number of fragments, one more than the cuts. The only fragment is
    // also the last, hence -10, and its bounds are inclusive.
    EXPECT_EQ(CompteEnzAvecTri(marques, 1, debut, fin, p), -10);
    EXPECT_EQ(debut, 0);
    EXPECT_EQ(fin, 9);
}

TEST(Enzyme, ClesMalFormeesNeTrouventRien)
{
    std::string seq = "GAATTCGAATTC";
    // A missing number, comma or site, a second ^, an extra field or a letter outside the IUPAC
    // table makes the whole key find nothing. U is among them: it is read as T in a sequence but
    // not in a key.
    for (std::string cle :
         {"", "   ", "EcoRI", "6GAATTC", ",GAATTC", "6,", "6,   ", "x6,GAATTC", "6,GA^AT^TC",
          "6,GAAXTC", "6,GAA TTC", "6,GAATTC(1/5)", "6,GAAUTC", "6,EcoRI,GAATTC"}) {
        std::string marques(seq.size(), '.');
        EXPECT_EQ(Enzyme(seq, marques, cle, 100), 0) << cle;
        EXPECT_EQ(marques, std::string(seq.size(), '.')) << cle;
    }
}

TEST(Enzyme, PourcentageBorneEtMarquesDeLaLongueurDonnee)
{
    std::string seq = "ACGTGAATTCAGT";
    std::string a(seq.size(), '.'), b(seq.size(), '.'), c(seq.size(), '.'), d(seq.size(), '.');
    // A threshold outside 0 to 100 acts as the nearest bound. Separate marks strings let the two
    // results be compared.
    EXPECT_EQ(Enzyme(seq, a, "6,G^AATTC", 150), Enzyme(seq, b, "6,G^AATTC", 100));
    EXPECT_EQ(a, b);
    EXPECT_EQ(Enzyme(seq, c, "6,G^AATTC", -20), Enzyme(seq, d, "6,G^AATTC", 0));
    EXPECT_EQ(c, d);
    // At 0 % each window matches: 13 - 6 + 1 = 8 starts, giving 8 distinct cuts before 1 to 8.
    EXPECT_EQ(Enzyme(seq, d, "6,G^AATTC", 0), int32_t(seq.size()) - 6 + 1);
    // Shorter than the sequence: the marks must keep the length the caller gave them.
    std::string courte(4, '.');
    Enzyme(seq, courte, "6,G^AATTC", 0);
    EXPECT_EQ(courte.size(), 4u);
    std::string vide;
    EXPECT_EQ(Enzyme("", vide, "6,G^AATTC", 100), 0);
}

TEST(Fragments, SommeEtOrdreTrie)
{
    std::mt19937 rng(7);
    for (int essai = 0; essai < 30; ++essai) {
        std::string seq = Aleatoire(rng, 200 + int(rng() % 800));
        std::string marques(seq.size(), '.');
        int32_t n = Enzyme(seq, marques, "4,^GATC", 75);
        for (bool trie : {false, true}) {
            ParcoursFragments p;
            int32_t debut, fin, total = 0, nombre = 0, precedente = 1 << 30, debutPrecedent = -1;
            int32_t attendu = 0; // the next start in sequence order
            // The sorted walk opens with the number of fragments, n + 1, and the plain one with
            // -1; both go on with 0.
            for (int32_t r = trie ? CompteEnzAvecTri(marques, n + 1, debut, fin, p)
                                  : CompteEnz(marques, -1, debut, fin, p);
                 ; r = trie ? CompteEnzAvecTri(marques, 0, debut, fin, p)
                            : CompteEnz(marques, 0, debut, fin, p)) {
                int32_t longueur = r < 0 ? -r : r;
                ASSERT_GE(longueur, 1);
                EXPECT_EQ(fin - debut + 1, longueur);
                ++nombre;
                total += longueur;
                if (trie) {
                    // Longest first, and equal lengths in order of their start.
                    EXPECT_TRUE(longueur < precedente ||
                                (longueur == precedente && debut > debutPrecedent));
                    precedente = longueur;
                    debutPrecedent = debut;
                } else {
                    EXPECT_EQ(debut, attendu);
                    // fin is inclusive, so the next fragment must begin one base further, without
                    // gap or overlap.
                    attendu = fin + 1;
                }
                if (r < 1)
                    break;
            }
            EXPECT_EQ(nombre, n + 1);
            EXPECT_EQ(total, int32_t(seq.size()));
        }
    }
}

TEST(Fragments, ParcoursFraisAvecZeroCommenceAuDebut)
{
    std::string seq = "AAGAATTCAA", marques(seq.size(), '.');
    Enzyme(seq, marques, "6,G^AATTC", 100);
    // With a fresh ParcoursFragments, 0 acts as a start. The site at 2 cuts before 3, so the
    // fragments have 3 and 7 bases, the second negated as the last.
    ParcoursFragments p;
    int32_t debut, fin;
    EXPECT_EQ(CompteEnz(marques, 0, debut, fin, p), 3);
    EXPECT_EQ(CompteEnz(marques, 0, debut, fin, p), -7);
    EXPECT_EQ(debut, 3);
    EXPECT_EQ(CompteEnz(marques, 0, debut, fin, p), 0); // past the end: nothing more
}

} // namespace

namespace {

// Every enzyme the program ships: its key reads, and it finds and cuts its own site.
TEST(BanqueFournie, ChaqueEnzymeTrouveSonSite)
{
    std::ifstream f(std::string(TESSIVA_DATA) + "/rsites.txt", std::ios::binary);
    ASSERT_TRUE(f) << "rsites.txt";
    std::string ligne;
    int enzymes = 0;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] < '1' || ligne[0] > '9')
            continue;
        size_t v1 = ligne.find(','), v2 = ligne.find(',', v1 + 1);
        // A line without any comma stops here too: v1 + 1 wraps to 0 and the second search finds
        // nothing either.
        ASSERT_NE(v2, std::string::npos) << ligne;
        std::string site = ligne.substr(v2 + 1), cle = ligne.substr(0, v1) + "," + site;
        // The site written with the first base each IUPAC letter allows.
        std::string bases;
        for (char c : site)
            if (c != '^')
                bases += "ACGT"[__builtin_ctz(unsigned(Bits(c)))];
        // Ten T on each side put the site at 10 and keep a cut at either edge of it away from the
        // ends of the sequence, where it would not count.
        std::string seq = "TTTTTTTTTT" + bases + "TTTTTTTTTT", marques(seq.size(), '.');
        EXPECT_GE(Enzyme(seq, marques, cle, 100), 1) << ligne;
        EXPECT_TRUE(LitMarque(marques[10]) & (DebutSiteDirect | DebutSiteInverse)) << ligne;
        ++enzymes;
    }
    // Without this an empty or misread list would pass with no enzyme tried.
    EXPECT_GT(enzymes, 100);
}

} // namespace
