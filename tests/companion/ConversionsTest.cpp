/*
 * Checks the strand conversions, the recognition of a text's kind, and the change between
 * one-letter and three-column peptide forms. The strand functions and ThreeToOne work in place and
 * keep the length of the string; ThreeToOne returns how many residues its front now holds.
 * OneToThree writes into a buffer that the caller sizes at three columns per residue. The peptide
 * table runs both directions, so that each conversion checks the other.
 */
#include <gtest/gtest.h>

#include "companion/Conversions.h"

using namespace companion;

namespace {

struct CasBrin {
    const char* nom;
    std::string entree, transcrit, inverse, complement;
};

class Brins : public testing::TestWithParam<CasBrin> {};

TEST_P(Brins, TransformeEnPlaceSansChangerLaLongueur)
{
    const auto& c = GetParam();
    // Each function overwrites its argument, so each gets its own copy of the input.
    std::string t = c.entree, i = c.entree, k = c.entree;
    Transcrire(t);
    InvTranscrire(i);
    Complement(k);
    EXPECT_EQ(t, c.transcrit);
    EXPECT_EQ(i, c.inverse);
    EXPECT_EQ(k, c.complement);
}

// Complement pairs letters without reversing the string and writes T opposite A even for RNA, so
// AUGCU gives TACGA. The bytes '!' (0x21) and 0xE1 share their low five bits with 'A' and 'a', so
// a lookup on those bits alone would change them. The literals are split after \xE1 because a hex
// escape would also take in the C that follows.
INSTANTIATE_TEST_SUITE_P(
    Bases, Brins,
    testing::Values(CasBrin{"adn", "ATGCGTTAA", "AUGCGUUAA", "ATGCGTTAA", "TACGCAATT"},
                    CasBrin{"arn", "AUGCU", "AUGCU", "ATGCT", "TACGA"},
                    CasBrin{"minuscules", "atgcn", "augcn", "atgcn", "tacgn"},
                    CasBrin{"iupac", "RYKMBVDHSWN", "RYKMBVDHSWN", "RYKMBVDHSWN", "YRMKVBHDSWN"},
                    CasBrin{"discontinuites", "A C_G-", "A C_G-", "A C_G-", "T G_C-"},
                    CasBrin{"seize_bases_des_deux_casses", "ACGTUacgtuACGTacgtGCA",
                            "ACGUUacguuACGUacguGCA", "ACGTTacgttACGTacgtGCA",
                            "TGCAAtgcaaTGCAtgcaCGT"},
                    CasBrin{"lettre_rare_parmi_seize", "ACGTACGTACGTACGRacgtACGTACGTACGTA",
                            "ACGUACGUACGUACGRacguACGUACGUACGUA",
                            "ACGTACGTACGTACGRacgtACGTACGTACGTA",
                            "TGCATGCATGCATGCYtgcaTGCATGCATGCAT"},
                    CasBrin{"octet_voisin_des_bases",
                            "ACGTACGTACGTACGT!CGTacgt\xE1"
                            "CGTacgtAC",
                            "ACGUACGUACGUACGU!CGUacgu\xE1"
                            "CGUacguAC",
                            "ACGTACGTACGTACGT!CGTacgt\xE1"
                            "CGTacgtAC",
                            "TGCATGCATGCATGCA!GCAtgca\xE1"
                            "GCAtgcaTG"},
                    CasBrin{"vide", "", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nom); });

struct CasType {
    const char* nom;
    std::string texte;
    // 1 is DNA, 2 RNA, 3 protein, 0 a text of none of these kinds, and -1 a text that is empty or
    // blank.
    int32_t attendu;
};

class Types : public testing::TestWithParam<CasType> {};

TEST_P(Types, ReconnaitLeGenre)
{
    EXPECT_EQ(TypeSeq(GetParam().texte), GetParam().attendu);
}

// With neither T nor U, GGCCAA counts as DNA; with both, ATGU falls to 0. Blanks inside a sequence
// are passed over, but digits make it plain text.
INSTANTIATE_TEST_SUITE_P(
    Textes, Types,
    testing::Values(CasType{"adn", "ATGCGTAAN", 1}, CasType{"adn_minuscule", "atgcgtaa", 1},
                    CasType{"adn_sans_t", "GGCCAA", 1}, CasType{"arn", "AUGGCUUAA", 2},
                    CasType{"arn_minuscule", "auggcu", 2},
                    CasType{"adn_quelques_iupac", "ATGCGTACGTRATGCATGCA", 1},
                    CasType{"proteine", "MKVLAAGIVG", 3}, CasType{"proteine_stop", "MKV*", 3},
                    CasType{"proteine_minuscule", "mkvlhw", 3},
                    CasType{"t_et_u_melanges", "ATGU", 0}, CasType{"texte", "Bonjour !", 0},
                    CasType{"chiffres", "ACGT 123", 0}, CasType{"lettre_inconnue", "MKJO", 0},
                    CasType{"blancs", "   ", -1}, CasType{"vide", "", -1},
                    CasType{"adn_avec_blancs", "ACGT ACGT", 1}),
    [](const auto& i) { return std::string(i.param.nom); });

struct CasPeptide {
    const char* nom;
    std::string trois, une; // three-letter form, one-letter form
};

class AllerRetour : public testing::TestWithParam<CasPeptide> {};

TEST_P(AllerRetour, RevientALaMemeForme)
{
    const auto& c = GetParam();
    for (bool code3 : {true, false}) {
        std::string source;
        // Builds the padded form one residue at a time, each in its own three columns. In
        // one-letter form M becomes two blanks and an M.
        for (char l : c.une) {
            std::string g(3, '.');
            OneToThree(std::string(1, l), g, code3);
            source += g;
        }
        std::string texte = code3 ? c.trois : source;
        if (code3) {
            EXPECT_EQ(source, c.trois);
        }
        const std::string avant = texte;
        int32_t n = ThreeToOne(texte, code3);
        EXPECT_EQ(texte.size(), avant.size());
        ASSERT_EQ(n, int32_t(c.une.size()));
        EXPECT_EQ(texte.substr(0, size_t(n)), c.une);
        // Only the first n characters are residues, and each needs three columns: the 5 letters of
        // MKVAW return to 15.
        std::string retour(3 * size_t(n), '.');
        OneToThree(texte.substr(0, size_t(n)), retour, code3);
        EXPECT_EQ(retour, avant) << (code3 ? "trois lettres" : "une lettre");
    }
}

INSTANTIATE_TEST_SUITE_P(Peptides, AllerRetour,
                         testing::Values(CasPeptide{"courant", "MetLysValAlaTrp", "MKVAW"},
                                         CasPeptide{"indetermines", "XxxAsxGlx", "XBZ"},
                                         CasPeptide{"discontinuite", "Met___Lys", "M_K"},
                                         CasPeptide{"stop", "MetLys~~~", "MK*"},
                                         CasPeptide{"blanc", "Met   Lys", "M K"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(TroisEnUne, LitLesDeuxFormesEtLaCasse)
{
    // Four groups: met, LYS, a right-aligned G that is read even in three-letter mode, and xyz,
    // which is unknown and gives X. They take 4 of the 12 places and blanks fill the other 8.
    std::string t = "metLYS  Gxyz";
    EXPECT_EQ(ThreeToOne(t, true), 4);
    EXPECT_EQ(t, "MKGX        ");
    std::string u = "  m  k  _";
    EXPECT_EQ(ThreeToOne(u, false), 3);
    EXPECT_EQ(u.substr(0, 3), "MK_");
}

TEST(TroisEnUne, GardeLeResiduCoupeMaisPasLaFinBlanche)
{
    // One full group and a cut one: Ly still counts as a residue, read as X, whereas the two
    // blanks after Met below do not.
    std::string coupe = "MetLy";
    EXPECT_EQ(ThreeToOne(coupe, true), 2);
    EXPECT_EQ(coupe.substr(0, 2), "MX");
    std::string blanc = "Met  ";
    EXPECT_EQ(ThreeToOne(blanc, true), 1);
}

TEST(UneEnTrois, ConnaitLesCodesEtLesInconnus)
{
    std::string d(18, '.');
    // Six letters fill 18 columns. Both - and _ become a gap, a blank stays blank, and a stop is
    // ~~~ in either form.
    OneToThree("mJ*-_ ", d, true);
    EXPECT_EQ(d, "MetXxx~~~______   ");
    std::string e(18, '.');
    OneToThree("mJ*-_ ", e, false);
    EXPECT_EQ(e, "  M  X~~~  _  _   ");
}

TEST(UneEnTrois, NEcritQueDansLaSortie)
{
    // Room for 4 of the 9 columns, so the second residue stops after its first letter.
    std::string court(4, '.');
    OneToThree("MKV", court, true);
    EXPECT_EQ(court, "MetL");
}

} // namespace
