// The library windows once loaded: their two modes, the item list, the menus and the window
// events.
#include <gtest/gtest.h>

#include "conversion/Infos.h"
#include "tests/libraries/BancBibliotheque.h"

using namespace platform;
using forms::vbRightButton;

namespace {

// Two supplied themes under "newrep" (one with links), a folder; a personal folder holding a
// theme and an empty sub-folder.
void ListesThemes(BancBibliotheque& b)
{
    // The key's prefix decides how a record is shown: "##1" and "##3" are themes with links,
    // listed as items though they have children, while "#2" is a folder and goes into the tree.
    // Rho, at level 2, is a link of Opsines.
    b.fs().AddFile("/prog/them2006.dat",
                   Liste({E("Globines", 0, "##1"), E("Hb", 1, "Hémoglobine humaine alpha"),
                          E("Seul", 0, "s.thm"), E("Vision", 0, "#2"), E("Opsines", 1, "##3"),
                          E("Rho", 2, "Rhodopsine humaine")}));
    // The last argument is the mark, 1 for the two personal folders. "Vide" has no children and
    // must still come out as a folder, not as a theme.
    b.fs().AddFile(
        "/prog/thempers.dat",
        Liste({E("Classe", 0, "@1", 0, 1), E("Mon thème", 1, "m.thm"), E("Vide", 1, "@2", 0, 1)}));
}

// The first call of themes() loads the window, so the lists have to be in the file system before
// it. No mode is set here: these are the values that loading alone leaves.
TEST(Fenetres, ChargementEnConsultation)
{
    BancBibliotheque b;
    ListesThemes(b);
    Themes& t = b.themes();
    EXPECT_EQ(t.Caption(), "Thèmes d'étude");
    EXPECT_EQ(t.Tag, "Themes");
    EXPECT_EQ(t.Ok.Caption(), "&OK");
    EXPECT_EQ(t.Fermer.Caption(), "&Annuler");
    EXPECT_FALSE(t.TestAdmin.Visible());
    EXPECT_FALSE(t.ModeEdition());
    EXPECT_TRUE(t.Selection.MultiSelect());
    EXPECT_EQ(t.Selection.OLEDragMode, 1); // items can be dragged, dropped nowhere
    EXPECT_EQ(t.Arbre.LabelEdit, forms::tvwManual);
    EXPECT_TRUE(t.Arbre.Item("newrep").Expanded());
    EXPECT_EQ(t.Arbre.Item("newrep").Text(), "Thèmes fournis - 2006");
    EXPECT_EQ(t.Arbre.Item("oem").Image(), "oem");
    EXPECT_EQ(t.Arbre.Item("user").Image(), "user");
    // Folders: "#2", "@1" and the empty personal "@2"; the themes with links are items.
    EXPECT_EQ(BancBibliotheque::Cles(t.Arbre),
              (std::vector<std::string>{"newrep", "#2", "oem", "user", "@1", "@2"}));
    EXPECT_EQ(t.ImageList1.Count(), 5);
    Banque& banque = b.banque();
    EXPECT_FALSE(banque.Informe.Enabled());
    EXPECT_EQ(banque.Informe.Caption(), "&Infos");
    EXPECT_EQ(banque.Width(), 9705 + 120);
}

// Only direct children that are not folders are listed: "newrep" gives Globines and Seul, but
// neither Hb, a link one level down, nor the folder "#2".
TEST(Fenetres, LaListeDesArticles)
{
    BancBibliotheque b;
    ListesThemes(b);
    Themes& t = b.themes();
    struct Cas {
        const char* dossier;
        std::vector<std::string> articles;
    };
    // The cases share one window and run in order, so they also check that a choice clears the
    // items before it: "user" comes after "#2" and must end empty, its one child "@1" being a
    // folder.
    for (const Cas& c : {Cas{"newrep", {"Globines", "Seul"}}, Cas{"#2", {"Opsines"}},
                         Cas{"user", {}}, Cas{"oem", {}}, Cas{"@1", {"Mon thème"}}}) {
        BancBibliotheque::Choisit(t, c.dossier);
        EXPECT_EQ(BancBibliotheque::Articles(t.Selection), c.articles) << c.dossier;
    }
    BancBibliotheque::Choisit(t, "newrep");
    EXPECT_EQ(t.Selection.Item(1).Key(), "##1");
    EXPECT_EQ(t.Selection.Item(1).SmallIcon(), "L");
}

TEST(Fenetres, LeClassementChoisitLeDossierPersonnel)
{
    BancBibliotheque b;
    ListesThemes(b);
    Themes& t = b.themes();
    BancBibliotheque::Choisit(t, "newrep");
    t.SetModeEdition(0); // its own mode: nothing changes
    EXPECT_EQ(t.Arbre.SelectedItem()->Key(), "newrep");
    EXPECT_EQ(t.Selection.Count(), 2);
    EXPECT_TRUE(t.Arbre.Item("newrep").Expanded());

    // Entering filing mode moves the selection from "newrep" to "user", folds the supplied roots
    // and refills the item list. The count drops from 2 to 0 because "user" directly holds only
    // the folder "@1".
    t.SetModeEdition(Vrai);
    EXPECT_EQ(t.Arbre.SelectedItem()->Key(), "user");
    EXPECT_TRUE(t.Arbre.Item("user").Expanded());
    EXPECT_FALSE(t.Arbre.Item("newrep").Expanded());
    EXPECT_FALSE(t.Arbre.Item("oem").Expanded());
    EXPECT_EQ(t.Selection.Count(), 0);
    EXPECT_FALSE(t.Ok.Visible());
    EXPECT_EQ(t.Fermer.Caption(), "&Fermer");
    EXPECT_FALSE(t.TestAdmin.Enabled());
    EXPECT_FALSE(t.Selection.MultiSelect());
    EXPECT_EQ(t.Selection.LabelEdit, forms::lvwAutomatic);
    // The refusal below answers user actions; the mode change, which selects and folds nodes by
    // code, must not set it off.
    EXPECT_TRUE(b.ui().Messages().empty());

    // A supplied root cannot receive the work being filed.
    b.ui().ExpectTitled(vbOK, "Thèmes d'étude", "Vous ne pouvez pas sauver dans ce répertoire !");
    t.Arbre.UserClickNode(t.Arbre.Item("newrep"));
    EXPECT_FALSE(t.Arbre.Item("newrep").Expanded());
    b.ui().ExpectTitled(vbOK, "Thèmes d'étude", "Vous ne pouvez pas sauver dans ce répertoire !");
    t.Arbre.UserExpand(t.Arbre.Item("oem"), true);
    EXPECT_FALSE(t.Arbre.Item("oem").Expanded());
}

TEST(Fenetres, LesMenusSelonLeMode)
{
    BancBibliotheque b;
    ListesThemes(b);
    b.fs().AddFile("/prog/treepers.dat", Liste({E("Moi", 0, "@1"), E("s.adn", 1, "s.adn", 1)}));
    Themes& t = b.themes();
    Banque& banque = b.banque();
    const double y = t.Arbre.RowHeight() / 2; // the first row
    // Consult mode: no folder menu, no item menu in the themes.
    t.Arbre.UserMouseUp(vbRightButton, 0, 100, y);
    // Choosing a folder first puts a row under the pointer, so the absence of a menu comes from
    // the mode and not from an empty spot.
    BancBibliotheque::Choisit(t, "newrep");
    t.Selection.UserMouseUp(vbRightButton, 0, 100, t.Selection.RowHeight() / 2);
    EXPECT_TRUE(b.ui().Popups().empty());
    // The bank's item menu in consult mode: the information only.
    BancBibliotheque::Choisit(banque, "@1");
    b.ui().ExpectPopup(std::nullopt);
    banque.Selection.UserMouseUp(vbRightButton, 0, 100, banque.Selection.RowHeight() / 2);
    ASSERT_EQ(b.ui().Popups().size(), 1u);
    EXPECT_EQ(b.ui().Popups()[0], (std::vector<std::string>{"Informations sur la séquence"}));
    // Nothing under the pointer: no menu.
    banque.Selection.UserMouseUp(vbRightButton, 0, 100, 4000);
    EXPECT_EQ(b.ui().Popups().size(), 1u);

    // Filing mode, "user" selected: only a new folder can be made there.
    b.partage.iCourant = 0; // the caller's pointed line
    banque.SetModeEdition(Vrai);
    b.ui().ExpectPopup(std::nullopt);
    banque.Arbre.UserMouseUp(vbRightButton, 0, 100, y);
    ASSERT_EQ(b.ui().Popups().size(), 2u);
    // The recorded captions include disabled entries, so this list does not tell what can be
    // chosen; the Enabled() checks do.
    EXPECT_EQ(b.ui().Popups()[1],
              (std::vector<std::string>{"Ajouter la séquence pointée", "Renommer l'utilisateur",
                                        "Ajouter un utilisateur"}));
    EXPECT_FALSE(banque.menuArbre.Find("menuAjoutSeq")->Enabled());
    EXPECT_FALSE(banque.menuArbre.Find("menuRenArbre")->Enabled());
    EXPECT_TRUE(banque.menuArbre.Find("menuAjoutUt")->Enabled());
    // A personal folder of the documents holds no folder.
    Documents& d = b.documents();
    d.SetModeEdition(Vrai);
    d.ArbreGlobal.Add("user", forms::tvwChild, "@9", "Moi");
    d.Arbre.Add("user", forms::tvwChild, "@9", "Moi");
    d.Arbre.SetSelectedItem(&d.Arbre.Item("@9"));
    b.ui().ExpectPopup(std::nullopt);
    // The click lands on the first row, which can't be "@9", a child of "user". The entries are
    // set from the selected node, not from the row under the pointer.
    d.Arbre.UserMouseUp(vbRightButton, 0, 100, y);
    EXPECT_TRUE(d.menuArbre.Find("menuAjoutDoc")->Enabled());
    EXPECT_FALSE(d.menuArbre.Find("menuAjoutUt")->Enabled());
    // The themes' item menu in filing mode.
    t.SetModeEdition(Vrai);
    BancBibliotheque::Choisit(t, "@1");
    b.ui().ExpectPopup(std::nullopt);
    t.Selection.UserMouseUp(vbRightButton, 0, 100, t.Selection.RowHeight() / 2);
    EXPECT_EQ(b.ui().Popups().back(), (std::vector<std::string>{"Renommer le thème"}));
}

// The second key differs from the first by a final space only. That is enough for both to live in
// a tree with unique keys; the space must survive in the article, while Infos still finds P69905
// for it.
TEST(Fenetres, LesInformationsSurUnArticleDeLaBanque)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/tree.dat",
                   Liste({E("Globines", 0, "#1"), E("Hb", 1, "Hémoglobine humaine alpha", 3),
                          E("Hb bis", 1, "Hémoglobine humaine alpha ", 3)}));
    b.fs().AddFile("/prog/treepers.dat", Liste({E("Moi", 0, "@1"), E("s.adn", 1, "s.adn", 1)}));
    Banque& banque = b.banque();
    BancBibliotheque::Choisit(banque, "#1");
    banque.Informe_Click(); // nothing selected: nothing happens
    EXPECT_TRUE(b.ui().ModalForms().empty());

    banque.Selection.UserClickItem(banque.Selection.Item(2));
    EXPECT_TRUE(banque.Informe.Enabled());
    // The function runs while the modal form is up and closes it through Annuler, so that
    // Informe_Click can return. Type 3 in the list is what gives "Séquence peptidique".
    b.ui().ExpectModal("Infos", [](forms::Form& f) {
        Infos& infos = dynamic_cast<Infos&>(f);
        EXPECT_EQ(infos.Rapport(), "Séquence fournie :\r\nHb bis\r\n\r\nSéquence peptidique");
        EXPECT_EQ(infos.Commentaire(), "P69905");
        infos.Annuler.UserClick();
    });
    banque.Informe_Click();
    EXPECT_EQ(b.partage.sFenetreCourante, "Banque");
    EXPECT_EQ(b.partage.iCourant, 2);
    auto article = banque.ArticleListe(2);
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Cle, "Hémoglobine humaine alpha ");
    EXPECT_TRUE(article->Fourni);
    // Two items are listed, so position 3 gives an empty result rather than an error.
    EXPECT_FALSE(banque.ArticleListe(3));

    BancBibliotheque::Choisit(banque, "@1");
    banque.Selection.UserClickItem(banque.Selection.Item(1));
    EXPECT_FALSE(banque.ArticleListe(1)->Fourni);
    banque.Arbre.GotFocus();
    EXPECT_FALSE(banque.Informe.Enabled());
}

