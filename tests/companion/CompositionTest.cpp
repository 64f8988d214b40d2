/*
 * Checks the base counts of a nucleotide string, and the residue counts and mass of a peptide.
 * Masses are integers in tenths of a dalton. Residues that cannot be identified are counted apart
 * and add nothing to the mass.
 */
#include <gtest/gtest.h>

#include "companion/Composition.h"

using namespace companion;

namespace {

TEST(ComposBases, CompteSansEgardALaCasse)
{
    int32_t a, t, u, g, c, n;
    ComposBases("AACCGGTT", a, t, u, g, c, n);
    EXPECT_EQ((std::array{a, t, u, g, c, n}), (std::array{2, 2, 0, 2, 2, 0}));
    // Of the characters after the four bases, only the ambiguity letters N, R and y reach the last
    // count.
    ComposBases("acguNRy _-x", a, t, u, g, c, n);
    EXPECT_EQ((std::array{a, t, u, g, c, n}), (std::array{1, 0, 1, 1, 1, 3}));
}

struct CasMasse {
    const char* nom;
    std::string peptide;
    bool code3;
    // 132.12 Da is expected as 1321 and 555.62 Da as 5556. An empty or blank peptide gives 0,
    // without the water.
    int32_t masse, x;
};

class Masses : public testing::TestWithParam<CasMasse> {};

TEST_P(Masses, ResidusMoyensPlusUneEau)
{
    std::array<int32_t, 20> comptes;
    // No count can be -1, so a call that leaves x unwritten is caught.
    int32_t x = -1;
    EXPECT_EQ(ComposPM(GetParam().peptide, GetParam().code3, comptes, x), GetParam().masse);
    EXPECT_EQ(x, GetParam().x);
}

// Gly-Gly 132.12 Da, Leu-enkephalin (YGGFL) 555.62 Da, glycine 75.07 Da.
INSTANTIATE_TEST_SUITE_P(
    Peptides, Masses,
    testing::Values(CasMasse{"glycylglycine", "GlyGly", true, 1321, 0},
                    CasMasse{"leu_enkephaline", "TyrGlyGlyPheLeu", true, 5556, 0},
                    CasMasse{"leu_enkephaline_une_lettre", "  Y  G  G  F  L", false, 5556, 0},
                    CasMasse{"glycine", "  G", false, 751, 0},
                    CasMasse{"indetermine_non_compte", "GlyXxxGly", true, 1321, 1},
                    CasMasse{"stop_et_trou_ignores", "Gly___Gly~~~", true, 1321, 0},
                    CasMasse{"vide", "", true, 0, 0}, CasMasse{"blancs", "      ", true, 0, 0}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ComposPM, CompteParCodeAlphabetique)
{
    std::array<int32_t, 20> comptes;
    int32_t x = -1;
    ComposPM("MetLysLysAsxTrpala", true, comptes, x);
    EXPECT_EQ(comptes[AcM], 1);
    EXPECT_EQ(comptes[AcK], 2);
    EXPECT_EQ(comptes[AcW], 1);
    EXPECT_EQ(comptes[AcA], 1);
    EXPECT_EQ(x, 1);
    int total = 0;
    for (auto v : comptes)
        total += v;
    // Six residues go in: five land in the table and Asx only in x.
    EXPECT_EQ(total, 5);
}

} // namespace
