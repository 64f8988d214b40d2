// Filing into the personal tree, renaming and deleting, through scripted dialogs.
#include <gtest/gtest.h>

#include "libraries/User.h"
#include "platform/Clock.h"
#include "platform/Texte.h"
#include "tests/libraries/BancBibliotheque.h"

namespace {

using platform::vbCancel;
using platform::vbOK;

// The user names a new folder in the dialog.
std::function<void(forms::Form&)> Nomme(const std::string& nom)
{
    // The name is captured by value because the script runs only when the dialog opens, after
    // Nomme has returned and its argument is gone.
    return [nom](forms::Form& f) {
        // The cast to a reference throws std::bad_cast if the form handed over is not a User, so a
        // wrong dialog can't pass unnoticed.
        auto& u = dynamic_cast<User&>(f);
        u.Nom.SetText(nom);
        u.Ok_Click();
    };
}

// Creates a folder through the dialog and returns the key of the node selected in Arbre
// afterwards, or "" if there is none. The new folder stays selected, so calling this twice in a
// row nests the second folder inside the first; select the intended parent beforehand to avoid
// that.
std::string NouveauDossier(BancBibliotheque& b, Bibliotheque& f, const std::string& nom)
{
    // The dialog's script is queued first, since the dialog opens and is answered inside
    // menuAjoutUt_Click.
    b.ui().ExpectModal("User", Nomme(nom));
    f.menuAjoutUt_Click();
    return f.Arbre.SelectedItem() ? f.Arbre.SelectedItem()->Key() : "";
}

// Builds an editor line. choisie sets Selection to -1, the true value of the flag, which marks the
// line for filing.
SequenceRec Seq(const std::string& titre, int16_t type = TypeADN, bool choisie = false)
{
    SequenceRec r;
    r.Titre = titre;
    r.Type = type;
    r.Sequence = "ACGT";
    r.Selection = choisie ? -1 : 0;
    return r;
}

} // namespace

TEST(Classement, LesRefusDAjoutEtUnDossierParSecondeDistincts)
{
    BancBibliotheque b;
    Banque& banque = b.banque();
    banque.SetModeEdition(Vrai);
    // No personal folder exists yet, which gives a different refusal from the one further down,
    // where folders exist but the root is selected.
    b.ui().ExpectTitled(vbOK, "Ajouter une séquence", "Créez d'abord un utilisateur !");
    banque.menuAjoutSeq_Click();
    // Two folders within one second keep two keys.
    b.services.clock.SetNow({2026, 3, 4, 10, 11, 12});
    const std::string a = NouveauDossier(b, banque, "Classe A");
    // Classe A is still selected after its creation; without going back to the root, Classe B
    // would be filed beneath it.
    banque.Arbre.SetSelectedItem(&banque.Arbre.Item("user"));
    const std::string c = NouveauDossier(b, banque, "Classe B");
    // The key is "@" followed by the clock's time, day first: 4 March 2026 gives 04/03/2026. Trim
    // leaves any padding blanks out of the comparison.
    EXPECT_EQ(vb::Trim(a), "@04/03/2026 10:11:12");
    EXPECT_NE(a, c);
    EXPECT_EQ(banque.ArbreGlobal.Item(c).Parent()->Key(), "user");
    banque.Arbre.SetSelectedItem(&banque.Arbre.Item("user"));
    b.ui().ExpectTitled(vbOK, "Ajouter une séquence", "Sélectionnez d'abord un utilisateur !");
    banque.menuAjoutSeq_Click();
    // A folder reaches its list only with the next save.
    EXPECT_EQ(b.Lu("/prog/treepers.dat"), Liste({}));
    // An empty name is refused and the dialog stays.
    b.ui().ExpectModal("User", [&](forms::Form& f) {
        auto& u = dynamic_cast<User&>(f);
        // Queued inside the dialog's script because the message answers the Ok_Click made there,
        // with Nom still empty.
        b.ui().ExpectTitled(vbOK, "Ajout d'utilisateur", "Vous n'avez pas donné de nom !");
        u.Ok_Click();
        EXPECT_TRUE(u.Visible() || b.fenetres.EstCharge("User"));
        u.Annuler_Click();
    });
    banque.menuAjoutUt_Click();
    // Only Classe A and Classe B: the dialog that was refused and then cancelled added no node.
    EXPECT_EQ(banque.ArbreGlobal.Item("user").Children(), 2);
}