// The Fermer button hides the window without unloading it, so its state lasts until the next
// showing: the filing mode stays, but the pending import has to be cleared explicitly.
TEST(Fenetres, FermerCacheEtOublieLImport)
{
    BancBibliotheque b;
    Banque& banque = b.banque();
    banque.SetModeEdition(Vrai);
    banque.ImporterFichier("/sauve", "a.adn");
    b.ui().ExpectModal("Banque", [&](forms::Form&) {
        EXPECT_EQ(banque.ImportFichier(), "a.adn");
        banque.Fermer.UserClick();
    });
    b.fenetres.Montrer("Banque", forms::vbModal, &b.principale);
    EXPECT_FALSE(banque.Visible());
    EXPECT_TRUE(banque.IsLoaded());
    EXPECT_EQ(banque.ImportFichier(), "");
    EXPECT_TRUE(banque.ModeEdition());
}

TEST(Fenetres, LActivationCacheLesPalettesDeLEditeur)
{
    BancBibliotheque b;
    Editeur& e = *b.fenetres.Objet<Editeur>("Editeur");
    b.partage.NbSeqEditeur = 0;
    b.partage.SeqEditeur[0] = {"ACGT", "a", TypeADN, 0, 0, 0, ""};
    b.fenetres.Montrer("Editeur");
    // Both palettes are shown by hand first; otherwise the checks could pass without Form_Activate
    // doing anything.
    e.ADN.SetVisible(true);
    e.Curs.SetVisible(true);
    Documents& d = b.documents();
    d.Form_Activate();
    EXPECT_FALSE(e.ADN.Visible());
    EXPECT_FALSE(e.Curs.Visible());
}

