/*
 * Follows an editor window through its life: loading, blinking, resizing, entry modes, the closing
 * question and the end of the program. Each test builds its own BancEssai, then usually calls
 * Ouvre, which fills the line table from a notation, sizes and shows the window and places the
 * cursor. The tests act through user events and by moving the bench clock. Results are read in the
 * window's controls and in b.partage, which the window shares with the main window and the
 * toolbar.
 */
#include <gtest/gtest.h>

#include "tests/seqwin/Essai.h"

using namespace banc;
using namespace forms;

namespace {

TEST(Cycle, ChargerActiveLesTouchesEtFermerLesRend)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / *GG");
    EXPECT_TRUE(b.partage.EditeurOuvert);
    EXPECT_TRUE(b.Active("ButClas"));
    EXPECT_TRUE(b.principale.FindMenu("MnuTiroir")->Enabled());
    for (const char* cle : BoutonsDocument)
        EXPECT_TRUE(b.Active(cle)) << cle;
    EXPECT_FALSE(b.Active("ButBanque"));
    EXPECT_EQ(f.ModeSaisie, 2);
    // A negative top puts both markers above the upper edge, so neither shows at its place beside
    // a line.
    EXPECT_EQ(f.FocSeq.Top(), -300);
    EXPECT_EQ(f.Puce.Top(), -300);
    EXPECT_EQ(b.partage.HautCurseur, 480);
    EXPECT_EQ(f.Curs.Height(), 285);
    EXPECT_TRUE(f.FindMenu("MnuBulleEd")->Checked());

    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(b.partage.EditeurOuvert);
    // NbSeqEditeur is the index of the last line, not a count: -1 means empty, 0 one line. The
    // vector still keeps one blank record when the table is empty, so its size must not be used to
    // tell whether lines exist.
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    ASSERT_EQ(b.partage.SeqEditeur.size(), 1u);
    EXPECT_EQ(b.partage.SeqEditeur[0], SequenceRec{});
    for (const char* cle : BoutonsDocument)
        EXPECT_FALSE(b.Active(cle)) << cle;
    EXPECT_FALSE(b.Active("ButClas")); // no window open, nothing in the binder
}

TEST(Cycle, LaToucheDuClasseurSuitLeClasseurALaFermeture)
{
    BancEssai b;
    ASSERT_TRUE(b.services.fs.CreateDirectory("/sauve"));
    ASSERT_TRUE(b.services.fs.CreateDirectory("/sauve/classeur"));
    // One file in the binder folder is what separates this case from the previous test, where the
    // same closing turns ButClas off.
    ASSERT_TRUE(b.services.fs.WriteFile("/sauve/classeur/mis.edi", "; Tessiva"));
    FenetreEssai& f = b.Ouvre("AC");
    f.Unload();
    EXPECT_TRUE(b.Active("ButClas"));
}

TEST(Cycle, LeCurseurSeulClignoteLaSelectionNon)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC|GT");
    ASSERT_TRUE(f.Curs.Visible());
    // The blink toggles every 500 ms, so two steps hide the cursor and bring it back.
    b.services.clock.Advance(500);
    EXPECT_FALSE(f.Curs.Visible());
    b.services.clock.Advance(500);
    EXPECT_TRUE(f.Curs.Visible());
    b.Touches({Maj(vbKeyRight)});
    // Three periods are an odd number of toggles: a cursor still blinking would end hidden, so
    // finding it visible shows that the selection stopped the blink.
    b.services.clock.Advance(1500);
    EXPECT_TRUE(f.Curs.Visible());
    b.Touches({vbKeyRight});
    f.Form_Deactivate();
    b.services.clock.Advance(1500);
    EXPECT_FALSE(f.Curs.Visible());
}

TEST(Cycle, UnChangementDeTailleEstMisEnPageAuTopSuivantSaufReduite)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / GG");
    // The default width of 7590 twips leaves 4360 after the margins, which is 36 whole columns of
    // 120.
    ASSERT_EQ(f.NbColonnes, 36);
    f.UserResize(LargeurPour(12), f.Height(), 0, 0);
    // Stopping at 499 ms, then adding 1, shows that the layout waits for the tick and is not done
    // by the resize itself.
    b.services.clock.Advance(499);
    EXPECT_EQ(f.NbColonnes, 36);
    b.services.clock.Advance(1);
    EXPECT_EQ(f.NbColonnes, 12);
    EXPECT_EQ(b.partage.LargeurEditeur, int32_t(LargeurPour(12)));
    f.UserWindowState(vbMinimized);
    // The size received while minimized is kept, not laid out. Once the window is restored, the
    // next tick finds the 24 columns with no second resize event.
    f.UserResize(LargeurPour(24), f.Height(), 0, 0);
    b.services.clock.Advance(1000);
    EXPECT_EQ(f.NbColonnes, 12);
    f.UserWindowState(vbNormal);
    b.services.clock.Advance(500);
    EXPECT_EQ(f.NbColonnes, 24);
}

TEST(Cycle, CliquerLaFenetrePasseEnModeLigne)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC|GT / GG");
    f.UserClick();
    EXPECT_EQ(f.ModeSaisie, 0);
    EXPECT_FALSE(f.Curs.Visible());
    // In line mode the row shows the bullet's picture beside it; deactivating the window must take
    // it away again.
    EXPECT_EQ(f.ChoiLigne(0).Picture(), f.Puce.Picture());
    f.Form_Deactivate();
    EXPECT_TRUE(f.ChoiLigne(0).Picture().Vide());
}

