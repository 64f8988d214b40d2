// Every control kind: a property set in the model reaches its widget, and what the user does
// reaches the control's handler exactly once.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "Banc.h"
#include "platform/forms/Composants.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ListView.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/Dessin.h"

namespace {

using banc::Clic;
using banc::Touche;

// Every kind, each in a cell of a grid (2100 x 900 twips) so that none overlaps another.
class Vitrine : public forms::Form {
public:
    // The controls are members, already built and registered with the form when this body runs, so
    // Controls() yields them and the loops can place them and attach handlers. Handlers report
    // through Compte under the name "Control.Event", the same strings that the cases list in
    // attendus.
    explicit Vitrine(forms::Environment& env) : Form(env, "Vitrine")
    {
        Move(0, 0, 9000, 8000);
        int cellule = 0;
        // Four cells to a row: cell 5 goes to column 1, row 1, at (2100, 900). dansCadre is
        // skipped because it is placed inside the frame below, and cellule advances only for
        // controls that were moved.
        for (forms::Control* c : Controls())
            if (c != &dansCadre)
                c->Move(cellule % 4 * 2100.0, cellule / 4 * 900.0, 1500, 600), ++cellule;
        arbre.SetHeight(1500); // room for a few rows
        vue.SetHeight(1500);
        dansCadre.SetContainer(&cadre);
        dansCadre.Move(300, 300, 600, 200);
        interrupteur.Style = 1;
        multiple.MultiSelect = 1;
        cases.Style = 1;
        // The same 100 that the timer's case advances the manual clock by, which gives exactly one
        // tick.
        minuterie.SetInterval(100);
        // Each control gets a Click counter, so a click landing on the wrong control, or a
        // spurious one, shows up as an extra entry.
        for (forms::Control* c : Controls())
            c->Click = [this, c] { Compte(c->Name() + ".Click"); };
        texte.Change = [this] { Compte("Texte.Change"); };
        riche.Change = [this] { Compte("Riche.Change"); };
        cases.ItemCheck = [this](int) { Compte("Cases.ItemCheck"); };
        // Keeps the position as the handler receives it, already converted to the box's scale.
        boite.MouseDown = [this](int, int, double x, double y) {
            Compte("Boite.MouseDown");
            sourisX = x, sourisY = y;
        };
        // The two bars have different types, and the braced list needs a single one, hence the
        // casts to their common base.
        for (forms::ScrollBar* b :
             {static_cast<forms::ScrollBar*>(&defH), static_cast<forms::ScrollBar*>(&defV)}) {
            b->Change = [this, b] { Compte(b->Name() + ".Change"); };
            b->Scroll = [this, b] { Compte(b->Name() + ".Scroll"); };
        }
        compteur.UpClick = [this] { Compte("Compteur.UpClick"); };
        minuterie.Tick = [this] { Compte("Minuterie.Tick"); };
        barre.ButtonClick = [this](forms::Toolbar::Button& b) {
            Compte("Barre.ButtonClick." + b.Key);
        };
        dossiers.Change = [this] { Compte("Dossiers.Change"); };
        arbre.NodeClick = [this](forms::Node&) { Compte("Arbre.NodeClick"); };
        arbre.Expand = [this](forms::Node&) { Compte("Arbre.Expand"); };
        arbre.BeforeLabelEdit = [this](int&) { Compte("Arbre.BeforeLabelEdit"); };
        arbre.AfterLabelEdit = [this](int&, std::string&) { Compte("Arbre.AfterLabelEdit"); };
        vue.ItemClick = [this](forms::ListItem&) { Compte("Vue.ItemClick"); };
        vue.ItemCheck = [this](forms::ListItem&) { Compte("Vue.ItemCheck"); };
        vue.ColumnClick = [this](const forms::ColumnHeader&) { Compte("Vue.ColumnClick"); };
        curseur.Scroll = [this] { Compte("Curseur.Scroll"); };
        curseur.Change = [this] { Compte("Curseur.Change"); };
        lecteurs.Change = [this] { Compte("Lecteurs.Change"); };
        page.DocumentComplete = [this](const std::string&) { Compte("Page.DocumentComplete"); };
        lecteur.Error = [this] { Compte("Lecteur.Error"); };
    }
    // operator[] creates a missing entry at zero, so the first call leaves it at 1.
    void Compte(const std::string& nom) { ++evenements[nom]; }

    forms::Label etiquette{*this, "Etiquette"};
    forms::TextBox texte{*this, "Texte"};
    forms::CheckBox caseACocher{*this, "Case"};
    forms::CheckBox interrupteur{*this, "Interrupteur"};
    forms::OptionButton option1{*this, "Option1"};
    forms::OptionButton option2{*this, "Option2"};
    forms::CommandButton bouton{*this, "Bouton"};
    forms::ComboBox combo{*this, "Combo"};
    forms::ListBox liste{*this, "Liste"};
    forms::ListBox multiple{*this, "Multiple"};
    forms::ListBox cases{*this, "Cases"};
    forms::Frame cadre{*this, "Cadre"};
    forms::PictureBox boite{*this, "Boite"};
    forms::Image image{*this, "Image"};
    forms::Shape forme{*this, "Forme"};
    forms::LineShape ligne{*this, "Ligne"};
    forms::HScrollBar defH{*this, "DefH"};
    forms::VScrollBar defV{*this, "DefV"};
    forms::UpDown compteur{*this, "Compteur"};
    forms::Timer minuterie{*this, "Minuterie"};
    forms::RichTextBox riche{*this, "Riche"};
    forms::Toolbar barre{*this, "Barre"};
    forms::DirListBox dossiers{*this, "Dossiers"};
    forms::DriveListBox lecteurs{*this, "Lecteurs"};
    forms::ImageList images{*this, "Images"};
    forms::TreeView arbre{*this, "Arbre"};
    forms::ListView vue{*this, "Vue"};
    forms::Slider curseur{*this, "Curseur"};
    forms::WebBrowser page{*this, "Page"};
    forms::MediaPlayer lecteur{*this, "Lecteur"};
    forms::CommandButton dansCadre{*this, "DansCadre"};

