// How the renderer behaves with forms: modal loops, control arrays, drawings, focus, errors,
// keys, highlighting shapes, windows and menus.
#include <QHelpEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <stdexcept>

#include "Banc.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/Menus.h"
#include "platform/qt/QtServices.h"

namespace {

using banc::Clic;
using banc::Touche;
using banc::Traite;

// A plain form for the tests to fill. It is the model side; renderer.Fenetre(f) is a different
// thing, the Qt window that shows it.
class Fenetre : public forms::Form {
public:
    explicit Fenetre(forms::Environment& env, forms::FormKind kind = forms::FormKind::Normal)
        : Form(env, "Fenetre", kind)
    {
        // At the bench's 15 twips to the pixel this is a window of 400 by 300 pixels.
        Move(0, 0, 6000, 4500);
    }
};

class Comportement : public banc::Banc {};

TEST_F(Comportement, ModalShowReturnsOnHideAndOnUnload)
{
    Fenetre dialogue(env);
    bool modale = false;
    // Queued before Show because a modal Show returns only once the form is hidden or unloaded.
    // The timer fires inside its nested loop; without it the test would hang.
    QTimer::singleShot(0, [&] {
        // Modality is read here, while the window is up, and checked after Show has returned.
        modale = renderer.Fenetre(dialogue)->isModal();
        dialogue.Hide();
    });
    dialogue.Show(forms::vbModal);
    EXPECT_TRUE(modale);
    EXPECT_FALSE(dialogue.Visible());
    // Hiding ends the modal loop but keeps the form loaded, so the same object can be shown again
    // below.
    EXPECT_TRUE(dialogue.IsLoaded());

    QTimer::singleShot(0, [&] { dialogue.Unload(); });
    dialogue.Show(forms::vbModal);
    EXPECT_FALSE(dialogue.IsLoaded());
    // After Unload the renderer has no window left for the form, whereas Hide kept it.
    EXPECT_EQ(renderer.Fenetre(dialogue), nullptr);
}

TEST_F(Comportement, LoadingAnArrayElementAddsItsWidgetAndUnloadingRemovesIt)
{
    Fenetre f(env);
    forms::ControlArray<forms::CommandButton> boutons(f, "Bouton");
    boutons(0).Move(0, 0, 900, 300);
    boutons(0).SetCaption("Un");
    f.Show();
    // Index 2 is loaded while 1 does not exist: the array may have holes.
    forms::CommandButton& deux = boutons.Load(2);
    // A QPointer turns null when its widget is deleted, which lets the end of the test ask about
    // the widget without touching freed memory.
    QPointer<QPushButton> widget = Widget<QPushButton>(deux);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text(), u"Un"_qs); // copied from element 0, hidden
    EXPECT_FALSE(widget->isVisible());
    deux.Move(0, 600, 900, 300);
    deux.SetVisible(true);
    EXPECT_EQ(widget->parentWidget(), Widget(boutons(0))->parentWidget());
    EXPECT_TRUE(widget->isVisible());
    // Twips divided by 15: 600 down gives 40 pixels, and 900 by 300 gives 60 by 20.
    EXPECT_EQ(widget->geometry(), QRect(0, 40, 60, 20));

    boutons.Unload(2);
    // Traite also delivers deferred deletions, so a widget released with deleteLater is really
    // gone before the check.
    Traite();
    EXPECT_TRUE(widget.isNull());
    EXPECT_NE(Widget(boutons(0)), nullptr);
}

TEST_F(Comportement, PictureBoxLineAndPrintShowInTheGrabbedImage)
{
    Fenetre f(env);
    forms::PictureBox boite(f, "Boite");
    // With no border, the drawing coordinates start at the widget's corner, so a pixel is simply
    // twips / 15.
    boite.BorderStyle = 0;
    boite.SetBackColor(platform::vbWhite);
    boite.Move(0, 0, 3000, 1500);
    f.Show();
    boite.Cls();
    boite.Line(0, 150, 3000, 150, platform::vbRed);
    // The filled box covers pixels 100 to 120 across and 40 to 60 down, so the sample at (110, 50)
    // is in its middle.
    boite.Line(1500, 600, 1800, 900, platform::vbBlue, forms::PictureBox::Box::BF);
    boite.SetFontName("Courier New");
    boite.SetFontSize(20);
    // The text starts at pixel (10, 20). The scan below stops at x = 90, short of the blue box,
    // and starts under the red line.
    boite.CurrentX = 150;
    boite.CurrentY = 300;
    boite.Print("WWWW");
    QImage image = Image(Widget(boite));
    EXPECT_EQ(image.pixelColor(100, 10), QColor(255, 0, 0));  // the line, 150 twips down
    EXPECT_EQ(image.pixelColor(110, 50), QColor(0, 0, 255));  // inside the filled box
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255)); // the background
    int encre = 0; // the text's dark pixels, right of (10, 20)
    for (int x = 10; x < 90; ++x)
        for (int y = 20; y < 40; ++y)
            encre += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(encre, 40);
}