// One closing scenario. An empty reponses means that no question may appear, and fermee gives both
// the result of UserClose and whether the editor ends closed.
struct CasFermeture {
    const char* nom;
    bool modifiee;
    std::vector<int> reponses; // to the closing question, in order
    bool fermee;
};

class Fermeture : public testing::TestWithParam<CasFermeture> {};

// Oui goes to the save dialog, which is not there yet: the lines stay unsaved, so the question
// comes again until Non or Annuler.
TEST_P(Fermeture, LaQuestionNeLaissePerdreQueSurNon)
{
    const CasFermeture& c = GetParam();
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / GG / TT");
    // A single modified line, and not the first, is enough to raise the question for the whole
    // table.
    if (c.modifiee)
        b.partage.SeqEditeur[1].Modifie = Vrai;
    auto& ui = b.services.ui;
    // The answers are queued beforehand because the boxes open inside UserClose. Each Oui also
    // needs an OK for the notice that follows, so Oui then Non makes three boxes: question,
    // notice, question.
    for (int r : c.reponses) {
        ui.ExpectTitled(r, "TESSIVA32 : Fermer la fenêtre", "données non sauvegardées");
        if (r == platform::vbYes)
            ui.Expect(platform::vbOK, "ChoixSauve : pas encore disponible");
    }
    EXPECT_EQ(f.UserClose(), c.fermee);
    EXPECT_EQ(b.partage.EditeurOuvert, !c.fermee);
    ui.VerifyDone();
    if (!c.reponses.empty()) {
        const auto& question = ui.Messages().front();
        EXPECT_EQ(question.Prompt, "Attention la fenêtre de Edition des séquences contient des "
                                   "données non sauvegardées !\n\nVoulez-vous les enregistrer ?");
        EXPECT_EQ(question.Icon, platform::vbExclamation);
        EXPECT_EQ(question.Buttons, platform::vbYesNoCancel);
    }
    // Answering Oui starts the save command, which records the window's name. Non or Annuler as
    // first answer leaves it empty.
    EXPECT_EQ(b.partage.sFenetreCourante,
              c.reponses.empty() || c.reponses[0] != platform::vbYes ? "" : "Editeur");
}

// The case name becomes part of the test name, so it must be unique and hold only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cycle, Fermeture,
    testing::Values(
        CasFermeture{"non_modifiee", false, {}, true},
        CasFermeture{"modifiee_non", true, {platform::vbNo}, true},
        CasFermeture{"modifiee_annuler", true, {platform::vbCancel}, false},
        CasFermeture{"modifiee_oui_puis_non", true, {platform::vbYes, platform::vbNo}, true},
        CasFermeture{
            "modifiee_oui_puis_annuler", true, {platform::vbYes, platform::vbCancel}, false}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Cycle, AnnulerArreteLaFermetureDuProgramme)
{
    BancEssai b;
    b.Ouvre("AC");
    b.partage.SeqEditeur[0].Modifie = Vrai;
    b.services.ui.Expect(platform::vbCancel, "non sauvegardées");
    // Unloading the main window asks the editor first; one refusal must leave both loaded.
    EXPECT_FALSE(b.principale.Unload());
    EXPECT_TRUE(b.principale.IsLoaded());
    EXPECT_TRUE(b.partage.EditeurOuvert);
}

TEST(Cycle, UneFenetreVideNeMontreAucuneRangee)
{
    BancEssai b;
    // Ouvre is not used here, since it would fill the table and place a cursor.
    FenetreEssai& f = *b.fenetres.Objet<FenetreEssai>("Editeur");
    b.fenetres.Montrer("Editeur");
    EXPECT_EQ(b.partage.LignesEditeur, -1);
    EXPECT_FALSE(f.Ligne(0).Visible());
    EXPECT_FALSE(f.AscVer.Enabled());
    EXPECT_EQ(f.NbSel.Caption(), "Sélection : 0/0 lignes");
    f.UserClick();
    // These keys move or split lines when there are some; on an empty table they must neither
    // select nor create one.
    b.Touches({vbKeyDown, vbKeyReturn, Ctrl(vbKeyDown)});
    EXPECT_EQ(b.partage.NbSelEditeur, 0);
    EXPECT_EQ(b.partage.NbSeqEditeur, -1);
    SequenceRec ligne;
    ligne.Sequence = "ACGT";
    b.partage.SeqEditeur = {ligne};
    b.partage.NbSeqEditeur = 0;
    f.AffForm();
    EXPECT_TRUE(f.Ligne(0).Visible());
    EXPECT_EQ(f.Ligne(0).Caption(), "ACGT");
}

} // namespace

namespace {

// An index one past the last line used to answer line 0, which an edit then changed.
TEST(Cycle, UneLigneHorsDuTableauEstRefuseeSansToucherLaPremiere)
{
    BancEssai b;
    FenetreEssai& f = b.Ouvre("AC / GG");
    EXPECT_EQ(f.LigneDe(1).Sequence, "GG");
    // With two lines, 0 and 1 are the valid indexes, so 2 is the first beyond the end.
    EXPECT_THROW(f.LigneDe(2), std::out_of_range);
    EXPECT_THROW(f.LigneDe(-1), std::out_of_range);
    EXPECT_EQ(b.partage.SeqEditeur[0].Sequence, "AC");
}

} // namespace
