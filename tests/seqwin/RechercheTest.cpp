// The search in the pointed line, shared by every sequence window, and F3 after it.
#include <gtest/gtest.h>

#include "seqwin/Recher.h"
#include "tests/seqwin/Essai.h"

using namespace banc;
using namespace forms;

namespace {

// Adds the search dialog to the editing bench, so that Ctrl+R has a "Recher" form to open.
struct BancRecherche : BancEssai {
    BancRecherche() { EnregistreRecherche(ctx); }

    // The user types the text in the dialog and presses Enter.
    void Cherche(const std::string& texte, const std::string& prerempli = "")
    {
        // The dialog is modal and runs inside the key press, so its script must be queued before
        // Ctrl+R is sent.
        services.ui.ExpectModal("Recher", [=](Form& f) {
            auto& r = static_cast<Recher&>(f);
            EXPECT_EQ(r.Texte.Text(), prerempli);
            EXPECT_FALSE(r.Identites.Visible());
            r.Texte.UserEdited(texte, int(texte.size()));
            r.Texte.UserType(vbKeyReturn);
        });
        Touches({Ctrl('R')});
    }
};

TEST(Recherche, SansTenirCompteDeLaCasseEtLeCurseurAuBoutDeLOccurrence)
{
    BancRecherche b;
    FenetreEssai& f = b.Ouvre("TTGAAT|T");
    b.Cherche("gaa");
    EXPECT_EQ(Rangees(f), "TT[GAA|]TT");
    EXPECT_EQ(f.TexteCherche, "gaa");
    b.Touches({vbKeyRight});
    EXPECT_EQ(Rangees(f), "TTGAAT|T");
    // The cursor is after column 6 and the only match covers columns 3 to 5, so F3 has to find
    // text that lies behind the cursor. Shift+Right then stretches the selection from its right
    // end, by one T.
    b.Touches({vbKeyF3, Maj(vbKeyRight)});
    EXPECT_EQ(Rangees(f), "TT[GAAT|]T");
}

TEST(Recherche, LaSelectionPreremplitEtAnnulerNeChercheRien)
{
    BancRecherche b;
    FenetreEssai& f = b.Ouvre("TT[GAA|]TT");
    b.services.ui.ExpectModal("Recher", [](Form& d) {
        auto& r = static_cast<Recher&>(d);
        EXPECT_EQ(r.Texte.Text(), "GAA");
        EXPECT_EQ(r.Caption(), "Rechercher...");
        r.Annuler.UserClick();
    });
    b.Touches({Ctrl('R')});
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(f.TexteCherche, "");
    EXPECT_EQ(Rangees(f), "TT[GAA|]TT");
}

TEST(Recherche, TexteVideRefuseEtCaseDeFermetureAnnule)
{
    BancRecherche b;
    FenetreEssai& f = b.Ouvre("AC|GT");
    b.services.ui.ExpectModal("Recher", [&](Form& d) {
        auto& r = static_cast<Recher&>(d);
        // This message box opens while the dialog is still up, so it is expected from inside the
        // dialog's script.
        b.services.ui.ExpectTitled(platform::vbOK, "Rechercher", "Vous n'avez pas tapé de texte !");
        r.Ok.UserClick();
        EXPECT_TRUE(r.Visible());
        r.Texte.UserEdited("G", 1);
        // DialogueOK is shared by the dialogs, so closing by the box has to put it back to 0 or
        // the caller would take the old 1 for an acceptance.
        b.partage.DialogueOK = 1; // left by an earlier dialog
        r.UserClose();
    });
    b.Touches({Ctrl('R')});
    EXPECT_EQ(b.partage.DialogueOK, 0);
    EXPECT_EQ(f.TexteCherche, "");
    EXPECT_EQ(Rangees(f), "AC|GT");
}

TEST(Recherche, IntrouvableVideLeTexteEtF3NeFaitPlusRien)
{
    BancRecherche b;
    FenetreEssai& f = b.Ouvre("AC|GT");
    b.services.ui.ExpectTitled(platform::vbOK, "Rechercher", "Texte introuvable !");
    b.Cherche("ttt");
    EXPECT_EQ(b.services.ui.LastMessage()->Icon, platform::vbInformation);
    // A failed search also forgets its text, which leaves the F3 below with nothing to look for.
    EXPECT_EQ(f.TexteCherche, "");
    EXPECT_TRUE(f.FocTxt.HasFocus());
    b.Touches({vbKeyF3});
    EXPECT_EQ(Rangees(f), "AC|GT");
}

// A match past the right edge comes in by its end, one left of the view by its start.
TEST(Recherche, LOccurrenceHorsDeLaVueEstAmeneeALEcran)
{
    BancRecherche b;
    FenetreEssai& f = b.Ouvre("|ACGTACGTACGTACGTACGTTTGAA", LargeurPour(6), HauteurPour(1));
    ASSERT_EQ(f.NbColonnes, 6);
    b.Cherche("ttgaa");
    // Five times ACGT fills columns 1 to 20, so the match covers 21 to 25. With six columns in
    // view, the first one becomes 20 and the last letter, 25, stands in the sixth.
    EXPECT_EQ(f.ColAncre, 21);
    EXPECT_EQ(f.PremiereCol, 20);
    EXPECT_EQ(f.ColEcran, 6);
    EXPECT_GE(f.Curs.Width(), f.LargeurCar);
    // The dialog is prefilled with the selected letters as the sequence has them, not with the
    // "ttgaa" typed before. The text also occurs at 5, 9 and 13, but the match taken is the one at
    // column 1.
    b.Cherche("acgtac", "TTGAA");
    EXPECT_EQ(f.ColAncre, 1);
    EXPECT_EQ(f.PremiereCol, 1);
    EXPECT_TRUE(f.Curs.Visible());
}

} // namespace
