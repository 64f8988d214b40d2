#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "companion/Profils.h"

using namespace companion::multiple;

namespace {

// Rows of a group: residue codes with gaps, some columns all gaps, so that the gap costs vary
// from column to column (they follow each column's occupation).
std::vector<Ligne> Groupe(int rangees, int colonnes, int K, std::mt19937& rng)
{
    std::vector<Ligne> r(size_t(rangees), Ligne(size_t(colonnes), 0));
    for (int c = 0; c < colonnes; ++c) {
        const bool vide = rng() % 23 == 0;
        for (auto& l : r)
            l[size_t(c)] = vide || rng() % 6 == 0 ? kTrou : uint8_t(rng() % uint32_t(K));
    }
    return r;
}

std::vector<float> Poids(size_t n, std::mt19937& rng)
{
    std::vector<float> p;
    for (size_t k = 0; k < n; ++k)
        p.push_back(0.25f * float(1 + rng() % 4));
    return p;
}

// A few library scores per column of A, in halves so that sums tie.
Consistance Scores(int m, int n, std::mt19937& rng)
{
    Consistance c;
    c.debut.push_back(0);
    for (int i = 0; i < m; ++i) {
        for (uint32_t k = rng() % 4; k > 0; --k) {
            c.colonne.push_back(uint32_t(rng() % uint32_t(n)));
            c.valeur.push_back(0.5f * float(rng() % 9));
        }
        c.debut.push_back(uint32_t(c.colonne.size()));
    }
    return c;
}

struct Cas {
    int m, n, J;
    bool proteine, consistance;
};

} // namespace

// Strips of rows computed along anti-diagonals must give, cell for cell, the trace and the
// states of the rows computed one at a time, with or without the trace, at the strips' edges
// (the first column, column n's end gaps, the last row's end gaps, rows left over) and when
// the columns stop at J short of n.
TEST(EtapesParBandes, MemesTracesEtMemesEtatsQueRangeeParRangee)
{
    const Cas cas[] = {
        {8, 8, 8, false, false},     {9, 20, 20, false, false},   {16, 8, 8, true, false},
        {7, 50, 50, false, true},    {40, 37, 37, true, true},    {33, 130, 130, false, true},
        {64, 100, 45, true, true},   {24, 60, 9, false, false},   {30, 40, 5, false, true},
        {120, 17, 17, false, false}, {17, 300, 300, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.m << " x " << c.n << " jusqu'a " << c.J
                                        << (c.proteine ? " proteines" : " ADN")
                                        << (c.consistance ? " avec bibliotheque" : ""));
        std::mt19937 rng(uint32_t(c.m * 1009 + c.n * 31 + c.J));
        const Bareme bareme = c.proteine ? BaremeProteines() : BaremeNucleiques();
        const auto a = Groupe(3, c.m, bareme.K, rng), b = Groupe(2, c.n, bareme.K, rng);
        const auto pa = Poids(a.size(), rng), pb = Poids(b.size(), rng);
        const Consistance k = c.consistance ? Scores(c.m, c.n, rng) : Consistance{};

        const Etape rangees = CalculeEtape(a, pa, b, pb, bareme, k, c.J, false, true);
        ASSERT_EQ(rangees.trace.size(), size_t(c.m + 1) * size_t(c.J + 1));
        const Etape bandes = CalculeEtape(a, pa, b, pb, bareme, k, c.J, true, true);
        EXPECT_EQ(bandes.trace, rangees.trace);
        for (bool parBandes : {false, true}) {
            const Etape valeurs = CalculeEtape(a, pa, b, pb, bareme, k, c.J, parBandes, false);
            EXPECT_TRUE(valeurs.trace.empty());
            for (const Etape* e : {&bandes, &valeurs}) {
                EXPECT_EQ(e->M, rangees.M);
                EXPECT_EQ(e->X, rangees.X);
                EXPECT_EQ(e->Y, rangees.Y);
            }
        }
        // Columns up to J need nothing right of them: the whole step's first J + 1 columns.
        if (c.J < c.n) {
            const Etape tout = CalculeEtape(a, pa, b, pb, bareme, k, c.n, true, true);
            for (int i = 0; i <= c.m; ++i)
                for (int j = 0; j <= c.J; ++j)
                    ASSERT_EQ(tout.trace[size_t(i) * size_t(c.n + 1) + size_t(j)],
                              rangees.trace[size_t(i) * size_t(c.J + 1) + size_t(j)])
                        << i << ", " << j;
            EXPECT_EQ(std::vector<float>(tout.M.begin(), tout.M.begin() + c.J + 1), rangees.M);
            EXPECT_EQ(std::vector<float>(tout.X.begin(), tout.X.begin() + c.J + 1), rangees.X);
            EXPECT_EQ(std::vector<float>(tout.Y.begin(), tout.Y.begin() + c.J + 1), rangees.Y);
        }
        // The traces hold every kind of move, not a degenerate matrix.
        for (int etat = 0; etat < 3; ++etat) {
            bool vu = false;
            for (uint8_t t : rangees.trace)
                vu = vu || ((t >> (2 * etat)) & 3) != 0;
            EXPECT_TRUE(vu) << etat;
        }
    }
}

