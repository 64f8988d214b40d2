// The web page viewer, the media player and the printing of text, headless: the history and the
// events a window reads, what a missing component says, the pages the printer receives.
#include <gtest/gtest.h>

#include "Banc.h"
#include "platform/forms/Composants.h"

using namespace forms;
using platform::testing::PrintedDocument;

namespace {

// Plays a web page viewer, a media player and a text box without a screen, and checks what their
// events, states and printed pages show. The tests give commands as a window would, then use the
// User... methods for what the user or the engine does next, such as the end of a load. Handlers
// write to a journal, whose joined text checks both the order and the number of events. Printer
// answers are queued before the command that asks for them.
class Vue : public Form {
public:
    explicit Vue(Environment& env) : Form(env, "Vue", FormKind::MdiChild) {}
    WebBrowser Page{*this, "Page"};
    MediaPlayer Lecteur{*this, "Lecteur"};
    RichTextBox Texte{*this, "Texte"};
};

struct Composants : testing::Test {
    // banc comes first because vue is built on its environment and must be destroyed before it.
    Banc banc;
    Vue vue{banc.env};
    Journal journal;
};

TEST_F(Composants, LHistoriqueDuNavigateurOublieCeQuiEtaitDevantApresUneNavigation)
{
    WebBrowser& p = vue.Page;
    p.Navigate("/pages/a.htm");
    EXPECT_EQ(p.LocationURL(), "file:///pages/a.htm");
    p.Navigate("http://exemple.org/b.htm");
    p.UserNavigated("http://exemple.org/c.htm"); // a link followed in the page
    EXPECT_EQ(p.LocationURL(), "http://exemple.org/c.htm");
    p.GoBack();
    p.GoBack();
    EXPECT_EQ(p.LocationURL(), "file:///pages/a.htm");
    EXPECT_FALSE(p.CanGoBack());
    p.GoBack(); // nothing behind: stays
    EXPECT_EQ(p.LocationURL(), "file:///pages/a.htm");
    p.GoForward();
    EXPECT_EQ(p.LocationURL(), "http://exemple.org/b.htm");
    // The history is a, b, c with b current. Navigating drops c and adds d, so there is nothing
    // ahead and going back gives b.
    p.Navigate("/pages/d.htm");
    EXPECT_FALSE(p.CanGoForward());
    p.GoBack();
    EXPECT_EQ(p.LocationURL(), "http://exemple.org/b.htm");
}

TEST_F(Composants, LaFinDUnChargementArriveUneFoisAvecLAdresseEtRendLImpressionPossible)
{
    WebBrowser& p = vue.Page;
    p.DocumentComplete = [&](const std::string& url) { journal("fini " + url); };
    p.NavigateError = [&](const std::string& url) { journal("echec " + url); };
    // Supported without enabled: the command exists but cannot be used yet.
    EXPECT_EQ(p.QueryStatusWB(OLECMDID_PRINT), OLECMDF_SUPPORTED); // nothing loaded
    p.Navigate("/a.htm");
    // Navigate starts the load, and the page stays busy until UserLoaded reports its end.
    EXPECT_TRUE(p.Busy());
    EXPECT_EQ(p.QueryStatusWB(OLECMDID_PRINT), OLECMDF_SUPPORTED); // still loading
    p.UserLoaded(true, "Titre");
    EXPECT_FALSE(p.Busy());
    EXPECT_EQ(p.QueryStatusWB(OLECMDID_PRINT), OLECMDF_SUPPORTED | OLECMDF_ENABLED);
    EXPECT_EQ(p.LocationName(), "Titre");
    p.Navigate("/absente.htm");
    p.UserLoaded(false);
    // A failed load raises NavigateError in place of DocumentComplete, and either event comes once
    // per navigation.
    EXPECT_EQ(journal.Tout(), "fini file:///a.htm,echec file:///absente.htm");
}

TEST_F(Composants, ImprimerLaPageDemandeLImprimanteEtSonAnnulationEstLErreurDuNavigateur)
{
    WebBrowser& p = vue.Page;
    std::vector<std::string> imprimees;
    // The engine's print function records the target file, so the vector shows how many times
    // printing really took place.
    p.EngineIs(Engine::Full, [&](const platform::PrinterSettings& r) {
        imprimees.push_back(r.FileName);
        return platform::Status::Ok();
    });
    p.Navigate("/a.htm");
    p.UserLoaded(true);

    banc.services.ui.ExpectPrinter(std::nullopt);
    platform::Status annule = p.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER);
    ASSERT_FALSE(annule.ok());
    // Cancelling comes back as an error with its own number, which lets a caller tell it from a
    // printing failure.
    EXPECT_EQ(annule.error().Number, kImpressionAnnulee);

