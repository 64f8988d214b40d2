// The administrator's editing of the supplied trees.
#include <gtest/gtest.h>

#include "libraries/Adminis.h"
#include "libraries/Administration.h"
#include "platform/Clock.h"
#include "tests/libraries/BancBibliotheque.h"

namespace {

using forms::vbRightButton;
using platform::vbCancel;
using platform::vbOK;
using platform::testing::Operation;

// The administrator picks a sequence of the database in Adminis.
std::function<void(forms::Form&)> Prend(const std::string& nom)
{
    return [nom](forms::Form& f) {
        auto& a = dynamic_cast<Adminis&>(f);
        for (int i = 1; i <= a.Seqs.Count(); ++i)
            if (a.Seqs.Item(i).Text() == nom) {
                a.Seqs.SetSelectedItem(&a.Seqs.Item(i));
                a.Seqs.Item(i).SetSelected(true);
            }
        a.Ok_Click();
    };
}

// Right button over the row of the visible node n (from 0).
void MenuSur(BancBibliotheque& b, Bibliotheque& f, int rang)
{
    b.ui().ExpectPopup(std::nullopt);
    f.ArbreGlobal.UserMouseUp(vbRightButton, 0, 100, (rang + 0.5) * f.ArbreGlobal.RowHeight());
}

bool Actif(Bibliotheque& f, const char* nom)
{
    return f.menuArbreGlobal.Find(nom)->Enabled();
}

} // namespace

TEST(Administration, LeMenuSuitLeNoeudChoisi)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/tree.dat", Liste({E("Globines", 0, "#1"), E("Hb", 1, "#2")}));
    b.partage.ModeAdminBanque = -1;
    Banque& banque = b.banque();
    ASSERT_TRUE(banque.ArbreGlobal.Visible());
    // Nothing under the pointer: no menu, whatever is selected.
    banque.ArbreGlobal.SetSelectedItem(&banque.ArbreGlobal.Item("#2"));
    banque.ArbreGlobal.UserMouseUp(vbRightButton, 0, 100, 4000);
    EXPECT_TRUE(b.ui().Popups().empty());
    // Over any node, the menu of the selected node.
    MenuSur(b, banque, 0);
    ASSERT_EQ(b.ui().Popups().size(), 1u);
    EXPECT_TRUE(Actif(banque, "menuAddChild"));
    EXPECT_TRUE(Actif(banque, "menuLinkBase"));
    // A root: only a child.
    banque.ArbreGlobal.SetSelectedItem(&banque.ArbreGlobal.Item("oem"));
    MenuSur(b, banque, 1);
    EXPECT_TRUE(Actif(banque, "menuAddChild"));
    EXPECT_FALSE(Actif(banque, "menuInsert"));
    EXPECT_FALSE(Actif(banque, "menuDelete"));
    EXPECT_FALSE(Actif(banque, "menuLinkBase"));
    // A first-level node of the bank is not linked.
    banque.ArbreGlobal.SetSelectedItem(&banque.ArbreGlobal.Item("#1"));
    MenuSur(b, banque, 0);
    EXPECT_FALSE(Actif(banque, "menuLinkBase"));
    // "user": no menu, and it neither opens nor takes a click.
    banque.ArbreGlobal.SetSelectedItem(&banque.ArbreGlobal.Item("user"));
    const size_t menus = b.ui().Popups().size();
    banque.ArbreGlobal.UserMouseUp(vbRightButton, 0, 100, 10);
    EXPECT_EQ(b.ui().Popups().size(), menus);
    b.ui().ExpectTitled(vbOK, "Banque de Séquences",
                        "Vous ne pouvez pas modifier ce répertoire en mode Admin !");
    banque.ArbreGlobal.UserExpand(banque.ArbreGlobal.Item("user"), true);
    EXPECT_FALSE(banque.ArbreGlobal.Item("user").Expanded());
    // Roots never take a new label.
    banque.ArbreGlobal.SetSelectedItem(&banque.ArbreGlobal.Item("oem"));
    EXPECT_FALSE(banque.ArbreGlobal.UserBeginLabelEdit(banque.ArbreGlobal.Item("oem")));
}