namespace {

// The distances' pair computed plainly, cell by cell on whole matrices, in the band the
// distances take, with the same packed values: the score, then the aligned pairs and the
// identical ones, 16 bits each, so that ties go to more pairs, then more identities.
Identite DistanceDeReference(const Ligne& x, const Ligne& y, const Bareme& bareme)
{
    const int m = int(x.size()), n = int(y.size());
    if (m == 0 || n == 0)
        return {};
    auto cout = [](float c) { return int64_t(c) << 32; };
    const int64_t o = cout(bareme.ouverture), e = cout(bareme.extension);
    const int64_t oF = cout(bareme.ouvertureFin), eF = cout(bareme.extensionFin);
    constexpr int64_t kInf = -(int64_t(1) << 60);
    const int demi = std::max(64, std::max(m, n) / 8) + std::abs(m - n) / 2;
    const double pente = double(n) / m;
    auto dansBande = [&](int i, int j) {
        return j >= std::max(1, int(std::floor(i * pente)) - demi) &&
               j <= std::min(n, int(std::ceil(i * pente)) + demi);
    };
    const size_t w = size_t(n) + 1;
    std::vector<int64_t> M((size_t(m) + 1) * w, kInf), X(M), Y(M);
    M[0] = 0;
    for (int j = 1; j <= n; ++j)
        Y[size_t(j)] = -oF - (j - 1) * eF;
    for (int i = 1; i <= m; ++i) {
        X[size_t(i) * w] = -oF - (i - 1) * eF;
        for (int j = 1; j <= n; ++j) {
            if (!dansBande(i, j))
                continue;
            const size_t k = size_t(i) * w + size_t(j), h = k - w, g = k - 1, d = h - 1;
            const int64_t oX = j == n ? oF : o, eX = j == n ? eF : e;
            const int64_t oY = i == m ? oF : o, eY = i == m ? eF : e;
            const uint8_t a = x[size_t(i) - 1], b = y[size_t(j) - 1];
            M[k] = std::max({M[d], X[d], Y[d]}) + (int64_t(bareme.S_(a, b)) << 32) +
                   (int64_t(1) << 16) + (a == b ? 1 : 0);
            X[k] = std::max({M[h] - oX, X[h] - eX, Y[h] - oX});
            Y[k] = std::max({M[g] - oY, X[g] - oY, Y[g] - eY});
        }
    }
    const size_t fin = size_t(m) * w + size_t(n);
    const int64_t v = std::max({M[fin], X[fin], Y[fin]});
    const int64_t bas = v - ((v >> 32) << 32);
    return {int((bas >> 16) & 0xFFFF), int(bas & 0xFFFF)};
}

} // namespace

