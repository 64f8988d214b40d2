#include <gtest/gtest.h>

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
