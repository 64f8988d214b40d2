// A drag of a list's item with the mouse: the model hears it begin once, a drag runs under the
// item's icon and ends with the button, dropped nowhere. Here rather than in test_qt: a drag
// runs a loop of its own that valgrind's pace could leave waiting.
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include "Banc.h"
#include "platform/forms/ListView.h"

namespace {

class Liste : public forms::Form {
public:
    explicit Liste(forms::Environment& env) : Form(env, "Liste")
    {
        Move(0, 0, 4800, 3600);
        Selection.Move(0, 0, 4000, 3000);
        Selection.SetView(forms::lvwReport);
        Selection.AddColumn("Nom", 3000);
        Selection.Add(0, "a", "Globine");
        Selection.Add(0, "b", "Insuline");
        Selection.StartDrag = [this](int&) { ++debuts; };
    }
    forms::ListView Selection{*this, "Selection"};
    int debuts = 0;
};

void Souris(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons tenus)
{
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, tenus,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Glisser : public banc::Banc {};

TEST_F(Glisser, UnGlisserDeLaSourisDemarreUneFoisEtFinitAuRelachement)
{
    Liste l(env);
    l.Selection.OLEDragMode = 1;
    l.Show();
    banc::Traite();
    auto* vue = Widget<QTreeWidget>(l.Selection);
    ASSERT_TRUE(vue);
    QWidget* zone = vue->viewport();
    QPoint depart = vue->visualItemRect(vue->topLevelItem(1)).center();
    Souris(zone, QEvent::MouseButtonPress, depart, Qt::LeftButton);
    EXPECT_EQ(l.Selection.SelectedItem(), &l.Selection.Item(2));
    // The drag's own loop ends with the release the user makes.
    QTimer::singleShot(100, [zone] {
        Souris(zone, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    });
    bool fini = false;
    QTimer::singleShot(5000, [&] { fini = true; }); // a drag left waiting fails, not hangs
    for (int pas = 1; pas <= 6 && !fini; ++pas)
        Souris(zone, QEvent::MouseMove, depart + QPoint(pas * 10, 0), Qt::LeftButton);
    EXPECT_FALSE(fini);
    EXPECT_EQ(l.debuts, 1);

    l.Selection.OLEDragMode = 0; // no drag at all
    Souris(zone, QEvent::MouseButtonPress, depart, Qt::LeftButton);
    for (int pas = 1; pas <= 6; ++pas)
        Souris(zone, QEvent::MouseMove, depart + QPoint(pas * 10, 0), Qt::LeftButton);
    Souris(zone, QEvent::MouseButtonRelease, depart, Qt::NoButton);
    EXPECT_EQ(l.debuts, 1);
}

} // namespace
