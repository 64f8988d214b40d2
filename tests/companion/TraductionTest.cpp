/*
 * Checks in-place translation: a call rewrites the string it is given, so a test makes a copy,
 * runs one call and compares the whole line. The length is kept, with three characters per codon,
 * so that residues stand under their bases. RechTrad and RechOrf write the open frames of one
 * reading frame, and CompteTrad and CompteOrf then walk along such a line, one frame per call,
 * keeping their place in a ParcoursPhases. InvTrad goes the other way, from residues to codons,
 * into a buffer that the caller has sized beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "companion/Traduction.h"

using namespace companion;

namespace {

// One codon with its residue in both notations. The one-letter form is right-aligned in three
// characters, while a stop is "~~~" in both. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct CasCodon {
    const char* nom;
    std::string codon, trois, une;
};

class Codons : public testing::TestWithParam<CasCodon> {};

TEST_P(Codons, SuiventLeCodeGenetiqueStandard)
{
    const auto& c = GetParam();
    for (bool code3 : {true, false}) {
        // Traduire overwrites its argument, so the second notation needs the codon afresh.
        std::string arn = c.codon;
        EXPECT_EQ(Traduire(arn, code3), 3);
        EXPECT_EQ(arn, code3 ? c.trois : c.une) << c.codon;
    }
}

// A degenerate codon gets a residue only if all its readings agree: YUR covers CUA, CUG, UUA and
// UUG, all Leu, but AUN covers both Ile and Met and gives Xxx. One gap among bases also gives Xxx;
// three gaps or three blanks give a discontinuity.
INSTANTIATE_TEST_SUITE_P(
    CodeStandard, Codons,
    testing::Values(CasCodon{"start", "AUG", "Met", "  M"}, CasCodon{"phe", "UUU", "Phe", "  F"},
                    CasCodon{"trp", "UGG", "Trp", "  W"}, CasCodon{"ochre", "UAA", "~~~", "~~~"},
                    CasCodon{"amber", "UAG", "~~~", "~~~"}, CasCodon{"opal", "UGA", "~~~", "~~~"},
                    CasCodon{"adn_accepte", "ATG", "Met", "  M"},
                    CasCodon{"minuscules", "ggc", "Gly", "  G"},
                    CasCodon{"quatre_fois_degenere", "GCN", "Ala", "  A"},
                    CasCodon{"iupac_resolu", "YUR", "Leu", "  L"},
                    CasCodon{"stop_iupac", "UAR", "~~~", "~~~"},
                    CasCodon{"iupac_ambigu", "AUN", "Xxx", "  X"},
                    CasCodon{"indetermine", "NNN", "Xxx", "  X"},
                    CasCodon{"trou_partiel", "A_G", "Xxx", "  X"},
                    CasCodon{"discontinuite", "___", "___", "  _"},
                    CasCodon{"blancs", "   ", "___", "  _"}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Traduire, LitChaqueCodonEtLaisseLeResteBlanc)
{
    std::string arn = "AUGUUUUAAGC";
    // Eleven characters hold three whole codons: 9 counts the characters read, and the last two
    // bases are blanked, not kept.
    EXPECT_EQ(Traduire(arn, true), 9);
    EXPECT_EQ(arn, "MetPhe~~~  ");
    std::string une = "AUGUUUUAAGC";
    EXPECT_EQ(Traduire(une, false), 9);
    EXPECT_EQ(une, "  M  F~~~  ");
}

TEST(TradFirst, TraduitDuPremierStartJusquAuStop)
{
    std::string arn = "CCAUGAAAUAGCC";
    // The result is the 0-based position of the first AUG. What precedes it and what follows the
    // stop is blanked.
    EXPECT_EQ(TradFirst(arn, true), 2);
    EXPECT_EQ(arn, "  MetLys~~~  ");
    std::string une = "ccaugaaauagcc";
    EXPECT_EQ(TradFirst(une, false), 2);
    // The blank padding of the first residue stays: the caller drops exactly p characters.
    EXPECT_EQ(une, "    M  K~~~  ");
    // Position 2 is where the residue's cell begins, not its letter: the cell is characters 2 to
    // 4, with M at 4.
    EXPECT_EQ(une.substr(2, 3), "  M");
}

TEST(TradFirst, SansStartRendUnePositionNegative)
{
    for (std::string arn : {"CCCUUUGGG", "", "AU"}) {
        size_t longueur = arn.size();
        int32_t p = TradFirst(arn, true);
        // The sign alone does not settle the frame check below: -1 gives 0 and -2 gives -1, but -3
        // would give 0 + 1 = 1, a valid frame.
        EXPECT_LT(p, 0);
        // The frame the caller computes, p mod 3 + 1 with the sign of p, is below 1.
        EXPECT_LT(p % 3 + 1, 1);
        EXPECT_EQ(arn, std::string(longueur, ' '));
    }
}

TEST(TradFirst, CadreDuStartTrouve)
{
    std::string arn = "GAUGAAA";
    int32_t p = TradFirst(arn, true);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(p % 3 + 1, 2);
    // With no stop, the translation runs to the end of the line.
    EXPECT_EQ(arn, " MetLys");
}

// 0         1
// 0123456789012345678
// AUGAAAUAGGAUGCCCUGA   frame 0: AUG AAA UAG; frame 1: AUG CCC UGA at 10; frame 2: none
const std::string kArn = "AUGAAAUAGGAUGCCCUGA";

TEST(PhasesOuvertes, TraduitesSousLeursBases)
{
    const std::string attendus[3] = {"MetLys~~~          ", "          MetPro~~~",
                                     "                   "};
    // The frame argument counts from 0: the AUG at 10 belongs to frame 1, since 10 mod 3 = 1.
    for (int cadre = 0; cadre < 3; ++cadre) {
        std::string arn = kArn;
        RechTrad(arn, true, cadre);
        EXPECT_EQ(arn, attendus[cadre]) << cadre;
    }
    std::string une = kArn;
    RechTrad(une, false, 1);
    EXPECT_EQ(une, "            M  P~~~");
}

TEST(PhasesOuvertes, MarqueesSousLeursBases)
{
    // The start codon is marked ">>>", each codon after it "===" and the stop "~~~", at the places
    // where RechTrad writes the residues.
    const std::string attendus[3] = {">>>===~~~          ", "          >>>===~~~",
                                     "                   "};
    for (int cadre = 0; cadre < 3; ++cadre) {
        std::string arn = kArn;
        RechOrf(arn, cadre);
        EXPECT_EQ(arn, attendus[cadre]) << cadre;
    }
}

TEST(PhasesOuvertes, UnStartDansLaPhaseNeLaRouvrePasEtLaFinResteOuverte)
{
    std::string arn = "AUGAUGCCCAUGGG";
    RechOrf(arn, 0);
    // Four codons give one start mark and nine "=". The two bases left over are blanked, and no
    // "~~~" is added.
    EXPECT_EQ(arn, ">>>=========  ");
}

TEST(CompteOrf, ArithmetiqueDuRapport)
{
    // A frame-2 line (Dec 1) whose frame starts at position 4 and is 10 codons long: the report
    // shows Dec + p + 1 = 6 and Dec + p + 3 × codons = 35.
    std::string ligne = "    >>>" + std::string(24, '=') + "~~~   ";
    ParcoursPhases parcours;
    int32_t codons = 0;
    // An argument of -1 starts from the beginning of the line and 0 goes on from the place kept in
    // parcours. The count includes start and stop: 1 + 24 / 3 + 1 = 10.
    int32_t p = CompteOrf(ligne, -1, codons, parcours);
    EXPECT_EQ(p, 4);
    EXPECT_EQ(codons, 10);
    EXPECT_EQ(1 + p + 1, 6);
    EXPECT_EQ(1 + p + 3 * codons, 35);
    // Once no frame is left, the position is negative and the count goes back to 0.
    EXPECT_LT(CompteOrf(ligne, 0, codons, parcours), 0);
    EXPECT_EQ(codons, 0);
}

TEST(CompteOrf, ParcourtLesPhasesDUneLigneDeRechOrf)
{
    std::string arn = "AUGAAAUAGAUGCCCGGGUAAAUGUU";
    RechOrf(arn, 0);
    ParcoursPhases parcours;
    int32_t codons = 0;
    std::vector<std::pair<int32_t, int32_t>> vus;
    for (int32_t p = CompteOrf(arn, -1, codons, parcours); p >= 0;
         p = CompteOrf(arn, 0, codons, parcours))
        vus.push_back({p, codons});
    // The second frame starts right after the first one's stop, at 9, so a blank is not needed
    // between them. The last has only its AUG: the two bases after it make no codon.
    std::vector<std::pair<int32_t, int32_t>> attendu{{0, 3}, {9, 4}, {21, 1}};
    EXPECT_EQ(vus, attendu);
    // Restarting gives the first frame again.
    EXPECT_EQ(CompteOrf(arn, -1, codons, parcours), 0);
    EXPECT_EQ(codons, 3);
}

TEST(CompteTrad, ParcourtLesDeuxFormes)
{
    for (bool code3 : {true, false}) {
        std::string arn = "AUGAAAUAGAUGCCCGGGUAAAUGUU";
        RechTrad(arn, code3, 0);
        ParcoursPhases parcours;
        int32_t codons = 0;
        std::vector<std::pair<int32_t, int32_t>> vus;
        for (int32_t p = CompteTrad(arn, -1, codons, parcours); p >= 0;
             p = CompteTrad(arn, 0, codons, parcours))
            vus.push_back({p, codons});
        // Both notations give the same positions: in one-letter form the first M is at character
        // 2, yet its frame is reported at 0, the start of its cell.
        std::vector<std::pair<int32_t, int32_t>> attendu{{0, 3}, {9, 4}, {21, 1}};
        EXPECT_EQ(vus, attendu) << code3;
    }
}

TEST(CompteTrad, LigneDuCadreTroisDecaleeParLAppelant)
{
    // The caller keeps characters k + 1 onwards of the frame-k line: frame 1 loses one.
    std::string arn = kArn;
    RechTrad(arn, false, 1);
    std::string ligne = arn.substr(1);
    ParcoursPhases parcours;
    int32_t codons = 0;
    // Dropping one character moves the start from 10 to 9, which puts the cells of frame 1 on
    // multiples of three.
    EXPECT_EQ(CompteTrad(ligne, -1, codons, parcours), 9);
    EXPECT_EQ(codons, 3);
}

TEST(InvTrad, SixLignesDeCodonsPuisLaMarqueDeFin)
{
    std::string pep = "LeuMetTrp";
    // Six lines of 9 characters, each closed by "!", and the final "+" take 61 of the 64
    // characters. The dots show that nothing is written after the mark.
    std::string sortie(6 * pep.size() + 10, '.');
    InvTrad(pep, sortie, true);
    const std::string attendu = "UUAAUGUGG!UUG      !CUU      !CUC      !CUA      !CUG      !+";
    EXPECT_EQ(sortie.substr(0, attendu.size()), attendu);
    EXPECT_EQ(sortie.size(), 6 * pep.size() + 10);
    EXPECT_EQ(sortie.substr(attendu.size()), std::string(sortie.size() - attendu.size(), '.'));
}

TEST(InvTrad, LesResidusASixCodonsLesDonnentTous)
{
    for (std::string pep : {"  L", "  S", "  R"}) {
        std::string sortie(6 * pep.size() + 10, '.');
        InvTrad(pep, sortie, false);
        std::set<std::string> codons;
        for (int ligne = 0; ligne < 6; ++ligne) {
            EXPECT_EQ(sortie[size_t(ligne) * 4 + 3], '!');
            // A one-residue line is 4 characters with its "!", so line n starts at 4n and the "+"
            // falls at 24.
            std::string codon = sortie.substr(size_t(ligne) * 4, 3);
            std::string arn = codon;
            Traduire(arn, false);
            EXPECT_EQ(arn, pep) << codon;
            codons.insert(codon);
        }
        // The set drops duplicates, so a codon given twice would leave fewer than six.
        EXPECT_EQ(codons.size(), 6u) << pep;
        EXPECT_EQ(sortie[24], '+');
    }
}

TEST(InvTrad, StopIndetermineEtDiscontinuite)
{
    std::string pep = "~~~Xxx___";
    std::string sortie(6 * pep.size() + 10, '.');
    InvTrad(pep, sortie, true);
    // A stop has three codons, one on each of the first three lines. Xxx and the discontinuity
    // have a single form, and later lines are blank.
    EXPECT_EQ(sortie.substr(0, 10), "UAANNN___!");
    EXPECT_EQ(sortie.substr(10, 10), "UAG      !");
    EXPECT_EQ(sortie.substr(20, 10), "UGA      !");
    EXPECT_EQ(sortie.substr(30, 10), "         !");
}

TEST(EnPlace, ChaqueAppelGardeLaLongueur)
{
    // These lengths include lines shorter than a codon, and "A" ends before frame 2 begins.
    for (std::string s : {"", "A", "AU", "AUG", "AUGAAAUAGGAUGCCCUGAA", "acguacguacguu"}) {
        for (bool code3 : {true, false}) {
            std::string a = s, b = s, c = s, d = s;
            Traduire(a, code3);
            TradFirst(b, code3);
            RechTrad(c, code3, 2);
            RechOrf(d, 1);
            EXPECT_EQ(a.size(), s.size());
            EXPECT_EQ(b.size(), s.size());
            EXPECT_EQ(c.size(), s.size());
            EXPECT_EQ(d.size(), s.size());
        }
    }
}

} // namespace
