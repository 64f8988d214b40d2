/*
 * Checks the scripted user interface, which stands in for the user in program tests. A test queues
 * answers beforehand; the program's boxes and dialogs take them in order and are logged. A request
 * without a matching answer reports a test failure and returns a default so that the program can
 * go on, and answers left over are reported at the end. Since those failures are the behaviour
 * under test, EXPECT_NONFATAL_FAILURE catches them and compares their text. Modal windows work the
 * same way, with a function that plays the user inside the form.
 */
#include "platform/testing/ScriptedUi.h"
#include "platform/testing/TestServices.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using platform::testing::ScriptedUi;

TEST(ScriptedUi, AnswersInOrderAndLogsEveryBox)
{
    ScriptedUi ui;
    ui.Expect(vbNo, "enregistrer");
    ui.ExpectTitled(vbRetry, "Lecture");
    EXPECT_EQ(ui.MsgBox("Voulez-vous enregistrer ?", vbYesNoCancel | vbQuestion, "Éditeur"), vbNo);
    EXPECT_EQ(ui.MsgBox("Disque absent", vbRetryCancel | vbExclamation, "Lecture"), vbRetry);
    ASSERT_EQ(ui.Messages().size(), 2u);
    const auto& m = ui.Messages()[0];
    EXPECT_EQ(m.Prompt, "Voulez-vous enregistrer ?");
    // The single flags argument is logged in two parts, the icon and the set of buttons.
    EXPECT_EQ(m.Icon, vbQuestion);
    EXPECT_EQ(m.Buttons, vbYesNoCancel);
    EXPECT_EQ(m.Title, "Éditeur");
    EXPECT_EQ(m.Answer, vbNo);
    EXPECT_EQ(ui.LastMessage()->Icon, vbExclamation);
}

TEST(ScriptedUi, UnexpectedBoxFailsAndGetsTheFirstButton)
{
    ScriptedUi ui;
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = ui.MsgBox("Fichier absent", vbYesNo, "Lecture"),
                            "\"Fichier absent\" (titre \"Lecture\")");
    EXPECT_EQ(answer, vbYes);

    // A box that does not match gets its first button and leaves the expectation in the queue,
    // where the right box finds it two lines below.
    ui.Expect(vbOK, "Sauvegarde");
    EXPECT_NONFATAL_FAILURE(answer = ui.MsgBox("Autre chose", vbOKCancel, "T"), "Autre chose");
    EXPECT_EQ(answer, vbOK);
    EXPECT_EQ(ui.MsgBox("Sauvegarde faite"), vbOK); // the expectation waited for its box

    // vbYes is not among the buttons of an OK-only box, so the script is reported as wrong and the
    // box answers vbOK.
    ui.Expect(vbYes);
    EXPECT_NONFATAL_FAILURE(answer = ui.MsgBox("OK seulement", vbOKOnly), "pas un bouton");
    EXPECT_EQ(answer, vbOK);
    EXPECT_EQ(ui.Messages().size(), 4u);
}

TEST(ScriptedUi, UnusedExpectationsFail)
{
    // The inner block ends the life of ui, and its destructor reports the expectation that was
    // never used.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUi ui;
            ui.Expect(vbYes, "Quitter");
        },
        "\"Quitter\"");
    ScriptedUi ui;
    ui.ExpectOpen(std::nullopt);
    // VerifyDone reports and then empties the queues; otherwise the call below and the destructor
    // would fail again.
    EXPECT_NONFATAL_FAILURE(ui.VerifyDone(), "1 dialogue(s) d'ouverture");
    ui.VerifyDone(); // already forgotten: no second failure
}