TEST_F(Comportement, OneModelSetFocusGivesOneGotFocus)
{
    Fenetre f(env);
    forms::TextBox a(f, "A"), b(f, "B");
    a.Move(0, 0, 1500, 300);
    b.Move(0, 600, 1500, 300);
    std::map<std::string, int> focus;
    for (forms::TextBox* t : {&a, &b}) {
        // t is captured by value because the loop variable is gone when the event arrives; focus
        // is captured by reference so both boxes count into one map.
        t->GotFocus = [&focus, t] { ++focus[t->Name() + ".GotFocus"]; };
        t->LostFocus = [&focus, t] { ++focus[t->Name() + ".LostFocus"]; };
    }
    f.Show();
    // Qt gives keyboard focus only within the active window, so the window is activated
    // explicitly.
    QApplication::setActiveWindow(renderer.Fenetre(f));
    Traite();
    // Drops the events raised by showing the form, leaving only those of the SetFocus under test.
    focus.clear();

    b.SetFocus(); // A had it since the window showed
    Traite();
    // Comparing the whole map fails on a missing event, a repeated one, and an unexpected one
    // alike.
    EXPECT_EQ(focus, (std::map<std::string, int>{{"A.LostFocus", 1}, {"B.GotFocus", 1}}));
    EXPECT_TRUE(Widget(b)->hasFocus());

    // The user's click moves it: once, through the same events.
    focus.clear();
    Widget(a)->setFocus(Qt::MouseFocusReason);
    Traite();
    EXPECT_EQ(focus, (std::map<std::string, int>{{"A.GotFocus", 1}, {"B.LostFocus", 1}}));
    // The model's idea of the focused control must follow a change that started in Qt.
    EXPECT_EQ(env.FocusedControl(), &a);
}

TEST_F(Comportement, WhatAHandlerLetsEscapeIsShownAndTheProgramGoesOn)
{
    Fenetre f(env);
    forms::CommandButton bouton(f, "Bouton");
    bouton.Move(0, 0, 1500, 450);
    int clics = 0;
    bouton.Click = [&] {
        // Only the first click throws, so the second shows that the control still works
        // afterwards.
        if (++clics == 1)
            throw std::runtime_error("Échec du calcul");
    };
    f.Show();
    // The answer is scripted before the click because the message appears while the click is being
    // handled.
    ui.Expect(platform::vbOK, "Échec du calcul");
    Clic(Widget(bouton));
    Clic(Widget(bouton));
    EXPECT_EQ(clics, 2);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].Icon, platform::vbCritical);

    // A timer's tick too.
    platform::qt::QtClock horloge;
    // Each tick is run through renderer.Appelle, which is what turns an escaping exception into a
    // message instead of letting it leave the event loop. This clock runs in real time, unlike the
    // fixture's manual one.
    horloge.SetGarde([&](const std::function<void()>& tick) { renderer.Appelle(tick); });
    int ticks = 0;
    ui.Expect(platform::vbOK, "minuterie");
    QEventLoop boucle;
    // The first tick throws and the next one ends the loop, so leaving through quit proves the
    // timer survived the exception.
    int id = horloge.StartTimer(1, [&] {
        if (++ticks == 1)
            throw std::out_of_range("minuterie");
        boucle.quit();
    });
    // A limit of five seconds, so that a timer that stopped after its exception fails the test
    // instead of blocking it.
    QTimer::singleShot(5000, &boucle, &QEventLoop::quit);
    boucle.exec();
    horloge.StopTimer(id);
    EXPECT_GE(ticks, 2);
    // One message from the button's click and one from the tick.
    EXPECT_EQ(ui.Messages().size(), 2u);
}

