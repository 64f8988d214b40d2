// The binder: what it lists and how, putting work in, taking it back, deleting items.
#include <cstdlib>
#include <ctime>

#include "BancSauvegarde.h"

namespace banc {
namespace {

// 14/11/2023 22:13:20 UTC
constexpr int64_t Date = 1700000000;

// Opens the binder from a document window or from the main one and lets a lambda act as its user.
// The time zone is forced to UTC because the list shows times of day, which the tests compare as
// text.
struct BancTiroir : BancSauvegarde {
    BancTiroir()
    {
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again after the change.
        tzset();
    }

    // The binder from a window's command; `act` plays the user and must close it.
    void Montre(FenetreDocument& doc, std::function<void(Tiroir&)> act)
    {
        // Registered before the command, which shows the form modally. The cast to a reference
        // throws if the form isn't a Tiroir.
        ui.ExpectModal("Tiroir", [act](forms::Form& f) { act(dynamic_cast<Tiroir&>(f)); });
        doc.MnuTiroir_Click();
    }
    void MontreDepuisPrincipale(std::function<void(Tiroir&)> act)
    {
        ui.ExpectModal("Tiroir", [act](forms::Form& f) { act(dynamic_cast<Tiroir&>(f)); });
        principale->MnuTiroir_Click();
    }
    // Gives -1 for an item that can't be read, which can't be confused with vbNormal, whose value
    // is 0.
    int Attributs(const std::string& nom)
    {
        auto a = fs.GetAttributes(Classeur + "/" + nom);
        return a.ok() ? *a : -1;
    }
};

std::vector<std::string> Textes(const Tiroir& t)
{
    // Items are numbered from 1, so the loop includes Count() itself.
    std::vector<std::string> v;
    for (int i = 1; i <= t.Liste.Count(); ++i)
        v.push_back(t.Liste.Item(i).Text());
    return v;
}

TEST(Tiroir, ListeLesFichiersDuProgrammeParLeurHeureEtLeurDescription)
{
    BancTiroir b;
    b.fs.AddFile(Classeur + "/TesPrt01.txt",
                 "; Tessiva - Impression de Fenêtre de l'éditeur\r\n 1 \r\nACGT\r\n");
    b.fs.SetModified(Classeur + "/TesPrt01.txt", Date);
    // Here the description is the second line without its semicolon; for the print file it is the
    // rest of the first line after the program's name. The time, 61 seconds later than the other,
    // shows as 22:14:21.
    b.fs.AddFile(Classeur + "/lacz1234.adn", "; Tessiva - Type 1\r\n; Gène lacZ\r\n0\r\nATG\r\n");
    b.fs.SetModified(Classeur + "/lacz1234.adn", Date + 61);
    // Two files the list must skip: one names the program but lacks the leading semicolon, the
    // other is empty. The first line decides, not the extension.
    b.fs.AddFile(Classeur + "/lisezmoi.txt", "Tessiva - pas un fichier du programme");
    b.fs.AddFile(Classeur + "/vide", "");
    b.MontreDepuisPrincipale([](Tiroir& t) {
        EXPECT_EQ(t.Caption(), "Classeur");
        // In the folder's order.
        EXPECT_EQ(Textes(t),
                  (std::vector<std::string>{"22:14:21 - Gène lacZ",
                                            "22:13:20 - Impression de Fenêtre de l'éditeur"}));
        // The key is the file name, while the text shows the time and the description.
        EXPECT_EQ(t.Liste.Item(2).Key(), "TesPrt01.txt");
        EXPECT_EQ(t.Liste.Item(2).SmallIcon(), "L");
        EXPECT_TRUE(t.Liste.Visible());
        // Opened from the main window: nothing to put in.
        EXPECT_FALSE(t.Mettre.Enabled());
        EXPECT_EQ(t.Mettre.ToolTipText(), "Sauver dans le classeur les données sélectionnées");
        t.Annuler.UserClick();
    });
    EXPECT_EQ(b.partage.sFenetreCourante, "Tessiva");
    EXPECT_EQ(b.partage.DialogueOK, 0);
}

TEST(Tiroir, UnDossierIlliblePrevientEtCacheLaListe)
{
    BancTiroir b;
    // Armed before the binder opens, since the folder is read on opening. The dialog still appears
    // after the message and has to be closed.
    b.fs.FailNext(Operation::List, "classeur", FileError(75));
    b.ui.ExpectTitled(vbOK, "Accès aux fichiers du classeur", "Erreur d'accès au chemin/fichier");
    b.MontreDepuisPrincipale([](Tiroir& t) {
        EXPECT_FALSE(t.Liste.Visible());
        t.Annuler.UserClick();
    });
}

// Put in twice, the conversion window is one item, not taken back; taken back it is drawn
// ghosted in the text colour; put in again it is blue again.
TEST(Tiroir, UneFenetreMiseDeuxFoisEstUnSeulElementNonRepris)
{
    BancTiroir b;
    b.Ouvre(TagFenetre::Convert, {Ligne("Traitement", TypeTexte), Ligne("ARN", -1, true)});
    FenetreDocument& conversion = *b.Document("Convert");
    b.fs.SetNow(Date);
    // The window is saved under the name of its kind, so the second round overwrites the first and
    // the count stays 1.
    for (int fois = 0; fois < 2; ++fois)
        b.Montre(conversion, [](Tiroir& t) {
            t.Mettre.UserClick();
            ASSERT_EQ(t.Liste.Count(), 1);
            EXPECT_EQ(t.Liste.Item(1).Key(), "Convert");
            // Leaves out the first eight characters, the time as HH:MM:SS.
            EXPECT_EQ(t.Liste.Item(1).Text().substr(8), " - Fenêtre Conversion");
            EXPECT_EQ(t.Liste.Item(1).ForeColor(), platform::vbBlue);
            EXPECT_FALSE(t.Liste.Item(1).Ghosted());
            EXPECT_TRUE(t.Liste.Item(1).Selected());
            t.Annuler.UserClick();
        });
    // The archive attribute marks an item not taken back yet, and taking it back resets the file
    // to vbNormal. The blue or ghosted look in the list follows that mark.
    EXPECT_EQ(b.Attributs("Convert"), vbArchive);
    EXPECT_EQ(b.partage.sFenetreCourante, "Convert");

    b.Montre(conversion, [](Tiroir& t) {
        t.Liste.UserClickItem(t.Liste.Item(1));
        EXPECT_TRUE(t.Prendre.Enabled());
        t.Prendre.UserClick();
    });
    EXPECT_EQ(b.partage.DialogueOK, 1);
    EXPECT_EQ(b.Attributs("Convert"), vbNormal);
    // The lines taken back are added to those in the window: two more move the last index from 1
    // to 3. The binder closes by itself, so that lambda doesn't click Annuler.
    EXPECT_EQ(b.partage.NbSeqConvert, 3);
    EXPECT_FALSE(b.fenetres.EstCharge("Tiroir"));

    b.Montre(conversion, [](Tiroir& t) {
        EXPECT_TRUE(t.Liste.Item(1).Ghosted());
        EXPECT_EQ(t.Liste.Item(1).ForeColor(), platform::vbWindowText);
        t.Mettre.UserClick();
        EXPECT_FALSE(t.Liste.Item(1).Ghosted());
        EXPECT_EQ(t.Liste.Item(1).ForeColor(), platform::vbBlue);
        t.Annuler.UserClick();
    });
    EXPECT_EQ(b.Attributs("Convert"), vbArchive);
}

TEST(Tiroir, LesLignesSelectionneesDeLEditeurGardentLeurMarque)
{
    BancTiroir b;
    b.Ouvre(TagFenetre::Editeur, {Ligne("lacZ", TypeADN, true, true), Ligne("pointee"),
                                  Ligne("notes", TypeTexte, false, true)});
    b.Montre(*b.Document("Editeur"), [](Tiroir& t) {
        t.Mettre.UserClick();
        ASSERT_EQ(t.Liste.Count(), 2);
        std::vector<std::string> titres;
        // Eleven characters come off, eight for the time and three for the separator. The titles
        // are then sorted, so the check doesn't depend on the list's order.
        for (const std::string& texte : Textes(t))
            titres.push_back(texte.substr(11));
        std::sort(titres.begin(), titres.end());
        EXPECT_EQ(titres, (std::vector<std::string>{"lacZ", "notes"}));
        t.Annuler.UserClick();
    });
    // Putting a line in the binder doesn't count as saving it: the modified line stays marked, and
    // the unmodified one doesn't become so.
    EXPECT_EQ(b.partage.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(b.partage.SeqEditeur[2].Modifie, Faux);

    // None selected: the pointed line alone.
    for (SequenceRec& l : b.partage.SeqEditeur)
        l.Selection = Faux;
    b.Montre(*b.Document("Editeur"), [](Tiroir& t) {
        t.Mettre.UserClick();
        // One item joins the two already there; the files of the first round aren't replaced.
        EXPECT_EQ(t.Liste.Count(), 3);
        t.Annuler.UserClick();
    });
}

TEST(Tiroir, UnEditeurVideNeMetRienAuClasseur)
{
    BancTiroir b;
    b.Ouvre(TagFenetre::Editeur, {});
    // The message is the whole effect: nothing gets listed and no file is made.
    b.ui.ExpectTitled(vbOK, "Classeur", "Il n'y a rien à mettre dans le classeur.");
    b.Montre(*b.Document("Editeur"), [](Tiroir& t) {
        t.Mettre.UserClick();
        EXPECT_EQ(t.Liste.Count(), 0);
        t.Annuler.UserClick();
    });
    EXPECT_TRUE(b.fs.List(Classeur)->empty());
}

// Each selected item is asked about; No keeps it and the walk goes on; an item the file
// system refuses to delete stays listed.
TEST(Tiroir, SupprimerDemandePourChaqueElement)
{
    BancTiroir b;
    for (const char* nom : {"Aligne", "Compare", "Convert"})
        ASSERT_TRUE(b.fs.WriteFile(Classeur + "/" + nom,
                                   std::string("; Tessiva - Fenêtre ") + nom + "\r\n"));
    // The questions come in list order. The fragments check the opening of the question here and
    // its end, description and question mark, in the next two.
    b.ui.ExpectTitled(vbNo, "Supprimer", "Supprimer l'élément : \n");
    b.ui.ExpectTitled(vbYes, "Supprimer", "Fenêtre Compare ?");
    b.ui.ExpectTitled(vbYes, "Supprimer", "Fenêtre Convert ?");
    // Aimed at the last item, so the error message is expected after the three questions.
    b.fs.FailNext(Operation::Remove, "Convert", FileError(70));
    b.ui.ExpectTitled(vbOK, "Supprimer", "Permission refusée");
    b.MontreDepuisPrincipale([&b](Tiroir& t) {
        ASSERT_EQ(t.Liste.Count(), 3);
        t.Liste.UserSelect({&t.Liste.Item(1), &t.Liste.Item(2), &t.Liste.Item(3)});
        t.Supprimer.UserClick();
        EXPECT_EQ(b.ui.Messages()[0].Buttons, vbYesNo);
        EXPECT_EQ(b.ui.Messages()[0].Icon, vbQuestion);
        ASSERT_EQ(t.Liste.Count(), 2);
        EXPECT_EQ(t.Liste.Item(1).Key(), "Aligne");
        // With Compare gone, Convert moves from position 3 to 2; it is still listed because its
        // file couldn't be removed.
        EXPECT_EQ(t.Liste.Item(2).Key(), "Convert");
        t.Annuler.UserClick();
    });
    EXPECT_TRUE(b.fs.Exists(Classeur + "/Aligne"));
    EXPECT_FALSE(b.fs.Exists(Classeur + "/Compare"));
    EXPECT_TRUE(b.fs.Exists(Classeur + "/Convert"));
}

// A mark that can't be cleared stops the take-back; what was opened so far is shown.
TEST(Tiroir, UneMarqueQuiNePeutEtreEffaceeArreteLaReprise)
{
    BancTiroir b;
    // Files written this way carry the archive attribute, so both items start as not taken back.
    ASSERT_TRUE(b.fs.WriteFile(Classeur + "/a1", "; Tessiva - Type 1\r\n; a\r\n0\r\nACGT\r\n"));
    ASSERT_TRUE(b.fs.WriteFile(Classeur + "/b1", "; Tessiva - Type 1\r\n; b\r\n0\r\nGGCC\r\n"));
    b.fs.FailNext(Operation::SetAttributes, "a1", FileError(75));
    b.ui.ExpectTitled(vbOK, "Accès aux fichiers", "Erreur d'accès au chemin/fichier");
    b.MontreDepuisPrincipale([](Tiroir& t) {
        t.Liste.UserSelect({&t.Liste.Item(1), &t.Liste.Item(2)});
        t.Prendre.UserClick();
    });
    // Index 0 means one line, the one from a1, which was opened before its mark failed to clear.
    // The walk stopped there and b1 kept its mark unread.
    ASSERT_EQ(b.partage.NbSeqEditeur, 0);
    EXPECT_EQ(b.partage.SeqEditeur[0].Titre, "a");
    EXPECT_TRUE(b.partage.EditeurOuvert);
    EXPECT_EQ(b.Attributs("a1"), vbArchive);
    EXPECT_EQ(b.Attributs("b1"), vbArchive);
    EXPECT_FALSE(b.fenetres.EstCharge("Tiroir"));
}

TEST(Tiroir, PasDeSauvegardeDepuisLesVisionneusesNiLaFenetrePrincipale)
{
    for (const char* appelant : {"Photo", "Word", "Video", "Exec", "Tessiva"}) {
        // A new bench for each caller, because the form sets its buttons while loading, from
        // sFenetreCourante. Charger loads it without showing it modally, so no reaction is
        // registered.
        BancTiroir b;
        b.partage.sFenetreCourante = appelant;
        auto* t = dynamic_cast<Tiroir*>(b.fenetres.Charger("Tiroir"));
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->Mettre.Enabled()) << appelant;
    }
    for (const char* appelant : {"Editeur", "DotPlot", "Web", "GrafEnz"}) {
        BancTiroir b;
        b.partage.sFenetreCourante = appelant;
        auto* t = dynamic_cast<Tiroir*>(b.fenetres.Charger("Tiroir"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->Mettre.Enabled()) << appelant;
        // Taking back and deleting need a selected item, and this binder is empty.
        EXPECT_FALSE(t->Prendre.Enabled()) << appelant;
        EXPECT_FALSE(t->Supprimer.Enabled()) << appelant;
    }
}

// A web page goes in under its kind's name and comes back as a second page window.
TEST(Tiroir, UnePageWebMiseEtRepriseSeRouvre)
{
    BancTiroir b;
    b.fs.AddFile(Sauve + "/cours.htm", "<html>cours</html>");
    // The answer must be ready before the menu click that asks for a file.
    b.ui.ExpectOpen(FileDialogResult{{Sauve + "/cours.htm"}});
    b.principale->FindMenu("MnuOuvrir")->UserClick();
    ASSERT_EQ(b.partage.NbWeb, 0);
    b.Montre(*b.Document(b.partage.FenWeb[0]), [](Tiroir& t) {
        t.Mettre.UserClick();
        ASSERT_EQ(t.Liste.Count(), 1);
        EXPECT_EQ(t.Liste.Item(1).Key(), "Web");
        // No click on the list is needed, as the item just put in is already selected.
        t.Prendre.UserClick();
    });
    EXPECT_EQ(b.partage.iCourant, 0);
    // NbWeb is a last index too, so 1 means two page windows. The second shows the page's own file
    // name although the binder keeps it as Web.
    ASSERT_EQ(b.partage.NbWeb, 1);
    EXPECT_EQ(b.partage.FenWeb[1]->Caption(), "cours.htm");
}

// An empty binder hands the focus to "&Sauvegarder"; a full one selects its first item, whose
// buttons the list's focus enables. Tooltips follow the user's choice.
TEST(Tiroir, LActivationDonneLeFocusSelonLaListe)
{
    BancTiroir b;
    b.Ouvre(TagFenetre::Convert, {Ligne("Traitement", TypeTexte)});
    // With tooltips turned off the button's text is empty instead of holding its hint.
    b.partage.BullesAide = false;
    b.Montre(*b.Document("Convert"), [](Tiroir& t) {
        EXPECT_EQ(t.ActiveControl(), &t.Mettre);
        EXPECT_EQ(t.Mettre.ToolTipText(), "");
        EXPECT_FALSE(t.Prendre.Enabled());
        t.Annuler.UserClick();
    });
    // Written between the two openings, so the second finds one item to select.
    ASSERT_TRUE(b.fs.WriteFile(Classeur + "/Aligne", "; Tessiva - Fenêtre Alignement\r\n"));
    b.Montre(*b.Document("Convert"), [](Tiroir& t) {
        EXPECT_EQ(t.ActiveControl(), &t.Liste);
        EXPECT_TRUE(t.Liste.Item(1).Selected());
        EXPECT_TRUE(t.Prendre.Enabled());
        EXPECT_TRUE(t.Supprimer.Enabled());
        t.Annuler.UserClick();
    });
}

} // namespace
} // namespace banc
