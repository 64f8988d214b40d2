// The dialog's lists, marks, buttons, threshold and closing, played as a user would.
#include <gtest/gtest.h>

#include "tests/enzymes/BancEnzymes.h"

#include "platform/forms/Keys.h"

namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Plays the options dialog through clicks, keys and closings, then reads the controls back. A
// click in the tree fills Selection, adding copies entries from there to ListeSites, and the marks
// in Selection follow the names found in ListeSites. The buttons and menus are in turn enabled
// from those marks, the ticks and the chosen representations. Answers to message boxes, popups and
// modal windows are queued before the action that raises them.
const char* const DeuxLots = ":Lot A\r\n4,AluI,AG^CT\r\n6,EcoRI,G^AATTC\r\n";

struct Banc : BancEnzymes {
    OptionsEnzyme* o = nullptr;
    Banc()
    {
        // The lot is in place before the form is loaded, so the tests can click its a.zym node.
        fs.AddFile("/prog/banque/a.zym", DeuxLots);
        o = &Charge();
    }
};

TEST(Dialogue, EtatDuChargement)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    EXPECT_EQ(o.Caption(), "Options de l'action enzymatique");
    EXPECT_EQ(o.Action(0).Caption(), "Graphique");
    EXPECT_EQ(o.Action(0).Value(), 1);
    EXPECT_EQ(o.Action(1).Caption(), "Tableau");
    EXPECT_EQ(o.Action(1).Value(), 0);
    // The threshold is shown right-aligned in five characters, the same form an accepted entry
    // takes when the box loses focus.
    EXPECT_EQ(o.SeuilScore.Text(), "  100");
    EXPECT_EQ(o.SeuilScore.Alignment, 1);
    EXPECT_EQ(o.Demarrer.Caption(), "&OK");
    EXPECT_FALSE(o.Demarrer.Default);
    EXPECT_TRUE(o.Annuler.Cancel);
    // Graphique is ticked, but OK stays disabled because no enzyme is listed yet.
    EXPECT_FALSE(o.Demarrer.Enabled());
    EXPECT_FALSE(o.RemAll.Enabled());
    EXPECT_FALSE(o.menuSave.Enabled());
    EXPECT_FALSE(o.ModeEdition());
    EXPECT_EQ(o.Arbre.LabelEdit, forms::tvwManual);
    EXPECT_TRUE(o.Selection.MultiSelect());
    EXPECT_TRUE(o.ListeSites.Checkboxes());
    EXPECT_FALSE(o.ArbreGlobal.Visible());
    std::vector<std::string> images;
    for (int i = 1; i <= o.ImageList1.Count(); ++i)
        images.push_back(o.ImageList1.Item(i).Key);
    // List items name their icon by one of these keys, as AluI does with "L", so a renamed key
    // must be changed in both places.
    EXPECT_EQ(images, (std::vector<std::string>{"oem", "user", "sel", "L", "C", "O"}));
    platform::ScreenInfo ecran = b.ui.Screen();
    // Each half is truncated before the subtraction. With widths of 15360 and 7001 this gives 7680
    // - 3500 = 4180, where halving the difference would give 4179.
    EXPECT_EQ(o.Left(), double(int64_t(ecran.Width) / 2 - int64_t(o.Width()) / 2));
    EXPECT_EQ(o.ListeSites.ToolTipText(), "Enzymes sélectionnées pour le traitement");
    EXPECT_EQ(o.SeuilScore.ToolTipText(), "Entrer le pourcentage d'identités");
    EXPECT_EQ(o.Arbre.ToolTipText(), "");
    int16_t non = 0;
    o.AffToolTips(non);
    EXPECT_EQ(o.Add.ToolTipText(), "");
}

TEST(Dialogue, UnGroupeOuUnLotSeListentUneRacineVide)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    Clique(o, "# 4");
    EXPECT_EQ(Textes(o.Selection), (std::vector<std::string>{"AluI", "MboI", "Sau3AI"}));
    // The trailing blank is part of the key and must still be there once the enzyme has been
    // copied to ListeSites.
    EXPECT_EQ(o.Selection.Item(3).Key(), "4,^GATC ");
    EXPECT_EQ(o.Selection.Item(1).SmallIcon(), "L");
    EXPECT_TRUE(o.Arbre.Item("# 4").Expanded());
    Clique(o, "oem");
    // A root has no enzymes of its own, and clicking it also clears what the previous node had
    // listed.
    EXPECT_EQ(o.Selection.Count(), 0);
    Clique(o, "a.zym");
    EXPECT_EQ(Textes(o.Selection), (std::vector<std::string>{"AluI", "EcoRI"}));
}

