/*
 * Checks the multiple aligner at two levels: through the Alignement object, as a caller drives it,
 * and through the functions of the multiple namespace beneath it. The object tests follow one
 * order of calls: InitAlign, a DonneeAlign for the sequences from 1 up, Aligner, then ResultAlign
 * with row 0 for the identity marks. The lower tests compare a fast path with a slower or fuller
 * computation of the same alignment, or with fingerprints recorded earlier. Random inputs come
 * from seeded generators, so a failure can be replayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "companion/Alignement.h"
#include "companion/AlignementMultiple.h"
#include "companion/Consistance.h"
#include "companion/Matrices.h"
#include "companion/Profils.h"

using namespace companion;

namespace {

// What one run through Alignement returned. A negative longueur means that it failed: lignes is
// then empty and raison holds the explanation. Otherwise lignes holds one row more than there are
// sequences, so that sequence k, counted from 1, is lignes[k].
struct Resultat {
    int32_t longueur;
    std::vector<std::string> lignes; // 0: identities
    std::string raison;
};

// Runs the whole sequence of calls once on a new object. The tests pass type 0 with peptides and
// types 1 and 2 with nucleotides; rapide becomes the 0 or 1 that InitAlign takes.
Resultat Aligne(const std::vector<std::string>& sequences, int32_t type, bool rapide = false)
{
    Alignement a;
    a.InitAlign("/tmp/", int32_t(sequences.size()), type, rapide ? 1 : 0);
    for (size_t i = 0; i < sequences.size(); ++i)
        EXPECT_EQ(a.DonneeAlign(int32_t(i + 1), sequences[i]), 0);
    // A braced list is evaluated from left to right, so Raison is read after Aligner has run. The
    // order of the fields in Resultat therefore matters here.
    Resultat r{a.Aligner(), {}, a.Raison()};
    if (r.longueur < 0)
        return r;
    // ResultAlign fills the buffer it is given without resizing it, so the buffer must already
    // have the length of the alignment. The dots would show up in the comparisons if a column were
    // left unwritten.
    std::string tampon(size_t(r.longueur), '.');
    for (int32_t o = 0; o <= int32_t(sequences.size()); ++o) {
        EXPECT_EQ(a.ResultAlign(r.longueur, o, tampon), 0);
        EXPECT_EQ(tampon.size(), size_t(r.longueur));
        r.lignes.push_back(tampon);
    }
    return r;
}

// Removes the gap sign from a row. What is left must be the sequence as it was given, which shows
// that aligning neither lost, added nor reordered a residue.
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

// With 16 letters on the left and 15 on the right, the length must be 16 + 3 + 15 = 34. The
// identity row has spaces over the three gap columns, although the two other sequences agree
// there.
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

// Two rules at once: residues are compared without regard to case and with U equal to T, hence
// nine stars, yet the rows return the letters exactly as they were typed.
TEST(Alignement, OrdreDonneCasseGardeEtTCommeU)
{
    auto r = Aligne({"acgUACGGA", "ACGTACGGA"}, 2);
    ASSERT_EQ(r.longueur, 9);
    EXPECT_EQ(r.lignes[1], "acgUACGGA");
    EXPECT_EQ(r.lignes[2], "ACGTACGGA");
    EXPECT_EQ(r.lignes[0], std::string(9, '*'));
}

// The underscore, the hyphen and the space are all dropped on input, so the nine characters become
// the six residues ACGTAC. The caller's string must come back untouched.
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
    // AlignToThree spreads each column over three characters, so 6 columns need a buffer of 18.
    // The last argument is 0 for the identity row, whose mark goes first in its triple; for a
    // residue row the flag chooses between three-letter codes and a single letter in the third
    // place.
    std::string marques(18, '.'), code3(18, '.'), code1(18, '.');
    a.AlignToThree(r.lignes[0], marques, true, 0);
    a.AlignToThree(r.lignes[1], code3, true, 1);
    a.AlignToThree(r.lignes[2], code1, false, 2);
    EXPECT_EQ(marques, "*  *  *  :  .  *  ");
    EXPECT_EQ(code3, "MetLysValLeuSerAla");
    EXPECT_EQ(code1, "  M  K  V  I  G  A");
}

// The second peptide lacks EH, so two columns are gaps. They become six underscores among
// three-letter codes, but one underscore per triple among single letters, each in the place the
// letter would have. The marks row comes out in the same layout here with the flag false as it
// does above with it true.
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
    // Runs parallel to sequences: origines[s][k] is the ancestral position of letter k of sequence
    // s. Two letters belong in one column exactly when these numbers are equal.
    std::vector<std::vector<int>> origines;
};

// Makes n mutated copies of one random ancestor. With mutations at 0.15, 150 draws in 1000 replace
// a letter, but one replacement in four gives the same letter back, so about 11% really change.
// longueur must stay well above 10, because the place of each insertion or deletion is drawn below
// the current size less 10.
Famille Genere(int n, int longueur, double mutations, uint32_t graine)
{
    std::mt19937 rng(graine);
    std::vector<std::pair<char, int>> ancetre;
    for (int i = 0; i < longueur; ++i)
        ancetre.push_back({"ACGT"[rng() % 4], i});
    Famille f;
    // Inserted letters take numbers from longueur upward, each used once in the whole family. They
    // thus match nothing in another sequence and never count as a true pair.
    int nouvelle = longueur;
    for (int s = 0; s < n; ++s) {
        auto seq = ancetre;
        for (auto& r : seq)
            if (rng() % 1000 < unsigned(mutations * 1000))
                r.first = "ACGT"[rng() % 4];
        for (int e = 0; e < 3; ++e) {
            // Keeping p at least 10 short of the end leaves room for the longest deletion, which
            // is four letters, so the erased range stays inside the sequence.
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

// Gives the share of the true residue pairs that the rows put in one column, summed over all pairs
// of sequences. With origins {0,1,2} and {0,2} there are two true pairs: the rows ABC and A_C find
// both and give 1, while ABC and AC_ find only the first and give 0.5. Wrongly paired residues are
// not subtracted. At least one true pair must exist, or the division is 0 by 0.
double Exactitude(const Famille& f, const std::vector<std::string>& lignes)
{
    double vraies = 0, trouvees = 0;
    for (size_t x = 0; x < f.sequences.size(); ++x)
        for (size_t y = x + 1; y < f.sequences.size(); ++y) {
            for (int ox : f.origines[x])
                for (int oy : f.origines[y])
                    vraies += ox == oy;
            // i and j count the residues passed in each row and stand still on a gap, which turns
            // a column number into an index of origines.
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
        // Leaving out the identity row makes lignes[i] correspond to f.sequences[i], as Exactitude
        // expects.
        std::vector<std::string> lignes(r.lignes.begin() + 1, r.lignes.end());
        for (size_t i = 0; i < lignes.size(); ++i)
            EXPECT_EQ(SansTrous(lignes[i]), f.sequences[i]);
        EXPECT_GT(Exactitude(f, lignes), 0.95) << (rapide ? "rapide" : "normal");
        // The same input gives the same alignment.
        auto encore = Aligne(f.sequences, 1, rapide);
        EXPECT_EQ(encore.lignes, r.lignes);
    }
}

// An empty sequence is accepted as long as another one has residues; its row is then made of gaps
// over the whole length.
TEST(Alignement, LignesValidesMemeSansRien)
{
    auto r = Aligne({"ACGTAC", "", "GTA"}, 1, true);
    ASSERT_EQ(r.longueur, 6);
    EXPECT_EQ(r.lignes[2], "______");
    EXPECT_EQ(SansTrous(r.lignes[3]), "GTA");
}

// Two sequences of 36000 would need about 1.3e9 cells. The refusal must come as a negative length
// with a reason, not as a failed allocation.
TEST(Alignement, TropGrandRefuseAvecSaRaison)
{
    auto r = Aligne({std::string(36000, 'A'), std::string(36000, 'C')}, 1);
    EXPECT_LT(r.longueur, 0);
    EXPECT_NE(r.raison.find("trop longues"), std::string::npos);
}

// Three objects, three kinds of misuse: too few sequences, numbers outside 1 to 2 with a sequence
// left out, and sequences without a single residue. Each time Aligner must return a negative value
// and leave a reason that can be shown.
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
    // With no alignment to read, ResultAlign reports an error and leaves the buffer as it was.
    EXPECT_LT(b.ResultAlign(4, 0, tampon), 0);
    EXPECT_EQ(tampon, "....");

    Alignement c;
    c.InitAlign("/tmp/", 2, 1, 0);
    // Both sequences are given, but once the gap signs are dropped neither has a residue, and that
    // is an error of its own.
    c.DonneeAlign(1, "__");
    c.DonneeAlign(2, "");
    EXPECT_LT(c.Aligner(), 0);
    EXPECT_FALSE(c.Raison().empty());
}

// The buffer's own size decides how much is written: a short one receives the start of the row, a
// long one is filled up with spaces. Row 3 does not exist for two sequences and is refused.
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
    // Counted as whole matrices, the 435 pairs of 30 sequences make about 2.9e9 cells at length
    // 2600 and about 9.8e8 at length 1500. The two checks therefore hold the budget between them.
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
        // Each copy differs from the ancestor in one place at most. The last index is 110 * 5 =
        // 550, inside the 600 letters. The 5995 pairs make about 2.2e9 cells, enough to bring in
        // the k-mer distances.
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
    // From here on the plain name Famille means this function, which hides the struct of the same
    // name declared above.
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
            // One draw x decides the fate of a letter: below 8 it is deleted, from 8 to 15 three
            // letters go in before a random one, from 16 to 149 it is replaced at random, and from
            // 150 it is kept. The three letters are a run of the alphabet; for DNA the only
            // possible start is 0, so they are always ACG.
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
        // A budget far above any size used here keeps the whole trace, which makes this run the
        // reference for the other two.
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
    // The first 1000 letters of f[0] start at 0 in one sequence and at 500 in the other. More than
    // 900 identities can only come from a path that leaves the diagonal to follow them.
    auto a = compare(
        {f[0].substr(0, 1000) + f[1].substr(0, 500), f[1].substr(1000, 500) + f[0].substr(0, 1000)},
        false);
    EXPECT_GT(std::count(a.identites.begin(), a.identites.end(), '*'), 900);
}

TEST(Alignement, MemoireDuCheminLineaire)
{
    // Two whole mitochondria with their gaps: the whole trace would take 330 MB.
    EXPECT_GT(multiple::MemoireChemin(18200, 18200, 1e12), 3e8);
    // 18200 * 18200 is about 3.3e8 cells. The three bounds follow the budget downward: everything
    // kept, the default share kept, and nothing kept but what recomputing needs.
    EXPECT_LT(multiple::MemoireChemin(18200, 18200, multiple::kCellulesTraceComplete), 1.3e8);
    EXPECT_LT(multiple::MemoireChemin(18200, 18200, 0), 2e7);
}

namespace {

// Turns letters into the codes that the lower-level functions work on, one code per character,
// with the table for proteins or for nucleotides.
multiple::Ligne Codes(const std::string& s, bool proteine)
{
    multiple::Ligne r;
    for (unsigned char c : s)
        r.push_back(proteine ? matrices::CodeProteine(c) : matrices::CodeNucleique(c));
    return r;
}

} // namespace

// AlignePaire fills c with one entry per residue of x: the index of its partner in y, or a
// negative value opposite a gap. A sequence aligned with itself must therefore give c[i] = i.
TEST(Consistance, PaireTraceeDonneSesCorrespondancesEtSesComptes)
{
    const multiple::Bareme bareme = multiple::BaremeNucleiques();
    std::vector<int32_t> c;
    auto seule = Codes("ACGTTGCAAC", false);
    auto id = multiple::AlignePaire(seule, seule, bareme, c);
    EXPECT_EQ(id.paires, 10);
    EXPECT_EQ(id.identiques, 10);
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(c[size_t(i)], i);
    // Mutated copies: the matches go forward in both sequences and the counts are theirs.
    auto f = Famille(700, 2, false, 21);
    auto x = Codes(f[0], false), y = Codes(f[1], false);
    id = multiple::AlignePaire(x, y, bareme, c);
    // c still holds the ten entries of the previous call, so this also checks that the function
    // resizes it.
    ASSERT_EQ(c.size(), x.size());
    int paires = 0, identiques = 0, precedent = -1;
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i] < 0)
            continue;
        // Partners must strictly increase; an equal or smaller index would mean a residue used
        // twice or a path that crosses itself.
        EXPECT_GT(c[i], precedent);
        precedent = c[i];
        ++paires;
        identiques += x[i] == y[size_t(c[i])];
    }
    EXPECT_EQ(id.paires, paires);
    EXPECT_EQ(id.identiques, identiques);
    // Each copy really changes about 11% of its letters, so around 80% of the pairs should be
    // identical; 0.7 leaves a margin.
    EXPECT_GT(double(identiques) / paires, 0.7);
}

namespace {

// The traced pair computed plainly, cell by cell on whole matrices, in the same band with the
// same doubled integer costs and the same ties (diagonal, then vertical, then horizontal).
multiple::Identite PaireDeReference(const multiple::Ligne& x, const multiple::Ligne& y,
                                    const multiple::Bareme& bareme, std::vector<int32_t>& c)
{
    const int m = int(x.size()), n = int(y.size());
    c.assign(size_t(m), -1);
    if (m == 0 || n == 0)
        return {};
    // Doubling before rounding keeps costs in halves exact, 1.5 becoming 3. Ties are then decided
    // on integers, without rounding noise that could choose another path.
    auto entier = [](float v) { return int32_t(std::lround(2 * v)); };
    const int32_t o = entier(bareme.ouverture), e = entier(bareme.extension);
    const int32_t oF = entier(bareme.ouvertureFin), eF = entier(bareme.extensionFin);
    // Marks a cell that cannot be reached: far below any real score, yet with room left in 32 bits
    // to subtract gap costs from it.
    constexpr int32_t kInf = -(1 << 29);
    // The half-width widens with the longer sequence and with the difference in length. For 1000
    // against 130 it is max(40, 62) + 435 = 497.
    const int demi = std::max(40, std::max(m, n) / 16) + std::abs(m - n) / 2;
    const double pente = double(n) / m;
    auto dansBande = [&](int i, int j) {
        return j >= std::max(1, int(std::floor(i * pente)) - demi) &&
               j <= std::min(n, int(std::ceil(i * pente)) + demi);
    };
    const size_t w = size_t(n) + 1;
    // M holds the best score ending on a pair, X ending on a residue of x against a gap, and Y
    // ending on a residue of y against a gap. Row 0 and column 0 stand for nothing consumed yet,
    // so cell (i, j) concerns x[i-1] and y[j-1].
    std::vector<int32_t> M((size_t(m) + 1) * w, kInf), X(M), Y(M);
    std::vector<uint8_t> T(M.size(), 0);
    M[0] = 0;
    for (int j = 1; j <= n; ++j)
        Y[size_t(j)] = -oF - (j - 1) * eF;
    // Returns 0, 1 or 2 for M, X or Y. The strict comparisons let the earlier one win a tie: 5, 5,
    // 5 gives 0, and 5, 5, 7 gives 2.
    auto meilleur = [](int32_t a, int32_t b, int32_t d, int32_t& v) -> uint8_t {
        v = a;
        uint8_t r = 0;
        if (b > v)
            v = b, r = 1;
        if (d > v)
            v = d, r = 2;
        return r;
    };
    for (int i = 1; i <= m; ++i) {
        X[size_t(i) * w] = -oF - (i - 1) * eF;
        for (int j = 1; j <= n; ++j) {
            if (!dansBande(i, j))
                continue;
            const size_t k = size_t(i) * w + size_t(j), h = k - w, g = k - 1, d = h - 1;
            // In the last column a vertical gap lies beyond the end of y, and in the last row a
            // horizontal one lies beyond the end of x. Both take the end costs, as the borders do
            // at the start.
            const int32_t oX = j == n ? oF : o, eX = j == n ? eF : e;
            const int32_t oY = i == m ? oF : o, eY = i == m ? eF : e;
            int32_t vm, vx, vy;
            const uint8_t tm = meilleur(M[d], X[d], Y[d], vm);
            const uint8_t tx = meilleur(M[h] - oX, X[h] - eX, Y[h] - oX, vx);
            const uint8_t ty = meilleur(M[g] - oY, X[g] - oY, Y[g] - eY, vy);
            M[k] = vm + entier(bareme.S_(x[size_t(i) - 1], y[size_t(j) - 1]));
            X[k] = vx;
            Y[k] = vy;
            // Packs the three predecessors into two bits each. With tm = 1, tx = 0 and ty = 2 the
            // byte is 1 + 0 + 32 = 33, and the walk back reads them with shifts of 0, 2 and 4.
            T[k] = uint8_t(tm | tx << 2 | ty << 4);
        }
    }
    int32_t v;
    const size_t fin = size_t(m) * w + size_t(n);
    uint8_t etat = meilleur(M[fin], X[fin], Y[fin], v);
    multiple::Identite r;
    // Walks back from the corner. The state tells which move led into the cell, and the matching
    // bits of the same cell give the state to continue in. When i or j reaches 0 the rest is an
    // end gap, already marked by the -1 set at the start.
    for (int i = m, j = n; i > 0 && j > 0;) {
        const uint8_t t = T[size_t(i) * w + size_t(j)];
        if (etat == 0) {
            c[size_t(i) - 1] = j - 1;
            ++r.paires;
            r.identiques += x[size_t(i) - 1] == y[size_t(j) - 1];
            etat = t & 3, --i, --j;
        } else if (etat == 1) {
            etat = (t >> 2) & 3, --i;
        } else {
            etat = (t >> 4) & 3, --j;
        }
    }
    return r;
}

// One case of the comparison. The lengths are upper limits, since a mutated copy can come out
// shorter. nom becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct CasPaire {
    const char* nom;
    size_t longueurX, longueurY;
    bool proteine;
    bool apparentees; // mutated copies of one ancestor, else unrelated
};

class PaireTracee : public testing::TestWithParam<CasPaire> {};

} // namespace

// The traced pair runs eight cells at a time with the horizontal gaps from a prefix maximum;
// its path must be the plain one's, band edges, lane remainders and end gaps included.
TEST_P(PaireTracee, MemeCheminQueLeCalculCelluleParCellule)
{
    const CasPaire& cas = GetParam();
    const multiple::Bareme bareme =
        cas.proteine ? multiple::BaremeProteines() : multiple::BaremeNucleiques();
    // Derives the seed from the lengths, 7 * 7919 + 3 = 55436 for 7 against 3, so that each case
    // has its own fixed sequences.
    const uint32_t graine = uint32_t(cas.longueurX * 7919 + cas.longueurY);
    std::string sx, sy;
    if (cas.apparentees) {
        auto f = Famille(std::max(cas.longueurX, cas.longueurY), 2, cas.proteine, graine);
        sx = f[0].substr(0, cas.longueurX);
        sy = f[1].substr(0, cas.longueurY);
    } else {
        sx = Famille(cas.longueurX, 1, cas.proteine, graine)[0].substr(0, cas.longueurX);
        // The seed must differ from that of sx: with the same one, both ancestors would begin with
        // the same letters and the sequences would be related after all.
        sy = Famille(cas.longueurY, 1, cas.proteine, graine + 1)[0].substr(0, cas.longueurY);
    }
    const auto x = Codes(sx, cas.proteine), y = Codes(sy, cas.proteine);
    std::vector<int32_t> attendu, obtenu;
    const auto a = PaireDeReference(x, y, bareme, attendu);
    const auto b = multiple::AlignePaire(x, y, bareme, obtenu);
    EXPECT_EQ(obtenu, attendu);
    EXPECT_EQ(b.paires, a.paires);
    EXPECT_EQ(b.identiques, a.identiques);
}

INSTANTIATE_TEST_SUITE_P(Consistance, PaireTracee,
                         testing::Values(CasPaire{"UnResidu", 1, 1, true, false},
                                         CasPaire{"UnContreCinq", 1, 5, false, false},
                                         CasPaire{"CourtesInegales", 7, 3, true, false},
                                         CasPaire{"BandeEntiere", 63, 64, false, true},
                                         CasPaire{"LongueurExcentree", 65, 300, true, false},
                                         CasPaire{"ProteinesApparentees", 301, 290, true, true},
                                         CasPaire{"ProteinesSansParente", 257, 263, true, false},
                                         CasPaire{"AdnBandeEtroite", 700, 690, false, true},
                                         CasPaire{"AdnLongueursTresDiverses", 1000, 130, false,
                                                  true}),
                         [](const auto& i) { return std::string(i.param.nom); });

// The matrix is stored by rows: the entries of row i lie from debut[i] to debut[i + 1], so the
// repeated 2 is an empty row. The argument of Transposee gives the number of columns, which the
// entries alone cannot tell when the last ones are empty. Transposing twice must return the
// original values.
TEST(Consistance, TransposeeRendLesMemesValeurs)
{
    // 3 columns of A against 4 of B: (0,1)=1 (0,3)=2 (2,0)=3 (2,1)=4.
    multiple::Consistance c;
    c.debut = {0, 2, 2, 4};
    c.colonne = {1, 3, 0, 1};
    c.valeur = {1, 2, 3, 4};
    auto t = c.Transposee(4);
    EXPECT_EQ(t.debut, (std::vector<uint32_t>{0, 1, 3, 3, 4}));
    EXPECT_EQ(t.colonne, (std::vector<uint32_t>{2, 0, 2, 0}));
    EXPECT_EQ(t.valeur, (std::vector<float>{3, 1, 4, 2}));
    EXPECT_EQ(t.Transposee(3).valeur, c.valeur);
    EXPECT_TRUE(multiple::Consistance{}.Transposee(5).Vide());
}

TEST(Consistance, BibliothequeSeulementDansSesLimites)
{
    const multiple::Bareme bareme = multiple::BaremeProteines();
    auto codes = [](const std::vector<std::string>& s) {
        std::vector<multiple::Ligne> r;
        for (auto& x : s)
            r.push_back(Codes(x, true));
        return r;
    };
    auto f = codes(Famille(200, 6, true, 22));
    multiple::Bibliotheque b(f, bareme);
    ASSERT_FALSE(b.Vide());
    // A residue's matches point at other sequences' residues, with weights up to one, and at
    // most kParSequence residues of each other sequence.
    for (int s = 0; s < 6; ++s)
        for (int p = 0; p < int(f[size_t(s)].size()); ++p) {
            std::vector<int> parSequence(6, 0);
            for (auto* e = b.Debut(s, p); e != b.Fin(s, p); ++e) {
                ASSERT_NE(e->sequence, s);
                // The cast turns a negative position into a huge number, so this single comparison
                // checks both ends of the range.
                ASSERT_LT(size_t(e->position), f[size_t(e->sequence)].size());
                ASSERT_GT(e->poids, 0.f);
                // The small excess over 1 allows for rounding in float sums.
                ASSERT_LE(e->poids, 1.0001f);
                ASSERT_LE(++parSequence[size_t(e->sequence)], multiple::kParSequence);
            }
        }
    // With only two sequences the library stays empty.
    EXPECT_TRUE(multiple::Bibliotheque(codes(Famille(200, 2, true, 23)), bareme).Vide());
    // 200 sequences of 300: past the library's size, the steps score by substitutions alone.
    EXPECT_TRUE(multiple::Bibliotheque(codes(Famille(300, 200, true, 24)), bareme).Vide());
}

namespace {

// Seeded families: an ancestor and copies of it with substitutions, deletions and insertions,
// drawn by raw generator values only, so that they are the same everywhere.
std::vector<std::string> FamilleSemee(int n, int longueur, bool proteine, uint32_t graine)
{
    const std::string lettres = proteine ? "ACDEFGHIKLMNPQRSTVWY" : "ACGT";
    std::mt19937 rng(graine);
    auto lettre = [&] { return lettres[rng() % lettres.size()]; };
    std::string ancetre;
    for (int i = 0; i < longueur; ++i)
        ancetre += lettre();
    std::vector<std::string> r;
    for (int s = 0; s < n; ++s) {
        std::string copie;
        for (char c : ancetre) {
            const uint32_t x = rng() % 1000;
            if (x < 20)
                continue;
            // The bound of the loop is drawn again at each turn: the first letter always goes in,
            // the second in two cases of three, the third in one of three, and a fourth never.
            if (x < 40)
                for (uint32_t k = 0; k < 1 + rng() % 3; ++k)
                    copie += lettre();
            // The share of random letters varies with the copy: the threshold is 290, 330 or 370
            // in 1000 as s % 3 is 0, 1 or 2, which gives families with uneven distances.
            copie += x < 40 + 250 + 40 * uint32_t(s % 3) ? lettre() : c;
        }
        r.push_back(copie);
    }
    return r;
}

// Reduces a whole alignment to 64 bits: its length, its rows in order, then its identity marks.
// Unsigned overflow wraps, so the value is the same on every platform.
uint64_t EmpreinteAlignement(const std::vector<std::string>& sequences, bool proteine, bool rapide)
{
    multiple::Options o;
    o.proteine = proteine;
    o.rapide = rapide;
    const multiple::Resultat r = multiple::Aligne(sequences, o);
    uint64_t h = 0xCBF29CE484222325ull;
    auto ajoute = [&](const std::string& s) {
        for (unsigned char c : s)
            h = (h ^ c) * 0x100000001B3ull;
        // Closes each string with a byte that no row of letters contains, so that AB then C does
        // not count the same as A then BC.
        h = (h ^ 0xFF) * 0x100000001B3ull;
    };
    ajoute(std::to_string(r.longueur));
    for (auto& l : r.lignes)
        ajoute(l);
    ajoute(r.identites);
    return h;
}

struct CasEmpreinte {
    int sequences, longueur;
    bool proteine, rapide;
};
// Matched by position with the fingerprints below, and the position also sets the seed. New cases
// belong at the end; one put in the middle would shift both for those after it.
constexpr CasEmpreinte kCasEmpreintes[] = {
    {3, 60, true, false},  {6, 150, true, false}, {6, 150, true, true},   {14, 260, true, false},
    {14, 260, true, true}, {24, 90, true, false}, {5, 500, false, false}, {5, 500, false, true},
};
// Recorded from the implementation as it stood before its profile steps read only the residue
// codes present (the normal mode's proteins since their library holds match posteriors): a
// faster one must give the same alignments, in both modes.
constexpr uint64_t kEmpreintesAlignement[] = {
    0x6B67BBB0CA6244C6ull, 0x9B0C86C462345697ull, 0x0D4B042224D9079Eull, 0x8A4D6B50F0143668ull,
    0x0CAF1DBB58F17B3Full, 0xB474DF56FCF712A8ull, 0x7663C403636E8EEDull, 0x63AAA6A64BC20FA1ull,
};

} // namespace

TEST(Alignement, ResultatsInchangesSurDesFamillesSemees)
{
    static_assert(std::size(kCasEmpreintes) == std::size(kEmpreintesAlignement));
    for (size_t k = 0; k < std::size(kCasEmpreintes); ++k) {
        const CasEmpreinte& c = kCasEmpreintes[k];
        // The seeds run from 100 for the first case to 107 for the eighth.
        const auto f = FamilleSemee(c.sequences, c.longueur, c.proteine, uint32_t(100 + k));
        EXPECT_EQ(EmpreinteAlignement(f, c.proteine, c.rapide), kEmpreintesAlignement[k])
            << c.sequences << " x " << c.longueur << (c.proteine ? " proteines" : " ADN")
            << (c.rapide ? ", rapide" : "");
    }
}