    // How many times each handler ran, by name. The tests compare the map as a whole, so even an
    // entry left at zero counts as a difference.
    std::map<std::string, int> evenements;
    // Below zero until a press has been reported.
    double sourisX = -1, sourisY = -1;
};

// What a case's steps may use: the fixture's services and the form under test. It holds references
// only, and is filled by position, so the order of its fields matters to the tests that build it.
struct Scene {
    platform::qt::Renderer& renderer;
    platform::testing::ManualClock& clock;
    platform::testing::MemoryFileSystem& fs;
    Vitrine& v;
    // Null both when the control has no widget and when the widget is of another class, so a check
    // through it also tests the kind of widget.
    template <class W = QWidget> W* Widget(const forms::Control& c)
    {
        return qobject_cast<W*>(renderer.Widget(c));
    }
    QWidget* Client() { return renderer.ToileDe(v, nullptr); }
    // The point of a lightweight control in its canvas.
    QPoint Dans(const forms::Control& c, int dx = 2, int dy = 2)
    {
        // Labels, images and shapes have no widget to click or grab, so their place in the canvas
        // is computed: a control at (2100, 900) twips gives (140, 60), then the offset is added.
        return QPoint(int(c.Left() / 15) + dx, int(c.Top() / 15) + dy);
    }
    // Grabs the canvas afresh at each call, so it sees the latest painting.
    QColor Pixel(QPoint p) { return Client()->grab().toImage().pixelColor(p); }
};

// An 8 by 8 plain red picture. PNG loses nothing, so the checks can compare the colour exactly.
platform::Picture Rouge()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    return platform::qt::PictureDepuisImage(image, "png");
}

QPoint CentreItem(QListWidget* l, int i)
{
    // The rectangle is in viewport coordinates, so the click must be sent to the list's viewport
    // and not to the list itself.
    return l->visualItemRect(l->item(i)).center();
}

// Builds a root r with one child e. The image list is filled and attached before the root refers
// to its image by key, and the root is expanded so that the child's row is visible and can be
// clicked.
void ArbreDeDeux(Scene& s)
{
    s.v.images.Add("C", Rouge());
    s.v.arbre.Images = &s.v.images;
    s.v.arbre.Add(nullptr, forms::tvwLast, "r", "Racine", "C");
    s.v.arbre.Add("r", forms::tvwChild, "e", "Enfant");
    s.v.arbre.Item("r").SetExpanded(true);
}

void VueEnRapport(Scene& s)
{
    s.v.vue.SetView(forms::lvwReport);
    s.v.vue.AddColumn("Enzyme", 600);
    s.v.vue.AddColumn("Site", 600);
    s.v.vue.SetCheckboxes(true);
    // Index 0 appends, so "a" is the first row and "b" the second. The model counts items from 1
    // and Qt counts rows from 0: Item(1) here is topLevelItem(0) in the checks.
    s.v.vue.Add(0, "a", "MboI").SetSubItems(1, "GATC");
    s.v.vue.Add(0, "b", "EcoRI").SetGhosted(true);
    s.v.vue.Item(1).SetChecked(true);
}

// One control's round trip in three steps, run in the order regle, verifie, agit. An ASSERT that
// fails inside a step leaves that step only; the test goes on with the next one.
struct Cas {
    const char* nom;
    // May be null when there is nothing to set.
    std::function<void(Scene&)> regle;   // a property through the model
    // Must be given: it is called without a test, and calling an empty std::function throws.
    std::function<void(Scene&)> verifie; // the widget shows it
    // May be null; attendus is then empty.
    std::function<void(Scene&)> agit;    // what the user does
    // The complete list: a handler that runs without being named here fails the case.
    std::vector<std::string> attendus;   // the handlers that run, once each
};

