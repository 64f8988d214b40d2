// The main window's children arranged: tiled as full-width strips, their icons along the bottom.
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/Keys.h"
#include "tests/qt/Banc.h"

namespace {

// Enfant makes a shown child and Sous finds the sub-window that the renderer gave it, so the tests
// compare Qt geometry instead of asking the model. The tests show the MDI parent before they
// create children.
class Arrangement : public banc::Banc {
protected:
    // The caller owns the form through the returned pointer, so it must keep it as long as the
    // child should stay on screen.
    std::unique_ptr<forms::Form> Enfant(int i, bool cadreFixe = false)
    {
        auto f = std::make_unique<forms::Form>(env, "Enfant" + std::to_string(i),
                                               forms::FormKind::MdiChild);
        // The frame is settled before Show, so the sub-window is first displayed with its final
        // style.
        if (cadreFixe) {
            f->BorderStyle = forms::vbFixedDialog;
            f->MinButton = f->MaxButton = false;
        }
        // Positions and sizes are in twips and step with i, so the children overlap at first:
        // child 2 starts at (600, 400).
        f->Move(300 * i, 200 * i, 4000, 2500);
        f->Show();
        return f;
    }
    QMdiSubWindow* Sous(forms::Form& f)
    {
        // The canvas may be the sub-window's direct widget or sit deeper inside it, hence the two
        // conditions.
        for (QMdiSubWindow* w : renderer.ZoneMdi()->subWindowList())
            if (w->widget() == Client(f) || w->isAncestorOf(Client(f)))
                return w;
        return nullptr;
    }
};

} // namespace