// The distances' pairs run by lanes, the horizontal gaps from a prefix maximum: the counts must
// be the plain loop's, at the band's edges, in lane remainders and with end gaps.
TEST(EtapesParBandes, DistanceDesPairesCommeCelluleParCellule)
{
    struct Paire {
        int m, n;
        bool proteine, apparentees;
    };
    const Paire paires[] = {
        {1, 1, false, false},     {1, 5, true, false},      {7, 3, false, false},
        {63, 64, false, true},    {65, 300, true, false},   {130, 129, false, true},
        {301, 290, true, true},   {257, 263, true, false},  {700, 690, false, true},
        {1000, 130, false, true}, {90, 1100, false, false},
    };
    for (const Paire& p : paires) {
        SCOPED_TRACE(testing::Message() << p.m << " x " << p.n << (p.proteine ? " proteines" : ""));
        std::mt19937 rng(uint32_t(p.m * 7919 + p.n));
        const Bareme bareme = p.proteine ? BaremeProteines() : BaremeNucleiques();
        const uint32_t codes = p.proteine ? 20 : 4;
        Ligne x, y;
        for (int i = 0; i < p.m; ++i)
            x.push_back(uint8_t(rng() % codes));
        if (p.apparentees) {
            // y from x: substitutions, and deletions and insertions of a few residues.
            for (size_t i = 0; y.size() < size_t(p.n); i = (i + 1) % x.size()) {
                const uint32_t t = rng() % 100;
                if (t < 3)
                    continue;
                if (t < 6)
                    for (uint32_t k = 1 + rng() % 3; k > 0; --k)
                        y.push_back(uint8_t(rng() % codes));
                y.push_back(t < 25 ? uint8_t(rng() % codes) : x[i]);
            }
            y.resize(size_t(p.n));
        } else {
            for (int j = 0; j < p.n; ++j)
                y.push_back(uint8_t(rng() % codes));
        }
        const Identite attendu = DistanceDeReference(x, y, bareme);
        const Identite obtenu = AlignePaire(x, y, bareme);
        EXPECT_EQ(obtenu.paires, attendu.paires);
        EXPECT_EQ(obtenu.identiques, attendu.identiques);
        EXPECT_GT(attendu.paires, 0);
    }
}

// A whole step's path from the whole trace and in linear space (stretches recomputed by strips
// as far as the path's column, or the last third of the rows kept): the same merged rows, for
// sizes around the strips' sixteen and eight rows and the stretches' remainders.
TEST(EtapesParBandes, EspaceLineaireParBandesDonneLeMemeChemin)
{
    const std::pair<int, int> tailles[] = {{0, 7},   {5, 0},   {1, 1},     {15, 40},  {16, 16},
                                           {17, 9},  {23, 70}, {24, 24},   {25, 200}, {33, 31},
                                           {47, 48}, {90, 7},  {130, 260}, {300, 120}};
    for (const auto& [m, n] : tailles)
        for (bool proteine : {false, true}) {
            SCOPED_TRACE(testing::Message() << m << " x " << n << (proteine ? " proteines" : ""));
            std::mt19937 rng(uint32_t(m * 131 + n + proteine));
            const Bareme bareme = proteine ? BaremeProteines() : BaremeNucleiques();
            const auto a = Groupe(2, m, bareme.K, rng), b = Groupe(3, n, bareme.K, rng);
            const auto pa = Poids(a.size(), rng), pb = Poids(b.size(), rng);
            std::vector<Ligne> complet;
            ASSERT_TRUE(Fusionne(a, pa, b, pb, bareme, complet, 1e12));
            ASSERT_EQ(complet.size(), 5u);
            for (double garde : {0.0, double(m) * double(n) / 3}) {
                std::vector<Ligne> lineaire;
                ASSERT_TRUE(Fusionne(a, pa, b, pb, bareme, lineaire, garde));
                EXPECT_EQ(lineaire, complet) << garde;
            }
        }
}