    platform::PrinterSettings pdf;
    pdf.ToFile = true;
    pdf.FileName = "/tmp/page.pdf";
    banc.services.ui.ExpectPrinter(pdf);
    EXPECT_TRUE(p.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER).ok());
    // One entry after two commands: the cancelled one did not reach the engine.
    EXPECT_EQ(imprimees, std::vector<std::string>{"/tmp/page.pdf"});

    p.Navigate("/b.htm"); // loading: the command is off, nothing asked
    EXPECT_FALSE(p.ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER).ok());
    // Two dialogs for three commands, since the last was refused before the printer was asked for.
    EXPECT_EQ(banc.services.ui.PrinterDialogs(), 2);
}

TEST_F(Composants, UnComposantAbsentLeDitEtNImprimeRien)
{
    vue.Page.EngineIs(Engine::Missing);
    vue.Page.Navigate("/a.htm");
    vue.Page.UserLoaded(true);
    EXPECT_TRUE(vue.Page.ComponentMissing());
    // With no engine even the supported flag is missing, unlike a page that has not loaded yet.
    EXPECT_EQ(vue.Page.QueryStatusWB(OLECMDID_PRINT), 0);
    vue.Page.EngineIs(Engine::Fallback,
                      [](const platform::PrinterSettings&) { return platform::Status::Ok(); });
    EXPECT_TRUE(vue.Page.ComponentMissing()); // local pages only, but it prints them
    EXPECT_EQ(vue.Page.QueryStatusWB(OLECMDID_PRINT), OLECMDF_SUPPORTED | OLECMDF_ENABLED);

    MediaPlayer& l = vue.Lecteur;
    // The file exists, so the error below comes from the missing engine and not from the path.
    banc.services.fs.AddFile("/v/film.avi", "x");
    l.Error = [&] { journal("erreur"); };
    l.EngineIs(Engine::Missing);
    l.SetFileName("/v/film.avi");
    EXPECT_TRUE(l.ComponentMissing());
    EXPECT_TRUE(l.HasError());
    EXPECT_EQ(l.PlayState(), mpStopped);
}

TEST_F(Composants, LeLecteurOuvreJoueEtFinitEnSignalantChaqueEtat)
{
    MediaPlayer& l = vue.Lecteur;
    banc.services.fs.AddFile("/v/film.avi", "x");
    // Writes the old state and the new one, with 0 for stopped, 1 for paused and 2 for playing.
    l.PlayStateChange = [&](int a, int n) { journal(std::to_string(a) + ">" + std::to_string(n)); };
    l.EndOfStream = [&] { journal("fin"); };
    l.SetFileName("/v/film.avi");
    EXPECT_FALSE(l.HasError());
    EXPECT_EQ(l.PlayState(), mpPlaying); // AutoStart
    l.UserOpened(2.5, 160, 120);
    EXPECT_EQ(l.Duration(), 2.5);
    // The picture's size in twips, and the control bar under it.
    EXPECT_EQ(l.Width(), 160 * 15);
    EXPECT_EQ(l.Height(), 120 * 15 + MediaPlayer::kBarreControles);
    l.Pause();
    l.Play();
    // Moving the position is not a change of state and adds nothing to the journal.
    l.UserPosition(2.4);
    l.UserEnded();
    EXPECT_EQ(l.PlayState(), mpStopped);
    // Opening, pausing, playing again and ending give the four changes; the end of the stream is
    // signalled after the player has stopped.
    EXPECT_EQ(journal.Tout(), "0>2,2>1,1>2,2>0,fin");
    l.SetCurrentPosition(9); // past the end: at the end
    EXPECT_EQ(l.CurrentPosition(), 2.5);
}

TEST_F(Composants, UnFichierAbsentOuIllisibleEstUneErreurDuLecteur)
{
    MediaPlayer& l = vue.Lecteur;
    l.Error = [&] { journal("erreur " + l.ErrorDescription()); };
    l.SetFileName("/v/absent.avi");
    EXPECT_TRUE(l.HasError()); // at once, as the opener reads it
    EXPECT_EQ(l.PlayState(), mpStopped);
    l.Play();
    EXPECT_EQ(l.PlayState(), mpStopped);

    banc.services.fs.AddFile("/v/abime.avi", "x");
    // Giving a new file clears the error left by the previous one.
    l.SetFileName("/v/abime.avi");
    EXPECT_FALSE(l.HasError());
    l.UserError("Format inconnu");
    EXPECT_TRUE(l.HasError());
    EXPECT_EQ(l.PlayState(), mpStopped);
    // The absent file left no entry: that error is read from HasError, while one found by the
    // engine later raises the event.
    EXPECT_EQ(journal.Tout(), "erreur Format inconnu");
}

