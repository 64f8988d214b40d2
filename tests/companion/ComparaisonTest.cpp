#include <gtest/gtest.h>

#include "companion/Comparaison.h"

using namespace companion;

namespace {

struct CasComparaison {
    const char* nom;
    std::string ref, ligne;
    int32_t type;
    bool code3;
    std::string attendu;
};

class Comparaisons : public testing::TestWithParam<CasComparaison> {};

TEST_P(Comparaisons, MarqueLaLigneEtLaisseLaReference)
{
    const auto& c = GetParam();
    std::string ref = c.ref, ligne = c.ligne;
    Comparer(ref, ligne, c.type, c.code3);
    EXPECT_EQ(ligne, c.attendu);
    EXPECT_EQ(ref, c.ref);
}

// The worked examples of the comparison window: DNA with six columns shown, then peptides.
INSTANTIATE_TEST_SUITE_P(
    Exemples, Comparaisons,
    testing::Values(
        CasComparaison{"adn_rangee2", "ATGCGTAC", "ATGAGTA", 1, true, "---A---"},
        CasComparaison{"adn_rangee3_decalee", "ATGCGTAC", "  GCGT", 1, true, "  ----"},
        CasComparaison{"adn_colonne4", "CGTAC", "CGT", 1, true, "---"},
        CasComparaison{"peptides_colonne1", "AlaGlyLeu", "AlaSerLeu", 3, true, "-  S  -  "},
        CasComparaison{"peptides_colonne2_decales", " laGlyLeu", " laSerLeu", 3, true,
                       "-  S  -  "},
        CasComparaison{"peptides_une_lettre", "  A  G  L", "  A  S  L", 3, false,
                       "-  S  -  "},
        CasComparaison{"peptide_discontinuite", "AlaGlyLeu", "Ala___Leu", 3, true,
                       "-  _  -  "},
        CasComparaison{"peptide_reference_finie", "Ala", "AlaTrp", 3, true, "-  W  "},
        CasComparaison{"peptide_casse", "ALAgly", "alaGLY", 3, true, "-  -  "},
        CasComparaison{"peptide_blanc", "AlaGly", "   Gly", 3, true, "   -  "},
        CasComparaison{"discontinuite_et_blanc", "ATGCA", "A_G A", 1, true, "-_- -"},
        CasComparaison{"reference_finie", "AT", "ATGC", 1, true, "--GC"},
        CasComparaison{"reference_blanche", "A  C", "AGTC", 1, true, "-GT-"},
        CasComparaison{"t_comme_u", "ATTG", "auug", 2, true, "----"},
        CasComparaison{"texte_caractere_par_caractere", "Bonjour", "Bonsoir", 0, true,
                       "---s-i-"},
        CasComparaison{"texte_tiret_garde", "a-b", "a-c", 0, true, "--c"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Comparer, LaRangeeAfficheeApresLeDecalageDuResidu)
{
    // At the second column the painter puts one blank before both slices, compares, then drops
    // it: the row shows the end of residue 1, residue 2 and the first column of residue 3.
    std::string ref = " laGlyLeu", ligne = " laSerLeu";
    Comparer(ref, ligne, 3, true);
    EXPECT_EQ(ligne.substr(1, 6), "  S  -");
}

TEST(CompteIdentites, LongueurSansDiscontinuitesEtIdentites)
{
    int32_t identiques = -1;
    EXPECT_EQ(CompteIdentites("ATGCGTAC", "ATGAGTA", 1, 0, identiques), 7);
    EXPECT_EQ(identiques, 6);
    EXPECT_EQ(CompteIdentites("ATGCG", "AT_C G", 1, 0, identiques), 4);
    EXPECT_EQ(identiques, 3);
    // The line shifted two columns further right faces the reference from its third base.
    EXPECT_EQ(CompteIdentites("ATGCGTAC", "GCGT", 1, 2, identiques), 4);
    EXPECT_EQ(identiques, 4);
    EXPECT_EQ(CompteIdentites("ATG", "ATG", 1, -1, identiques), 3);
    EXPECT_EQ(identiques, 0);
}

TEST(CompteIdentites, PeptidesParResidu)
{
    int32_t identiques = -1;
    EXPECT_EQ(CompteIdentites("AlaSerLys", "AlaGly___Leu", 3, 0, identiques), 3);
    EXPECT_EQ(identiques, 1);
    EXPECT_EQ(CompteIdentites("  A  S  K", "  A  S  _", 3, 0, identiques), 2);
    EXPECT_EQ(identiques, 2);
}

TEST(CompteConsensus, CompteLesTroisMarques)
{
    int32_t a = -1, b = -1, c = -1;
    EXPECT_EQ(CompteConsensus("** :. *", a, b, c), 7);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    // A peptide identities line has one mark per residue, three columns each.
    EXPECT_EQ(CompteConsensus("*  :     ", a, b, c) / 3, 3);
    EXPECT_EQ(a + b + c, 2);
}

} // namespace