TEST(Classement, LesLignesChoisiesDonnentUnFichierEtUnNoeudChacune)
{
    BancBibliotheque b;
    Partage& p = b.partage;
    p.SeqEditeur = {Seq("zèbre", TypeADN, true), Seq("autre"), Seq("Éléphant", TypeProt, true),
                    Seq(std::string(60, 'm'), TypeARN, true)};
    // This is the index of the last line, not a count: four sequences give 3, and the single one
    // of the renaming test gives 0.
    p.NbSeqEditeur = 3;
    // With no current line, the command relies on the Selection flags alone, so "autre" is left
    // out.
    p.iCourant = -1;
    Banque& banque = b.banque();
    banque.SetModeEdition(Vrai);
    const std::string dossier = NouveauDossier(b, banque, "Moi");
    // Cleared after the folder dialog, so that the 1 read below can come only from
    // menuAjoutSeq_Click.
    p.DialogueOK = 0;
    banque.menuAjoutSeq_Click();
    EXPECT_EQ(p.DialogueOK, 1);
    // Sorted whatever the case and the accents.
    EXPECT_EQ(BancBibliotheque::Articles(banque.Selection),
              (std::vector<std::string>{"Éléphant", std::string(48, 'm'), "zèbre"}));
    forms::ListItem* choisi = banque.Selection.SelectedItem();
    ASSERT_NE(choisi, nullptr);
    // The selected row is the last sequence filed, not the last in sorted order. Its title of 60
    // letters was cut to 48.
    EXPECT_EQ(choisi->Text(), std::string(48, 'm'));
    EXPECT_EQ(banque.ArbreGlobal.Item(choisi->Key()).Image(), "Larn");
    // Each file is in the working folder, and the list on the disk holds the folder and all.
    for (int i = 1; i <= banque.Selection.Count(); ++i)
        EXPECT_TRUE(b.fs().FileExists("/sauve/" + vb::Trim(banque.Selection.Item(i).Key())));
    const std::string liste = b.Lu("/prog/treepers.dat");
    auto lue = LitListeArbre(liste);
    // One folder and three sequences make four records, with the folder ahead of its contents.
    ASSERT_EQ(lue.Enregistrements.size(), 4u);
    EXPECT_EQ(lue.Enregistrements[0].Cle, dossier);
}

TEST(Classement, UneImportationClasseeDeuxFoisDonneDeuxCopies)
{
    BancBibliotheque b;
    b.fs().AddDirectory("/dehors");
    // The first header line carries the type and the second the title. Type1 leads to the "Ladn"
    // picture below, and the title, not the file name, becomes the label.
    b.fs().AddFile("/dehors/lac.adn", "; Tessiva - Type1\r\n; Opéron lactose\r\nACGT\r\n");
    Banque& banque = b.banque();
    banque.SetModeEdition(Vrai);
    NouveauDossier(b, banque, "Moi");
    banque.ImporterFichier("/dehors", "lac.adn");
    banque.menuAjoutSeq_Click();
    // The import is still held after the first filing, so the same command files it again.
    banque.menuAjoutSeq_Click();
    ASSERT_EQ(banque.Selection.Count(), 2);
    // Both copies live in one tree and each has its own file, so they can't share a key even
    // though their titles are equal.
    EXPECT_NE(banque.Selection.Item(1).Key(), banque.Selection.Item(2).Key());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(banque.Selection.Item(i).Text(), "Opéron lactose");
        EXPECT_EQ(banque.ArbreGlobal.Item(banque.Selection.Item(i).Key()).Image(), "Ladn");
    }
    // A type the bank has no picture for stops the command with its own message, filing
    // nothing.
    b.fs().AddFile("/dehors/x.adn", "; Tessiva - Type7\r\n; Inconnu\r\nACGT\r\n");
    banque.ImporterFichier("/dehors", "x.adn");
    b.ui().ExpectTitled(vbOK, "Tessiva", "Exception dans Banque.menuAjoutSeq_Click:");
    banque.menuAjoutSeq_Click();
    ASSERT_NE(b.ui().LastMessage(), nullptr);
    EXPECT_EQ(b.ui().LastMessage()->Icon, platform::vbCritical);
    EXPECT_EQ(banque.Selection.Count(), 2);
    // The pointer must be back to its default even when the command ends through an exception.
    EXPECT_EQ(banque.MousePointer(), forms::vbDefault);
}