TEST_F(Arrangement, LaMosaiqueEmpileDesBandesPleineLargeur)
{
    forms::Form mdi(env, "Tessiva", forms::FormKind::MdiParent);
    mdi.Move(0, 0, 12000, 9000);
    mdi.Show();
    std::vector<std::unique_ptr<forms::Form>> enfants;
    for (int i = 0; i < 3; ++i)
        enfants.push_back(Enfant(i));
    // Lets the pending show and layout events run, so Arrange works on settled sub-windows.
    banc::Traite();
    mdi.Arrange(forms::vbTileHorizontal);
    banc::Traite();
    const QSize zone = renderer.ZoneMdi()->viewport()->size();
    std::vector<QRect> bandes;
    for (auto& f : enfants) {
        QMdiSubWindow* w = Sous(*f);
        ASSERT_NE(w, nullptr);
        bandes.push_back(w->geometry());
    }
    // Sorting by top edge keeps the check independent of which child gets which strip.
    std::sort(bandes.begin(), bandes.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    // haut is where the next strip must start. QRect::bottom() is the last row inside the
    // rectangle, so the following strip starts one below it.
    int haut = 0;
    for (const QRect& r : bandes) {
        EXPECT_EQ(r.left(), 0);
        EXPECT_EQ(r.width(), zone.width());
        EXPECT_EQ(r.top(), haut);
        EXPECT_NEAR(r.height(), zone.height() / 3, 1);
        haut = r.bottom() + 1;
    }
    // The strips must use up the division's remainder: a height of 500 needs something like 166,
    // 167 and 167, not three times 166.
    EXPECT_EQ(haut, zone.height());
}

TEST_F(Arrangement, LesIconesSAlignentEnBas)
{
    forms::Form mdi(env, "Tessiva", forms::FormKind::MdiParent);
    mdi.Move(0, 0, 12000, 9000);
    mdi.Show();
    std::vector<std::unique_ptr<forms::Form>> enfants;
    for (int i = 0; i < 3; ++i)
        enfants.push_back(Enfant(i));
    banc::Traite();
    // Child 1 stays open between the two icons, so they must be packed side by side without a gap
    // for it.
    enfants[0]->SetWindowState(forms::vbMinimized);
    enfants[2]->SetWindowState(forms::vbMinimized);
    banc::Traite();
    // Where a user left them.
    Sous(*enfants[0])->move(40, 30);
    Sous(*enfants[2])->move(200, 100);
    // Taken before Arrange, to show that lining up icons leaves an open child alone.
    const QRect ouverte = Sous(*enfants[1])->geometry();
    mdi.Arrange(forms::vbArrangeIcons);
    banc::Traite();
    const QSize zone = renderer.ZoneMdi()->viewport()->size();
    QRect a = Sous(*enfants[0])->geometry(), b = Sous(*enfants[2])->geometry();
    EXPECT_EQ(a.left(), 0);
    EXPECT_EQ(a.bottom() + 1, zone.height());
    EXPECT_EQ(b.left(), a.right() + 1);
    EXPECT_EQ(b.bottom() + 1, zone.height());
    EXPECT_EQ(Sous(*enfants[1])->geometry(), ouverte);
}

// A child whose frame cannot be resized (the external-program window) keeps its size in the
// mosaic and only moves to the top of its strip.
TEST_F(Arrangement, LaMosaiqueNeRetaillePasUnCadreFixe)
{
    forms::Form mdi(env, "Tessiva", forms::FormKind::MdiParent);
    mdi.Move(0, 0, 12000, 9000);
    mdi.Show();
    std::vector<std::unique_ptr<forms::Form>> enfants;
    // Only the middle child has the fixed frame, so the expected place is the second strip.
    for (int i = 0; i < 3; ++i)
        enfants.push_back(Enfant(i, i == 1));
    forms::Form& fixe = *enfants[1];
    banc::Traite();
    const QSize taille = Sous(fixe)->size();
    mdi.Arrange(forms::vbTileHorizontal);
    banc::Traite();
    const QSize zone = renderer.ZoneMdi()->viewport()->size();
    EXPECT_EQ(Sous(fixe)->size(), taille);
    EXPECT_EQ(Sous(fixe)->pos(), QPoint(0, zone.height() / 3));
    for (int i : {0, 2}) {
        EXPECT_EQ(Sous(*enfants[size_t(i)])->width(), zone.width());
        EXPECT_NEAR(Sous(*enfants[size_t(i)])->height(), zone.height() / 3, 1);
    }
}

// The main window's inner size is the area its children share, its toolbar left out: a child
// placed in the lower half of it ends at the area's lower edge, whole, as the launches place
// their result windows.
TEST_F(Arrangement, LaMoitieBasseDeLaZoneTientSousLaBarre)
{
    forms::Form mdi(env, "Tessiva", forms::FormKind::MdiParent);
    forms::Toolbar barre(mdi, "Barre");
    barre.AddButton("ButOpen").Caption = "Ouvrir";
    barre.ButtonsChanged();
    mdi.Move(0, 0, 12000, 9000);
    mdi.Show();
    std::unique_ptr<forms::Form> bas = Enfant(0);
    banc::Traite();
    const QSize zone = renderer.ZoneMdi()->viewport()->size();
    // Without a toolbar taking room above the area, the comparisons below would prove nothing.
    ASSERT_GT(renderer.ZoneMdi()->geometry().top(), 0);
    const double t = renderer.TwipsParPixel();
    // The tolerance t is one pixel in twips.
    EXPECT_NEAR(mdi.ScaleHeight(), zone.height() * t, t);
    EXPECT_NEAR(mdi.ScaleWidth(), zone.width() * t, t);
    const double h = mdi.ScaleHeight(), w = mdi.ScaleWidth();
    bas->Move(0, h / 2, w, h / 2);
    banc::Traite();
    const QRect g = Sous(*bas)->geometry();
    // Together these two bounds accept a lower edge on the area's edge or one pixel short of it,
    // which absorbs the rounding of h / 2.
    EXPECT_LE(g.bottom() + 1, zone.height());
    EXPECT_GE(g.bottom() + 2, zone.height());
    EXPECT_LE(g.right() + 1, zone.width());
}
