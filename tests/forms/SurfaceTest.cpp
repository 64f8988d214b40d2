// The drawing surface shared by forms and picture boxes: what the list keeps, what the screen
// has still to paint, and the inverting pen that undoes itself.
#include <gtest/gtest.h>

#include "Banc.h"

using namespace forms;

namespace {

struct Surfaces : testing::Test {
    Banc banc;
    Form f{banc.env, "F"};
    PictureBox boite{f, "Boite"};
    Surfaces()
    {
        boite.BorderStyle = 0;
        boite.Move(0, 0, 3000, 3000);
        boite.SetScaleMode(vbPixels);
        for (int i = 0; i < 50; ++i)
            boite.PSet(i * 4, i * 4, platform::vbBlue); // the plot
    }
    // A crosshair through (x, y), drawn with the pen's current mode.
    void Croix(Surface& s, double x, double y)
    {
        s.Line(x - 5, y, x + 6, y, platform::vbBlack);
        s.Line(x, y - 5, x, y + 6, platform::vbBlack);
    }
};

TEST_F(Surfaces, AnInvertedCrosshairDrawnTwiceLeavesOnlyThePlot)
{
    boite.DrawMode = platform::vbInvert;
    Croix(boite, 20, 20);
    EXPECT_EQ(boite.Drawing().Commandes.size(), 52u);
    for (int move = 1; move <= 1000; ++move) {
        Croix(boite, 20 + move - 1, 20); // erase
        Croix(boite, 20 + move, 20);     // and draw one pixel further
    }
    EXPECT_EQ(boite.Drawing().Commandes.size(), 52u);
    Croix(boite, 1020, 20);
    EXPECT_EQ(boite.Drawing().Commandes.size(), 50u);
    // The screen still has every one of them to apply, undoing ones included.
    EXPECT_EQ(boite.Unpainted().size(), 50u + 2 + 4000 + 2);
}

TEST_F(Surfaces, APenThatCopiesInBetweenKeepsBothInversions)
{
    boite.DrawMode = platform::vbXorPen;
    Croix(boite, 20, 20);
    boite.DrawMode = platform::vbCopyPen;
    boite.PSet(20, 20, platform::vbRed); // the second inversion does not give back this pixel
    boite.DrawMode = platform::vbXorPen;
    Croix(boite, 20, 20);
    EXPECT_EQ(boite.Drawing().Commandes.size(), 50u + 2 + 1 + 2);
}

TEST_F(Surfaces, ClsAndAnUnreadJournalStartTheScreenAgainWithAShortList)
{
    uint64_t g = boite.DrawGeneration();
    boite.MarkPainted();
    boite.PSet(1, 1, platform::vbRed);
    EXPECT_EQ(boite.Unpainted().size(), 1u);
    boite.Cls();
    EXPECT_NE(boite.DrawGeneration(), g);
    EXPECT_TRUE(boite.Unpainted().empty());
    EXPECT_TRUE(boite.Drawing().Commandes.empty());

    // No screen reads it: the journal stays bounded, the list keeps everything.
    g = boite.DrawGeneration();
    for (size_t i = 0; i < Surface::kUnpaintedMax + 10; ++i)
        boite.PSet(1, 1, platform::vbRed);
    EXPECT_LT(boite.Unpainted().size(), Surface::kUnpaintedMax);
    EXPECT_NE(boite.DrawGeneration(), g);
    EXPECT_EQ(boite.Drawing().Commandes.size(), Surface::kUnpaintedMax + 10);
}

TEST_F(Surfaces, AFormDrawsInItsClientAreaWithItsOwnScale)
{
    f.Move(0, 0, 4800 + banc.env.FrameWidth, 3600 + banc.env.FrameHeight);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 4800);
    f.Scale(0, 0, 100, 100);
    f.SetForeColor(platform::vbGreen);
    f.Line(0, 50, 100, 50);
    f.CurrentX = 10;
    f.CurrentY = 10;
    f.Print("ACGT");
    const auto& c = f.Drawing().Commandes;
    ASSERT_EQ(c.size(), 2u);
    auto ligne = std::get<platform::LineCmd>(c[0]);
    EXPECT_DOUBLE_EQ(ligne.Y1, 1800);
    EXPECT_DOUBLE_EQ(ligne.X2, 4800);
    EXPECT_EQ(ligne.Couleur, platform::vbGreen);
    EXPECT_DOUBLE_EQ(std::get<platform::TextCmd>(c[1]).X, 480);
    EXPECT_EQ(f.Drawing().Largeur, 4800);
}

TEST_F(Surfaces, SansAutoRedrawLaBoiteReafficheeRepartDuFondEtPaintLaRedessine)
{
    int peintures = 0;
    boite.Paint = [&] {
        ++peintures;
        boite.Line(0, 0, 10, 10, platform::vbRed);
    };
    boite.UserPaint();
    boite.UserPaint(); // a handler that draws everything again does not pile it up
    EXPECT_EQ(peintures, 2);
    EXPECT_EQ(boite.Drawing().Commandes.size(), 1u);

    boite.SetAutoRedraw(true);
    boite.PSet(1, 1, platform::vbBlue);
    boite.UserPaint(); // the raster keeps it: no Paint
    EXPECT_EQ(peintures, 2);
    EXPECT_EQ(boite.Drawing().Commandes.size(), 2u);
}

} // namespace