TEST(Dialogue, TroisChoisisDontUnMarqueEnAjoutentDeuxEtUnBip)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    Clique(o, "# 4");
    o.Selection.UserClickItem(o.Selection.Item(2));
    o.Selection_DblClick();
    EXPECT_EQ(Textes(o.ListeSites), std::vector<std::string>{"MboI"});
    // A ghosted item is one whose name is already in ListeSites; it stays visible but can't be
    // added again.
    EXPECT_TRUE(o.Selection.Item(2).Ghosted());
    EXPECT_EQ(o.ListeSites.SelectedItem(), &o.ListeSites.Item(1));
    o.Selection_DblClick(); // marked: nothing
    EXPECT_EQ(o.ListeSites.Count(), 1);
    EXPECT_EQ(b.ui.Beeps(), 0);

    // MboI is already marked, so it is skipped while the two others go after it in the list. The
    // whole action beeps once, whereas the double click on a marked item stayed silent.
    Ajoute(o, {"AluI", "MboI", "Sau3AI"});
    EXPECT_EQ(Textes(o.ListeSites), (std::vector<std::string>{"MboI", "AluI", "Sau3AI"}));
    EXPECT_EQ(b.ui.Beeps(), 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(o.ListeSites.Item(i).Checked());
        EXPECT_TRUE(o.Selection.Item(i).Ghosted());
    }
    EXPECT_EQ(o.ListeSites.Item(3).Key(), "4,^GATC ");
    // All three items are now marked, which leaves nothing to add.
    EXPECT_FALSE(o.Add.Enabled());
    EXPECT_TRUE(o.Demarrer.Enabled());
}

TEST(Dialogue, LesMarquesVontParNomEtSontRecalculeesApresRetrait)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    Clique(o, "# 4");
    Ajoute(o, {"AluI"});
    // AluI of the lot is another node with the same name: marked, it can't be added.
    Clique(o, "a.zym");
    EXPECT_TRUE(o.Selection.Item(1).Ghosted());
    EXPECT_FALSE(o.Selection.Item(2).Ghosted());
    Ajoute(o, {"AluI"});
    EXPECT_EQ(o.ListeSites.Count(), 1);
    EXPECT_FALSE(o.Add.Enabled());
    // Add follows the selected item: disabled on a marked one, enabled again on EcoRI, which isn't
    // listed.
    o.Selection.UserClickItem(o.Selection.Item(1));
    EXPECT_FALSE(o.Add.Enabled());
    o.Selection.UserClickItem(o.Selection.Item(2));
    EXPECT_TRUE(o.Add.Enabled());

    o.ListeSites.UserClickItem(o.ListeSites.Item(1));
    // Half a row's height falls inside the first row, so the button is released over an item and
    // Remove becomes available.
    o.ListeSites.UserMouseUp(forms::vbLeftButton, 0, 10, o.ListeSites.RowHeight() / 2);
    EXPECT_TRUE(o.Remove.Enabled());
    o.Remove.UserClick();
    EXPECT_EQ(o.ListeSites.Count(), 0);
    // The mark goes as soon as the name leaves ListeSites, without clicking the lot again.
    EXPECT_FALSE(o.Selection.Item(1).Ghosted());
    EXPECT_FALSE(o.Remove.Enabled());
}

TEST(Dialogue, EffacerLaListeDemandeSaufQuandElleEstVide)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    // With nothing to erase, no question is raised; a box here would show up in Messages.
    o.RemAll_Click();
    EXPECT_TRUE(b.ui.Messages().empty());
    Clique(o, "# 4");
    Ajoute(o, {"AluI", "MboI"});
    // The button and the menu ask the same question. No leaves both enzymes, Yes empties the list
    // and lifts the marks.
    b.ui.ExpectTitled(vbNo, "Effacer tout", "Effacer la liste ?");
    o.RemAll.UserClick();
    EXPECT_EQ(o.ListeSites.Count(), 2);
    b.ui.ExpectTitled(vbYes, "Effacer tout");
    o.menuRemAll.UserChoose();
    EXPECT_EQ(o.ListeSites.Count(), 0);
    EXPECT_FALSE(o.Selection.Item(1).Ghosted());
    EXPECT_FALSE(o.RemAll.Enabled());
    EXPECT_EQ(b.ui.LastMessage()->Buttons, platform::vbYesNo);
}

