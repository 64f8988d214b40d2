// The dot-plot window shown by the renderer inside the main window's MDI area, and pressed on
// as the user does: Qt's own focus handling runs (the events are spontaneous).
#include <QApplication>
#include <QTest>
#include <fstream>
#include <sstream>

#include "core/Genres.h"
#include "dotplot/DotPlot.h"
#include "tests/BancContexte.h"
#include "tests/qt/Banc.h"

namespace {

const std::string Globine =
    "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHFDLSHGSAQVKGHGKKVADALTNAVAHVDDMPNALSALSDLHAHKL";

std::string DataDay()
{
    std::ifstream f(std::string(TESSIVA_DATA) + "/data.day", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

SequenceRec Ligne(const std::string& titre, const std::string& seq)
{
    SequenceRec l;
    l.Titre = titre;
    l.Sequence = seq;
    l.Type = TypeProt;
    return l;
}

class DotPlotQt : public ::testing::Test {
protected:
    DotPlotQt()
    {
        banc::Application();
        renderer.composants = {.web = false, .media = false};
        b.partage.sPathAppli = "/prog";
        b.partage.NomsMatrices = {"Unité", "Dayhoff"};
        b.fs.AddFile("/prog/data.day", DataDay());
        principale.Move(0, 0, 15000, 11000);
        principale.Show();
        // Long enough for cells of a few pixels (at 8 pixels a release recentres the view).
        const std::string longue = Globine + Globine + Globine + Globine;
        b.partage.SeqNouveauDotPlot = {Ligne("a", longue), Ligne("b", longue)};
        int16_t echec = 0;
        LoadNewDotPlot(b.ctx, echec);
        EXPECT_EQ(echec, 0);
        d = dynamic_cast<DotPlot*>(TableSlots(b.partage, TagFenetre::DotPlot).Fenetre(0));
        if (d)
            d->LoadFile("Unité", 9, 8, "PRO");
        banc::Traite();
    }
    ~DotPlotQt() override
    {
        if (d && d->IsLoaded())
            d->Unload();
        banc::Traite();
    }
    QWidget* Toile() { return renderer.ToileDe(*d, nullptr); }
    QWidget* Boite() { return renderer.Widget(d->Text1); }

    BancContexte b;
    platform::qt::Renderer renderer{b.env};
    forms::Form principale{b.env, "Tessiva", forms::FormKind::MdiParent};
    DotPlot* d = nullptr;
};

TEST_F(DotPlotQt, UnClicSurLeGraphiqueDeplaceLeReticuleEtLaisseLeClavierAuGraphique)
{
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GraphiquePret);
    ASSERT_NE(Toile(), nullptr);
    ASSERT_NE(Boite(), nullptr);
    EXPECT_EQ(b.env.FocusedControl(), &d->Text1);
    EXPECT_TRUE(Boite()->hasFocus());
    CCible& c = d->SubMatvis().cible();
    ASSERT_TRUE(c.CadreVisible());
    const int32_t P = d->SubMatvis().PasEntrePixels();
    ASSERT_LT(P, 8);
    // Two cells and a half right of and below the crosshair's cell: a new cell to snap to.
    const QPoint ici(c.X() + P * 5 / 2, c.Y() + P * 5 / 2);
    ASSERT_LE(ici.x(), c.xMax());
    ASSERT_LE(ici.y(), c.yMax());
    const int32_t x0 = c.X(), y0 = c.Y(), residu = d->Légende().X();

    QTest::mouseClick(Toile(), Qt::LeftButton, Qt::NoModifier, ici);
    banc::Traite();
    EXPECT_EQ(c.X(), x0 + 2 * P);
    EXPECT_EQ(c.Y(), y0 + 2 * P);
    EXPECT_EQ(d->Légende().X(), residu + 2 * d->SubMatvis().Ech());
    EXPECT_TRUE(c.CadreVisible());
    EXPECT_EQ(b.env.FocusedControl(), &d->Text1);
    EXPECT_TRUE(Boite()->hasFocus());

    // The keys still reach the plot: the crosshair goes back one cell.
    QTest::keyClick(Boite(), Qt::Key_Left);
    banc::Traite();
    EXPECT_EQ(c.X(), x0 + P);
}

} // namespace