// The mode is set before the window loads, hence a new bench for each value. Both 1 and -1 show
// TestAdmin; only -1 shows the whole tree and asks before closing.
TEST(Fenetres, LaCaseDeFermetureNeDemandeQuEnEditionAdministrateur)
{
    for (int16_t mode : {0, 1, -1}) {
        BancBibliotheque b;
        b.partage.ModeAdminDocuments = mode;
        Documents& d = b.documents();
        EXPECT_EQ(d.TestAdmin.Visible(), mode != 0);
        EXPECT_EQ(d.ArbreGlobal.Visible(), mode == -1);
        if (mode == 1) {
            EXPECT_EQ(d.TestAdmin.Caption(), "Mode Admin");
        }
        if (mode == -1) {
            d.Form_Activate();
            EXPECT_FALSE(d.Ok.Visible());
            b.ui().ExpectTitled(vbCancel, "Fermer",
                                "Attention, Documents n'a pas été sauvée ; quitter quand même ?");
            // The Cancel answer refuses the close and keeps the window loaded; the OK queued next
            // serves the second UserClose() below.
            EXPECT_FALSE(d.UserClose());
            EXPECT_TRUE(d.IsLoaded());
            b.ui().ExpectTitled(vbOK, "Fermer");
        }
        // In modes 0 and 1 no answer is queued: the close must go through without a question.
        // Unlike the bank's Fermer button, it unloads the window.
        EXPECT_TRUE(d.UserClose());
        EXPECT_FALSE(b.fenetres.EstCharge("Documents"));
    }
}

} // namespace
