// A small form of the new kinds together, as a window of the program would hold them: a tree
// with icons, a report-view list with check boxes, a slider, the local web page and a video
// made here. Under Xvfb with TESSIVA_CAPTURE=folder it leaves pictures of itself there.
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>
#include <QWidget>

#include "Banc.h"
#include "platform/forms/Composants.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/Dessin.h"

namespace {

using banc::Attends;

// The 13-pixel circle starts at 1,1, which leaves room for its outline inside the 16-pixel square;
// the rest stays transparent. The painter is ended before the image is converted, so the drawing
// is finished by then.
platform::Picture Pastille(QColor couleur)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(couleur);
    p.setPen(Qt::black);
    p.drawEllipse(1, 1, 13, 13);
    p.end();
    return platform::qt::PictureDepuisImage(image, "png");
}

class Demonstration : public forms::Form {
public:
    explicit Demonstration(forms::Environment& env) : Form(env, "Demonstration")
    {
        SetCaption("Formulaire de démonstration");
        Move(0, 0, 14400, 10500);
        // These keys are what the tree nodes and list rows below give as their last argument to
        // choose an icon.
        Images.Add("dossier", Pastille(QColor(240, 190, 40)));
        Images.Add("adn", Pastille(QColor(40, 120, 220)));
        Arbre.Move(120, 120, 3600, 4200);
        Arbre.Images = &Images;
        // A null parent makes a top-level node. Children name their parent by key, so "oem" and
        // "user" have to be added before the nodes under them.
        Arbre.Add(nullptr, forms::tvwLast, "oem", "Séquences fournies", "dossier");
        Arbre.Add("oem", forms::tvwChild, "b1", "Globine humaine", "adn");
        Arbre.Add("oem", forms::tvwChild, "b2", "Insuline", "adn");
        Arbre.Add(nullptr, forms::tvwLast, "user", "Mes séquences", "dossier");
        Arbre.Add("user", forms::tvwChild, "u1", "Essai 1", "adn");
        Arbre.Item("oem").SetExpanded(true);
        Arbre.Item("user").SetExpanded(true);

        Liste.Move(3840, 120, 4200, 4200);
        Liste.SetView(forms::lvwReport);
        Liste.SetCheckboxes(true);
        Liste.SmallIcons = &Images;
        Liste.AddColumn("Enzyme", 1500);
        Liste.AddColumn("Site", 1500);
        const char* enzymes[][2] = {
            {"EcoRI", "G^AATTC"}, {"BamHI", "G^GATCC"}, {"HindIII", "A^AGCTT"}, {"MboI", "^GATC"}};
        // Index 0 appends: BamHI, given second, is expected in the widget's row 1. The enzyme's
        // name serves as both key and text, and sub-item 1 fills the "Site" column.
        for (auto& e : enzymes)
            Liste.Add(0, e[0], e[0], "", "adn").SetSubItems(1, e[1]);
        // Items count from 1 while the widget's rows count from 0: Item(1) is EcoRI, row 0, and
        // Item(4) is MboI, row 3.
        Liste.Item(1).SetChecked(true);
        Liste.Item(3).SetChecked(true);
        Liste.Item(4).SetGhosted(true);

        Curseur.Move(120, 4440, 7920, 600);
        // The range comes before the value, so that 3 is set against -2 to 12 and not against the
        // slider's initial limits.
        Curseur.SetMin(-2);
        Curseur.SetMax(12);
        Curseur.SetValue(3);

        Page.Move(8160, 120, 6000, 4920);
        Lecteur.Move(120, 5160, 4800, 4200);
        Lecteur.EndOfStream = [this] { ++fins; };
        Lecteur.Error = [this] { ++erreurs; };
        Page.DocumentComplete = [this](const std::string&) { ++pages; };
    }
    // Declared before the tree and the list, which hold its address: members are destroyed in
    // reverse order, so the images outlive both.
    forms::ImageList Images{*this, "Images"};
    forms::TreeView Arbre{*this, "Arbre"};
    forms::ListView Liste{*this, "Liste"};
    forms::Slider Curseur{*this, "Curseur"};
    forms::WebBrowser Page{*this, "Page"};
    forms::MediaPlayer Lecteur{*this, "Lecteur"};
    int fins = 0, erreurs = 0, pages = 0;
};

// The whole screen under Xvfb (the web page and the video are drawn by their own engines).
void Capture(QWidget* fenetre, const char* nom)
{
    // Without the variable nothing is written, so an ordinary run goes through the same test and
    // leaves no pictures.
    QString dossier = qEnvironmentVariable("TESSIVA_CAPTURE");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    QScreen* ecran = fenetre->screen();
    // Window 0 stands for the whole screen, so the form must be visible on it at the time of the
    // call.
    ecran->grabWindow(0).save(dossier + u"/"_qs + QString::fromLatin1(nom) + u".png"_qs);
}

class Demo : public banc::Banc {};

TEST_F(Demo, ChaqueGenreNouveauSAfficheEtLaVideoSeJoueJusquAuBout)
{
    // 30 pictures at 10 per second last 3 seconds, which leaves about two for the first capture
    // once the position has passed 1.0.
    std::string video = banc::Video(dossier.path(), 30);
    ASSERT_FALSE(video.empty());
    Demonstration d(env);
    d.Show();
    d.Page.Navigate(TESSIVA_DATA "/web/tessiva.html");
    // Giving the file name is enough to start playback, so the video may already be running while
    // the page loads.
    d.Lecteur.SetFileName(video);
    // Only completed loads are counted on this form, so a page that fails to load shows up as a
    // wait that runs out.
    ASSERT_TRUE(Attends([&] { return d.pages > 0; }));

    // Both the tree and the list are drawn by a QTreeWidget. The cast gives null for another kind
    // of widget, hence the assertion before each use.
    auto* arbre = Widget<QTreeWidget>(d.Arbre);
    ASSERT_TRUE(arbre);
    EXPECT_FALSE(arbre->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(arbre->topLevelItem(0)->child(1)->text(0), u"Insuline"_qs);
    auto* liste = Widget<QTreeWidget>(d.Liste);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(liste->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(liste->topLevelItem(1)->text(1), u"G^GATCC"_qs);

    if (platform::qt::LecteurMediaPresent()) {
        // An error ends the wait too; the check on erreurs further down then fails with the
        // player's own description.
        ASSERT_TRUE(Attends([&] { return d.Lecteur.CurrentPosition() > 1.0 || d.erreurs; }));
        // The condition never holds, so this is a 300 ms pause that keeps the event loop running,
        // and its false result is expected.
        Attends([] { return false; }, 300); // let the engines paint
        Capture(renderer.Fenetre(d), "demonstration-lecture");
        ASSERT_TRUE(Attends([&] { return d.fins + d.erreurs > 0; }));
        EXPECT_EQ(d.erreurs, 0) << d.Lecteur.ErrorDescription();
        EXPECT_EQ(d.fins, 1);
    }
    // Outside the condition, so the final picture is also taken when the program was built without
    // the player.
    Capture(renderer.Fenetre(d), "demonstration-fin");
}

} // namespace
