// The crosshair: exclusive-or drawing, clamping, the frame's sides.
#include <gtest/gtest.h>

#include "Banc.h"

namespace {

// Sorts the strokes by colour, in the order they were drawn: the tests find the cross in white and
// the frame's sides in 0x777777.
std::vector<platform::LineCmd> Lignes(const std::vector<platform::DrawCommand>& commandes,
                                      platform::Color couleur)
{
    std::vector<platform::LineCmd> l;
    for (const auto& c : commandes)
        if (auto* ligne = std::get_if<platform::LineCmd>(&c); ligne && ligne->Couleur == couleur)
            l.push_back(*ligne);
    return l;
}

std::unique_ptr<FormeNue> Plot(BancDotPlot& banc, int w = 9)
{
    // The fixed seed gives the same two sequences at each run. The bench comes by reference
    // because the returned form goes on using it.
    std::mt19937 alea(5);
    banc.Paire(1, Aleatoire(alea, 120, "ACGT"), Aleatoire(alea, 90, "ACGT"));
    auto f = banc.Graphique(500, 400, "Unité", w, 4);
    f->sub.ShowIn(*f);
    return f;
}

TEST(Cible, DessineeDeuxFoisLaTrameRevientOctetPourOctet)
{
    BancDotPlot banc;
    auto f = Plot(banc);
    CCible& c = f->sub.cible();
    c.SetPosition(c.xMin() + 37, c.yMin() + 21);
    for (bool cadre : {true, false}) {
        // Drawing is a toggle, so the shape must be drawn once with the old frame setting before
        // the change and once with the new one after it. Otherwise a stale frame would stay in the
        // picture.
        c.ShowMe();
        c.SetCadreVisible(cadre);
        c.ShowMe();
        Trame ecran = TrameDe(*f);
        Trame avant = ecran;
        // Empties the list of unpainted commands, so the replay below holds just the two draws
        // that must cancel out.
        f->MarkPainted();
        c.ShowMe();
        c.ShowMe();
        ecran.Rejoue(f->Unpainted()); // as the screen paints what was drawn since
        EXPECT_TRUE(ecran == avant);
        c.ShowMe();
        Trame sansCible = TrameDe(*f);
        EXPECT_FALSE(sansCible == avant); // it was drawn: one draw changes pixels
        c.ShowMe();
    }
}

TEST(Cible, TailleAuMoinsHuitEtPositionInchangeeNeDessineRien)
{
    BancDotPlot banc;
    auto f = Plot(banc);
    CCible& c = f->sub.cible();
    c.SetTaille(3);
    EXPECT_EQ(c.Taille(), 8);
    c.SetTaille(12);
    EXPECT_EQ(c.Taille(), 12);
    // Marks the earlier drawing as painted, so whatever is left in the list would come from
    // SetPosition.
    f->MarkPainted();
    c.SetPosition(c.X(), c.Y());
    EXPECT_TRUE(f->Unpainted().empty());
}

TEST(Cible, BorneeAuxCellulesValides)
{
    BancDotPlot banc;
    auto f = Plot(banc);
    CSubMatVis& s = f->sub;
    CCible& c = s.cible();
    const CZoneUtile& z = s.ZoneUtile();
    const int P = s.PasEntrePixels();
    c.SetX(100000);
    // Cells count from 1 and cell n covers offsets (n - 1) * P to n * P - 1 after the margin. With
    // a step of 4, cell 1 covers 0 to 3. The lower bound is thus the first pixel of the first
    // valid cell.
    EXPECT_EQ(c.X(), z.DX() + z.Marge() + s.LastCol * P - 1); // the last pixel of the last cell
    c.SetY(-5);
    EXPECT_EQ(c.Y(), z.DY() + z.Marge() + (s.FirstLgn - 1) * P);
    c.SetY(100000);
    EXPECT_EQ(c.Y(), c.yMax());
}

TEST(Cible, CadrePlusGrandQueLaZoneSeulsLesCotesDedans)
{
    BancDotPlot banc;
    auto f = Plot(banc);
    CCible& c = f->sub.cible();
    const CZoneUtile& z = f->sub.ZoneUtile();
    const double bas = (z.DY() + 2 * z.Marge() + z.HauteurUtilisée()) * 15.0;
    c.SetTaille(100000);
    f->MarkPainted();
    c.ShowMe();
    auto croix = Lignes(f->Unpainted(), platform::vbWhite);
    ASSERT_EQ(croix.size(), 2u);
    EXPECT_EQ(croix[0].Y1, (z.DY() + 1) * 15.0); // margin edge to margin edge
    EXPECT_EQ(croix[0].Y2, bas);
    // With a size of 100000 the four sides of the frame lie outside the zone, so none is drawn
    // while the cross remains.
    EXPECT_TRUE(Lignes(f->Unpainted(), 0x777777).empty());
    // Takes the cross off before its size changes, so that draws stay paired under the
    // exclusive-or pen. The later calls after each check do the same.
    c.ShowMe();

    // Near the top-left corner with a frame of 40: the left and top sides fall outside.
    c.SetTaille(40);
    c.SetPosition(c.xMin(), c.yMin());
    f->MarkPainted();
    c.ShowMe();
    auto cotes = Lignes(f->Unpainted(), 0x777777);
    EXPECT_EQ(cotes.size(), 2u);
    for (const auto& l : cotes) {
        // The sides that remain must also be cut at the zone's edge, not merely start inside it.
        EXPECT_GE(std::min(l.X1, l.X2), (z.DX() + 1) * 15.0);
        EXPECT_GE(std::min(l.Y1, l.Y2), (z.DY() + 1) * 15.0);
    }
    c.ShowMe();
    // In the middle, all four.
    c.SetPosition(c.xMin() + 100, c.yMin() + 100);
    f->MarkPainted();
    c.ShowMe();
    EXPECT_EQ(Lignes(f->Unpainted(), 0x777777).size(), 4u);
    c.ShowMe();
}

TEST(Cible, AucuneCelluleValideSansDanger)
{
    BancDotPlot banc;
    banc.Paire(1, "ACGTAC", "ACGTA");
    auto f = banc.Graphique(500, 400, "Unité", 9, 4);
    CSubMatVis& s = f->sub;
    // A window of 9 does not fit in sequences of 6 and 5 letters, so the range of valid cells is
    // empty.
    ASSERT_LT(s.LastCol, s.FirstCol);
    CCible& c = s.cible();
    c.SetPosition(300, 300);
    // With an empty range the upper bound can lie below the lower one, so clamping may end on
    // either; the test accepts both.
    EXPECT_TRUE(c.X() == c.xMin() || c.X() == c.xMax());
    s.NudgeDownRight();
    s.ShowIn(*f);
    c.EchelleModifiée();
    c.SetExtrema();
    EXPECT_TRUE(c.Y() == c.yMin() || c.Y() == c.yMax());
}

TEST(Cible, DemiCelluleSelonLePas)
{
    // The cross stands on the middle pixel of its cell: Int((P − 1) / 2).
    for (auto [p, h] : std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {5, 2}, {8, 3}}) {
        BancDotPlot banc;
        banc.Paire(1, std::string(30, 'A'), std::string(30, 'A'));
        auto f = banc.Graphique(500, 400, "Unité", 1, 1);
        f->sub.SetPasEntrePixels(p);
        // The cells are computed again for the new step, and the cross's limits after them, before
        // anything is drawn.
        f->sub.CalculeSousMatrice(1, 1);
        f->sub.cible().SetExtrema();
        f->MarkPainted();
        f->sub.cible().ShowMe();
        auto croix = Lignes(f->Unpainted(), platform::vbWhite);
        ASSERT_EQ(croix.size(), 2u);
        // The vertical stroke is drawn first, so croix[0] gives the column and croix[1] the row.
        // For P = 8, 3.5 is cut to 3.
        EXPECT_EQ(croix[0].X1, (f->sub.cible().X() + h) * 15.0) << p;
        EXPECT_EQ(croix[1].Y1, (f->sub.cible().Y() + h) * 15.0) << p;
    }
}

} // namespace