TEST(Dialogue, ActivationDuOKEtDuLotPersonnel)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    Clique(o, "# 4");
    Ajoute(o, {"AluI", "MboI"});
    EXPECT_TRUE(o.Demarrer.Enabled());
    // OK needs at least one ticked enzyme and at least one representation. Saving a lot and
    // clearing the list depend on the list having entries, ticked or not.
    o.ListeSites.UserCheck(o.ListeSites.Item(1), false);
    EXPECT_TRUE(o.Demarrer.Enabled());
    o.ListeSites.UserCheck(o.ListeSites.Item(2), false);
    EXPECT_FALSE(o.Demarrer.Enabled()) << "all unticked";
    EXPECT_TRUE(o.menuSave.Enabled());
    EXPECT_TRUE(o.RemAll.Enabled());
    o.ListeSites.UserCheck(o.ListeSites.Item(2), true);
    EXPECT_TRUE(o.Demarrer.Enabled());
    // Graphique is ticked at loading, so this click unticks it and leaves neither representation
    // chosen.
    o.Action(0).UserClick();
    EXPECT_FALSE(o.Demarrer.Enabled()) << "no representation";
    o.Action(1).UserClick();
    EXPECT_TRUE(o.Demarrer.Enabled());
}

TEST(Dialogue, LesMenusDesListes)
{
    Banc b;
    OptionsEnzyme& o = *b.o;
    Clique(o, "# 4");
    // At 3000 high, the lists have room below their few items: y = 2900 is inside the control but
    // on no row.
    o.Selection.Move(0, 0, 3000, 3000);
    o.ListeSites.Move(0, 0, 3000, 3000);
    double rang = o.Selection.RowHeight() / 2;
    o.Selection.UserClickItem(o.Selection.Item(1));
    // The queued name is the menu entry the user picks; std::nullopt closes the popup without a
    // choice.
    b.ui.ExpectPopup("menuAdd");
    o.Selection.UserMouseUp(forms::vbRightButton, 0, 10, rang);
    EXPECT_EQ(b.ui.Popups().back(), std::vector<std::string>{"Ajouter à la sélection"});
    EXPECT_EQ(Textes(o.ListeSites), std::vector<std::string>{"AluI"});
    b.ui.ExpectPopup(std::nullopt);
    o.Selection.UserMouseUp(forms::vbRightButton, 0, 10, rang);
    EXPECT_FALSE(o.menuAdd.Enabled()) << "the selected item is marked";
    o.Selection.UserMouseUp(forms::vbRightButton, 0, 10, 2900); // past the items: no menu
    EXPECT_EQ(b.ui.Popups().size(), 2u);

    b.ui.ExpectPopup(std::nullopt);
    // Unlike Selection, this list opens its menu below the items too, since clearing the whole
    // list needs no pointed row; only the entry for a single enzyme is disabled.
    o.ListeSites.UserMouseUp(forms::vbRightButton, 0, 10, 2900);
    EXPECT_FALSE(o.menuRemove.Enabled());
    EXPECT_EQ(b.ui.Popups().back(), (std::vector<std::string>{"Effacer", "Effacer la liste"}));
    o.ListeSites.UserClickItem(o.ListeSites.Item(1));
    b.ui.ExpectPopup("menuRemove");
    o.ListeSites.UserMouseUp(forms::vbRightButton, 0, 10, rang);
    EXPECT_EQ(o.ListeSites.Count(), 0);
}

struct CasSeuil {
    const char* nom;
    std::string tape;
    std::string affiche; // "" when refused
    int16_t seuil;
};

class Seuil : public ::testing::TestWithParam<CasSeuil> {};

