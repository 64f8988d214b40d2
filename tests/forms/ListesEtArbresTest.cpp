// Trees, list views, image lists and sliders: keys, relations, label edits and the events the
// windows wire, as a user and as code trigger them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Banc.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TreeView.h"

using namespace forms;

namespace {

// Holds the list controls under test, with a plain ListBox that serves to compare it with the
// ListView.
class Fenetre : public Form {
public:
    explicit Fenetre(Environment& env) : Form(env, "Fenetre") {}
    ImageList Images{*this, "ImageList1"};
    TreeView Arbre{*this, "Arbre"};
    ListView Selection{*this, "Selection"};
    Slider Slider1{*this, "Slider1"};
    ListBox Liste{*this, "Liste"};
};

// Starts each test with the same four nodes: "oem" with its children "# 4" and "# 6", then "user".
// Their indexes are 1 to 4, in the order they were added.
struct ArbreTest : testing::Test {
    Banc banc;
    Fenetre f{banc.env};
    Journal j;
    ArbreTest()
    {
        f.Arbre.Add(nullptr, tvwLast, "oem", "Banque d'enzymes", "oem");
        f.Arbre.Add("oem", tvwChild, "# 4", "Sites à 4 bases", "C", "O");
        f.Arbre.Add("oem", tvwChild, "# 6", "Sites à 6 bases", "C", "O");
        f.Arbre.Add(nullptr, tvwLast, "user", "Lots personnels", "user");
    }
    // Joins the nodes' keys, not their texts, with "|", so that one string comparison checks both
    // content and order: "# 4|# 6" for the children of "oem".
    std::string Textes(const std::vector<Node*>& nodes)
    {
        std::string r;
        for (Node* n : nodes)
            r += (r.empty() ? "" : "|") + n->Key();
        return r;
    }
};

TEST_F(ArbreTest, KeysRelationsAndCollectionOrder)
{
    Node& six = f.Arbre.Item("# 6");
    EXPECT_EQ(six.Parent()->Key(), "oem");
    // Indexes start at 1 and follow the order of adding across the whole tree: "# 6" was the third
    // node added.
    EXPECT_EQ(six.Index(), 3);
    EXPECT_EQ(six.Previous()->Key(), "# 4");
    EXPECT_EQ(six.Next(), nullptr);
    EXPECT_EQ(six.FirstSibling()->Key(), "# 4");
    EXPECT_EQ(six.Root()->Key(), "oem");
    EXPECT_EQ(f.Arbre.Item("oem").Child()->Key(), "# 4");
    EXPECT_EQ(f.Arbre.Item("oem").Children(), 2);
    EXPECT_EQ(f.Arbre.Item("oem").Next()->Key(), "user");
    // The path joins the texts, not the keys, from the root down.
    EXPECT_EQ(six.FullPath(), "Banque d'enzymes\\Sites à 6 bases");
    EXPECT_EQ(six.SelectedImage(), "O");
    // Find answers null for an unknown key, where Item throws. Use Find when absence is a normal
    // case.
    EXPECT_EQ(f.Arbre.Find("absent"), nullptr);
    EXPECT_THROW(f.Arbre.Item("absent"), std::out_of_range);

    // Placed before "# 6" among the children but last in the collection.
    f.Arbre.Add("# 6", tvwPrevious, "# 5", "Sites à 5 bases");
    // tvwFirst puts the node ahead of all the siblings of the relative, not just before the
    // relative itself.
    f.Arbre.Add("# 4", tvwFirst, "# 3", "Sites à 3 bases");
    EXPECT_EQ(Textes(f.Arbre.Item("oem").ChildNodes()), "# 3|# 4|# 5|# 6");
    // Sixth node added, hence index 6, although it is shown first. "user" keeps its index 4 for
    // the same reason.
    EXPECT_EQ(f.Arbre.Item("# 3").Index(), 6);
    EXPECT_EQ(f.Arbre.Item("user").Index(), 4);
}

TEST_F(ArbreTest, ADuplicateKeyOrAnUnknownRelativeIsRefusedAndChangesNothing)
{
    // Keys are unique over the whole tree: "user" is a root, and it still blocks a child of "oem"
    // from taking its key.
    EXPECT_THROW(f.Arbre.Add("oem", tvwChild, "user", "Doublon"), std::invalid_argument);
    EXPECT_THROW(f.Arbre.Add("inconnu", tvwChild, "neuf", "Neuf"), std::invalid_argument);
    // The refusal comes before anything is inserted, so neither the collection nor the parent's
    // children keep a trace of it.
    EXPECT_EQ(f.Arbre.Count(), 4);
    EXPECT_EQ(f.Arbre.Item("oem").Children(), 2);
}

TEST_F(ArbreTest, RemovingANodeRemovesItsBranchAndFreesTheKeys)
{
    // The selected node sits inside the branch about to go, so the removal must also clear the
    // selection, or SelectedItem would point to a dead node.
    f.Arbre.Item("# 4").SetSelected(true);
    f.Arbre.Remove("oem");
    EXPECT_EQ(f.Arbre.Count(), 1);
    EXPECT_EQ(f.Arbre.SelectedItem(), nullptr);
    EXPECT_EQ(f.Arbre.Find("# 4"), nullptr);
    // The indexes close up after the removal: "user" goes from 4 to 1. An index is therefore not a
    // lasting name for a node, but a key is.
    EXPECT_EQ(f.Arbre.Item(1).Key(), "user");
    // Without a relative a node is the last root, whatever the relationship.
    f.Arbre.Add(nullptr, tvwFirst, "oem", "De retour");
    EXPECT_EQ(Textes(f.Arbre.Roots()), "user|oem");
}

TEST_F(ArbreTest, SortedChildrenFollowTheirTexts)
{
    Node& oem = f.Arbre.Item("oem");
    oem.SetSorted(true);
    // The parent's flag is already set, so the new child takes its sorted place at once even
    // though tvwChild gives it no position.
    f.Arbre.Add("oem", tvwChild, "# 2", "Sites à 2 bases");
    EXPECT_EQ(Textes(oem.ChildNodes()), "# 2|# 4|# 6");
    // A new text sorts the children again: "9 bases" now follows "6 bases". The key stays "# 2",
    // which is how the check finds the node.
    f.Arbre.Item("# 2").SetText("Sites à 9 bases");
    EXPECT_EQ(Textes(oem.ChildNodes()), "# 4|# 6|# 2");
}

// HitTest counts visible rows, so the same point names another node once a branch is open.
TEST_F(ArbreTest, NodeClickExpandCollapseAndHitTestFollowTheRows)
{
    f.Arbre.NodeClick = [&](Node& n) { j("clic " + n.Key()); };
    f.Arbre.Expand = [&](Node& n) { j("ouvre " + n.Key()); };
    f.Arbre.Collapse = [&](Node& n) { j("ferme " + n.Key()); };
    double h = f.Arbre.RowHeight();
    // One and a half rows down is the middle of the second row. With "oem" closed, the rows are
    // "oem" and "user".
    EXPECT_EQ(f.Arbre.HitTest(10, h * 1.5)->Key(), "user");
    f.Arbre.UserExpand(f.Arbre.Item("oem"), true);
    f.Arbre.UserExpand(f.Arbre.Item("oem"), true); // already open: nothing
    // With the branch open the rows are "oem", "# 4", "# 6" and "user", so the second is now "#
    // 4". Ten rows down lies past the last, and gives null.
    EXPECT_EQ(f.Arbre.HitTest(10, h * 1.5)->Key(), "# 4");
    EXPECT_EQ(f.Arbre.HitTest(10, h * 10), nullptr);
    f.Arbre.UserClickNode(f.Arbre.Item("# 6"));
    EXPECT_TRUE(f.Arbre.Item("# 6").Selected());
    // Unlike a selection, closing a node from code does raise its event.
    f.Arbre.Item("oem").SetExpanded(false);
    EXPECT_EQ(j.Tout(), "ouvre oem,clic # 6,ferme oem");
    // Selecting from code opens the way to the node and raises no click.
    f.Arbre.SetSelectedItem(&f.Arbre.Item("# 4"));
    EXPECT_TRUE(f.Arbre.Item("oem").Expanded());
    // Opening the parent raised Expand, but no "clic # 4" was added.
    EXPECT_EQ(j.Tout(), "ouvre oem,clic # 6,ferme oem,ouvre oem");
}

// An edit passes through two handlers: BeforeLabelEdit can stop it from opening, and
// AfterLabelEdit can refuse the text typed. The label changes only if neither cancels.
TEST_F(ArbreTest, LabelEditCanBeRefusedCancelledOrApplied)
{
    f.Arbre.BeforeLabelEdit = [&](int& cancel) {
        j("avant");
        if (f.Arbre.SelectedItem()->Key() == "user")
            cancel = 1;
    };
    // Captured by reference, so the test can change the handler's answer from one edit to the
    // next.
    int annule = 0;
    f.Arbre.AfterLabelEdit = [&](int& cancel, std::string& texte) {
        j("apres " + texte);
        cancel = annule;
    };
    f.Arbre.Item("user").SetSelected(true);
    // StartLabelEdit takes no node: it edits the selected one, hence the selection just before.
    f.Arbre.StartLabelEdit();
    EXPECT_EQ(f.Arbre.Editing(), nullptr);

    Node& six = f.Arbre.Item("# 6");
    six.SetSelected(true);
    f.Arbre.StartLabelEdit();
    ASSERT_EQ(f.Arbre.Editing(), &six);
    annule = 1;
    // The handler sees the proposed text but sets cancel, so the old label stays.
    f.Arbre.UserEndLabelEdit("Refusé");
    EXPECT_EQ(six.Text(), "Sites à 6 bases");

    ASSERT_TRUE(f.Arbre.UserBeginLabelEdit(six));
    annule = 0;
    f.Arbre.UserEndLabelEdit("Hexamères");
    EXPECT_EQ(six.Text(), "Hexamères");

    // Escape: no AfterLabelEdit.
    ASSERT_TRUE(f.Arbre.UserBeginLabelEdit(six));
    f.Arbre.UserCancelLabelEdit();
    // Four edits were asked for, so there are four "avant". Two have an "apres": the first edit
    // never opened and the last was abandoned.
    EXPECT_EQ(j.Tout(), "avant,avant,apres Refusé,avant,apres Hexamères,avant");
}

TEST_F(ArbreTest, AnAfterLabelEditThatRemovesTheNodeIsSafe)
{
    // Removes the very node being edited. Nothing may be written to that node once the handler has
    // returned, so the edit must end without applying the text.
    f.Arbre.AfterLabelEdit = [&](int&, std::string& texte) {
        if (texte.empty())
            f.Arbre.Remove(*f.Arbre.SelectedItem());
    };
    f.Arbre.Item("# 4").SetSelected(true);
    ASSERT_TRUE(f.Arbre.UserBeginLabelEdit(f.Arbre.Item("# 4")));
    f.Arbre.UserEndLabelEdit("");
    EXPECT_EQ(f.Arbre.Find("# 4"), nullptr);
    EXPECT_EQ(f.Arbre.Count(), 3);
}

// A report of three enzymes, whose key is the length of the site and the site itself. The handlers
// are wired after the items and check boxes are in place, so the journal starts empty.
struct VueTest : testing::Test {
    Banc banc;
    Fenetre f{banc.env};
    Journal j;
    VueTest()
    {
        f.Selection.SetView(lvwReport);
        f.Selection.AddColumn("Enzyme", 1500);
        f.Selection.AddColumn("Site", 1000);
        // An index of 0 adds at the end: the items keep the order of these lines, and MboI is item
        // 1.
        f.Selection.Add(0, "4,GATC", "MboI", "", "L").SetSubItems(1, "GATC");
        f.Selection.Add(0, "6,GAATTC", "EcoRI", "", "L").SetSubItems(1, "GAATTC");
        f.Selection.Add(0, "6,AAGCTT", "HindIII", "", "L").SetSubItems(1, "AAGCTT");
        f.Selection.SetCheckboxes(true);
        f.Selection.ItemClick = [&](ListItem& i) { j("clic " + i.Text()); };
        // The sign is read from the item inside the handler, so the new state must be set before
        // the event is raised.
        f.Selection.ItemCheck = [&](ListItem& i) {
            j("coche " + i.Text() + (i.Checked() ? "+" : "-"));
        };
        f.Selection.ColumnClick = [&](const ColumnHeader& c) { j("colonne " + c.Text); };
    }
};

TEST_F(VueTest, CheckAndGhostAreTheItemsOwn)
{
    ListItem& eco = f.Selection.Item("6,GAATTC");
    f.Selection.UserCheck(eco, true);
    f.Selection.UserCheck(eco, true); // no change: no event
    eco.SetChecked(false);            // from code: no event
    // This check is logged again because the silent SetChecked(false) really did clear the box.
    // Had it not, the item would still be checked and nothing would follow.
    f.Selection.UserCheck(eco, true);
    eco.SetGhosted(true);
    EXPECT_TRUE(eco.Ghosted());
    EXPECT_FALSE(f.Selection.Item(1).Ghosted());
    EXPECT_EQ(j.Tout(), "coche EcoRI+,coche EcoRI+");
    EXPECT_EQ(eco.SubItems(1), "GAATTC");
    // A sub-item that was never set reads as an empty string and does not throw.
    EXPECT_EQ(eco.SubItems(2), "");
    EXPECT_THROW(f.Selection.Add(0, "6,GAATTC", "Doublon"), std::invalid_argument);
}

TEST_F(VueTest, ClicksSelectAloneOrAddWithCtrlInAMultipleSelection)
{
    f.Selection.UserClickItem(f.Selection.Item(1));
    // Ctrl has no effect while multiple selection is off: item 3 replaces item 1, as a plain click
    // would do.
    f.Selection.UserClickItem(f.Selection.Item(3), vbCtrlMask);
    EXPECT_EQ(f.Selection.SelCount(), 1); // one at most
    f.Selection.SetMultiSelect(true);
    // Now Ctrl adds item 1 to item 3, which was still selected from before the mode changed.
    f.Selection.UserClickItem(f.Selection.Item(1), vbCtrlMask);
    EXPECT_EQ(f.Selection.SelCount(), 2);
    // Columns are counted from 1, so 2 is "Site".
    f.Selection.UserClickColumn(2);
    f.Selection.UserClickColumn(3); // no such column
    EXPECT_EQ(j.Tout(), "clic MboI,clic HindIII,clic MboI,colonne Site");
}

TEST_F(VueTest, SortedByTextOrSubItemAndHitTestBelowTheHeaders)
{
    f.Selection.SetSorted(true);
    EXPECT_EQ(f.Selection.Item(1).Text(), "EcoRI");
    // The key and the order are plain fields, and setting them moves nothing. Turning the sort off
    // and on again below is what applies them. Key 1 means the first sub-item, the site.
    f.Selection.SortKey = 1;
    f.Selection.SortOrder = lvwDescending;
    f.Selection.SetSorted(false);
    f.Selection.SetSorted(true);
    // In descending order GATC comes before GAATTC, as T beats A at the third letter, and AAGCTT
    // is last.
    EXPECT_EQ(f.Selection.Item(1).Text(), "MboI"); // GATC last in the alphabet
    double h = f.Selection.RowHeight();
    // The headers take up one row's height, so the first item lies between 1 and 2 heights, and
    // the third ends at 4.
    EXPECT_EQ(f.Selection.HitTest(0, h * 0.5), nullptr); // the headers
    EXPECT_EQ(f.Selection.HitTest(0, h * 1.5)->Text(), "MboI");
    EXPECT_EQ(f.Selection.HitTest(0, h * 2.5)->Text(), "EcoRI");
    EXPECT_EQ(f.Selection.HitTest(0, h * 3.5)->Text(), "HindIII");
    EXPECT_EQ(f.Selection.HitTest(0, h * 4.5), nullptr);
}

TEST_F(VueTest, LabelEditOfAnItemAndItsRemoval)
{
    // An empty text clears the whole list, edited item included. After Clear the handler touches
    // only its two parameters, never an item.
    f.Selection.AfterLabelEdit = [&](int& cancel, std::string& texte) {
        if (texte.empty())
            f.Selection.Clear();
        cancel = texte == "non";
    };
    ListItem& mbo = f.Selection.Item(1);
    ASSERT_TRUE(f.Selection.UserBeginLabelEdit(mbo));
    f.Selection.UserEndLabelEdit("non");
    EXPECT_EQ(mbo.Text(), "MboI");
    ASSERT_TRUE(f.Selection.UserBeginLabelEdit(mbo));
    f.Selection.UserEndLabelEdit("Sau3AI");
    EXPECT_EQ(mbo.Text(), "Sau3AI");
    ASSERT_TRUE(f.Selection.UserBeginLabelEdit(mbo));
    // From here on mbo refers to an item that no longer exists, so the test checks the count
    // alone.
    f.Selection.UserEndLabelEdit("");
    EXPECT_EQ(f.Selection.Count(), 0);
}

// ItemsReader is the common reading side of both controls, so code can walk either one without
// knowing which it has.
TEST_F(VueTest, CodeReadsAListViewAndAListBoxAlike)
{
    f.Liste.AddItem("MboI");
    f.Liste.AddItem("EcoRI");
    f.Liste.SetListIndex(1);
    // Items are numbered from 1 here but from 0 through ItemsReader, so this is the "EcoRI" read
    // below as ItemText(1).
    f.Selection.Item(2).SetSelected(true);
    for (const ItemsReader* r : {static_cast<const ItemsReader*>(&f.Liste),
                                 static_cast<const ItemsReader*>(&f.Selection)}) {
        ASSERT_GE(r->ItemCount(), 2);
        EXPECT_EQ(r->ItemText(1), "EcoRI");
        EXPECT_TRUE(r->ItemSelected(1));
        EXPECT_FALSE(r->ItemSelected(0));
    }
}

TEST(ImageListe, PicturesByKeyAndIndex)
{
    Banc banc;
    Fenetre f(banc.env);
    platform::Picture p;
    p.Largeur = 16;
    for (const char* cle : {"oem", "user", "sel", "L", "C", "O"})
        f.Images.Add(cle, p);
    EXPECT_EQ(f.Images.Count(), 6);
    // Indexes count from 1 in the order of adding: "C" is the fifth key and "L" the fourth.
    EXPECT_EQ(f.Images.Item("C").Index, 5);
    EXPECT_EQ(f.Images.Item(4).Key, "L");
    EXPECT_EQ(f.Images.PictureOf("O").Largeur, 16);
    // A picture asked for by an unknown key is simply empty, so a node may name a missing image.
    // Item is strict and throws for an index past the last, here 7 of 6.
    EXPECT_TRUE(f.Images.PictureOf("absent").Vide());
    EXPECT_THROW(f.Images.Add("oem", p), std::invalid_argument);
    EXPECT_THROW(f.Images.Item(7), std::out_of_range);
}

TEST(Curseur, ScrollWhileDraggedThenChangeOnRelease)
{
    Banc banc;
    Fenetre f(banc.env);
    Journal j;
    // The range is set before the handlers are wired, so it cannot add a line to the journal.
    f.Slider1.SetMin(-2);
    f.Slider1.SetMax(12);
    f.Slider1.Scroll = [&] { j("scroll " + std::to_string(f.Slider1.Value())); };
    f.Slider1.Change = [&] { j("change " + std::to_string(f.Slider1.Value())); };
    f.Slider1.UserScroll(3);
    f.Slider1.UserScroll(20); // clamped
    // The drag already left the value at 12, yet the release raises Change. The same value set
    // from code on the next line raises nothing.
    f.Slider1.UserChange(12);
    f.Slider1.SetValue(12); // unchanged: nothing
    f.Slider1.SetValue(-5); // from code: Change, clamped
    EXPECT_EQ(j.Tout(), "scroll 3,scroll 12,change 12,change -2");
    f.Slider1.SetEnabled(false);
    // A disabled slider ignores the user, so the value stays at the -2 left by the clamp.
    f.Slider1.UserScroll(4);
    EXPECT_EQ(f.Slider1.Value(), -2);
}

} // namespace