TEST(Classement, RenommerEtSupprimerUneSequencePersonnelle)
{
    BancBibliotheque b;
    Partage& p = b.partage;
    p.SeqEditeur = {Seq("lacZ")};
    p.NbSeqEditeur = 0;
    // No line is flagged here, so the current one, index 0, is filed.
    p.iCourant = 0;
    Banque& banque = b.banque();
    banque.SetModeEdition(Vrai);
    const std::string dossier = NouveauDossier(b, banque, "Moi");
    banque.menuAjoutSeq_Click();
    ASSERT_EQ(banque.Selection.Count(), 1);
    const std::string cle = banque.Selection.Item(1).Key();
    // The key doubles as the file name in the working folder once its blanks are trimmed.
    const std::string fichier = "/sauve/" + vb::Trim(cle);

    // Rename: the list, its saved copy and the file's title line.
    ASSERT_TRUE(banque.Selection.UserBeginLabelEdit(banque.Selection.Item(1)));
    banque.Selection.UserEndLabelEdit("Galactosidase");
    EXPECT_EQ(BancBibliotheque::Articles(banque.Selection),
              std::vector<std::string>{"Galactosidase"});
    // Index 1 is the second header line, the one that holds the title.
    EXPECT_EQ(vb::SplitLines(b.Lu(fichier))[1], "; Galactosidase");
    EXPECT_EQ(LitListeArbre(b.Lu("/prog/treepers.dat")).Enregistrements[1].Libelle,
              "Galactosidase");

    // The folder still holds it: refused, and saved all the same.
    b.fs().Remove("/prog/treepers.dat");
    banque.Arbre.SetSelectedItem(&banque.Arbre.Item(dossier));
    ASSERT_TRUE(banque.Arbre.UserBeginLabelEdit(banque.Arbre.Item(dossier)));
    b.ui().ExpectTitled(vbOK, "Supprimer", "supprimez d'abord ses séquences !");
    // Ending a label edit with an empty text is a request to delete, not a rename.
    banque.Arbre.UserEndLabelEdit("");
    EXPECT_EQ(banque.Arbre.Item(dossier).Text(), "Moi");
    // The list was removed from the disk just before, so finding it again proves that the refused
    // deletion still saved.
    EXPECT_TRUE(b.fs().FileExists("/prog/treepers.dat"));

    // Deleting, cancelled then accepted, with the file already gone: the entry and the emptied
    // folder go.
    banque.RemplitSelection();
    banque.Selection.SetSelectedItem(&banque.Selection.Item(1));
    banque.Selection.UserBeginLabelEdit(banque.Selection.Item(1));
    b.ui().ExpectTitled(vbCancel, "Supprimer", "Supprimer la séquence :\nGalactosidase ?");
    banque.Selection.UserEndLabelEdit("");
    EXPECT_TRUE(b.fs().FileExists(fichier));
    // The file is removed behind the window's back: the deletion must still complete when there is
    // nothing left to erase.
    b.fs().Remove(fichier);
    banque.Selection.SetSelectedItem(&banque.Selection.Item(1));
    banque.Selection.UserBeginLabelEdit(banque.Selection.Item(1));
    b.ui().ExpectTitled(vbOK, "Supprimer", "Supprimer la séquence :");
    banque.Selection.UserEndLabelEdit("");
    EXPECT_EQ(banque.ArbreGlobal.Find(cle), nullptr);
    // The sequence was the folder's only content, so the folder leaves both trees with it, while
    // the "user" root stays.
    EXPECT_EQ(banque.ArbreGlobal.Find(dossier), nullptr);
    EXPECT_EQ(banque.Arbre.Find(dossier), nullptr);
    EXPECT_NE(banque.Arbre.Find("user"), nullptr);
    EXPECT_TRUE(LitListeArbre(b.Lu("/prog/treepers.dat")).Enregistrements.empty());
}

