// A form unloaded by what the user does, from inside one of its own widgets' handlers: no Qt
// signal or event reaches its model once it is gone, and no widget or menu is destroyed while
// Qt is still in it. Run under valgrind as well: the faults are inside Qt.
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>

#include "Banc.h"
#include "platform/forms/Controls.h"
#include "platform/qt/Menus.h"

namespace {

using banc::Clic;
using banc::Touche;
using banc::Traite;

// A window its owner discards once unloaded, as the program does with its windows.
class Jetable : public forms::Form {
public:
    Jetable(forms::Environment& env, forms::FormKind genre) : Form(env, "Jetable", genre)
    {
        Move(0, 0, 6000, 4500);
        nom.Move(120, 120, 3000, 300);
        autre.Move(120, 600, 3000, 300);
        nom.SetText("Ligne 1");
        autre.SetText("Ligne 2");
    }
    forms::TextBox nom{*this, "Nom"};
    forms::TextBox autre{*this, "Autre"};
    forms::Label etiquette{*this, "Etiquette"};
};

class DureeDeVie : public banc::Banc {
protected:
    // The form, handed to the environment's bin as soon as it unloads.
    Jetable& Nouvelle(forms::FormKind genre = forms::FormKind::MdiChild)
    {
        if (genre == forms::FormKind::MdiChild && !mdi_.IsLoaded())
            Active(mdi_);
        auto f = std::make_unique<Jetable>(env, genre);
        Jetable& ref = *f;
        ref.Unloaded = [this, &ref] {
            if (proprio_.get() == &ref)
                env.Discard(std::move(proprio_));
        };
        proprio_ = std::move(f);
        return ref;
    }
    void Active(forms::Form& f)
    {
        f.Show();
        QApplication::setActiveWindow(renderer.Fenetre(f)->window());
        Traite();
    }
    forms::Form mdi_{env, "Principale", forms::FormKind::MdiParent};
    std::unique_ptr<Jetable> proprio_;
};

TEST_F(DureeDeVie, ClosingTheWindowAfterAClickInABoxReachesNoGoneControl)
{
    Jetable& f = Nouvelle();
    int changes = 0;
    f.nom.Change = [&] { ++changes; };
    Active(f);
    auto* ligne = Widget<QLineEdit>(f.nom);
    ASSERT_NE(ligne, nullptr);
    Clic(ligne, QPoint(5, 5));
    ligne->selectAll();
    Traite();
    ASSERT_TRUE(ligne->hasFocus());

    QPointer<QWidget> fenetre = renderer.Fenetre(f);
    fenetre->close(); // the close box: QueryUnload, Unload, discarded
    Traite();
    EXPECT_EQ(proprio_, nullptr);
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_EQ(changes, 0);
}

// A modal dialog: Ctrl+A then Enter in its box presses the default button, which unloads it.
TEST_F(DureeDeVie, EnterInAModalDialogsBoxUnloadsItAndReachesNoGoneControl)
{
    Jetable& f = Nouvelle(forms::FormKind::Normal);
    forms::CommandButton ok(f, "Ok");
    ok.Move(3300, 120, 900, 300);
    ok.Default = true;
    ok.Click = [&] { f.Unload(); };
    QPointer<QLineEdit> ligne;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(renderer.Fenetre(f));
        ligne = Widget<QLineEdit>(f.nom);
        ASSERT_NE(ligne, nullptr);
        Clic(ligne, QPoint(5, 5));
        Touche(ligne, Qt::Key_A, u"a"_qs, Qt::ControlModifier);
        EXPECT_TRUE(ligne->hasSelectedText());
        Touche(ligne, Qt::Key_Return, u"\r"_qs);
    });
    f.Show(forms::vbModal);
    Traite();
    EXPECT_EQ(proprio_, nullptr);
    EXPECT_TRUE(ligne.isNull());
}

TEST_F(DureeDeVie, AMenuItemThatUnloadsItsFormLeavesTheMenuToQtUntilItReturns)
{
    Jetable& f = Nouvelle(forms::FormKind::Normal);
    forms::Menu& quitter = f.AddMenu("MnuFichier", "&Fichier").Add("MnuQuitter", "&Quitter");
    quitter.Click = [&] { f.Unload(); };
    Active(f);
    auto* principale = qobject_cast<QMainWindow*>(renderer.Fenetre(f));
    ASSERT_NE(principale, nullptr);
    QMenu* menu = principale->menuBar()->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    QPointer<QMenu> garde(menu);
    menu->popup(QPoint(0, 0));
    Traite();
    QAction* action = menu->actions().value(0);
    ASSERT_NE(action, nullptr);
    // The user's release on the item: Qt triggers it, then goes on in the menu.
    banc::Souris(menu, QEvent::MouseButtonPress, menu->actionGeometry(action).center());
    banc::Souris(menu, QEvent::MouseButtonRelease, menu->actionGeometry(action).center());
    EXPECT_FALSE(garde.isNull()); // still there while Qt is in its handler
    Traite();
    EXPECT_EQ(proprio_, nullptr);
    EXPECT_TRUE(garde.isNull());
}

} // namespace