namespace {

// A right click on the tree opens its pop-up menu, whose opening handler enables the items;
// the scripted user chooses "Renommer", types the new label and presses Enter.
class Lots : public Form {
public:
    explicit Lots(Environment& env) : Form(env, "Lots")
    {
        Menu& m = AddMenu("menuArbre", "Arbre");
        m.SetVisible(false); // shown only as a pop-up
        m.Add("menuRen", "&Renommer le lot");
        m.AddSeparator();
        m.Add("menuSuppr", "&Supprimer");
        // Runs when the menu is about to open, so the items are enabled for the node selected at
        // that moment. It reads SelectedItem directly, so a node must be selected before the menu
        // opens.
        m.Click = [this] {
            FindMenu("menuSuppr")->SetEnabled(false);
            FindMenu("menuRen")->SetEnabled(Arbre.SelectedItem()->Key() != "user");
        };
        FindMenu("menuRen")->Click = [this] { Arbre.StartLabelEdit(); };
        Arbre.Add(nullptr, tvwLast, "user", "Lots personnels");
        Arbre.Add("user", tvwChild, "lot1.zym", "Mon lot");
        // Just the right button opens the menu, and PopupMenu finds it by name although it is
        // hidden from the menu bar.
        Arbre.MouseUp = [this](int button, int, double, double) {
            if (button == vbRightButton)
                PopupMenu(*FindMenu("menuArbre"));
        };
        // Guards the root a second time: an edit can start without the menu, and this handler is
        // asked in that case too.
        Arbre.BeforeLabelEdit = [this](int& cancel) {
            cancel = Arbre.SelectedItem()->Key() == "user";
        };
        // Leaves cancel alone, so the tree applies the text. The copy lets the test see what the
        // handler was given.
        Arbre.AfterLabelEdit = [this](int&, std::string& texte) { nouveau = texte; };
    }
    TreeView Arbre{*this, "Arbre"};
    std::string nouveau;
};

TEST(MenuContextuel, AScriptedUserPlaysThePopupMenuAndTheLabelEdit)
{
    Banc banc;
    Lots f(banc.env);
    f.Show();
    f.Arbre.UserClickNode(f.Arbre.Item("lot1.zym"));
    // The choice is prepared first because the menu opens and is answered inside UserMouseUp.
    banc.services.ui.ExpectPopup("menuRen");
    f.Arbre.UserMouseUp(vbRightButton, 0, 100, 300);
    ASSERT_EQ(banc.services.ui.Popups().size(), 1u);
    // The menu is recorded as the user saw it, with the "&" access keys kept and the separator
    // written as "-".
    EXPECT_EQ(banc.services.ui.Popups()[0],
              (std::vector<std::string>{"&Renommer le lot", "-", "&Supprimer"}));
    // Choosing the item ran its Click, which started the edit on the node selected by the earlier
    // click.
    ASSERT_EQ(f.Arbre.Editing(), &f.Arbre.Item("lot1.zym"));
    f.Arbre.UserEndLabelEdit("Enzymes de TP");
    EXPECT_EQ(f.nouveau, "Enzymes de TP");
    EXPECT_EQ(f.Arbre.Item("lot1.zym").Text(), "Enzymes de TP");

    // On the root the opening handler disables the item, and a dismissed menu does nothing.
    f.Arbre.UserClickNode(f.Arbre.Item("user"));
    // An empty answer means that the user closes the menu without choosing. The opening handler
    // has run all the same, which is why "menuRen" ends up disabled.
    banc.services.ui.ExpectPopup(std::nullopt);
    f.Arbre.UserMouseUp(vbRightButton, 0, 100, 20);
    EXPECT_EQ(f.Arbre.Editing(), nullptr);
    EXPECT_FALSE(f.FindMenu("menuRen")->Enabled());
}

} // namespace