TEST_P(Seuil, SeulsLesEntiersDe0A100SontPris)
{
    const CasSeuil& c = GetParam();
    BancEnzymes b;
    OptionsEnzyme& o = b.Charge();
    // 80 differs from the 100 set at loading, so a refused entry that reset the threshold instead
    // of leaving it alone would be seen.
    o.SeuilIdentites = 80;
    o.SeuilScore.SetText(c.tape);
    if (c.affiche.empty())
        b.ui.ExpectTitled(vbOK, "% identités", "Valeur incorrecte !");
    o.SeuilScore_LostFocus();
    EXPECT_EQ(o.SeuilIdentites, c.seuil);
    // A refused text stays as typed for the user to correct; an accepted one is padded, "50"
    // becoming "   50".
    EXPECT_EQ(o.SeuilScore.Text(), c.affiche.empty() ? c.tape : c.affiche);
    EXPECT_EQ(o.SeuilScore.SelStart(), 0);
}

// Both ends, 0 and 100, are accepted and 101 is not. An empty box counts as 0, not as an error.
INSTANTIATE_TEST_SUITE_P(
    Dialogue, Seuil,
    ::testing::Values(CasSeuil{"Vide", "", "    0", 0}, CasSeuil{"Cinquante", "50", "   50", 50},
                      CasSeuil{"Cent", " 100", "  100", 100}, CasSeuil{"Zero", "0", "    0", 0},
                      CasSeuil{"Decimal", "50.5", "", 80}, CasSeuil{"Lettres", "abc", "", 80},
                      CasSeuil{"Trop", "101", "", 80}, CasSeuil{"CentCinquante", "150", "", 80},
                      CasSeuil{"Negatif", "-5", "", 80}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(Dialogue, LesTouchesDuSeuil)
{
    BancEnzymes b;
    OptionsEnzyme& o = b.Charge();
    o.SeuilScore_GotFocus();
    EXPECT_EQ(o.SeuilScore.SelText(), "  100");
    // A result of 0 means that the key was swallowed. The point and the signs get through, even
    // though "50.5" and "-5" are refused later: the value is judged when the box loses focus, not
    // here.
    for (int k : {int('a'), int(' '), int(','), 3})
        EXPECT_EQ(o.SeuilScore.UserKeyPress(k), 0) << k;
    for (int k : {int('5'), int('.'), int('+'), int('-'), forms::vbKeyBack})
        EXPECT_NE(o.SeuilScore.UserKeyPress(k), 0) << k;
    // Seven characters is full: another digit is dropped, but backspace must pass or the text
    // could not be shortened.
    o.SeuilScore.SetText("1234567");
    EXPECT_EQ(o.SeuilScore.UserKeyPress('8'), 0);
    EXPECT_NE(o.SeuilScore.UserKeyPress(forms::vbKeyBack), 0);
}

TEST(Dialogue, OKEtAnnulerCachentLaCaseDeFermetureRemetAZero)
{
    Banc b;
    // The callback plays the user while the modal window is shown; Montrer returns once Annuler
    // has hidden it.
    b.ui.ExpectModal("OptionsEnzyme", [](forms::Form& f) {
        auto& o = static_cast<OptionsEnzyme&>(f);
        Clique(o, "# 4");
        Ajoute(o, {"AluI"});
        o.Action(1).UserClick();
        o.SeuilScore.SetText("90");
        o.SeuilScore_LostFocus();
        o.Annuler.UserClick();
    });
    b.fenetres.Montrer("OptionsEnzyme", forms::vbModal);
    OptionsEnzyme& o = b.Options();
    EXPECT_FALSE(o.Visible());
    // Annuler hides the form without unloading it, so the list and the threshold of 90 are kept
    // for the next showing.
    EXPECT_EQ(o.ListeSites.Count(), 1);
    EXPECT_EQ(o.SeuilIdentites, 90);

    // The close box unloads the form instead. The next load builds a new one with the starting
    // values, and its tree has the lot again.
    b.ui.ExpectModal("OptionsEnzyme", [](forms::Form& f) { f.UserClose(); });
    b.fenetres.Montrer("OptionsEnzyme", forms::vbModal);
    EXPECT_FALSE(b.fenetres.EstCharge("OptionsEnzyme"));
    OptionsEnzyme& neuve = b.Charge();
    EXPECT_EQ(neuve.ListeSites.Count(), 0);
    EXPECT_EQ(neuve.Action(0).Value(), 1);
    EXPECT_EQ(neuve.Action(1).Value(), 0);
    EXPECT_EQ(neuve.SeuilScore.Text(), "  100");
    EXPECT_EQ(neuve.SeuilIdentites, 100);
    EXPECT_NE(neuve.ArbreGlobal.Find("a.zym"), nullptr);
}

} // namespace