TEST(ScriptedUi, DialogsComeFromTheirQueues)
{
    ScriptedUi ui;
    ui.ExpectInput(std::string("Séquence 2"));
    // An empty optional plays the user who cancels, as opposed to one who enters an empty text.
    ui.ExpectInput(std::nullopt);
    ui.ExpectOpen(FileDialogResult{{"/tmp/a.adn", "/tmp/b.adn"}, 2});
    ui.ExpectColor(vbRed);
    ui.ExpectPrinter(PrinterSettings{"PDF", true, "/tmp/sortie.pdf", 2, true});
    EXPECT_EQ(ui.InputBox("Nom ?", "Créer", "Séquence 1"),
              std::optional<std::string>("Séquence 2"));
    EXPECT_EQ(ui.InputBox("Nom ?", "Créer"), std::nullopt);
    EXPECT_EQ(ui.Inputs()[0].DefaultText, "Séquence 1");
    FileDialogOptions ouvrir;
    ouvrir.DialogTitle = "Ouvrir";
    auto open = ui.ShowOpen(ouvrir);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Paths.size(), 2u);
    EXPECT_EQ(ui.OpenDialogs()[0].DialogTitle, "Ouvrir");
    EXPECT_EQ(ui.ShowColor(vbBlack), std::optional<Color>(vbRed));
    PrinterSettings settings;
    EXPECT_TRUE(ui.ShowPrinter(settings));
    EXPECT_TRUE(settings.ToFile);

    // Starts with a value, so that finding nullopt later proves the call returned it.
    std::optional<FileDialogResult> save = FileDialogResult{};
    FileDialogOptions enregistrer;
    enregistrer.FileName = "essai.adn";
    EXPECT_NONFATAL_FAILURE(save = ui.ShowSave(enregistrer), "essai.adn");
    EXPECT_EQ(save, std::nullopt);
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(ui.ShowPrinter(settings)), "impression");
}

TEST(ScriptedUi, Surroundings)
{
    ScriptedUi ui;
    ui.SetBusy(true);
    ui.SetBusy(false);
    EXPECT_FALSE(ui.Busy());
    EXPECT_EQ(ui.BusyChanges(), (std::vector<bool>{true, false}));
    ui.Beep();
    EXPECT_EQ(ui.Beeps(), 1);
    EXPECT_EQ(ui.DecimalSeparator(), ',');
    ui.SetDecimalSeparator('.');
    EXPECT_EQ(ui.DecimalSeparator(), '.');
    ScreenInfo screen = ui.Screen();
    EXPECT_EQ(screen.Width / screen.TwipsPerPixelX, 1024);
    EXPECT_EQ(screen.Height / screen.TwipsPerPixelY, 768);
    EXPECT_EQ(screen.ColorBits, 24);
}

namespace {

class Dialogue : public forms::Form {
public:
    Dialogue(forms::Environment& env, const char* nom) : Form(env, nom) {}
    forms::CommandButton OK{*this, "OK"};
};

// s must be declared before env, which is built from its services. The event loop is the scripted
// interface, so a modal Show runs the queued script instead of waiting for a user.
struct Modal {
    platform::testing::TestServices s;
    forms::Environment env{s.clock, s.metrics, s.ui, s.fs};
    Modal() { env.SetEventLoop(&s.ui); }
};

TEST(ScriptedUiModal, LeScriptJoueLUtilisateurDansLaFenetre)
{
    Modal m;
    Dialogue d(m.env, "Creation");
    // Hiding the form is what ends the modal Show. The script only clicks, so the form's own
    // handler has to do it.
    d.OK.Click = [&] { d.Hide(); };
    m.s.ui.ExpectModal("Creation", [](forms::Form& f) {
        static_cast<Dialogue&>(f).OK.UserClick();
    });
    d.Show(forms::vbModal);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(m.s.ui.ModalForms(), std::vector<std::string>{"Creation"});
}

TEST(ScriptedUiModal, UneFenetreInattendueOuLaisseeOuverteFaitEchouer)
{
    Modal m;
    Dialogue d(m.env, "Tri");
    EXPECT_NONFATAL_FAILURE(d.Show(forms::vbModal), "inattendue : Tri");
    EXPECT_FALSE(d.Visible());
    // A script that does nothing leaves the window open. That is reported as a failure and the
    // form is hidden, so Show still returns.
    m.s.ui.ExpectModal("Tri", [](forms::Form&) {});
    EXPECT_NONFATAL_FAILURE(d.Show(forms::vbModal), "Tri est rest");  // messages are shown in UTF-8
    EXPECT_FALSE(d.Visible());
}

} // namespace