// A key that is not a bare file name touches nothing outside the working folder; roots never
// take a new label.
TEST(Classement, UneCleQuiSortDuDossierEtLesRacinesNeSontJamaisTouchees)
{
    BancBibliotheque b;
    b.fs().AddFile("/prog/victim", "garde");
    Documents& d = b.documents();
    d.SetModeEdition(Vrai);
    const std::string dossier = NouveauDossier(b, d, "Moi");
    // Appended to the working folder, this key would give /sauve/../prog/victim, which is
    // /prog/victim. The node is added directly to the tree, as a damaged list could do.
    d.ArbreGlobal.Add(dossier, forms::tvwChild, "../prog/victim", "Piège", "L");
    // The node bypassed the filing commands, so the list has to be refilled before it shows there.
    d.RemplitSelection();
    ASSERT_EQ(d.Selection.Count(), 1);
    d.Selection.SetSelectedItem(&d.Selection.Item(1));
    d.Selection.UserBeginLabelEdit(d.Selection.Item(1));
    b.ui().ExpectTitled(vbOK, "Supprimer", "Supprimer le document :");
    d.Selection.UserEndLabelEdit("");
    EXPECT_EQ(b.Lu("/prog/victim"), "garde");
    for (const char* racine : {"user", "oem"}) {
        d.Arbre.SetSelectedItem(&d.Arbre.Item(racine));
        EXPECT_FALSE(d.Arbre.UserBeginLabelEdit(d.Arbre.Item(racine))) << racine;
    }
}

TEST(Classement, LesThemesPersonnelsLaissentLesListesFourniesIntactes)
{
    BancBibliotheque b;
    const std::string fournie =
        Liste({E("Génétique", 0, "#1"), E("Opéron", 1, "##2"), E("lacZ", 2, "lacZ")});
    // Replaces the fixture's empty list, and must do so before the window is loaded.
    b.fs().AddFile("/prog/them2006.dat", fournie);
    Themes& t = b.themes();
    t.SetModeEdition(Vrai);
    // Made on "Thèmes personnels": under "user", marked in both trees.
    t.Arbre.SetSelectedItem(&t.Arbre.Item("user"));
    const std::string dossier = NouveauDossier(b, t, "Classe");
    EXPECT_EQ(t.ArbreGlobal.Item(dossier).Parent()->Key(), "user");
    EXPECT_EQ(t.ArbreGlobal.Item(dossier).Tag, "User");
    EXPECT_EQ(t.Arbre.Item(dossier).Tag, "User");
    // "Classe" is still selected, so this folder goes inside it.
    const std::string sous = NouveauDossier(b, t, "Groupe");
    EXPECT_EQ(t.ArbreGlobal.Item(sous).Parent()->Key(), dossier);
    t.Arbre.SetSelectedItem(&t.Arbre.Item(dossier));
    b.ui().ExpectTitled(vbOK, "Ajouter un thème", "Création de thème impossible à ce niveau!");
    t.menuAjouThem_Click();
    // A rename saves the personal list only.
    t.Arbre.SetSelectedItem(&t.Arbre.Item(sous));
    t.Arbre.UserBeginLabelEdit(t.Arbre.Item(sous));
    t.Arbre.UserEndLabelEdit("Groupe 1");
    EXPECT_EQ(t.ArbreGlobal.Item(sous).Text(), "Groupe 1");
    EXPECT_EQ(b.Lu("/prog/them2006.dat"), fournie);
    // Saving a list leaves a .bak beside it, so the absence of both backups shows that neither
    // supplied list was rewritten.
    EXPECT_FALSE(b.fs().FileExists("/prog/them2006.bak"));
    EXPECT_FALSE(b.fs().FileExists("/prog/them.bak"));
    EXPECT_EQ(LitListeArbre(b.Lu("/prog/thempers.dat")).Enregistrements.size(), 2u);
}

