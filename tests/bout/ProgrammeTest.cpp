// The program as a user drives it: the real windows shown by the renderer (offscreen), Qt's
// own mouse and key events on their widgets and menus, the system's files and database on a
// copy of the program folder. Only the message boxes are answered by a script. Run under
// valgrind as well: a widget or menu used after its form is gone is a fault inside Qt.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/Contexte.h"
#include "core/shell/Enregistrement.h"
#include "core/shell/Tessiva.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/SqliteDatabase.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Polices.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/Toile.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestServices.h"
#include "seqwin/FenetreSeq.h"

namespace {

using namespace platform;

// Tests drive the program from outside: Programme builds it on a private copy of its folder, and
// Souris, Touche and Choisit send it input. Events are delivered at once, but their after-effects
// may be queued, so Traite runs before the results are checked. A modal window holds up the test
// that opens it, so its actions are set beforehand with QuandVisible, and message box answers with
// ExpectTitled. Leaving the program is read from the application double, which records the exit
// code while the test process goes on.
QApplication& Application()
{
    static QApplication* app = [] {
        // A platform already set in the environment wins, so the windows can be watched on a real
        // screen. The variable must be set before QApplication is built, which reads it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps referring to argc and argv for its whole life, so they have to be
        // static.
        static int argc = 1;
        static char nom[] = "test_bout";
        static char* argv[] = {nom, nullptr};
        auto* a = new QApplication(argc, argv);
        // Several windows are closed in turn here; Qt must not take the last one as a request to
        // leave its event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

void Traite()
{
    QCoreApplication::processEvents();
    // processEvents does not deliver deferred deletions when called outside a running event loop.
    // Without this line, widgets released by deleteLater would outlive the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Souris(QWidget* w, QEvent::Type type, QPoint p)
{
    // At a release the button is no longer held, so the set of held buttons is empty, although the
    // event still names the left one.
    Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, tenus,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Clic(QWidget* w, QPoint p)
{
    Souris(w, QEvent::MouseButtonPress, p);
    Souris(w, QEvent::MouseButtonRelease, p);
}

// The release goes to the same pointer as the press, so w has to outlive whatever the press sets
// off.
void Touche(QWidget* w, int touche, const QString& texte,
            Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
{
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
    QApplication::sendEvent(w, &relache);
}

// Searches depth first, submenus included, and returns the first match, or null when no menu has
// that name.
forms::Menu* MenuNomme(forms::Form& f, const std::string& nom)
{
    // A std::function, because the lambda has to call itself by name.
    std::function<forms::Menu*(forms::Menu&)> cherche = [&](forms::Menu& m) -> forms::Menu* {
        if (m.Name() == nom)
            return &m;
        for (auto& i : m.Items())
            if (forms::Menu* t = cherche(*i))
                return t;
        return nullptr;
    };
    for (auto& m : f.Menus())
        if (forms::Menu* t = cherche(*m))
            return t;
    return nullptr;
}

// The order of the members matters: Services, the environment, the renderer and the context refer
// to members declared above them, and destruction runs in reverse. Files, database, clock, text
// metrics and pictures are real; the other services are doubles.
struct Programme {
    platform::testing::TempFolder dossier;
    std::string racine = dossier / "tessiva";
    platform::testing::TestServices doubles;
    qt::QtClock clock;
    qt::QtTextMetrics metrics{doubles.ui.Screen().TwipsPerPixelX};
    PosixFileSystem fs;
    SqliteDatabase db;
    qt::QtPictures pictures;
    Services s{doubles.ui,
               fs,
               db,
               doubles.clipboard,
               doubles.printer,
               doubles.help,
               doubles.process,
               doubles.instance,
               doubles.application,
               clock,
               metrics,
               pictures};
    forms::Environment env{clock, metrics, doubles.ui, fs};
    qt::Renderer renderer{env};
    Partage partage;
    Fenetres fenetres{env, doubles.ui};
    Contexte ctx{partage, fenetres, s, env};
    // Stays false when there is no program folder to copy; each test checks it before it starts
    // the program.
    bool pret = false;

    Programme()
    {
        Application();
        clock.SetGarde([this](const std::function<void()>& tick) { renderer.Appelle(tick); });
        const char* source = std::getenv("TESSIVA_PROGRAM_DIR");
        pret = source && std::filesystem::exists(std::string(source) + "/tessiva.mdb");
        if (!pret)
            return;
        std::filesystem::copy(source, racine, std::filesystem::copy_options::recursive);
        // The copy starts with no configuration and an empty working folder, so earlier use of the
        // source has no influence, and a config.txt found at the end was written by the close.
        std::filesystem::remove(racine + "/config.txt");
        std::filesystem::remove_all(racine + "/sauve");
        std::filesystem::create_directory(racine + "/sauve");
        std::filesystem::copy(std::string(TESSIVA_FIXTURES) + "/files/edition.edi",
                              dossier / "edition.edi");
    }
    // Runs the pending deletions while the renderer and the environment still exist, since the
    // members go only after this body.
    ~Programme() { Traite(); }

    Tessiva* Demarre(const std::vector<std::string>& arguments)
    {
        // The windows have to be registered before the main one can be loaded by name.
        EnregistreFenetres(ctx, AnalyseArguments(arguments, dossier.Path(), racine));
        renderer.Appelle([&] { fenetres.Charger("Tessiva"); });
        Traite();
        // Null when the main window is not loaded, for instance after a start that was stopped.
        return dynamic_cast<Tessiva*>(fenetres.Charge("Tessiva"));
    }
    FenetreSeq* Editeur() { return dynamic_cast<FenetreSeq*>(fenetres.Charge("Editeur")); }

    // What the user does in a modal window, once it shows.
    void QuandVisible(const std::string& nom, std::function<void(forms::Form*)> action)
    {
        // Polls every 10 ms, since the caller is then held inside the modal window's own event
        // loop. As a child of the renderer, the timer is freed even if the window never shows.
        auto* attente = new QTimer(&renderer);
        attente->setInterval(10);
        QObject::connect(attente, &QTimer::timeout, attente, [this, nom, action, attente] {
            forms::Form* f = fenetres.Charge(nom);
            if (!f || !f->Visible() || !renderer.Fenetre(*f) || !renderer.Fenetre(*f)->isVisible())
                return;
            // Stopped before the action, which may process events itself and would otherwise be
            // started a second time. The deletion is deferred because the timer is still emitting
            // its signal.
            attente->stop();
            attente->deleteLater();
            action(f);
        });
        attente->start();
    }

    // The user opens the form's top menu and releases the mouse on the item.
    void Choisit(forms::Form& f, const std::string& haut, const std::string& item)
    {
        qt::MenusDeForm* menus = renderer.MenusDe(f);
        // A failed ASSERT leaves only Choisit, not the test that called it.
        ASSERT_NE(menus, nullptr);
        forms::Menu* m = MenuNomme(f, haut);
        forms::Menu* i = MenuNomme(f, item);
        ASSERT_TRUE(m && i) << haut << " " << item;
        QMenu* menu = menus->Action(*m)->menu();
        QAction* action = menus->Action(*i);
        ASSERT_TRUE(menu && action);
        // The menu must be shown and laid out before actionGeometry can give the item's place, in
        // the menu's own coordinates.
        menu->popup(QPoint(0, 0));
        Traite();
        QPoint centre = menu->actionGeometry(action).center();
        Souris(menu, QEvent::MouseButtonPress, centre);
        // The release triggers the item. If that opens a modal window, this call returns only once
        // the window is closed.
        Souris(menu, QEvent::MouseButtonRelease, centre);
        Traite();
    }
};

TEST(Programme, OpenClickCloseTheEditorChangeTheFolderWithEnterAndQuitThroughTheMenu)
{
    Programme p;
    ASSERT_TRUE(p.pret) << "TESSIVA_PROGRAM_DIR: build the target tessiva_data first";
    std::string fichier = p.dossier / "edition.edi";
    Tessiva* principale = p.Demarre({"--open", fichier});
    ASSERT_NE(principale, nullptr);
    FenetreSeq* editeur = p.Editeur();
    ASSERT_NE(editeur, nullptr);
    ASSERT_TRUE(editeur->Visible());
    QApplication::setActiveWindow(p.renderer.FenetrePrincipale());
    Traite();

    // A row, then a shift box.
    qt::Toile* toile = p.renderer.ToileDe(*editeur, editeur->Ligne(0).Container());
    ASSERT_NE(toile, nullptr);
    forms::Label& rang = editeur->Ligne(0);
    // The row label is reached through its container's canvas, so its rectangle is converted to
    // the canvas's pixels to find where to click.
    QRect r = toile->EnPixels(rang.Left(), rang.Top(), rang.Width(), rang.Height());
    Clic(toile, r.center());
    Traite();
    auto* decalage = qobject_cast<QLineEdit*>(p.renderer.Widget(editeur->Decal(0)));
    ASSERT_NE(decalage, nullptr);
    Clic(decalage, QPoint(3, 3));
    Traite();

    // Options > Dossier par défaut: in its box, Ctrl+A then Enter takes the folder shown.
    bool vu = false;
    // Has to be set before Choisit opens the dialog, which would block the test with nobody to
    // answer it.
    p.QuandVisible("dlgDossiers", [&](forms::Form* dialogue) {
        auto* boite = qobject_cast<QLineEdit*>(p.renderer.Widget(*dialogue->FindControl("txtRep")));
        ASSERT_NE(boite, nullptr);
        QApplication::setActiveWindow(boite->window());
        Clic(boite, QPoint(3, 3));
        Touche(boite, Qt::Key_A, u"a"_qs, Qt::ControlModifier);
        // Shows that Ctrl+A reached the box. The flag also stays false if the dialog never appears
        // or the action stops early.
        vu = boite->hasSelectedText();
        Touche(boite, Qt::Key_Return, u"\r"_qs);
    });
    p.Choisit(*editeur, "MnuOptions", "MnuDossier");
    EXPECT_TRUE(vu);
    EXPECT_EQ(p.fenetres.Charge("dlgDossiers"), nullptr);
    // Enter accepted the folder already shown, so the default set at start-up is unchanged.
    EXPECT_EQ(p.partage.sPathSauve, p.racine + "/sauve");

    // The editor's close box, after the click in a row.
    Clic(toile, r.center());
    Traite();
    // A QPointer turns null when its widget is destroyed, so the check below can tell a deleted
    // window from a hidden one.
    QPointer<QWidget> sous = p.renderer.Fenetre(*editeur);
    ASSERT_NE(sous, nullptr);
    sous->close();
    Traite();
    EXPECT_TRUE(sous.isNull());
    EXPECT_EQ(p.Editeur(), nullptr);

    // Opened again, then Fichier > Quitter > Oui from the editor's menus.
    principale->RecoitRequete("[open(\"" + fichier + "\")]");
    Traite();
    editeur = p.Editeur();
    ASSERT_NE(editeur, nullptr);
    // The answer is queued before the menu is used, because the question is asked while Choisit is
    // still running.
    p.doubles.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    p.Choisit(*editeur, "MnuFichier", "MnuQuitter");
    EXPECT_TRUE(p.doubles.application.Ending());
    EXPECT_EQ(p.doubles.application.ExitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(p.racine + "/config.txt"));
    // Fails if an expected message box was never shown.
    p.doubles.ui.VerifyDone();
}

// Starts without a file and leaves by the window's own close box, which must ask the same question
// and write the same configuration as the menu.
TEST(Programme, TheMainWindowsCloseBoxQuits)
{
    Programme p;
    ASSERT_TRUE(p.pret) << "TESSIVA_PROGRAM_DIR: build the target tessiva_data first";
    ASSERT_NE(p.Demarre({}), nullptr);
    p.doubles.ui.ExpectTitled(vbYes, "Quitter", "Quitter Tessiva ? ");
    p.renderer.FenetrePrincipale()->close();
    Traite();
    EXPECT_TRUE(p.doubles.application.Ending());
    EXPECT_EQ(p.doubles.application.ExitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(p.racine + "/config.txt"));
    p.doubles.ui.VerifyDone();
}

} // namespace