// Each entry runs on a Vitrine of its own, so entries may reuse the same control without seeing
// one another's changes. To cover a new control, add a member to Vitrine, attach its handlers
// there, and add an entry here.
const Cas kCas[] = {
    {"Label",
     [](Scene& s) {
         // The check reads the pixel at (95, 35) of a label 100 by 40 pixels in size, near the far
         // corner and clear of the caption.
         s.v.etiquette.SetBackColor(platform::vbRed);
         s.v.etiquette.SetCaption("Adénine");
     },
     [](Scene& s) { EXPECT_EQ(s.Pixel(s.Dans(s.v.etiquette, 95, 35)), QColor(255, 0, 0)); },
     [](Scene& s) { Clic(s.Client(), s.Dans(s.v.etiquette)); },
     {"Etiquette.Click"}},
    {"TextBox",
     [](Scene& s) { s.v.texte.SetText("abc"); },
     [](Scene& s) { EXPECT_EQ(s.Widget<QLineEdit>(s.v.texte)->text(), u"abc"_qs); },
     [](Scene& s) {
         // The caret is still at the start after SetText, so the typed letter lands in front of
         // the text.
         Touche(s.Widget(s.v.texte), ::Qt::Key_X, u"x"_qs);
         EXPECT_EQ(s.v.texte.Text(), "xabc");
     },
     {"Texte.Change"}},
    {"CheckBox",
     [](Scene& s) { s.v.caseACocher.SetValue(1); },
     [](Scene& s) { EXPECT_TRUE(s.Widget<QCheckBox>(s.v.caseACocher)->isChecked()); },
     [](Scene& s) {
         // Aimed at the tick box: the control is 40 pixels high, so y = 20 is its middle line, and
         // x = 6 is near its left edge.
         Clic(s.Widget(s.v.caseACocher), QPoint(6, 20));
         EXPECT_EQ(s.v.caseACocher.Value(), 0);
         EXPECT_FALSE(s.Widget<QCheckBox>(s.v.caseACocher)->isChecked());
     },
     {"Case.Click"}},
    {"CheckBoxAsPushButton",
     [](Scene& s) { s.v.interrupteur.SetValue(1); },
     [](Scene& s) {
         // With Style 1 the same kind of control is shown by a push button, so the cast is part of
         // the test.
         auto* b = s.Widget<QPushButton>(s.v.interrupteur);
         ASSERT_NE(b, nullptr);
         EXPECT_TRUE(b->isChecked()); // looks pressed
     },
     [](Scene& s) {
         Clic(s.Widget(s.v.interrupteur));
         EXPECT_EQ(s.v.interrupteur.Value(), 0);
         EXPECT_FALSE(s.Widget<QPushButton>(s.v.interrupteur)->isChecked());
     },
     {"Interrupteur.Click"}},
    {"OptionButton",
     [](Scene& s) { s.v.option1.SetValue(true); },
     [](Scene& s) {
         EXPECT_TRUE(s.Widget<QRadioButton>(s.v.option1)->isChecked());
         EXPECT_FALSE(s.Widget<QRadioButton>(s.v.option2)->isChecked());
     },
     [](Scene& s) {
         // Choosing Option2 clears Option1 as a consequence. Only Option2.Click is expected:
         // losing the choice is not a click.
         Clic(s.Widget(s.v.option2), QPoint(6, 20));
         EXPECT_FALSE(s.Widget<QRadioButton>(s.v.option1)->isChecked());
         EXPECT_TRUE(s.v.option2.Value());
     },
     {"Option2.Click"}},
    {"CommandButton",
     [](Scene& s) {
         // Disabled then enabled again, so the check covers the way back as well. The & is passed
         // on unchanged, since Qt uses the same mark for its mnemonics.
         s.v.bouton.SetCaption("&Ok");
         s.v.bouton.SetEnabled(false);
         s.v.bouton.SetEnabled(true);
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QPushButton>(s.v.bouton)->text(), u"&Ok"_qs);
         EXPECT_TRUE(s.Widget(s.v.bouton)->isEnabled());
     },
     [](Scene& s) { Clic(s.Widget(s.v.bouton)); },
     {"Bouton.Click"}},
    {"ComboBox",
     [](Scene& s) {
         for (const char* item : {"un", "deux", "trois"})
             s.v.combo.AddItem(item);
         s.v.combo.Style = 2;
         s.v.combo.Refresh();
         s.v.combo.SetListIndex(1);
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QComboBox>(s.v.combo)->count(), 3);
         EXPECT_EQ(s.Widget<QComboBox>(s.v.combo)->currentIndex(), 1);
     },
     [](Scene& s) {
         // Down moves the choice from index 1 to 2 without opening the list.
         Touche(s.Widget(s.v.combo), ::Qt::Key_Down);
         EXPECT_EQ(s.v.combo.ListIndex(), 2);
         EXPECT_EQ(s.v.combo.Text(), "trois");
     },
     {"Combo.Click"}},
    {"ListBox",
     [](Scene& s) {
         for (const char* item : {"a", "b", "c"})
             s.v.liste.AddItem(item);
         s.v.liste.SetListIndex(0);
     },
     [](Scene& s) { EXPECT_EQ(s.Widget<QListWidget>(s.v.liste)->currentRow(), 0); },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.liste);
         Clic(l->viewport(), CentreItem(l, 2));
         EXPECT_EQ(s.v.liste.ListIndex(), 2);
     },
     {"Liste.Click"}},
    {"ListBoxMultiSelect",
     [](Scene& s) {
         for (const char* item : {"a", "b", "c"})
             s.v.multiple.AddItem(item);
         s.v.multiple.SetSelected(0, true);
     },
     [](Scene& s) { EXPECT_TRUE(s.Widget<QListWidget>(s.v.multiple)->item(0)->isSelected()); },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.multiple);
         // Row 0 was selected from the model. In this mode a click adds row 2 and must leave row 0
         // selected.
         Clic(l->viewport(), CentreItem(l, 2));
         EXPECT_TRUE(s.v.multiple.Selected(0));
         EXPECT_TRUE(s.v.multiple.Selected(2));
     },
     {"Multiple.Click"}},
    {"ListBoxWithCheckBoxes",
     [](Scene& s) {
         s.v.cases.AddItem("a");
         s.v.cases.AddItem("b");
         s.v.cases.SetSelected(1, true);
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QListWidget>(s.v.cases)->item(1)->checkState(), ::Qt::Checked);
         EXPECT_EQ(s.Widget<QListWidget>(s.v.cases)->item(0)->checkState(), ::Qt::Unchecked);
     },
     [](Scene& s) {
         // Ticking through the Qt item stands for the user's tick. One tick runs both handlers,
         // ItemCheck and Click.
         s.Widget<QListWidget>(s.v.cases)->item(0)->setCheckState(::Qt::Checked);
         EXPECT_TRUE(s.v.cases.Selected(0));
     },
     {"Cases.ItemCheck", "Cases.Click"}},
    {"FrameHoldsItsControls",
     [](Scene& s) { s.v.cadre.SetCaption("Options"); },
     [](Scene& s) { EXPECT_EQ(s.Widget(s.v.dansCadre)->parentWidget(), s.Widget(s.v.cadre)); },
     [](Scene& s) { Clic(s.Widget(s.v.cadre), QPoint(5, 35)); },
     {"Cadre.Click"}},
    {"PictureBoxMouseInScaleUnits",
     [](Scene& s) { s.v.boite.Scale(0, 0, 100, 100); },
     [](Scene& s) { EXPECT_NE(dynamic_cast<platform::qt::Toile*>(s.Widget(s.v.boite)), nullptr); },
     [](Scene& s) {
         // The inner area is 96 x 36 pixels inside a 2-pixel border: (50, 20) is half-way.
         banc::Souris(s.Widget(s.v.boite), QEvent::MouseButtonPress, QPoint(50, 20));
         // Across, (50 - 2) / 96 of the scale's 100 units is 50; down, (20 - 2) / 36 of 100 is 50
         // too. Forgetting the border would miss the tolerance.
         EXPECT_NEAR(s.v.sourisX, 50, 0.5);
         EXPECT_NEAR(s.v.sourisY, 50, 0.5);
         banc::Souris(s.Widget(s.v.boite), QEvent::MouseButtonRelease, QPoint(50, 20));
     },
     {"Boite.MouseDown", "Boite.Click"}},
    {"Image",
     [](Scene& s) { s.v.image.SetPicture(Rouge()); },
     [](Scene& s) {
         // The picture fills only the first 8 by 8 pixels of the control, so (4, 4) is red and
         // (20, 20) is not.
         EXPECT_EQ(s.Pixel(s.Dans(s.v.image, 4, 4)), QColor(255, 0, 0));
         EXPECT_NE(s.Pixel(s.Dans(s.v.image, 20, 20)), QColor(255, 0, 0)); // not stretched
     },
     [](Scene& s) { Clic(s.Client(), s.Dans(s.v.image, 4, 4)); },
     {"Image.Click"}},
    {"Shape",
     [](Scene& s) {
         // The style must be solid for the fill colour to appear at the centre, which is the point
         // sampled.
         s.v.forme.SetFillStyle(forms::vbFSSolid);
         s.v.forme.SetFillColor(platform::vbBlue);
     },
     [](Scene& s) { EXPECT_EQ(s.Pixel(s.Dans(s.v.forme, 50, 20)), QColor(0, 0, 255)); },
     nullptr,
     {}},
    {"LineShape",
     [](Scene& s) {
         s.v.ligne.BorderColor = platform::vbGreen;
         // The ends are put 300 twips below the cell's top and 1500 apart. Top then follows the
         // line, which is why the check samples with no vertical offset, 50 pixels along its 100.
         double x = s.v.ligne.Left(), y = s.v.ligne.Top();
         s.v.ligne.SetPoints(x, y + 300, x + 1500, y + 300);
     },
     [](Scene& s) { EXPECT_EQ(s.Pixel(s.Dans(s.v.ligne, 50, 0)), QColor(0, 255, 0)); },
     nullptr,
     {}},
    {"HScrollBarArrow",
     [](Scene& s) {
         s.v.defH.SetMax(100);
         s.v.defH.SetLargeChange(10);
         s.v.defH.SetValue(10);
     },
     [](Scene& s) {
         auto* b = s.Widget<QScrollBar>(s.v.defH);
         EXPECT_EQ(b->orientation(), ::Qt::Horizontal);
         EXPECT_EQ(b->maximum(), 100);
         EXPECT_EQ(b->pageStep(), 10);
         EXPECT_EQ(b->value(), 10);
     },
     [](Scene& s) {
         // The same action as a click on the arrow, without having to find where the style draws
         // it. The value goes from 10 to 11.
         s.Widget<QScrollBar>(s.v.defH)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
         EXPECT_EQ(s.v.defH.Value(), 11);
     },
     {"DefH.Change"}},
    {"VScrollBarDrag",
     [](Scene& s) { s.v.defV.SetMax(50); },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QScrollBar>(s.v.defV)->orientation(), ::Qt::Vertical);
         EXPECT_EQ(s.Widget<QScrollBar>(s.v.defV)->maximum(), 50);
     },
     [](Scene& s) {
         auto* b = s.Widget<QScrollBar>(s.v.defV);
         // Marks the thumb as held, so that moving it counts as a drag and not as a finished
         // change. Letting go below is what commits the value.
         b->setSliderDown(true);
         b->setSliderPosition(30);
         // This read also creates the entry at zero. The comparison at the end still holds because
         // releasing the thumb raises it to 1; the same read would break a case that does not
         // expect Change.
         EXPECT_EQ(s.v.evenements["DefV.Change"], 0); // dragging scrolls only
         b->setSliderDown(false);
         EXPECT_EQ(s.v.defV.Value(), 30);
     },
     {"DefV.Scroll", "DefV.Change"}},
    {"UpDown",
     [](Scene& s) { s.v.compteur.SetValue(3); },
     [](Scene& s) { EXPECT_EQ(s.Widget(s.v.compteur)->findChildren<QToolButton*>().size(), 2); },
     [](Scene& s) {
         // The up arrow is found by its object name, so the renderer's "haut" is relied upon here.
         Clic(s.Widget(s.v.compteur)->findChild<QToolButton*>(u"haut"_qs));
         EXPECT_EQ(s.v.compteur.Value(), 4);
     },
     {"Compteur.UpClick"}},
    {"TimerHasNoWidget",
     nullptr,
     [](Scene& s) { EXPECT_EQ(s.Widget(s.v.minuterie), nullptr); },
     [](Scene& s) { s.clock.Advance(100); },
     {"Minuterie.Tick"}},
    {"RichTextBox",
     [](Scene& s) {
         // The text comes first, since the selection is counted in its characters: start 0 and
         // length 4 cover "gras".
         s.v.riche.SetText("gras fin");
         s.v.riche.SetSelStart(0);
         s.v.riche.SetSelLength(4);
         s.v.riche.SetSelBold(true);
     },
     [](Scene& s) {
         auto* t = s.Widget<QTextEdit>(s.v.riche);
         EXPECT_EQ(t->toPlainText(), u"gras fin"_qs);
         // A cursor of its own on the document, so moving it does not disturb the selection that
         // the next step types over. charFormat describes the character before the position: 2
         // reads the r of "gras", 7 the i of "fin".
         QTextCursor c(t->document());
         c.setPosition(2);
         EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
         c.setPosition(7);
         EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
     },
     [](Scene& s) {
         Touche(s.Widget(s.v.riche), ::Qt::Key_Z, u"z"_qs); // over the selected "gras"
         EXPECT_EQ(s.v.riche.Text(), "z fin");
     },
     {"Riche.Change"}},
    {"Toolbar",
     [](Scene& s) {
         s.v.barre.UpImages = {Rouge()};
         // The number is an index into UpImages; "fermer" is added without one.
         s.v.barre.AddButton("ouvrir", 0).ToolTipText = "Ouvrir";
         s.v.barre.AddSeparator();
         s.v.barre.AddButton("fermer");
         s.v.barre.SetButtonEnabled("fermer", false);
     },
     [](Scene& s) {
         QList<QAction*> actions = s.Widget<QToolBar>(s.v.barre)->actions();
         // The separator is an action too, which puts "fermer" at index 2.
         ASSERT_EQ(actions.size(), 3);
         EXPECT_EQ(actions[0]->toolTip(), u"Ouvrir"_qs);
         EXPECT_FALSE(actions[0]->icon().isNull());
         EXPECT_TRUE(actions[1]->isSeparator());
         EXPECT_FALSE(actions[2]->isEnabled());
     },
     [](Scene& s) { s.Widget<QToolBar>(s.v.barre)->actions()[0]->trigger(); },
     {"Barre.ButtonClick.ouvrir"}},
    {"DirListBox",
     [](Scene& s) {
         // The folders exist only in the memory file system, so the list does not depend on the
         // machine running the test.
         s.fs.AddDirectory("/donnees/alpha");
         s.fs.AddDirectory("/donnees/beta");
         s.v.dossiers.SetPath("/donnees");
     },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.dossiers);
         ASSERT_EQ(l->count(), 4); // "/", "donnees", then its two sub-folders
         // Trimmed, so that the check does not depend on how nested folders are indented.
         EXPECT_EQ(l->item(2)->text().trimmed(), u"alpha"_qs);
         EXPECT_EQ(l->item(3)->text().trimmed(), u"beta"_qs);
     },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.dossiers);
         // Computed once, before the double click opens the folder and the rows may change.
         QPoint p = CentreItem(l, 2);
         // The sequence Qt sends for a double click: press, release, double click, release. The
         // handlers must still run once each, so the second release may not count as another
         // Click.
         Clic(l->viewport(), p);
         banc::Souris(l->viewport(), QEvent::MouseButtonDblClick, p);
         banc::Souris(l->viewport(), QEvent::MouseButtonRelease, p);
         EXPECT_EQ(s.v.dossiers.Path(), "/donnees/alpha");
     },
     {"Dossiers.Change", "Dossiers.Click"}},
    {"DriveListBox",
     [](Scene& s) {
         s.fs.SetDrives({"/", "/media/cle"});
         s.v.lecteurs.SetDrive("/");
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QComboBox>(s.v.lecteurs)->count(), 2);
         EXPECT_EQ(s.Widget<QComboBox>(s.v.lecteurs)->currentText(), u"/"_qs);
     },
     [](Scene& s) {
         // Moves from the first drive to the second.
         Touche(s.Widget(s.v.lecteurs), ::Qt::Key_Down);
         EXPECT_EQ(s.v.lecteurs.Drive(), "/media/cle");
     },
     {"Lecteurs.Change"}},
    {"ImageListHasNoWidget",
     [](Scene& s) { s.v.images.Add("C", Rouge()); },
     [](Scene& s) { EXPECT_EQ(s.Widget(s.v.images), nullptr); },
     nullptr,
     {}},
    {"TreeView",
     ArbreDeDeux,
     [](Scene& s) {
         auto* t = s.Widget<QTreeWidget>(s.v.arbre);
         ASSERT_EQ(t->topLevelItemCount(), 1);
         EXPECT_EQ(t->topLevelItem(0)->text(0), u"Racine"_qs);
         EXPECT_FALSE(t->topLevelItem(0)->icon(0).isNull());
         EXPECT_TRUE(t->topLevelItem(0)->isExpanded());
         ASSERT_EQ(t->topLevelItem(0)->childCount(), 1);
         // Rows have the model's height, so that its HitTest matches the screen.
         int ligne = t->visualItemRect(t->topLevelItem(0)).height();
         // One and a half rows down is the middle of the second row, and 15 turns pixels into
         // twips: rows of 20 pixels would give 450. The x of 0 still finds the node.
         EXPECT_EQ(s.v.arbre.HitTest(0, ligne * 1.5 * 15), &s.v.arbre.Item("e"));
     },
     [](Scene& s) {
         auto* t = s.Widget<QTreeWidget>(s.v.arbre);
         QTreeWidgetItem* enfant = t->topLevelItem(0)->child(0);
         // Clicked through the viewport, where the item's rectangle is measured.
         Clic(t->viewport(), t->visualItemRect(enfant).center());
         EXPECT_EQ(s.v.arbre.SelectedItem(), &s.v.arbre.Item("e"));
     },
     {"Arbre.NodeClick"}},
    {"TreeViewLabelEditFromCode",
     [](Scene& s) {
         ArbreDeDeux(s);
         s.v.arbre.Item("e").SetSelected(true);
         // The font is changed after the selection, and the check then requires the selected node
         // to be current still.
         s.v.arbre.SetFont(platform::Font{"MS Sans Serif", 8.25});
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QTreeWidget>(s.v.arbre)->currentItem()->text(0), u"Enfant"_qs);
     },
     [](Scene& s) {
         s.v.arbre.StartLabelEdit();
         // The editor is a child widget that exists only while the label is being edited, so it is
         // looked up after StartLabelEdit.
         auto* editeur = s.Widget(s.v.arbre)->findChild<QLineEdit*>();
         ASSERT_NE(editeur, nullptr);
         editeur->setText(u"Fille"_qs);
         Touche(editeur, ::Qt::Key_Return);
         banc::Traite(); // the editor commits at the next turn of the loop
         banc::Traite(); // and the tree shows it at the one after
         EXPECT_EQ(s.v.arbre.Item("e").Text(), "Fille");
         EXPECT_EQ(s.Widget<QTreeWidget>(s.v.arbre)->topLevelItem(0)->child(0)->text(0),
                   u"Fille"_qs);
     },
     {"Arbre.BeforeLabelEdit", "Arbre.AfterLabelEdit"}},
    {"ListViewReportWithChecks",
     VueEnRapport,
     [](Scene& s) {
         auto* t = s.Widget<QTreeWidget>(s.v.vue);
         EXPECT_FALSE(t->isHeaderHidden());
         EXPECT_EQ(t->headerItem()->text(1), u"Site"_qs);
         ASSERT_EQ(t->topLevelItemCount(), 2);
         EXPECT_EQ(t->topLevelItem(0)->text(1), u"GATC"_qs);
         // Row 0 is "a", ticked from the model; row 1 is "b", which stays unticked and must be
         // drawn in another colour.
         EXPECT_EQ(t->topLevelItem(0)->checkState(0), ::Qt::Checked);
         EXPECT_EQ(t->topLevelItem(1)->checkState(0), ::Qt::Unchecked);
         EXPECT_NE(t->topLevelItem(1)->foreground(0).color(),
                   t->topLevelItem(0)->foreground(0).color()); // ghosted
     },
     [](Scene& s) {
         s.Widget<QTreeWidget>(s.v.vue)->topLevelItem(1)->setCheckState(0, ::Qt::Checked);
         EXPECT_TRUE(s.v.vue.Item(2).Checked());
     },
     {"Vue.ItemCheck"}},
    {"ListViewItemAndColumnClicks",
     VueEnRapport,
     [](Scene& s) { EXPECT_EQ(s.Widget<QTreeWidget>(s.v.vue)->columnCount(), 2); },
     [](Scene& s) {
         auto* t = s.Widget<QTreeWidget>(s.v.vue);
         // Only the row's height is taken from the rectangle; the x is chosen by hand in the click
         // below.
         QRect r = t->visualItemRect(t->topLevelItem(1));
         Clic(t->viewport(), QPoint(30, r.center().y())); // the text, past the check box
         EXPECT_EQ(s.v.vue.SelectedItem(), &s.v.vue.Item(2));
         QHeaderView* h = t->header();
         // Five pixels into the second column's header, to stay off the divider, where a press
         // would start a resize.
         Clic(h->viewport(), QPoint(h->sectionPosition(1) + 5, h->height() / 2));
     },
     {"Vue.ItemClick", "Vue.ColumnClick"}},
    {"TextBoxLockedMaxLengthAlignmentAfterShow",
     [](Scene& s) {
         // The text already has the maximum length when the limit is set, so it must come through
         // whole.
         s.v.texte.SetText("ab");
         s.v.texte.Locked = true;
         s.v.texte.MaxLength = 2;
         s.v.texte.Alignment = 1;
         s.v.texte.BorderStyle = 0;
     },
     [](Scene& s) {
         auto* t = s.Widget<QLineEdit>(s.v.texte);
         EXPECT_TRUE(t->isReadOnly());
         EXPECT_EQ(t->maxLength(), 2);
         EXPECT_TRUE(t->alignment() & ::Qt::AlignRight);
         EXPECT_FALSE(t->hasFrame());
     },
     [](Scene& s) {
         // The box is locked, so the key must change nothing and raise nothing: the expected list
         // is empty.
         Touche(s.Widget(s.v.texte), ::Qt::Key_X, u"x"_qs);
         EXPECT_EQ(s.v.texte.Text(), "ab");
     },
     {}},
    {"ListBoxTopIndexAndMultiSelectAfterShow",
     [](Scene& s) {
         // Thirty rows do not fit in the control, so there is something to scroll and TopIndex can
         // take effect.
         for (int i = 0; i < 30; ++i)
             s.v.liste.AddItem("item " + std::to_string(i));
         s.v.liste.MultiSelect = 2;
         s.v.liste.TopIndex = 5;
     },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.liste);
         EXPECT_EQ(l->selectionMode(), QAbstractItemView::ExtendedSelection);
         // A point just inside the top left corner tells which row is displayed first.
         EXPECT_EQ(l->indexAt(QPoint(5, 3)).row(), 5);
     },
     [](Scene& s) {
         auto* l = s.Widget<QListWidget>(s.v.liste);
         Clic(l->viewport(), CentreItem(l, 5));
         EXPECT_TRUE(s.v.liste.Selected(5));
     },
     {"Liste.Click"}},
    {"CommandButtonDefaultAfterShow",
     [](Scene& s) { s.v.bouton.Default = true; },
     [](Scene& s) { EXPECT_TRUE(s.Widget<QPushButton>(s.v.bouton)->isDefault()); },
     [](Scene& s) { Touche(s.Widget(s.v.texte), ::Qt::Key_Return); },
     {"Bouton.Click"}},
    {"MousePointersAfterShow",
     [](Scene& s) {
         s.v.texte.MousePointer = forms::vbHourglass;
         // The custom pointer needs its picture; Qt then reports a bitmap cursor instead of a
         // standard shape.
         s.v.caseACocher.SetMouseIcon(Rouge());
         s.v.caseACocher.MousePointer = forms::vbCustom;
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget(s.v.texte)->cursor().shape(), ::Qt::WaitCursor);
         EXPECT_EQ(s.Widget(s.v.caseACocher)->cursor().shape(), ::Qt::BitmapCursor);
     },
     [](Scene& s) { s.v.texte.MousePointer = forms::vbDefault; },
     {}},
    {"Slider",
     [](Scene& s) {
         // A negative minimum checks that the range is passed on as it stands and not shifted to
         // start at zero.
         s.v.curseur.SetMin(-2);
         s.v.curseur.SetMax(12);
         s.v.curseur.SetTickFrequency(2);
         s.v.curseur.SetValue(3);
     },
     [](Scene& s) {
         auto* c = s.Widget<QSlider>(s.v.curseur);
         EXPECT_EQ(c->minimum(), -2);
         EXPECT_EQ(c->maximum(), 12);
         EXPECT_EQ(c->tickInterval(), 2);
         EXPECT_EQ(c->value(), 3);
     },
     [](Scene& s) {
         auto* c = s.Widget<QSlider>(s.v.curseur);
         // The same drag as for the scroll bar: Scroll while the thumb is held, Change once when
         // it is released. Reading Curseur.Change in between creates its entry at zero, which the
         // release then raises to 1.
         c->setSliderDown(true);
         c->setSliderPosition(7);
         EXPECT_EQ(s.v.evenements["Curseur.Change"], 0);
         c->setSliderDown(false);
         EXPECT_EQ(s.v.curseur.Value(), 7);
     },
     {"Curseur.Scroll", "Curseur.Change"}},
    {"TreeAndListLabelEditAndDragAfterShow",
     [](Scene& s) {
         ArbreDeDeux(s);
         // Manual means that only the code may start an edit, so Qt must be left with no trigger
         // of its own.
         s.v.arbre.LabelEdit = forms::tvwManual;
         s.v.vue.LabelEdit = forms::lvwManual;
         s.v.vue.OLEDragMode = 1;
     },
     [](Scene& s) {
         EXPECT_EQ(s.Widget<QTreeWidget>(s.v.arbre)->editTriggers(),
                   QAbstractItemView::NoEditTriggers);
         EXPECT_EQ(s.Widget<QTreeWidget>(s.v.vue)->editTriggers(),
                   QAbstractItemView::NoEditTriggers);
         EXPECT_TRUE(s.Widget<QTreeWidget>(s.v.vue)->dragEnabled());
         // Only the list was given a drag mode; the tree must not pick it up.
         EXPECT_FALSE(s.Widget<QTreeWidget>(s.v.arbre)->dragEnabled());
     },
     nullptr,
     {}},
    // The full engines have their own tests (test_composants): valgrind cannot run them.
    {"WebBrowserRichTextStandIn",
     [](Scene& s) { s.v.page.Navigate(TESSIVA_DATA "/web/tessiva.html"); },
     [](Scene& s) {
         // The fixture turns the web component off, so the control falls back to a rich text
         // browser, looked up as a child of its widget.
         EXPECT_TRUE(s.v.page.ComponentMissing());
         auto* texte = s.renderer.Widget(s.v.page)->findChild<QTextBrowser*>();
         ASSERT_TRUE(texte);
         EXPECT_TRUE(texte->toPlainText().contains(u"Atelier de biologie"_qs));
     },
     [](Scene& s) {
         // A link followed in the page: the model's history takes it, and its end.
         QTemporaryDir dossier;
         QFile autre(dossier.filePath(u"autre.html"_qs));
         ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
         autre.write("<p>autre page</p>");
         // Closed so that the text is written out before the browser reads the file. The folder
         // and the file disappear when this step returns.
         autre.close();
         auto* texte = s.renderer.Widget(s.v.page)->findChild<QTextBrowser*>();
         // Changing the browser's source from the widget's side stands for the followed link; the
         // model is not told directly.
         texte->setSource(QUrl::fromLocalFile(autre.fileName()));
         EXPECT_TRUE(s.v.page.CanGoBack());
         EXPECT_EQ(s.v.page.LocationURL(), "file://" + autre.fileName().toStdString());
     },
     {"Page.DocumentComplete"}},
    {"MediaPlayerWithoutItsEngine",
     [](Scene& s) {
         // The file exists in the memory file system, so the error checked next is not due to a
         // missing file.
         s.fs.AddFile("/v/film.avi", "x");
         s.v.lecteur.SetFileName("/v/film.avi");
     },
     [](Scene& s) {
         EXPECT_TRUE(s.v.lecteur.ComponentMissing());
         EXPECT_TRUE(s.v.lecteur.HasError());
         EXPECT_TRUE(s.Widget<QLabel>(s.v.lecteur));
     },
     [](Scene& s) {
         s.v.lecteur.Play(); // nothing to play: no event
         EXPECT_EQ(s.v.lecteur.PlayState(), forms::mpStopped);
     },
     {}},
};