// Folders deeper than a list can hold are refused.
TEST(Classement, UnDossierAuNiveauDixSeptEstRefuse)
{
    BancBibliotheque b;
    Themes& t = b.themes();
    t.SetModeEdition(Vrai);
    t.Arbre.SetSelectedItem(&t.Arbre.Item("user"));
    // Each folder becomes the parent of the next, so the NiveauMax + 1 passes fill levels 0 to
    // NiveauMax and the following folder would be one level too deep.
    for (int i = 0; i <= NiveauMax; ++i)
        NouveauDossier(b, t, "D" + std::to_string(i));
    const int avant = t.ArbreGlobal.Count();
    b.ui().ExpectTitled(vbOK, "Ajout d'utilisateur",
                        "Impossible de créer un dossier plus profond !");
    NouveauDossier(b, t, "Trop");
    EXPECT_EQ(t.ArbreGlobal.Count(), avant);
}

// Documents: filed from the window named by sFenetreCourante, or from an import.
TEST(Classement, LesDocumentsSelonLaFenetre)
{
    BancBibliotheque b;
    b.fs().AddDirectory("/dehors");
    b.fs().AddFile("/dehors/cours.v2.txt", "texte");
    Documents& d = b.documents();
    d.SetModeEdition(Vrai);
    NouveauDossier(b, d, "Moi");
    // A kind that is not filed: nothing, silently.
    b.partage.sFenetreCourante = "Inconnue";
    // Drops earlier messages so that the empty check below concerns this command alone.
    b.ui().ClearMessages();
    d.menuAjoutDoc_Click();
    EXPECT_EQ(d.Selection.Count(), 0);
    EXPECT_TRUE(b.ui().Messages().empty());
    // The conversion window, under its caption.
    forms::Form* conversion = b.fenetres.Charger("Convert");
    ASSERT_NE(conversion, nullptr);
    // The caption is set before filing because it becomes the document's label.
    conversion->SetCaption("Conversion de lacZ");
    b.partage.sFenetreCourante = "Convert";
    d.menuAjoutDoc_Click();
    ASSERT_EQ(d.Selection.Count(), 1);
    EXPECT_EQ(d.Selection.Item(1).Text(), "Conversion de lacZ");
    EXPECT_EQ(vb::Right(d.Selection.Item(1).Key(), 4), ".cnv");
    EXPECT_TRUE(b.fs().FileExists("/sauve/" + d.Selection.Item(1).Key()));
    // An import whose name holds two dots: all before the last.
    d.ImporterFichier("/dehors", "cours.v2.txt");
    // sFenetreCourante still says "Convert", yet the pending import is what gets filed. Only
    // ".txt" is dropped from its name, leaving "cours.v2".
    d.menuAjoutDoc_Click();
    EXPECT_EQ(BancBibliotheque::Articles(d.Selection),
              (std::vector<std::string>{"Conversion de lacZ", "cours.v2"}));
}
