// A menu shortcut pressed in a box: the model decides, when the key comes, whether the item
// runs (and takes the key) or the key goes on to the box; Qt's own shortcuts give way.
#include <QLineEdit>

#include "Banc.h"
#include "platform/forms/Controls.h"

namespace {

class Raccourcis : public banc::Banc {};

TEST_F(Raccourcis, LeModeleDecideAuMomentDeLaTouche)
{
    forms::Form f(env, "Fenetre");
    f.Move(0, 0, 6000, 4500);
    forms::TextBox boite(f, "Boite");
    boite.Move(100, 100, 3000, 300);
    forms::Menu& edition = f.AddMenu("MnuEdition", "&Edition");
    forms::Menu& couper = edition.Add("MnuCouper", "&Couper", "Ctrl+X");
    bool permis = false;
    int coupes = 0;
    std::vector<int> touches;
    edition.Click = [&] { couper.SetEnabled(permis); };
    couper.Click = [&] { ++coupes; };
    boite.KeyDown = [&](int& k, int) { touches.push_back(k); };
    f.Show();
    auto* ligne = Widget<QLineEdit>(boite);
    ASSERT_NE(ligne, nullptr);

    QKeyEvent priorite(QEvent::ShortcutOverride, Qt::Key_X, Qt::ControlModifier);
    priorite.ignore();
    QApplication::sendEvent(ligne, &priorite);
    EXPECT_TRUE(priorite.isAccepted());
    QKeyEvent autre(QEvent::ShortcutOverride, Qt::Key_B, Qt::ControlModifier);
    autre.ignore();
    QApplication::sendEvent(ligne, &autre);
    EXPECT_FALSE(autre.isAccepted());

    banc::Touche(ligne, Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
    EXPECT_EQ(coupes, 0);
    EXPECT_EQ(touches, std::vector<int>{'X'});
    permis = true;
    banc::Touche(ligne, Qt::Key_X, QString(QChar(24)), Qt::ControlModifier);
    EXPECT_EQ(coupes, 1);
    EXPECT_EQ(touches, std::vector<int>{'X'});
    f.Unload();
}

} // namespace