void PrintTo(const Cas& cas, std::ostream* os)
{
    *os << cas.nom;
}

class ChaqueGenre : public banc::Banc, public ::testing::WithParamInterface<Cas> {};

// Runs one entry of kCas: set the property, check the widget, act as the user, then compare the
// handlers that ran.
TEST_P(ChaqueGenre, PropertyReachesWidgetAndUserEventReachesHandlerOnce)
{
    const Cas& cas = GetParam();
    Vitrine v(env);
    // The form is shown before regle runs, so each property has to reach a widget already on
    // screen and not merely be read when it is created.
    v.Show();
    Scene s{renderer, clock, fs, v};
    if (cas.regle)
        cas.regle(s);
    banc::Traite(); // what the renderer does once per turn of the loop
    cas.verifie(s);
    // Setting properties may have run handlers too. Only what the user's action causes is counted
    // from here on.
    v.evenements.clear();
    if (cas.agit)
        cas.agit(s);
    // Built as a map of ones so that a single comparison covers handlers that are missing,
    // repeated or unexpected.
    std::map<std::string, int> attendus;
    for (const std::string& nom : cas.attendus)
        attendus[nom] = 1;
    EXPECT_EQ(v.evenements, attendus);
}

// A kind the renderer cannot show is refused when its form loads, not shown as nothing.
class Refus : public banc::Banc {};

