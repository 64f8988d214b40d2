// The name dialog, shown modally as its callers show it.
#include <gtest/gtest.h>

#include "tests/BancContexte.h"

#include "core/NewTheme.h"
#include "platform/forms/Keys.h"

namespace {

using platform::ScreenInfo;
using platform::vbExclamation;
using platform::vbOK;

// Plays the name dialog through the same steps as a caller: load, set the title, show modally,
// read the answer, unload. The answer travels by two routes, partage.DialogueOK for the outcome
// and the Nom text box for the name. After OK the form is hidden but still loaded, so its text can
// be read; after a cancel it is already unloaded. Demande wraps this sequence, and the tests
// supply only the user's part.
struct Banc : BancContexte {
    Banc()
    {
        fenetres.Enregistre("NewTheme", [this] { return std::make_unique<NewTheme>(ctx); });
    }

    // Loads the dialog as a caller does, lets `joue` play the user, and returns the name the
    // caller reads (empty when DialogueOK is 0), unloading the dialog afterwards.
    std::string Demande(std::function<void(NewTheme&)> joue, const std::string& titre = "")
    {
        auto* d = static_cast<NewTheme*>(fenetres.Charger("NewTheme"));
        // The title is set after loading, so it replaces the default caption; an empty `titre`
        // keeps that default.
        if (!titre.empty())
            d->SetCaption(titre);
        ui.ExpectModal("NewTheme", [joue](forms::Form& f) { joue(static_cast<NewTheme&>(f)); });
        fenetres.Montrer("NewTheme", forms::vbModal);
        std::string nom;
        if (partage.DialogueOK != 0) {
            EXPECT_TRUE(fenetres.EstCharge("NewTheme")) << "OK hides, the caller unloads";
            // The text is copied before Decharger, and only in this branch, since after a cancel
            // the form is no longer loaded and `d` must not be used.
            nom = d->Nom.Text();
            fenetres.Decharger("NewTheme");
        }
        EXPECT_FALSE(fenetres.EstCharge("NewTheme"));
        return nom;
    }
};

void Tape(forms::TextBox& boite, const std::string& texte)
{
    // Keys go one at a time so that each passes through the dialog's key filter. The cast keeps
    // accented bytes from becoming negative key codes where char is signed.
    for (char c : texte)
        boite.UserType(static_cast<unsigned char>(c));
}

TEST(NewTheme, SOuvreCentreSurNouveauToutSelectionne)
{
    Banc b;
    b.partage.DialogueOK = 1; // left by an earlier dialog
    std::string nom = b.Demande([&](NewTheme& d) {
        EXPECT_EQ(d.Caption(), "Nouveau thème...");
        EXPECT_EQ(d.Message.Caption(), "Donnez un nom au nouveau thème");
        EXPECT_EQ(d.Ok.Caption(), "&OK");
        EXPECT_EQ(d.Annuler.Caption(), "&Annuler");
        // The flag was 1 before the call, so reading 0 here shows that opening the dialog resets
        // it.
        EXPECT_EQ(b.partage.DialogueOK, 0);
        ScreenInfo ecran = b.ui.Screen();
        EXPECT_DOUBLE_EQ(d.Left(), (ecran.Width - d.Width()) / 2);
        EXPECT_DOUBLE_EQ(d.Top(), (ecran.Height - d.Height()) / 2);
        EXPECT_EQ(d.Nom.Text(), "Nouveau");
        EXPECT_EQ(d.Nom.SelStart(), 0);
        EXPECT_EQ(d.Nom.SelText(), "Nouveau");
        // The first key typed replaces the whole proposal.
        Tape(d.Nom, "Cours 1");
        d.Ok.UserClick();
    });
    EXPECT_EQ(nom, "Cours 1");
    EXPECT_EQ(b.partage.DialogueOK, 1);
}

TEST(NewTheme, UnNomVideEstRefuseSousLeTitreDuDialogue)
{
    Banc b;
    b.ui.Expect(vbOK, "Vous n'avez pas donné de nom !");
    std::string nom = b.Demande(
        [&](NewTheme& d) {
            // The whole proposal is selected on opening, so one Backspace empties the box.
            d.Nom.UserType(forms::vbKeyBack);
            ASSERT_EQ(d.Nom.Text(), "");
            d.Ok.UserClick();
            EXPECT_TRUE(d.Visible()) << "the dialog stays open";
            EXPECT_EQ(b.partage.DialogueOK, 0);
            Tape(d.Nom, "TP");
            d.Ok.UserClick();
        },
        "Nouveau lot personnel...");
    EXPECT_EQ(nom, "TP");
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    // The warning carries the dialog's current caption, here the one given by the caller, not the
    // default one.
    EXPECT_EQ(b.ui.Messages()[0].Title, "Nouveau lot personnel...");
    EXPECT_EQ(b.ui.Messages()[0].Icon, vbExclamation);
}

TEST(NewTheme, AnnulerEtLaCaseDeFermetureNeDonnentPasDeNom)
{
    for (bool caseFermeture : {false, true}) {
        Banc b;
        std::string nom = b.Demande([&](NewTheme& d) {
            Tape(d.Nom, "Perdu");
            if (caseFermeture) {
                // Opening has already set the flag to 0. Forcing it to 1 makes the final check
                // prove that the close box itself clears it.
                b.partage.DialogueOK = 1;
                d.UserClose();
            } else {
                d.Annuler.UserClick();
            }
        });
        EXPECT_EQ(nom, "") << caseFermeture;
        EXPECT_EQ(b.partage.DialogueOK, 0) << caseFermeture;
    }
}

// One key played on a prepared text: `avant` and `selection` set the scene, `passe` and `apres`
// give the expected outcome.
struct CasTouche {
    const char* nom;
    std::string avant;
    int selection; // characters selected from the start
    int touche;
    bool passe; // the key reaches the platform's editing (Qt pastes Ctrl+V itself)
    std::string apres;
};

class ToucheNom : public ::testing::TestWithParam<CasTouche> {};

TEST_P(ToucheNom, LeNomGardeAuPlus48Caracteres)
{
    const CasTouche& c = GetParam();
    Banc b;
    b.Demande([&](NewTheme& d) {
        d.Nom.SetText(c.avant);
        // With no selection the caret goes to the end, so the key appends; otherwise the selection
        // starts at the first character.
        d.Nom.SetSelStart(c.selection > 0 ? 0 : int(c.avant.size()));
        d.Nom.SetSelLength(c.selection);
        // Zero means the dialog swallowed the key. This call only asks the filter and edits
        // nothing: in the Backspace case the text goes from 48 to 47 characters, one deletion,
        // made by UserType below.
        EXPECT_EQ(d.Nom.UserKeyPress(c.touche) != 0, c.passe);
        d.Nom.UserType(c.touche);
        EXPECT_EQ(d.Nom.Text(), c.apres);
        d.Annuler.UserClick();
    });
}

const std::string N47(47, 'a'), N48(48, 'a');

// The limit applies to the resulting length: 47 + 1 = 48 is accepted, 48 + 1 is refused, and 48 -
// 1 selected + 1 = 48 passes. Backspace must pass at 48, or a full name could not be shortened.
// Codes 3, 22 and 24 are swallowed and leave the text intact, even when it is selected.
INSTANTIATE_TEST_SUITE_P(
    NewTheme, ToucheNom,
    ::testing::Values(CasTouche{"CtrlC", "Nouveau", 7, 3, false, "Nouveau"},
                      CasTouche{"CtrlV", "Nouveau", 0, 22, false, "Nouveau"},
                      CasTouche{"CtrlX", "Nouveau", 7, 24, false, "Nouveau"},
                      CasTouche{"Quarante8e", N47, 0, 'b', true, N47 + "b"},
                      CasTouche{"Quarante9eRefuse", N48, 0, 'b', false, N48},
                      CasTouche{"Quarante9eSurSelection", N48, 1, 'b', true, "b" + N48.substr(1)},
                      CasTouche{"RetourArriereAu48e", N48, 0, forms::vbKeyBack, true, N47}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(NewTheme, EntreeValideCommeOK)
{
    Banc b;
    std::string nom = b.Demande([&](NewTheme& d) {
        Tape(d.Nom, "Enzymes");
        // Enter in the text box acts as OK: the form hides while staying loaded, so Demande can
        // still read the name.
        d.Nom.UserType(forms::vbKeyReturn);
        EXPECT_FALSE(d.Visible());
    });
    EXPECT_EQ(nom, "Enzymes");
}

} // namespace