// One caption in two forms: the bytes given to the model, and the UTF-16 text that the widgets
// must show. nom becomes the end of the test's name.
struct Legende {
    const char* nom;
    std::string cp1252;
    const char16_t* unicode;
};

// GoogleTest would print the bytes, unset ones included, which valgrind rightly flags.
void PrintTo(const Legende& l, std::ostream* os)
{
    *os << l.nom;
}

class Legendes : public banc::Banc, public ::testing::WithParamInterface<Legende> {};

TEST_P(Legendes, Cp1252CaptionsReachTheWidgetsAsUnicode)
{
    Fenetre f(env);
    forms::CommandButton bouton(f, "Bouton");
    // Shown before the captions are set, so each change has to reach a widget that already exists.
    f.Show();
    bouton.SetCaption(GetParam().cp1252);
    f.SetCaption(GetParam().cp1252);
    QString attendu = QString::fromUtf16(GetParam().unicode);
    EXPECT_EQ(Widget<QPushButton>(bouton)->text(), attendu);
    EXPECT_EQ(renderer.Fenetre(f)->windowTitle(), attendu);
}

// GoogleTest wants unique suffixes made of letters, digits and underscores, so each case carries a
// plain nom instead of using its caption.
INSTANTIATE_TEST_SUITE_P(Renderer, Legendes,
                         ::testing::Values(Legende{"Accent", "Adénine", u"Ad\u00e9nine"},
                                           Legende{"Euro", "€", u"\u20ac"},
                                           Legende{"Ligature", "Œuf", u"\u0152uf"}),
                         [](const auto& i) { return std::string(i.param.nom); });

struct Frappe {
    const char* nom;
    int remplace; // what the KeyPress handler leaves: -1 the key as it came
    const char16_t* texte;
};

void PrintTo(const Frappe& f, std::ostream* os)
{
    *os << f.nom;
}

class KeyPressParReference : public banc::Banc, public ::testing::WithParamInterface<Frappe> {};

