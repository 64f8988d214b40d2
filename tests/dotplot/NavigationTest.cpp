// Moving and zooming: after every operation the grid is what a fresh fill gives, cell for cell
// the reference scorer's, and the crosshair stands on a valid cell.
#include <gtest/gtest.h>

#include "Banc.h"

namespace {

// Drives a plot through moves, zooms and parameter changes, and compares the grid left behind with
// two other ways of getting it. VerifieGrille first saves the cells while checking them against
// ScoreCase, then has CalculeSousMatrice refill the grid from the same origin and compares again;
// saving must come first, since the refill overwrites the cells. The random test calls it after
// each operation, while the later tests pin down the origin and crosshair for chosen scales and
// steps. A fatal failure in VerifieGrille leaves only that function, so its caller has to test
// HasFatalFailure.
void VerifieGrille(CSubMatVis& s, const std::string& etape)
{
    std::vector<int32_t> grille;
    for (int r = 1; r <= s.NbLgn; ++r)
        for (int c = 1; c <= s.NbCol; ++c) {
            int32_t v = s.Grille(c, r);
            grille.push_back(v);
            ASSERT_EQ(v, s.ScoreCase(s.iMin + (c - 1) * s.Ech(), s.jMin + (r - 1) * s.Ech()))
                << etape << " cellule " << c << "," << r;
        }
    s.CalculeSousMatrice(s.iMin, s.jMin);
    // The saved cells are read back by a running index, so both double loops must go row by row.
    size_t k = 0;
    for (int r = 1; r <= s.NbLgn; ++r)
        for (int c = 1; c <= s.NbCol; ++c)
            ASSERT_EQ(s.Grille(c, r), grille[k++]) << etape;
    const CCible& cible = s.cible();
    // When the window is longer than a sequence no cell has a score, the first column or row
    // passes the last, and the crosshair has no valid cell to stand on.
    if (s.FirstCol <= s.LastCol && s.FirstLgn <= s.LastLgn) {
        EXPECT_GE(cible.X(), cible.xMin()) << etape;
        EXPECT_LE(cible.X(), cible.xMax()) << etape;
        EXPECT_GE(cible.Y(), cible.yMin()) << etape;
        EXPECT_LE(cible.Y(), cible.yMax()) << etape;
    }
}

TEST(Navigation, CinqCentsSuitesAleatoiresEgalesAUnRemplissageNeuf)
{
    std::mt19937 alea(20261226);
    for (int suite = 0; suite < 500; ++suite) {
        BancDotPlot banc;
        bool proteine = alea() % 2;
        const std::string alphabet = proteine ? "GPDEANQSTKRHVIMCLFYWBZX" : "ACGT";
        std::string x = Aleatoire(alea, 8 + alea() % 80, alphabet);
        // Half of the pairs are a sequence against itself, which puts a full diagonal of matches
        // in the grid.
        std::string y = alea() % 2 ? Aleatoire(alea, 8 + alea() % 80, alphabet) : x;
        if (proteine)
            banc.partage.CodeTroisLettres = false;
        auto rembourre = [&](const std::string& s) {
            // With CodeTroisLettres off, a protein residue still takes three characters, two
            // blanks and the letter, so MK becomes "  M  K".
            if (!proteine)
                return s;
            std::string t;
            for (char c : s)
                t += std::string("  ") + c;
            return t;
        };
        banc.Paire(proteine ? 3 : 1, rembourre(x), rembourre(y));
        // Odd values from 1 to 9, so the window has a middle residue.
        int w = 1 + 2 * int(alea() % 5);
        auto f = banc.Graphique(150 + int(alea() % 350), 150 + int(alea() % 250),
                                alea() % 2 ? "Unité" : "Dayhoff", w, 3);
        CSubMatVis& s = f->sub;
        VerifieGrille(s, "set-up");
        for (int op = 0; op < 6 && !HasFatalFailure(); ++op) {
            // Read before the operation, because the moves below count in whole cells of the
            // current scale.
            const int E = s.Ech();
            std::string etape = "suite " + std::to_string(suite) + " op " + std::to_string(op);
            switch (alea() % 9) {
            case 0:
                s.NudgeDownRight();
                etape += " NudgeDownRight";
                break;
            case 1:
                s.NudgeUpRight();
                etape += " NudgeUpRight";
                break;
            case 2:
                s.NudgeUpLeft();
                etape += " NudgeUpLeft";
                break;
            case 3:
                s.NudgeDownLeft();
                etape += " NudgeDownLeft";
                break;
            case 4: {
                // k runs from -(NbCol + 2) to NbCol + 2, for 40 columns from -42 to 42, so some
                // moves leave no column in common with the old view. The conversion to int comes
                // before the subtraction, which would wrap in unsigned arithmetic.
                int k = int(alea() % unsigned(2 * s.NbCol + 5)) - s.NbCol - 2;
                s.MoveHMatVis(s.iMin + k * E);
                etape += " MoveH " + std::to_string(k);
                break;
            }
            case 5: {
                int k = int(alea() % unsigned(2 * s.NbLgn + 5)) - s.NbLgn - 2;
                s.MoveVMatVis(s.jMin + k * E);
                etape += " MoveV " + std::to_string(k);
                break;
            }
            case 6: {
                int p = std::array{3, 5, 8}[alea() % 3];
                // The step of 3, 5 or 8 pixels is asked for at one position per cell, so the scale
                // goes back to 1 first.
                if (s.Ech() != 1)
                    s.ModifieEchelle(1);
                s.Loupe(p);
                etape += " Loupe " + std::to_string(p);
                break;
            }
            case 7: {
                // The range 0 to EchMax + 1 goes one past the valid scales at both ends, so
                // refused values are drawn too.
                int e = int(alea() % unsigned(s.EchMax + 2));
                s.ModifieEchelle(e);
                etape += " ModifieEchelle " + std::to_string(e);
                break;
            }
            default: {
                // t is odd, from 1 to 11. The shortest sequences have 8 residues, so a t of 11 can
                // leave no cell to score.
                int t = 1 + 2 * int(alea() % 6), m = 1 + int(alea() % 2);
                s.SetParam(t, m);
                etape += " SetParam " + std::to_string(t);
                break;
            }
            }
            VerifieGrille(s, etape);
        }
        // The failure flag stays set until the test ends, so going on would only skip the
        // operations of later suites.
        if (HasFatalFailure())
            return;
    }
}

// The generator is seeded here, so the pair does not depend on which tests ran before.
std::unique_ptr<FormeNue> Plot(BancDotPlot& banc, int l1, int l2, int w, int largeur = 500,
                               int hauteur = 400)
{
    std::mt19937 alea(3);
    banc.Paire(1, Aleatoire(alea, size_t(l1), "ACGT"), Aleatoire(alea, size_t(l2), "ACGT"));
    return banc.Graphique(largeur, hauteur, "Unité", w, 3);
}

TEST(ModifieEchelle, HorsDesBornesRienNeChange)
{
    BancDotPlot banc;
    auto f = Plot(banc, 2000, 1500, 9);
    CSubMatVis& s = f->sub;
    s.ModifieEchelle(3);
    // Moving six cells of 3 positions takes the view off its starting place; otherwise a refused
    // scale that reset the view would go unseen.
    s.MoveHMatVis(s.iMin + 6 * 3);
    const int32_t iMin = s.iMin, ech = s.Ech(), x = s.cible().X();
    const int32_t g = s.Grille(5, 5);
    for (int e : {0, s.EchMax + 1}) {
        s.ModifieEchelle(e);
        EXPECT_EQ(s.iMin, iMin);
        EXPECT_EQ(s.Ech(), ech);
        EXPECT_EQ(s.cible().X(), x);
        EXPECT_EQ(s.Grille(5, 5), g);
    }
}

TEST(ModifieEchelle, LaVueCommenceAUnPlusUnMultipleDeLEchelle)
{
    BancDotPlot banc;
    auto f = Plot(banc, 2000, 1500, 9);
    CSubMatVis& s = f->sub;
    s.cible().SetPosition(s.cible().xMin() + 140, s.cible().yMin() + 90);
    for (int e : {7, 3, 1, 5}) {
        s.ModifieEchelle(e);
        EXPECT_GE(s.iMin, 1);
        EXPECT_GE(s.jMin, 1);
        // At scale 7 the origin may be 1, 8 or 15, so cells cover the same blocks of positions
        // wherever the view stands.
        EXPECT_EQ((s.iMin - 1) % e, 0);
        EXPECT_EQ((s.jMin - 1) % e, 0);
        EXPECT_EQ(s.PremCar(1), 1);
    }
}

TEST(Loupe, HuitPixelsCentreLaCibleSurLaPremierePositionNotable)
{
    BancDotPlot banc;
    auto f = Plot(banc, 60, 50, 9);
    CSubMatVis& s = f->sub;
    if (s.Ech() != 1)
        s.ModifieEchelle(1);
    const int d = s.DemiTaillefenêtreDeCalcul;
    // The first position with a full half window before it: a window of 9 gives d = 4 and position
    // 5.
    int32_t x = d + 1, y = d + 1;
    s.PositionEnPixels(x, y);
    s.cible().SetPosition(x, y);
    s.Loupe(8);
    EXPECT_EQ(s.PasEntrePixels(), 8);
    // The middle column takes position d + 1 and the others count back from it: with 41 columns, 5
    // - 20 = -15.
    EXPECT_EQ(s.PremCar(1), d + 1 - (s.NbCol - 1) / 2);
    EXPECT_EQ(s.iMin, s.PremCar(1));
    EXPECT_LE(s.iMin, 0); // the view starts before the sequence: white columns
    const CZoneUtile& z = s.ZoneUtile();
    // The integer division comes before the product, so the result is the left edge of a column:
    // 40 columns give 19 × 8 = 152, not 156.
    EXPECT_EQ(s.cible().X(), z.DX() + z.Marge() + (s.NbCol - 1) / 2 * 8);
    EXPECT_EQ(s.cible().Y(), z.DY() + z.Marge() + (s.NbLgn - 1) / 2 * 8);
    EXPECT_EQ(s.Grille(1, 1), 0);
}

TEST(Loupe, TroisPuisCinqGardeLePixelEtLesPositionsDeLaCible)
{
    BancDotPlot banc;
    auto f = Plot(banc, 150, 120, 3, 700, 600);
    CSubMatVis& s = f->sub;
    if (s.Ech() != 1)
        s.ModifieEchelle(1);
    s.Loupe(3);
    const CZoneUtile& z = s.ZoneUtile();
    // 90 and 60 are multiples of both 3 and 5, so the pixel starts a cell at either step. Column
    // 31 becomes column 19, and the origin must move 12 positions to keep the residue.
    int32_t xm = z.DX() + z.Marge() + 30 * 3, ym = z.DY() + z.Marge() + 20 * 3;
    s.cible().SetPosition(xm, ym);
    int32_t xp = xm, yp = ym;
    // Converted before Loupe(5), as the result depends on the step and origin in force.
    s.PixelsEnPosition(xp, yp);
    s.Loupe(5);
    EXPECT_EQ(s.cible().X(), xm);
    EXPECT_EQ(s.cible().Y(), ym);
    int32_t xq = s.cible().X(), yq = s.cible().Y();
    s.PixelsEnPosition(xq, yq);
    EXPECT_EQ(xq, xp);
    EXPECT_EQ(yq, yp);
}

} // namespace