// --- printing text ---

std::vector<std::string> Lignes(const PrintedDocument& d, size_t page)
{
    std::vector<std::string> r;
    // std::get throws if a command is not text, so a page with anything else on it fails the test.
    for (const auto& c : d.Pages.at(page).Commandes)
        r.push_back(std::get<platform::TextCmd>(c).Texte);
    return r;
}

TEST(ImprimanteTexte, LesMesuresSuiventLaPoliceChoisie)
{
    platform::testing::RecordingPrinter p;
    ASSERT_TRUE(p.SetFont({"Courier New", 10}).ok());
    EXPECT_EQ(p.TextWidth(" "), 120);
    EXPECT_EQ(p.TextWidth("abc\r\nab"), 360); // the longest line
    EXPECT_EQ(p.TextHeight(), 240);
    EXPECT_EQ(p.TextHeight("a\r\nb"), 480);
    p.SetFont({"Courier New", 8});
    EXPECT_EQ(p.TextWidth(" "), 96);
    EXPECT_EQ(p.GetFont().Size, 8);
}

TEST_F(Composants, LaSelectionSeuleSImprimeSinonToutLeTexte)
{
    platform::testing::RecordingPrinter& p = banc.services.printer;
    RichTextBox& t = vue.Texte;
    t.SetFont({"Courier New", 10});
    t.SetText("premier\r\ndeuxieme\r\n\r\ntroisieme\r\n");
    // "premier" and its CR LF take 9 characters, so the selection starts at "deuxieme" and covers
    // its 8 letters.
    t.SetSelStart(9);
    t.SetSelLength(8);
    ASSERT_TRUE(t.SelPrint(p, {}, "Texte").ok());
    // With an empty selection SelPrint takes the whole text.
    t.SetSelLength(0);
    ASSERT_TRUE(t.SelPrint(p, {}).ok());
    ASSERT_EQ(p.Documents().size(), 2u);
    EXPECT_TRUE(p.Documents()[0].Ended);
    EXPECT_EQ(Lignes(p.Documents()[0], 0), std::vector<std::string>{"deuxieme"});
    // The empty line takes its place without a command.
    EXPECT_EQ(Lignes(p.Documents()[1], 0),
              (std::vector<std::string>{"premier", "deuxieme", "troisieme"}));
    auto& troisieme = std::get<platform::TextCmd>(p.Documents()[1].Pages[0].Commandes[2]);
    // "troisieme" is the third command but the fourth line, so it sits three line heights down, at
    // 720.
    EXPECT_EQ(troisieme.Y, 3 * 240);
    EXPECT_EQ(troisieme.Police.Name, "Courier New");
    EXPECT_EQ(t.SelStart(), 9); // printing leaves the box as it was
}

TEST_F(Composants, LesLignesSeCoupentEntreLesMotsEtLesPagesSeSuivent)
{
    platform::testing::RecordingPrinter& p = banc.services.printer;
    p.SetPageSize(120 * 10, 240 * 2); // ten characters, two lines a page
    RichTextBox& t = vue.Texte;
    t.SetFont({"Courier New", 10});
    // "les bases " is exactly ten characters with its space, so "azotees" goes to the second line
    // and fills the page. The 16 letters after it are cut into 10 and 6 on the next page.
    t.SetText("les bases azotees\r\nabcdefghijklmnop");
    ASSERT_TRUE(t.SelPrint(p, {}).ok());
    const PrintedDocument& d = p.Documents().at(0);
    ASSERT_EQ(d.Pages.size(), 2u);
    EXPECT_EQ(Lignes(d, 0), (std::vector<std::string>{"les bases ", "azotees"}));
    // A word longer than a line is cut where the line ends.
    EXPECT_EQ(Lignes(d, 1), (std::vector<std::string>{"abcdefghij", "klmnop"}));
}

TEST_F(Composants, UneImpressionQuiEchoueRendSonErreurEtAbandonneLeDocument)
{
    platform::testing::RecordingPrinter& p = banc.services.printer;
    vue.Texte.SetText("a");
    // The failure strikes at the page step, once the document has been started, so there is
    // something to abandon.
    p.FailNext(platform::testing::PrintStep::Page, {"Plus de papier", 482});
    platform::Status s = vue.Texte.SelPrint(p, {});
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().Text, "Plus de papier");
    EXPECT_TRUE(p.Documents().at(0).Aborted);
    // The printer must be free again after the failure, or the next document could not start.
    EXPECT_FALSE(p.Printing());
}

} // namespace