TEST_F(Refus, AnUnknownKindIsRefusedLoudly)
{
    forms::Form f(env, "Inconnue");
    // The cast makes a kind that is none of the named ones. The control is attached before Load,
    // since loading is when the form's controls are given their widgets.
    forms::Control bizarre(f, "Bizarre", forms::Kind(999));
    EXPECT_THROW(f.Load(), std::logic_error);
}

// A colour given to a control's text leaves the disabled look to the style: a disabled OK
// button must not read as one that can be pressed.
class Couleurs : public banc::Banc {};

TEST_F(Couleurs, UnControleDesactiveGardeLeGrisDuStyle)
{
    Vitrine v(env);
    v.Show();
    Scene s{renderer, clock, fs, v};
    v.bouton.SetForeColor(platform::vbBlack);
    v.bouton.SetEnabled(false);
    banc::Traite();
    QPalette p = s.Widget(v.bouton)->palette();
    // A Qt palette keeps separate colours for the active and disabled states. The chosen black
    // must be in the first, while the second keeps another colour.
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 0));
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 0));
}

// A caption wider than its button goes on two lines, as the library's narrow "Sauver et
// Tester" button and the conversion options' "Placer le résultat dans la fenêtre
// Affichage/édition" box need; widened, the button shows it on one line again.
class Legendes : public banc::Banc {};