TEST(Administration, LierTesterEtSauverLaBanque)
{
    BancBibliotheque b;
    const std::string avant = Liste({E("Globines", 0, "#1"), E("Hb", 1, "#2"), E("Hb2", 1, "#3")});
    b.fs().AddFile("/prog/tree.dat", avant);
    b.partage.ModeAdminBanque = -1;
    Banque& banque = b.banque();
    auto& t = banque.ArbreGlobal;
    // The label shows its design text until a node is clicked; Adminis comes with the window.
    EXPECT_EQ(banque.Lien.Caption(), "Lien vers :");
    EXPECT_TRUE(b.fenetres.EstCharge("Adminis"));
    // Two links to one target: the second ends with a blank, shown in Lien.
    for (const char* cle : {"#2", "#3"}) {
        t.SetSelectedItem(&t.Item(cle));
        b.ui().ExpectModal("Adminis", Prend("Gène lacI"));
        banque.menuLinkBase_Click();
    }
    ASSERT_NE(t.Find("Gène lacI "), nullptr);
    EXPECT_EQ(t.Item("Gène lacI").Image(), "Ladn");
    EXPECT_EQ(banque.Lien.Caption(), "Lien vers : Gène lacI ");
    // Cancelled: nothing changes, Lien shows the present key.
    t.SetSelectedItem(&t.Item("#1"));
    b.ui().ExpectModal("Adminis",
                       [](forms::Form& f) { dynamic_cast<Adminis&>(f).Annuler_Click(); });
    banque.menuLinkBase_Click();
    EXPECT_EQ(banque.Lien.Caption(), "Lien vers : #1");
    // A new node left unlinked blocks the save, named.
    t.SetSelectedItem(&t.Item("oem"));
    banque.menuAddChild_Click();
    forms::Node* nouveau = t.SelectedItem();
    ASSERT_NE(nouveau, nullptr);
    EXPECT_EQ(nouveau->Text(), "Nouveau");
    b.ui().ExpectTitled(vbOK, "Banque de Séquences",
                        "Impossible de sauver : \nNouveau\nn'a pas de lien ni de fille !");
    banque.TestAdmin_Click();
    EXPECT_EQ(b.partage.ModeAdminBanque, -1);
    EXPECT_EQ(b.Lu("/prog/tree.dat"), avant);
    // Deleted, then a failed write keeps the edits and the state.
    b.ui().ExpectTitled(vbOK, "Supprimer", "Supprimer la branche :\nNouveau ?");
    banque.menuDelete_Click();
    b.fs().FailNext(Operation::Write, "tree.dat", platform::FileError(61));
    b.ui().Expect(vbOK);
    banque.TestAdmin_Click();
    EXPECT_EQ(b.partage.ModeAdminBanque, -1);
    EXPECT_TRUE(b.fenetres.EstCharge("Banque"));
    EXPECT_NE(t.Find("Gène lacI "), nullptr);
    // Saved: the list and its backup, the window closed and reopened in state 1.
    banque.TestAdmin_Click();
    EXPECT_EQ(b.partage.ModeAdminBanque, 1);
    EXPECT_FALSE(b.fenetres.EstCharge("Banque"));
    EXPECT_FALSE(b.fenetres.EstCharge("Adminis")); // its last choice goes with it
    EXPECT_EQ(b.Lu("/prog/tree.bak"), avant);
    auto lue = LitListeArbre(b.Lu("/prog/tree.dat"));
    ASSERT_EQ(lue.Enregistrements.size(), 3u);
    EXPECT_EQ(lue.Enregistrements[1].Cle, "Gène lacI");
    EXPECT_EQ(lue.Enregistrements[1].TypeSequence, 1);
    Banque& encore = b.banque();
    EXPECT_EQ(encore.TestAdmin.Caption(), "Mode Admin");
    EXPECT_TRUE(encore.Arbre.Visible());
}