// One key press is sent to the box, and the case decides what KeyPress does to it. For "Changed",
// the handler writes 'B' over the typed a, so the box holds B after a single Change.
TEST_P(KeyPressParReference, TheHandlerCancelsOrChangesTheKeyBeforeTheBoxEdits)
{
    Fenetre f(env);
    forms::TextBox boite(f, "Boite");
    boite.Move(0, 0, 1500, 300);
    int keyDown = 0, change = 0;
    // Counts only the expected key code, so keyDown also proves that the right code was passed.
    boite.KeyDown = [&](int& code, int) { keyDown += code == forms::vbKeyA; };
    boite.KeyPress = [&](int& key) {
        // Zero cancels the key, any larger value replaces it, and -1 leaves the reference
        // untouched.
        if (GetParam().remplace >= 0)
            key = GetParam().remplace;
    };
    boite.Change = [&] { ++change; };
    f.Show();
    Touche(Widget(boite), Qt::Key_A, u"a"_qs);
    EXPECT_EQ(Widget<QLineEdit>(boite)->text(), QString::fromUtf16(GetParam().texte));
    EXPECT_EQ(keyDown, 1);
    // The cancelled case has an empty expected text, whose first character is the terminator: no
    // edit, hence no Change.
    EXPECT_EQ(change, GetParam().texte[0] ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Renderer, KeyPressParReference,
                         ::testing::Values(Frappe{"Left", -1, u"a"}, Frappe{"Cancelled", 0, u""},
                                           Frappe{"Changed", 'B', u"B"},
                                           Frappe{"ChangedToAccent", 0xE9, u"\u00e9"}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Comportement, EnterAndEscapeReachTheDefaultAndCancelButtons)
{
    Fenetre f(env);
    forms::TextBox texte(f, "Texte");
    forms::CommandButton ok(f, "Ok"), annuler(f, "Annuler");
    ok.Default = true;
    annuler.Cancel = true;
    int touches = 0, oks = 0, annulations = 0;
    texte.KeyPress = [&](int&) { ++touches; };
    ok.Click = [&] { ++oks; };
    annuler.Click = [&] { ++annulations; };
    f.Show();
    // Both keys go to the text box, which is not one of the buttons: they must be diverted before
    // the box raises its own KeyPress.
    Touche(Widget(texte), Qt::Key_Return, u"\r"_qs);
    Touche(Widget(texte), Qt::Key_Escape, u"\x1b"_qs);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(annulations, 1);
    EXPECT_EQ(touches, 0); // the buttons take those keys
}

// The editor's selection: a shape in draw mode 14 over the row labels shows their characters
// in the highlight colours; the bare cursor (draw mode 13) is an opaque red bar.
TEST_F(Comportement, MergeNotPenShapeShowsTheTextUnderItHighlighted)
{
    Fenetre f(env);
    forms::Label ligne(f, "Ligne");
    forms::Shape selection(f, "Curs"), curseur(f, "Curseur");
    f.SetBackColor(platform::vbWhite);
    // The label leaves its background unpainted, so that the form's white lies under the glyphs
    // when the shape is merged.
    ligne.BackStyle = 0;
    ligne.SetFontName("FixedSys");
    ligne.SetCaption("MMMMMMMMMMMMMMMM");
    ligne.Move(0, 0, 3000, 300);
    selection.Move(0, 0, 960, 300); // the first 8 columns
    selection.SetDrawMode(platform::vbMergeNotPen);
    selection.SetBorderColor(platform::vbHighlight);
    // In pixels this is a bar 2 wide and 20 high at (100, 30), so the last check at (100, 35)
    // falls on it.
    curseur.Move(1500, 450, 30, 300);
    curseur.SetBorderColor(platform::vbRed);
    f.Show();
    QImage image = Image(Client(f));
    QPalette palette = QApplication::palette();
    QColor surligne = palette.color(QPalette::Highlight);
    // The letters are recognised by their lightness, which only works if the palette's highlighted
    // text is a light colour.
    ASSERT_GT(palette.color(QPalette::HighlightedText).lightness(), 200);
    // Counts over the 64 by 20 pixels under the selection: highlight background, light glyph
    // pixels, and dark pixels that would be unconverted text. The highlight colour may itself be
    // dark, so it is excluded from noirs.
    int fond = 0, lettres = 0, noirs = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 20; ++y) {
            QColor c = image.pixelColor(x, y);
            fond += c == surligne;
            lettres += c.lightness() > 200; // the glyphs, in the highlighted text's white
            noirs += c.lightness() < 60 && c != surligne;
        }
    EXPECT_GT(fond, 400);
    EXPECT_GT(lettres, 30);
    EXPECT_EQ(noirs, 0);
    // Starts at x = 70, a little past the selection's edge at 64.
    int apres = 0; // the unselected columns stay black on white
    for (int x = 70; x < 190; ++x)
        for (int y = 0; y < 20; ++y)
            apres += image.pixelColor(x, y).lightness() < 60;
    EXPECT_GT(apres, 30);
    EXPECT_EQ(image.pixelColor(100, 35), QColor(255, 0, 0));
}

// Labels and images are painted by the canvas: it shows the tooltip of the one under the
// mouse, as the model has it at that moment.
TEST_F(Comportement, TheCanvasShowsTheTooltipOfTheLightweightControlUnderTheMouse)
{
    Fenetre f(env);
    forms::Label rang(f, "Rang"), regle(f, "Regle"), muet(f, "Muet");
    rang.Move(0, 0, 3000, 300);
    regle.Move(0, 600, 3000, 300);
    muet.Move(0, 1200, 3000, 300);
    // The model holds single-byte text, so the expected strings below spell the same letters as
    // Unicode escapes.
    rang.SetToolTipText("S\xe9quence peptidique");
    regle.SetToolTipText("R\xe8gle \xe0 pas de 1");
    f.Show();
    QWidget* toile = Client(f);
    // What shows; nothing, the event left to the window behind (and Qt hides the last one).
    auto survole = [&](QPoint p) {
        // Sent straight to the canvas, which spares the test the hover delay that Qt applies to a
        // real mouse.
        QHelpEvent e(QEvent::ToolTip, p, toile->mapToGlobal(p));
        QApplication::sendEvent(toile, &e);
        // The acceptance flag matters as well as visibility, because the previous tooltip can
        // still be on screen when the canvas has declined the event.
        return e.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(survole({10, 10}), u"S\u00e9quence peptidique"_qs);
    EXPECT_EQ(survole({10, 50}), u"R\u00e8gle \u00e0 pas de 1"_qs);
    // Changed after it was shown once, to prove that the text is read from the model at each
    // request and not kept by the canvas.
    regle.SetToolTipText("R\xe8gle en triplets");
    EXPECT_EQ(survole({12, 50}), u"R\u00e8gle en triplets"_qs);
    // Pixel 90 is 1350 twips, inside Muet, which runs from 1200 to 1500.
    EXPECT_EQ(survole({10, 90}), QString());  // no tooltip of its own
    EXPECT_EQ(survole({10, 200}), QString()); // the form
}

TEST_F(Comportement, TheWheelOverTheCanvasTurnsItsVerticalScrollBarAsOverTheBar)
{
    Fenetre f(env);
    forms::Label rang(f, "Rang");
    forms::VScrollBar barre(f, "Barre");
    rang.Move(0, 0, 3000, 300);
    barre.Move(3000, 0, 255, 1500);
    barre.SetMax(100);
    barre.SetLargeChange(10); // Qt turns no more than a page at a time
    int changes = 0;
    barre.Change = [&] { ++changes; };
    f.Show();
    // Qt counts 120 units for one notch, and a negative angle turns the wheel towards the user, so
    // a positive cran raises the bar's value.
    auto tourne = [&](QWidget* w, int cran) {
        QPointF p(10, 10);
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120 * cran), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    tourne(Widget(barre), 1);
    // Measured rather than assumed, since the lines scrolled per notch are a setting of Qt. The
    // canvas is then held to the same step.
    int parCran = barre.Value();
    EXPECT_GT(parCran, 0);
    EXPECT_EQ(changes, 1);

    // Point (10, 10) of the canvas lies over the label, well away from the bar.
    tourne(Client(f), 1); // over the row
    EXPECT_EQ(barre.Value(), 2 * parCran);
    EXPECT_EQ(changes, 2);
    tourne(Client(f), -1);
    EXPECT_EQ(barre.Value(), parCran);
    EXPECT_EQ(changes, 3);
}

TEST_F(Comportement, TheUsersResizeAndCloseReachTheForm)
{
    // Records what reaches the form. While refus is not zero, Form_QueryUnload cancels the close;
    // mode stays at -1 until the form has been asked.
    struct Fermable : Fenetre {
        using Fenetre::Fenetre;
        int redimensions = 0, refus = 1, mode = -1;
        void Form_Resize() override { ++redimensions; }
        void Form_QueryUnload(int& cancel, int unloadMode) override
        {
            mode = unloadMode;
            cancel = refus;
        }
    } f(env);
    f.Show();
    Traite();
    // Showing the form may have raised resizes of its own, so counting restarts just before the
    // one under test.
    f.redimensions = 0;
    renderer.Fenetre(f)->resize(500, 300);
    Traite();
    EXPECT_EQ(f.redimensions, 1);
    EXPECT_EQ(f.ScaleWidth(), 500 * 15);
    EXPECT_EQ(f.ScaleHeight(), 300 * 15);

    // close() asks the form first. With refus at 1 the form stays loaded; once refus is 0 the same
    // call unloads it.
    renderer.Fenetre(f)->close();
    EXPECT_EQ(f.mode, forms::vbFormControlMenu);
    EXPECT_TRUE(f.IsLoaded());
    f.refus = 0;
    renderer.Fenetre(f)->close();
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(Comportement, TheMainMenuBarShowsTheActiveChildsMenusElseItsOwn)
{
    Fenetre mdi(env, forms::FormKind::MdiParent);
    mdi.AddMenu("MnuFichier", "&Fichier").Add("MnuQuitter", "&Quitter");
    Fenetre enfant(env, forms::FormKind::MdiChild);
    forms::Menu& edition = enfant.AddMenu("MnuEdition", "&Edition");
    forms::Menu& copier = edition.Add("MnuCopier", "&Copier", "Ctrl+C");
    edition.AddSeparator("Sep");
    forms::Menu& cache = edition.Add("MnuCache", "Cach\xe9");
    forms::Menu& grise = edition.Add("MnuGrise", "Gris\xe9");
    copier.SetChecked(true);
    cache.SetVisible(false);
    grise.SetEnabled(false);
    int ouvertures = 0, copies = 0;
    // The item is enabled as its menu opens, the way a program refreshes a menu just before it is
    // read.
    edition.Click = [&] {
        ++ouvertures;
        grise.SetEnabled(true);
    };
    copier.Click = [&] { ++copies; };
    mdi.Show();
    enfant.Show();
    QMenuBar* barre = renderer.FenetrePrincipale()->menuBar();
    // Hidden actions are left out, because a menu may remain in the bar without being shown.
    auto titres = [&] {
        QStringList t;
        for (QAction* a : barre->actions())
            if (a->isVisible())
                t << a->text();
        return t;
    };
    EXPECT_EQ(renderer.ZoneMdi()->subWindowList().size(), 1);
    EXPECT_EQ(titres(), QStringList{u"&Edition"_qs});

    QMenu* menu = barre->actions()[0]->menu();
    // popup returns at once, whereas exec would wait for a choice and block the test.
    menu->popup(QPoint(0, 0)); // opening the menu is its Click
    EXPECT_EQ(ouvertures, 1);
    platform::qt::MenusDeForm* menus = renderer.MenusDe(enfant);
    EXPECT_TRUE(menus->Action(grise)->isEnabled());
    EXPECT_FALSE(menus->Action(cache)->isVisible());
    // Items keep the order in which they were added, separators included: Copier is 0 and the
    // separator 1.
    EXPECT_TRUE(menus->Action(*edition.Items()[1])->isSeparator());
    QAction* action = menus->Action(copier);
    EXPECT_EQ(action->shortcut(), QKeySequence(u"Ctrl+C"_qs));
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    menu->hide();
    EXPECT_EQ(copies, 1);
    // Triggering a checkable QAction flips its own mark. The model's mark belongs to the program,
    // and the handler did not change it, so it stays set.
    EXPECT_TRUE(copier.Checked());

    // With no child showing, the bar must go back to the parent's own menu.
    enfant.Hide();
    EXPECT_EQ(titres(), QStringList{u"&Fichier"_qs});
}

} // namespace

// The raster keeps the plot: a crosshair drawn with the inverting pen, then drawn again, gives
// back every pixel, and only the new commands are painted.
TEST_F(Comportement, ACrosshairInvertedTwiceRestoresThePixels)
{
    for (int mode : {platform::vbInvert, platform::vbXorPen}) {
        Fenetre f(env);
        forms::PictureBox boite(f, "Boite");
        boite.BorderStyle = 0;
        boite.SetBackColor(platform::vbWhite);
        boite.Move(0, 0, 3000, 1500);
        boite.SetScaleMode(forms::vbPixels);
        f.Show();
        boite.Cls();
        // Blue dots along a diagonal, (0, 0), (6, 3) and so on to (198, 99), give the comparison
        // some fine detail besides the red box.
        for (int i = 0; i < 100; i += 3)
            boite.PSet(i * 2, i, platform::vbBlue);
        boite.Line(50, 40, 80, 70, platform::vbRed, forms::PictureBox::Box::BF);
        QImage avant = Image(Widget(boite));
        boite.DrawMode = mode;
        // The cross runs over both white background and the red box, which covers 50 to 80 by 40
        // to 70, so more than one colour has to be restored.
        auto croix = [&] {
            boite.Line(40, 55, 100, 55, platform::vbGreen);
            boite.Line(70, 20, 70, 90, platform::vbGreen);
        };
        croix();
        QImage avec = Image(Widget(boite));
        // Both samples lie on one arm only and outside the box. The crossing point would tell
        // nothing, since the two arms invert it twice.
        EXPECT_NE(avec.pixelColor(45, 55), avant.pixelColor(45, 55)) << mode;
        EXPECT_NE(avec.pixelColor(70, 25), avant.pixelColor(70, 25)) << mode;
        EXPECT_TRUE(boite.Unpainted().empty());  // the screen has painted them
        croix();
        // Whole images are compared, so a single pixel left inverted fails the test.
        EXPECT_EQ(Image(Widget(boite)), avant) << mode;
    }
}