TEST_F(Legendes, UneLegendeTropLargeSeReplieEntreLesMots)
{
    Vitrine v(env);
    v.Show();
    Scene s{renderer, clock, fs, v};
    // The literal is cut before "dition" because a hexadecimal escape takes as many hex digits as
    // follow, and d is one of them.
    const std::string boite = "Placer le r\xe9sultat dans la fen\xeatre Affichage/\xe9"
                              "dition";
    // A local type that hides the table's Cas. legende forwards to the SetCaption of the concrete
    // control, so the loop can treat a button and a check box alike.
    struct Cas {
        forms::Control& controle;
        std::function<void(const std::string&)> legende;
        std::string texte;
        double largeur, hauteur;
    } cas[] = {
        {v.bouton, [&](const std::string& t) { v.bouton.SetCaption(t); }, "Sauver et Tester", 855,
         615},
        {v.caseACocher, [&](const std::string& t) { v.caseACocher.SetCaption(t); }, boite, 2175,
         855},
    };
    for (Cas& c : cas) {
        c.legende(c.texte);
        // 855 twips are 57 pixels and 2175 are 145, both too narrow for their caption on one line.
        c.controle.Move(0, 0, c.largeur, c.hauteur);
        banc::Traite();
        auto* b = s.Widget<QAbstractButton>(c.controle);
        // The accented letters used here have the same codes in Latin-1, so this conversion gives
        // the text that the widget should hold.
        const QString attendu = QString::fromLatin1(c.texte.c_str());
        const QStringList lignes = b->text().split(u'\n');
        ASSERT_GE(lignes.size(), 2) << b->text().toStdString();
        // Joining the lines with spaces must give back the caption: each break replaces one space,
        // and no word is cut.
        EXPECT_EQ(lignes.join(u' '), attendu);
        const QFontMetrics mesures(b->font());
        // The width left for text: 57 - 8 = 49 pixels for the button, 145 - 20 = 125 for the check
        // box, whose tick box takes room beside the caption.
        const int place = qobject_cast<QPushButton*>(b) ? b->width() - 8 : b->width() - 20;
        for (const QString& l : lignes)
            EXPECT_LE(mesures.horizontalAdvance(l), place) << l.toStdString();

        // At 600 pixels wide the breaks must vanish, which requires wrapping from the original
        // caption and not from the text already broken.
        c.controle.Move(0, 0, 9000, c.hauteur);
        banc::Traite();
        EXPECT_EQ(b->text(), attendu);
    }
}