// A study theme becomes "##" with its first link and a "#" folder again without its last.
TEST(Administration, LesLiensDUnTheme)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/them.dat",
                   Liste({E("Cours", 0, "#1"), E("Opéron", 1, "#2"), E("Vide", 2, "#3")}));
    b.fs().AddFile("/prog/them2006.dat", Liste({E("Autre", 0, "#9"), E("Vide", 1, "#8")}));
    b.partage.ModeAdminThemes = -1;
    Themes& th = b.themes();
    auto& t = th.ArbreGlobal;
    // Two levels below a root: no link; three: a link.
    t.SetSelectedItem(&t.Item("#8"));
    MenuSur(b, th, 0);
    EXPECT_FALSE(Actif(th, "menuLinkBase"));
    t.SetSelectedItem(&t.Item("#3"));
    b.ui().ExpectModal("Adminis", Prend("Rhodopsine humaine"));
    th.menuLinkBase_Click();
    forms::Node& lien = t.Item("Rhodopsine humaine");
    EXPECT_EQ(lien.Image(), "");
    EXPECT_EQ(lien.Parent()->Key().substr(0, 2), "##");
    EXPECT_EQ(lien.Parent()->Image(), "L");
    EXPECT_EQ(lien.Parent()->Text(), "Opéron");
    // A node inserted among the links takes no child.
    t.SetSelectedItem(&lien);
    th.menuInsert_Click();
    forms::Node* insere = t.SelectedItem();
    ASSERT_NE(insere, nullptr);
    EXPECT_EQ(insere->Next(), &t.Item("Rhodopsine humaine"));
    MenuSur(b, th, 1);
    EXPECT_FALSE(Actif(th, "menuAddChild"));
    EXPECT_TRUE(Actif(th, "menuLinkBase"));
    b.ui().ExpectTitled(vbOK, "Supprimer", "Supprimer la branche :\nNouveau ?");
    th.menuDelete_Click();
    // "oem" is examined before "newrep": the first leaf without a link is in "oem" once the
    // link is gone.
    t.SetSelectedItem(&t.Item("Rhodopsine humaine"));
    b.ui().ExpectTitled(vbOK, "Supprimer", "Supprimer la branche :");
    th.menuDelete_Click();
    forms::Node* theme = t.Item("#1").Child();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Key().substr(0, 1), "#");
    EXPECT_NE(theme->Key().substr(0, 2), "##");
    EXPECT_EQ(theme->Image(), "C");
    b.ui().ExpectTitled(vbOK, "Thèmes d'étude", "Opéron");
    th.TestAdmin_Click();
    EXPECT_EQ(t.SelectedItem(), theme);
    // A delete cancelled, or on a node with children, changes nothing.
    t.SetSelectedItem(&t.Item("#1"));
    b.ui().ExpectTitled(vbOK, "Supprimer", "supprimez d'abord ses filles !");
    th.menuDelete_Click();
    t.SetSelectedItem(theme);
    b.ui().ExpectTitled(vbCancel, "Supprimer", "Supprimer la branche :");
    th.menuDelete_Click();
    EXPECT_TRUE(t.Contains(theme));
}

// "Admin" is kept only when every supplied list, its backup, their folder and the bank folder
// may be written; a personal list marked read-only is no obstacle.
TEST(Administration, LeModeAdminExigeDesListesEtUneBanqueModifiables)
{
    struct Cas {
        const char* enLectureSeule; // "" nothing; "-" the bank folder removed
        bool accepte;
    };
    const Cas cas[] = {{"", true},
                       {"/prog/thempers.dat", true},
                       {"/prog/them.dat", false},
                       {"/prog/them2006.dat", false},
                       {"/prog/tree.dat", false},
                       {"/prog/Docs.dat", false},
                       {"/prog/docs.bak", false},
                       {"/prog", false},
                       {"/prog/banque", false},
                       {"-", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.enLectureSeule);
        BancBibliotheque b;
        b.fs().AddFile("/prog/docs.bak", Liste({}));
        const std::string chemin = c.enLectureSeule;
        if (chemin == "-") {
            ASSERT_TRUE(b.fs().RemoveDirectory("/prog/banque"));
        } else if (!chemin.empty()) {
            ASSERT_TRUE(b.fs().SetAttributes(chemin, platform::vbReadOnly));
        }
        b.partage.ModeAdminThemes = b.partage.ModeAdminBanque = b.partage.ModeAdminDocuments = -1;
        if (!c.accepte)
            b.ui().ExpectTitled(vbOK, "Initialisation",
                                "Mode Admin impossible : les listes fournies ou la banque ne "
                                "sont pas modifiables.");
        VerifieModeAdmin(b.ctx);
        EXPECT_EQ(b.ui().Messages().size(), c.accepte ? 0u : 1u);
        const int16_t etat = c.accepte ? -1 : 0;
        EXPECT_EQ(b.partage.ModeAdminThemes, etat);
        EXPECT_EQ(b.partage.ModeAdminBanque, etat);
        EXPECT_EQ(b.partage.ModeAdminDocuments, etat);
    }
    // Without "Admin" nothing is examined and nothing said.
    BancBibliotheque b;
    b.fs().FailNext(Operation::Stat, "", platform::FileError(75));
    VerifieModeAdmin(b.ctx);
    EXPECT_TRUE(b.ui().Messages().empty());
    EXPECT_EQ(b.fs().PendingFailures(), 1u);
}
