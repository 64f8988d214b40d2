// The visible sub-matrix: scales, ladder, grid size, painting and conversions.
#include <gtest/gtest.h>

#include <set>

#include "Banc.h"

namespace {

// Takes a CSubMatVis from its zone to its picture and checks the numbers on the way. Some tests
// fill it by hand with code vectors and a zone, others get it inside a FormeNue built by the
// bench. The order counts: codes first, then the zone, then ChoisitEchelleMax or InitEchelles,
// which settle the scale (positions per cell), the step (pixels per cell) and the grid NbCol ×
// NbLgn. The painting and conversion tests compute pixels from those same values. Each test has
// its own bench, so no state passes between them.
struct CasZone {
    const char* nom;
    int lu, hu, l1, l2;
    int echMax, pas, nbCol, nbLgn;
};

class ChoixEchelle : public testing::TestWithParam<CasZone> {};

TEST_P(ChoixEchelle, DonneLEchelleLePasEtLaGrille)
{
    const CasZone& c = GetParam();
    BancDotPlot banc;
    CSubMatVis s(banc.partage, banc.fs);
    // Only the two lengths count here, so every residue gets code 1.
    s.ChargeCodes(std::vector<uint8_t>(size_t(c.l1), 1), std::vector<uint8_t>(size_t(c.l2), 1));
    s.ZoneUtile().Initialize(0, 0, c.lu, c.hu, 0);
    // This call must come before the checks below, which read the step and grid it leaves in s.
    // For 1000 by 600 positions in 400 by 300 pixels, 400 / 2 = 200 cells fit, hence 1000 / 200 +
    // 1 = 6 positions per cell, then 1000 / 6 = 166 columns and 600 / 6 = 100 rows; the remainder
    // gets no cell.
    EXPECT_EQ(s.ChoisitEchelleMax(s.ZoneUtile()), c.echMax);
    EXPECT_EQ(s.PasEntrePixels(), c.pas);
    EXPECT_EQ(s.NbCol, c.nbCol);
    EXPECT_EQ(s.NbLgn, c.nbLgn);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ChoixEchelle,
    testing::Values(CasZone{"huit_pixels", 400, 300, 40, 30, 1, 8, 40, 30},
                    CasZone{"cinq_pixels_compte_impair", 400, 300, 50, 30, 1, 5, 50, 30},
                    CasZone{"compte_pair_repli_sur_deux", 390, 300, 48, 20, 2, 2, 24, 10},
                    CasZone{"rien_ne_tient_a_deux_pixels", 400, 300, 1000, 600, 6, 2, 166, 100}),
    [](const auto& i) { return std::string(i.param.nom); });

struct CasEchelle {
    const char* nom;
    int l1;
    // Largest scale first; that entry is also the scale InitEchelles leaves current. For 150
    // positions it is 150 / 100 + 1 = 2.
    std::vector<int32_t> echelle;
};

class Echelle : public testing::TestWithParam<CasEchelle> {};

TEST_P(Echelle, GardeLesRepetitionsEtFinitParLesLoupes)
{
    BancDotPlot banc;
    CSubMatVis s(banc.partage, banc.fs);
    // A zone 200 pixels wide: L1 / 100 + 1 positions per cell when nothing fits at 2 pixels.
    s.ChargeCodes(std::vector<uint8_t>(size_t(GetParam().l1), 1), std::vector<uint8_t>(10, 1));
    s.ZoneUtile().Initialize(0, 0, 200, 200, 0);
    s.InitEchelles(s.ZoneUtile());
    EXPECT_EQ(s.StandardEch(), GetParam().echelle);
    // Repeated entries count too: 150 positions give 6, with 1 present twice.
    EXPECT_EQ(s.StandardEchMaxPtr, int(GetParam().echelle.size()));
    EXPECT_EQ(s.Ech(), GetParam().echelle[0]);
    EXPECT_EQ(s.GetStandardEch(), GetParam().echelle[0]);
}

INSTANTIATE_TEST_SUITE_P(Echelles, Echelle,
                         testing::Values(CasEchelle{"un", 20, {1, 0, -1, -2}},
                                         CasEchelle{"deux", 150, {2, 1, 1, 0, -1, -2}},
                                         CasEchelle{"dix", 950, {10, 7, 5, 3, 2, 1, 1, 0, -1, -2}},
                                         CasEchelle{
                                             "vingt", 1950, {20, 13, 9, 6, 4, 3, 2, 1, 0, -1, -2}}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(PasEntrePixels, HuitPixelsAEchelleUnRedimensionneLaGrille)
{
    BancDotPlot banc;
    CSubMatVis s(banc.partage, banc.fs);
    s.ChargeCodes(std::vector<uint8_t>(100, 1), std::vector<uint8_t>(60, 1));
    s.ZoneUtile().Initialize(0, 0, 400, 300, 0); // 3 pixels fit, 5 do not
    s.InitEchelles(s.ZoneUtile());
    ASSERT_EQ(s.EchMax, 1);
    ASSERT_EQ(s.PasEchMax(), 3);
    // The new step divides the room used at 3 pixels, not the whole zone: 100 × 3 = 300 gives 300
    // / 8 = 37 columns, where 400 / 8 would give 50, and 60 × 3 = 180 gives 22 rows.
    s.SetPasEntrePixels(8);
    EXPECT_EQ(s.NbCol, 37);
    EXPECT_EQ(s.NbLgn, 22);
    EXPECT_EQ(s.ZoneUtile().LargeurUtilisée(), 37 * 8);
}

// Cells from a pair that resemble each other, so that every score class appears.
std::unique_ptr<FormeNue> PairePeinte(BancDotPlot& banc, int nbPas)
{
    std::mt19937 alea(11);
    std::string x = Aleatoire(alea, 60, "ACGT"), y = x;
    // One residue in four is redrawn, sometimes to the same letter. A window of 9 on the main
    // diagonal holds two or three such places, so it scores from 6 to 9 there.
    for (size_t k = 0; k < y.size(); k += 4)
        y[k] = "ACGT"[alea() % 4];
    banc.Paire(1, x, y);
    auto f = banc.Graphique(600, 500, "Unité", 9, 8);
    f->sub.SetNbPas(nbPas);
    f->sub.ShowIn(*f);
    f->sub.cible().ShowMe(); // taken off, to read the cells alone
    return f;
}

class Couleurs : public testing::TestWithParam<int> {};

TEST_P(Couleurs, ClassesDeScoreLuesDansLesPixels)
{
    const int nbPas = GetParam();
    BancDotPlot banc;
    auto f = PairePeinte(banc, nbPas);
    const CSubMatVis& s = f->sub;
    Trame t = TrameDe(*f);
    const CZoneUtile& z = s.ZoneUtile();
    const int P = s.PasEntrePixels();
    std::set<uint32_t> vues;
    for (int c = 1; c <= s.NbCol; ++c)
        for (int r = 1; r <= s.NbLgn; ++r) {
            int v = s.Grille(c, r);
            // The classes go down one by one from 8, the last argument PairePeinte gives
            // Graphique. With nbPas at 2, scores of 8 and more and of 7 are coloured, and a 6 is
            // already white.
            uint32_t attendu = v >= 8                 ? 0xFF0000u
                               : v == 7 && nbPas >= 2 ? 0x0000FFu
                               : v == 6 && nbPas >= 3 ? 0x00FF00u
                               : v == 5 && nbPas >= 4 ? 0xFFFF00u
                                                      : 0xFFFFFFu;
            int x = z.DX() + z.Marge() + (c - 1) * P, y = z.DY() + z.Marge() + (r - 1) * P;
            ASSERT_EQ(t(x, y), attendu) << c << "," << r << " score " << v;
            // Testing the opposite corner as well shows that the cell fills its P by P square,
            // with no gap before its neighbour.
            ASSERT_EQ(t(x + P - 1, y + P - 1), attendu) << c << "," << r;
            vues.insert(attendu);
        }
    // Without this count, a picture left all white by a grid of low scores would pass the loop.
    EXPECT_EQ(vues.size(), size_t(nbPas + 1));
    EXPECT_EQ(t(z.DX() + 1, z.DY() + 1), 0xFFFFFFu); // the margin
    EXPECT_EQ(t(z.DX(), z.DY()), 0u);                // outside the zone: nothing drawn
}

INSTANTIATE_TEST_SUITE_P(NbPas, Couleurs, testing::Values(1, 2, 3, 4));

// Each repaint gives the surface one picture, which hides the one before.
TEST(ShowIn, UneImageParPeintureQuiRemplaceLaPrecedente)
{
    BancDotPlot banc;
    auto f = PairePeinte(banc, 4);
    size_t avant = f->Drawing().Commandes.size();
    for (int k = 0; k < 20; ++k)
        f->sub.ShowIn(*f);
    // If pictures piled up, 20 repaints would add at least 20 commands.
    EXPECT_LE(f->Drawing().Commandes.size(), avant + 4);
}

TEST(Conversions, PixelsEtPositionsDUneCellule)
{
    BancDotPlot banc;
    banc.Paire(1, std::string(900, 'A'), std::string(700, 'C'));
    auto f = banc.Graphique(500, 400, "Unité", 9, 8);
    CSubMatVis& s = f->sub;
    // At scale 1 a cell holds a single position, and the offsets 0 and E - 1 below would test the
    // same one twice.
    ASSERT_GT(s.Ech(), 1);
    const CZoneUtile& z = s.ZoneUtile();
    const int P = s.PasEntrePixels(), E = s.Ech();
    for (int c : {1, 2, s.NbCol})
        for (int r : {1, 3, s.NbLgn}) {
            int x0 = z.DX() + z.Marge() + (c - 1) * P, y0 = z.DY() + z.Marge() + (r - 1) * P;
            for (int coin : {0, P - 1}) {
                // The conversion overwrites its arguments, so each corner needs fresh variables.
                // Every pixel tested in a cell must give the cell's first position.
                int32_t x = x0 + coin, y = y0 + coin;
                s.PixelsEnPosition(x, y);
                EXPECT_EQ(x, s.iMin + (c - 1) * E);
                EXPECT_EQ(y, s.jMin + (r - 1) * E);
            }
            // The way back loses the offset: with E = 3, positions iMin + 3 to iMin + 5 all give
            // the first pixel of column 2.
            for (int k : {0, E - 1}) {
                int32_t x = s.iMin + (c - 1) * E + k, y = s.jMin + (r - 1) * E + k;
                s.PositionEnPixels(x, y);
                EXPECT_EQ(x, x0);
                EXPECT_EQ(y, y0);
            }
        }
}

TEST(PlaceAscenseurs, LaTailleMinimaleNeFaitQueCroitre)
{
    BancDotPlot banc;
    banc.Paire(1, std::string(300, 'A'), std::string(200, 'C'));
    auto f = banc.Graphique(600, 500);
    double largeur = f->minWidth, hauteur = f->minHeight;
    EXPECT_GT(largeur, 0);
    EXPECT_GE(f->vscroll.Left() / 15,
              f->sub.ZoneUtile().DX() + f->sub.ZoneUtile().LargeurUtilisée());
    f->Taille(300, 250);
    f->sub.RéInitialize(*f);
    // Exact equality holds because the smaller window must leave the stored minimum as it was.
    EXPECT_EQ(f->minWidth, largeur);
    EXPECT_EQ(f->minHeight, hauteur);
    // The ladder follows the new largest scale.
    EXPECT_EQ(f->sub.StandardEch()[0], f->sub.EchMax);
    EXPECT_EQ(f->sub.Ech(), f->sub.EchMax);
}

} // namespace