// A graphical button as narrow as the information window's "Imprimer": its picture centred at
// the top, its caption under it rather than beside it.
TEST_F(Legendes, UnBoutonGraphiqueMontreSonImageAuDessusDeSaLegende)
{
    Vitrine v(env);
    v.Show();
    Scene s{renderer, clock, fs, v};
    QImage rouge(24, 24, QImage::Format_RGB32);
    rouge.fill(QColor(255, 0, 0));
    v.bouton.Style = 1;
    v.bouton.SetPicture(platform::qt::PictureDepuisImage(rouge, "png"));
    v.bouton.SetCaption("&Imprimer");
    // 57 by 49 pixels: enough for the 24-pixel picture with a line of text under it, but not for
    // the two side by side.
    v.bouton.Move(0, 0, 855, 735);
    banc::Traite();
    auto* b = s.Widget<QPushButton>(v.bouton);
    const QImage vu = b->grab().toImage();
    // Starts empty and grows by each pure red pixel found, ending as the bounding box of the
    // picture as it was painted.
    QRect image;
    for (int y = 0; y < vu.height(); ++y)
        for (int x = 0; x < vu.width(); ++x)
            if (vu.pixelColor(x, y) == QColor(255, 0, 0))
                image |= QRect(x, y, 1, 1);
    // With no red pixel found, the positions compared below would mean nothing.
    ASSERT_FALSE(image.isEmpty());
    // Two pixels of tolerance cover the rounding of both centres.
    EXPECT_LE(std::abs(image.center().x() - vu.width() / 2), 2) << image.x();
    // Room for a line of caption under the picture.
    EXPECT_GE(vu.height() - image.bottom(), QFontMetrics(b->font()).height()) << image.y();
}

// The entry's nom becomes the end of the test's name, so a new entry in kCas needs one that is
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Renderer, ChaqueGenre, ::testing::ValuesIn(kCas),
                         [](const auto& i) { return std::string(i.param.nom); });

} // namespace
