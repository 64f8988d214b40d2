// The file commands in the running program: the Open command, the desktop's request, saving
// from the editor, a study theme saved and opened again, closing every window.
#include <fstream>
#include <sstream>

#include "Banc.h"
#include "conversion/Convert.h"
#include "core/NewTheme.h"
#include "core/Visionneuse.h"
#include "editor/Dialogues.h"
#include "editor/Editeur.h"
#include "libraries/Banque.h"
#include "libraries/Bibliotheques.h"
#include "platform/Texte.h"
#include "printing/ChoixSauve.h"
#include "viewers/Visionneuses.h"

namespace banc {
namespace {

// Binary mode keeps line ends and accented bytes exactly as they are on disk, which a
// byte-for-byte comparison with a saved file depends on. A missing fixture fails the expectation
// with its name, but the test goes on with an empty string.
std::string Fixture(const std::string& nom)
{
    std::ifstream f(std::string(TESSIVA_FIXTURES) + "/files/" + nom, std::ios::binary);
    EXPECT_TRUE(f.good()) << nom;
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

// The Open dialog is expected to start in this folder, and the tests put most of their files here.
const std::string Sauve = Programme + "/sauve";

// The user's choice in the save dialog: what, where, then OK.
std::function<void(forms::Form&)> Choisit(int quoi, int ou)
{
    // The two numbers are captured by value because the function runs later, once the dialog is
    // shown and Choisit has returned. The cast is unchecked, so the result must be queued only
    // under the name "ChoixSauve".
    return [quoi, ou](forms::Form& f) {
        auto& choix = static_cast<ChoixSauve&>(f);
        choix.Quoi(quoi).UserClick();
        choix.Ou(ou).UserClick();
        choix.Ok.UserClick();
    };
}

// Each test builds its own started program, so no lines, windows or queued answers pass from one
// test to another.
struct Essai : Banc {
    Tessiva* principale = nullptr;

    Essai() { principale = Demarre(); }

    // The dialog's answer is queued before the click, since the click is what asks for it. Any
    // question or modal window that the files will raise must likewise be queued by the test
    // before it calls this.
    void Ouvre(std::vector<std::string> chemins)
    {
        ui.ExpectOpen(FileDialogResult{std::move(chemins)});
        principale->FindMenu("MnuOuvrir")->UserClick();
    }
    // A null from Charge passes through the cast, so tests check the result before using it.
    Editeur* Edition() { return dynamic_cast<Editeur*>(fenetres.Charge("Editeur")); }
};

// One selection holds two kinds of file: the sequence goes to the editor, and the conversion file
// to its own window despite its .txt extension.
TEST(Fichiers, OuvrirDeuxFichiersMontreChaqueFenetreQuiAGrandi)
{
    Essai e;
    ASSERT_NE(e.principale, nullptr);
    e.fs.AddFile(Sauve + "/lacz.adn", Fixture("lacz.adn"));
    e.fs.AddFile(Sauve + "/notes.txt", Fixture("conversion.cnv"));
    e.Ouvre({Sauve + "/lacz.adn", Sauve + "/notes.txt"});

    EXPECT_EQ(e.ui.OpenDialogs().back().InitDir, Sauve);
    Editeur* editeur = e.Edition();
    ASSERT_NE(editeur, nullptr);
    EXPECT_TRUE(editeur->Visible());
    EXPECT_EQ(editeur->NomLigne(0).Text(), "Gène lacZ (début)");
    auto* convert = dynamic_cast<Convert*>(e.fenetres.Charge("Convert"));
    ASSERT_NE(convert, nullptr);
    EXPECT_TRUE(convert->Visible());
    EXPECT_EQ(convert->NbSel.Caption(), "Sélection : 0/3 lignes");
    EXPECT_TRUE(e.partage.ConvertOuvert);
    // These counters hold the last index in use, not a number of items: 2 stands for the three
    // lines in the caption above, 0 for one line, and -1 for none.
    ASSERT_EQ(e.partage.NbSeqConvert, 2);
    EXPECT_EQ(e.partage.SeqConvert[1].Titre, "lacZ");
    EXPECT_EQ(vb::Left(e.partage.SeqConvert[1].Sequence, 3), "ATG");
    EXPECT_TRUE(e.Invites().empty());
}

TEST(Fichiers, UnFastaVenuDeLinuxDevientUneLigneAvecSonCommentaire)
{
    Essai e;
    e.fs.AddFile(Sauve + "/seq1.fa", ">seq1 lacZ\nATGACCATG\nATTACG\n");
    // The file is not recognised from its name, so two answers are needed in this order: yes to
    // the question, then OK in the type dialog with the proposed type unchanged.
    e.ui.ExpectTitled(vbYes, "Ouvrir", "Tessiva ne reconnaît pas le fichier :");
    e.ui.ExpectModal("SeqAid", [](forms::Form& f) { static_cast<SeqAid&>(f).Ok.UserClick(); });
    e.Ouvre({Sauve + "/seq1.fa"});
    ASSERT_EQ(e.partage.NbSeqEditeur, 0);
    const SequenceRec& l = e.partage.SeqEditeur[0];
    EXPECT_EQ(l.Titre, "seq1.fa");
    // The header loses its ">" and ends with a space. The two lines after it are joined without
    // their line feeds: 9 + 6 letters give the 15 expected below.
    EXPECT_EQ(l.Commentaire, "seq1 lacZ ");
    EXPECT_EQ(l.Sequence, "ATGACCATGATTACG");
    EXPECT_EQ(l.Type, TypeADN);
    ASSERT_NE(e.Edition(), nullptr);
    EXPECT_EQ(e.Edition()->NomLigne(0).Text(), "seq1.fa");
}

// A protein in capitals is stored three letters per residue, so that saving it writes back
// the same residues.
TEST(Fichiers, UneProteineEnMajusculesGardeSesResidusJusquAuFichier)
{
    Essai e;
    e.fs.AddFile(Sauve + "/p.fa", ">p1 kinase\nMKVLAAGIVG\n");
    e.ui.ExpectTitled(vbYes, "Ouvrir", "Tessiva ne reconnaît pas le fichier :");
    e.ui.ExpectModal("SeqAid", [](forms::Form& f) { static_cast<SeqAid&>(f).Ok.UserClick(); });
    e.Ouvre({Sauve + "/p.fa"});
    ASSERT_EQ(e.partage.NbSeqEditeur, 0);
    const SequenceRec& l = e.partage.SeqEditeur[0];
    EXPECT_EQ(l.Type, TypeProt);
    // Ten one-letter residues become thirty letters: M gives Met, K gives Lys, and so on. Code
    // that reads this field must count three characters per residue.
    EXPECT_EQ(l.Sequence, "MetLysValLeuAlaAlaGlyIleValGly");

    e.partage.SeqEditeur[0].Modifie = Vrai;
    e.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
    e.ui.ExpectSave(FileDialogResult{{Sauve + "/p.pro"}});
    e.Edition()->FindMenu("MnuEnregistrer")->UserClick();
    // The search includes the line ends on both sides, so the residues must stand alone on one
    // line, back in one-letter form. The rest of the file is not checked.
    EXPECT_NE(e.Lit(Sauve + "/p.pro").find("\r\nMKVLAAGIVG\r\n"), std::string::npos)
        << e.Lit(Sauve + "/p.pro");
}

TEST(Fichiers, UneExtensionAssocieeLanceSaCommandeSansShell)
{
    // The name holds spaces and a semicolon on purpose. A shell would split the command there;
    // here the whole path must arrive as one argument, without the quotes that surround %1 in the
    // association.
    Essai e;
    // assoc.txt of the bench: PDF;xdg-open "%1"
    e.fs.AddFile(Sauve + "/cours de bio; rm.pdf", "%PDF");
    e.Ouvre({Sauve + "/cours de bio; rm.pdf"});
    ASSERT_EQ(e.services.process.Starts().size(), 1u);
    EXPECT_EQ(e.services.process.Starts()[0].Argv,
              (std::vector<std::string>{"xdg-open", Sauve + "/cours de bio; rm.pdf"}));
}

TEST(Fichiers, UneDemandeDuBureauSurLaCopieQuiTourneMontreLesLignes)
{
    Essai e;
    e.fs.AddFile("/ici/lacz.adn", Fixture("lacz.adn"));
    // The path travels inside the request, so no Open dialog is queued, and the file lies outside
    // the save folder.
    e.services.instance.Deliver("[open(\"/ici/lacz.adn\")]");
    ASSERT_NE(e.Edition(), nullptr);
    EXPECT_EQ(e.Edition()->NomLigne(0).Text(), "Gène lacZ (début)");
    EXPECT_TRUE(e.Invites().empty());
}

TEST(Fichiers, EnregistrerLaLignePointeeDeLEditeur)
{
    Essai e;
    e.fs.AddFile(Sauve + "/lacz.adn", Fixture("lacz.adn"));
    e.Ouvre({Sauve + "/lacz.adn"});
    Editeur* editeur = e.Edition();
    ASSERT_NE(editeur, nullptr);
    // The flag is set by hand because nothing was edited; the check that it is cleared after the
    // save would otherwise prove nothing.
    e.partage.SeqEditeur[0].Modifie = Vrai;
    e.ui.ExpectModal("ChoixSauve", Choisit(0, 3));
    e.ui.ExpectSave(FileDialogResult{{Sauve + "/copie.adn"}});
    editeur->FindMenu("MnuEnregistrer")->UserClick();

    // The proposed name comes from the line's title and not from lacz.adn, the file it was read
    // from. The user's own choice, copie.adn, is what gets written.
    EXPECT_EQ(e.ui.SaveDialogs().back().FileName, "Gène lacZ (début).adn");
    EXPECT_EQ(e.Lit(Sauve + "/copie.adn"), Fixture("lacz.adn"));
    EXPECT_EQ(e.partage.SeqEditeur[0].Modifie, Faux);
    EXPECT_FALSE(e.fenetres.EstCharge("ChoixSauve"));
}

TEST(Fichiers, LeDialogueAnnuleNEnregistreRien)
{
    Essai e;
    e.fs.AddFile(Sauve + "/lacz.adn", Fixture("lacz.adn"));
    e.Ouvre({Sauve + "/lacz.adn"});
    e.ui.ExpectModal("ChoixSauve", [](forms::Form& f) {
        auto& choix = static_cast<ChoixSauve&>(f);
        // The third choice names the window that the save was asked from.
        EXPECT_EQ(choix.Quoi(2).Caption(), "La fenêtre \"Affichage des séquences\"");
        choix.Annuler.UserClick();
    });
    e.Edition()->FindMenu("MnuEnregistrer")->UserClick();
    // Cancelling must stop before the file dialog; no answer is queued for one.
    EXPECT_TRUE(e.ui.SaveDialogs().empty());
    EXPECT_FALSE(e.fenetres.EstCharge("ChoixSauve"));
    EXPECT_EQ(e.partage.DialogueOK, 0);
}

// A theme of the editor, a picture and a text: the exact theme file, then the same windows
// again, with their captions, and the editor in front.
TEST(Fichiers, UnThemeSEnregistreEtSeRouvre)
{
    Essai e;
    Partage& p = e.partage;
    e.fs.AddFile(Sauve + "/lacz.adn", Fixture("lacz.adn"));
    e.fs.AddFile(Sauve + "/cellule.jpg", platform::testing::FakePictures::Header("jpg", 40, 30));
    e.fs.AddFile(Sauve + "/notes.txt", "Mitose et méiose");
    // Of the three files, only the text raises a question, so one answer is enough.
    e.ui.ExpectTitled(vbYes, "Ouvrir un fichier texte");
    e.Ouvre({Sauve + "/lacz.adn", Sauve + "/cellule.jpg", Sauve + "/notes.txt"});
    ASSERT_EQ(p.NbPhoto, 0);
    ASSERT_EQ(p.NbWord, 0);
    EXPECT_EQ(p.FenWord[0]->Caption(), "notes.txt");

    Editeur* editeur = e.Edition();
    // The editor is put in front before saving, because the theme records the front window in its
    // last line, the one that starts with a star.
    e.env.UserActivate(*editeur);
    // Three steps follow one another: the choice of a theme, its name, then the file. The name
    // typed in the second becomes the "; Mitose" line.
    e.ui.ExpectModal("ChoixSauve", Choisit(3, 3));
    e.ui.ExpectModal("NewTheme", [](forms::Form& f) {
        auto& nom = static_cast<NewTheme&>(f);
        nom.Nom.SetText("Mitose");
        nom.Ok.UserClick();
    });
    e.ui.ExpectSave(FileDialogResult{{Sauve + "/mitose.thm"}});
    editeur->MnuEnregistrer_Click();

    // The items' names are drawn at random: found by their stems.
    std::string edi, bmp, txt;
    auto fichiers = e.fs.List(Sauve);
    ASSERT_TRUE(fichiers.ok());
    // Each name is reduced to its first and last four characters, so "Edit", any random middle and
    // ".edi" become "Edit*.edi". The opened notes.txt also reduces to "note*.txt", hence its
    // exclusion by name.
    for (const auto& f : *fichiers) {
        const std::string forme = vb::Left(f.Name, 4) + "*" + vb::Right(f.Name, 4);
        if (forme == "Edit*.edi")
            edi = f.Name;
        else if (forme == "cell*.bmp")
            bmp = f.Name;
        else if (forme == "note*.txt" && f.Name != "notes.txt")
            txt = f.Name;
    }
    // The 3 counts windows, not lines: the editor takes one line, while the picture and the text
    // each take two, the item's file and then the caption to restore.
    EXPECT_EQ(e.Lit(Sauve + "/mitose.thm"), "; Tessiva - Theme\r\n; Mitose\r\n 3 \r\n" + edi +
                                                "\r\n" + bmp + "\r\ncellule.jpg\r\n" + txt +
                                                "\r\nnotes.txt\r\n*Affichage des séquences\r\n");
    EXPECT_EQ(vb::Left(e.Lit(Sauve + "/" + edi), 27), "; Tessiva - Fenêtre Edition");
    // Read, each line takes its CR LF; written back, the text is as it was.
    EXPECT_EQ(e.Lit(Sauve + "/" + txt), "Mitose et méiose\r\n");
    // The picture was opened as a jpg but is saved with the theme as a bmp.
    EXPECT_EQ(e.services.pictures.Saved().back().Path, Sauve + "/" + bmp);

    // Every window closed, from the toolbar; then the theme, from the Open command.
    e.ui.ExpectTitled(vbYes, "Fermer tout", "Fermer toutes les fenêtres ? ");
    e.principale->Barre_ButtonClick("ButCloseAll");
    EXPECT_FALSE(p.EditeurOuvert);
    EXPECT_EQ(p.NbPhoto, -1);
    EXPECT_EQ(p.NbWord, -1);
    // The text item is read again from its file, so the question comes back and needs a second
    // answer.
    e.ui.ExpectTitled(vbYes, "Ouvrir un fichier texte");
    e.Ouvre({Sauve + "/mitose.thm"});
    ASSERT_NE(e.Edition(), nullptr);
    EXPECT_EQ(e.Edition()->NomLigne(0).Text(), "Gène lacZ (début)");
    ASSERT_EQ(p.NbPhoto, 0);
    // The caption comes from the theme, not from the randomly named bmp that is loaded.
    EXPECT_EQ(p.FenPhoto[0]->Caption(), "cellule.jpg");
    ASSERT_EQ(p.NbWord, 0);
    EXPECT_EQ(p.FenWord[0]->Caption(), "notes.txt");
    EXPECT_EQ(e.Edition()->WindowState(), forms::vbMaximized);
    // The name of the window to bring forward is emptied once the theme is open.
    EXPECT_EQ(p.FenetreActiveTheme, "");
}

TEST(Fichiers, UnTexteQuiNEstPasAnsiEstConvertiALaLecture)
{
    Essai e;
    // Each \x82 ends at the next letter, because neither n nor t is a hexadecimal digit.
    e.fs.AddFile(Sauve + "/dos.txt", "G\x82n\x82tique"); // "Génétique" in the DOS code page
    // Answering no is what leads to the conversion; the theme test answers yes and its text stays
    // as it was.
    e.ui.ExpectTitled(vbNo, "Ouvrir un fichier texte");
    e.Ouvre({Sauve + "/dos.txt"});
    ASSERT_EQ(e.partage.NbWord, 0);
    auto* texte = dynamic_cast<FenetreVisionneuse*>(e.partage.FenWord[0]);
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->TexteAffiche(), "Génétique\r\n");
    // The conversion flag must not stay set, or it would carry over to the next text opened.
    EXPECT_FALSE(e.partage.ConversionOem);
}

TEST(Fichiers, ImporterMontreLaBanqueEnClassement)
{
    Essai e;
    e.fs.AddFile(Sauve + "/lacz.adn", Fixture("lacz.adn"));
    e.ui.ExpectOpen(FileDialogResult{{Sauve + "/lacz.adn"}});
    e.ui.ExpectModal("Banque", [](forms::Form& f) {
        auto& banque = static_cast<Banque&>(f);
        EXPECT_TRUE(banque.ModeEdition());
        EXPECT_EQ(banque.ImportFichier(), "lacz.adn");
        EXPECT_EQ(banque.Arbre.SelectedItem()->Key(), "user");
        banque.Fermer.UserClick();
    });
    e.principale->FindMenu("MnuImporter")->UserClick();
    // An imported sequence goes to the bank window and adds no line to the editor.
    EXPECT_EQ(e.partage.NbSeqEditeur, -1);
}

TEST(Fichiers, FermerToutDeLaDernierePlaceALaPremiere)
{
    Essai e;
    Partage& p = e.partage;
    for (const char* nom : {"a.htm", "b.htm", "c.htm"})
        e.fs.AddFile(Sauve + "/" + nom, "<html>");
    e.Ouvre({Sauve + "/a.htm", Sauve + "/b.htm", Sauve + "/c.htm"});
    ASSERT_EQ(p.NbWeb, 2);
    // Closing the middle window leaves a gap at index 1. The counter stays at 2 because the last
    // place is still in use.
    p.FenWeb[1]->Unload();
    EXPECT_EQ(p.NbWeb, 2);
    std::vector<std::string> fermees;
    // Only places 0 and 2 still have a window to watch. The index is captured by value, so each
    // callback reports its own place.
    for (int i : {0, 2})
        p.FenWeb[size_t(i)]->Unloaded = [&fermees, i] { fermees.push_back(std::to_string(i)); };
    e.ui.ExpectTitled(vbYes, "Fermer tout");
    e.principale->Barre_ButtonClick("ButCloseAll");
    // Closing goes from the last place down and steps over the gap: 2, then 0.
    EXPECT_EQ(fermees, (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(p.NbWeb, -1);
}

} // namespace
} // namespace banc
