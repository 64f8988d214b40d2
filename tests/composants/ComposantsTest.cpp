// The web page viewer and the media player on their real engines: a local page loads and
// prints, a video made here plays to its end, and a control without its engine says so.
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>

#include "Banc.h"
#include "platform/forms/Composants.h"

namespace {

using banc::Attends;

// Each handler only adds to a counter, so a test can start an action, poll the counters through
// Attends, then check how many times each event came.
class Vue : public forms::Form {
public:
    explicit Vue(forms::Environment& env) : Form(env, "Vue")
    {
        Move(0, 0, 7200, 6000);
        Page.Move(0, 0, 7000, 2800);
        // The player starts 3000 wide, while a 160-pixel picture needs 160 * 15 = 2400, so the
        // width check after playback fails if the player keeps this first size.
        Lecteur.Move(0, 2900, 3000, 2400);
        Page.DocumentComplete = [this](const std::string&) { ++charges; };
        Page.NavigateError = [this](const std::string&) { ++echecs; };
        Lecteur.EndOfStream = [this] { ++fins; };
        Lecteur.Error = [this] { ++erreurs; };
    }
    forms::WebBrowser Page{*this, "Page"};
    forms::MediaPlayer Lecteur{*this, "Lecteur"};
    int charges = 0, echecs = 0, fins = 0, erreurs = 0;
};

// The macro has to expand to a string literal, since the two parts are joined at compile time.
const std::string kPage = TESSIVA_DATA "/web/tessiva.html";

// Every test gets a new fixture, hence its own renderer and temporary folder; the QApplication is
// shared by them all.
class Composants : public banc::Banc {};

TEST_F(Composants, UnePageLocaleSeChargeEtSImprimeDansUnPdf)
{
    Vue v(env);
    v.Show();
    v.Page.Navigate(kPage);
    // Waiting for either outcome lets a failed load end the wait at once instead of using up the
    // 20 seconds; the next check then tells which one came.
    ASSERT_TRUE(Attends([&] { return v.charges + v.echecs > 0; }));
    EXPECT_EQ(v.charges, 1);
    EXPECT_EQ(v.Page.LocationURL(), "file://" + kPage);
    // The load has to complete with or without the full engine; only this flag and the page title
    // depend on which one was built in.
    EXPECT_EQ(v.Page.ComponentMissing(), !platform::qt::MoteurWebPresent());
    if (platform::qt::MoteurWebPresent()) {
        EXPECT_EQ(v.Page.LocationName(), "Tessiva - Complément");
    }

    // The print command prompts the user, so the scripted answer has to be queued before ExecWB.
    // It sends the output to a file in the temporary folder.
    platform::PrinterSettings pdf;
    pdf.ToFile = true;
    pdf.FileName = dossier.filePath(u"page.pdf"_qs).toStdString();
    ui.ExpectPrinter(pdf);
    platform::Status s = v.Page.ExecWB(forms::OLECMDID_PRINT, forms::OLECMDEXECOPT_PROMPTUSER);
    EXPECT_TRUE(s.ok()) << s.error().Text;
    // QFileInfo gives size 0 for a file that does not exist, so this covers a missing PDF as well
    // as an empty one. Nothing waits here: the file must be written when ExecWB returns.
    EXPECT_GT(QFileInfo(QString::fromStdString(pdf.FileName)).size(), 1000);
}

TEST_F(Composants, SansLeMoteurCompletLesPagesLocalesSAffichentEnTexteEnrichiEtLeDisent)
{
    // Cleared before the form is made, so that its page is built without the engine even where the
    // program has it.
    renderer.composants.web = false;
    Vue v(env);
    v.Show();
    ASSERT_TRUE(v.Page.ComponentMissing());
    v.Page.Navigate(kPage);
    ASSERT_TRUE(Attends([&] { return v.charges > 0; }));
    // The page's widget is a container here: the text browser and the notice are looked up among
    // its descendants, the notice by its object name.
    auto* texte = renderer.Widget(v.Page)->findChild<QTextBrowser*>();
    ASSERT_TRUE(texte);
    EXPECT_TRUE(texte->toPlainText().contains(u"Atelier de biologie"_qs));
    auto* avis = renderer.Widget(v.Page)->findChild<QLabel*>(u"avis"_qs);
    ASSERT_TRUE(avis);
    EXPECT_TRUE(avis->text().contains(u"navigateur web complet"_qs));

    // An address out of its reach: a failed load, the page says why.
    v.Page.Navigate("http://exemple.org/");
    // The first page already raised charges to 1, so only echecs can tell that this second address
    // was dealt with. The same text browser must still be in place to show the reason.
    ASSERT_TRUE(Attends([&] { return v.echecs > 0; }));
    EXPECT_TRUE(texte->toPlainText().contains(u"exemple.org"_qs));
}

TEST_F(Composants, UneVideoFaiteIciSeJoueJusquALaFinALaTailleDeSesImages)
{
    if (!platform::qt::LecteurMediaPresent())
        GTEST_SKIP() << "built without Qt Multimedia";
    std::string video = banc::Video(dossier.path());
    ASSERT_FALSE(video.empty()) << "ffmpeg (scripts/install-deps.sh) did not make the video";
    Vue v(env);
    v.Show();
    double vu = 0;
    // The duration is read at each change of state and the last reading is kept. The video has 20
    // pictures at 10 per second, so 2.0 seconds are expected, give or take two pictures.
    v.Lecteur.OpenStateChange = [&] { vu = v.Lecteur.Duration(); };
    v.Lecteur.SetFileName(video);
    ASSERT_TRUE(Attends([&] { return v.fins + v.erreurs > 0; }))
        << "position " << v.Lecteur.CurrentPosition();
    EXPECT_EQ(v.erreurs, 0) << v.Lecteur.ErrorDescription();
    EXPECT_EQ(v.fins, 1);
    EXPECT_NEAR(vu, 2.0, 0.2);
    EXPECT_EQ(v.Lecteur.Width(), 160 * 15); // AutoSize: the pictures' size
    EXPECT_EQ(v.Lecteur.PlayState(), forms::mpStopped);
}

TEST_F(Composants, UnFichierQuiNEstPasUneVideoEstUneErreurDuLecteur)
{
    if (!platform::qt::LecteurMediaPresent())
        GTEST_SKIP() << "built without Qt Multimedia";
    QString faux = dossier.filePath(u"faux.avi"_qs);
    QFile f(faux);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ceci n'est pas une video");
    // Closing flushes the text to disk before the player opens the file.
    f.close();
    Vue v(env);
    v.Show();
    v.Lecteur.SetFileName(faux.toStdString());
    // The error is reported through the event loop, so it has to be waited for, unlike in the test
    // without the player.
    ASSERT_TRUE(Attends([&] { return v.erreurs > 0; }));
    EXPECT_TRUE(v.Lecteur.HasError());
    EXPECT_EQ(v.fins, 0);
}

TEST_F(Composants, SansLeLecteurLeControleLeDitEtNeJoueRien)
{
    renderer.composants.media = false;
    Vue v(env);
    v.Show();
    EXPECT_TRUE(v.Lecteur.ComponentMissing());
    v.Lecteur.SetFileName(kPage);
    // Checked with no wait: without its engine the control has to set the error within SetFileName
    // itself.
    EXPECT_TRUE(v.Lecteur.HasError());
    // Here the label is the control's own widget, not a child of it as for the page's notice.
    auto* absent = qobject_cast<QLabel*>(renderer.Widget(v.Lecteur));
    ASSERT_TRUE(absent);
    EXPECT_TRUE(absent->text().contains(u"non install"_qs));
}

} // namespace
