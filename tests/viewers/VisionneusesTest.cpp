// The viewers: their openers and slot tables, the picture's fitting, the text read, the web page,
// the video's errors and the external program's window.
#include <gtest/gtest.h>

#include <set>

#include "tests/BancContexte.h"
#include "viewers/Visionneuses.h"

namespace {

// Bench shared by the viewer tests: the registered viewers, a help page in the memory file system,
// and short calls to the openers. partage holds one table of windows per kind, along with the
// index of the last slot in use.
struct Banc : BancContexte {
    Banc()
    {
        EnregistreVisionneuses(ctx);
        partage.sPathWeb = "/app/web";
        fs.AddFile("/app/web/tessiva.html", "<html><body>Tessiva</body></html>");
    }
    // The opener's file name after the call: emptied when nothing could be shown.
    std::string Image(const std::string& dossier, std::string nom)
    {
        // nom is a copy of the argument which the opener may change, so tests can pass literals
        // and compare the name that comes back.
        fenetres.OuvrirImage(dossier, nom);
        return nom;
    }
    std::string Texte(const std::string& dossier, std::string nom)
    {
        fenetres.OuvrirTexte(dossier, nom);
        return nom;
    }
    // Gives null when the slot is past the end, empty or holding a window of another class, so a
    // single ASSERT_NE covers all three.
    template <class T> T* Fenetre(std::vector<forms::Form*>& table, int32_t i)
    {
        return i < int32_t(table.size()) ? dynamic_cast<T*>(table[i]) : nullptr;
    }
};

TEST(Ouvreurs, UneImagePrendLaPremiereCaseEtSonGenre)
{
    Banc b;
    b.fs.AddFile("/d/Chat.JPG", platform::testing::FakePictures::Header("jpg", 40, 30));
    EXPECT_EQ(b.Image("/d", "Chat.JPG"), "Chat.JPG");
    // NbPhoto is the index of the last slot, not a count: 0 with one window open and -1 with none.
    EXPECT_EQ(b.partage.NbPhoto, 0);
    EXPECT_EQ(b.partage.iDernierOuvert, 0);
    EXPECT_EQ(b.partage.TypeDernierOuvert, 1);
    auto* photo = b.Fenetre<Photo>(b.partage.FenPhoto, 0);
    ASSERT_NE(photo, nullptr);
    // The control's Tag carries the slot number as text, and must agree with Slot().
    EXPECT_EQ(photo->Ima.Tag, "0");
    EXPECT_EQ(photo->Slot(), 0);
    EXPECT_EQ(photo->Caption(), "Chat.JPG");
    // The extension is put in lower case with its dot, while the caption keeps the name as given.
    EXPECT_EQ(photo->Extension(), ".jpg");
    // Sizes are in twips, 15 to a pixel here: 40 pixels give 600.
    EXPECT_EQ(photo->LargeurImage, 40 * 15);
    EXPECT_EQ(photo->HauteurImage, 30 * 15);
}

TEST(Ouvreurs, UneImageIlliseibleLaisseSaFenetreVideEtLeGenreInchange)
{
    Banc b;
    b.fs.AddFile("/d/faux.gif", "pas une image");
    // Set to a value no opener in these tests gives, so the check below can tell that the failed
    // opening did not touch it.
    b.partage.TypeDernierOuvert = 0;
    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier");
    EXPECT_EQ(b.Image("/d", "faux.gif"), "");
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Title, "Lecture de fichier");
    EXPECT_EQ(b.partage.TypeDernierOuvert, 0);
    // The returned name is emptied, but the window itself stays in its slot with its caption.
    auto* photo = b.Fenetre<Photo>(b.partage.FenPhoto, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Caption(), "faux.gif");
    // Nothing to fit: a double click and a resize do nothing.
    photo->Form_DblClick();
    photo->Move(0, 0, 3000, 2000);
    EXPECT_EQ(photo->LargeurImage, 0);
}

TEST(Ouvreurs, UnTexteReprendLaCaseLibereeEtLaDerniereFermeeVideLaTable)
{
    Banc b;
    for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"})
        b.fs.AddFile(std::string("/d/") + n, "x\n");
    for (const char* n : {"a.txt", "b.txt", "c.txt"})
        b.Texte("/d", n);
    // Three windows take slots 0, 1 and 2.
    EXPECT_EQ(b.partage.NbWord, 2);
    b.partage.FenWord[1]->Unload();
    // The new window goes into the hole left at 1 instead of a fourth slot, so the last index
    // stays at 2.
    b.Texte("/d", "d.txt");
    EXPECT_EQ(b.partage.iDernierOuvert, 1);
    EXPECT_EQ(b.partage.NbWord, 2);
    EXPECT_EQ(b.partage.TypeDernierOuvert, 4);
    EXPECT_EQ(b.Fenetre<Word>(b.partage.FenWord, 1)->Caption(), "d.txt");
    // Closed out of order: the free slots below the last go with it.
    b.partage.FenWord[1]->Unload();
    b.partage.FenWord[2]->Unload();
    b.partage.FenWord[0]->Unload();
    // Back to -1, the value for an empty table, whatever the order of closing.
    EXPECT_EQ(b.partage.NbWord, -1);
}

TEST(Ouvreurs, UnTexteLuLigneParLigne)
{
    struct Cas {
        std::string fichier, texte;
    };
    // Each line read is ended by CR LF, including a last one that had no line end. An existing CR
    // LF is not doubled, an empty file gives no line at all, and two bare line ends give two empty
    // lines.
    const Cas cas[] = {{"a\nb\nc", "a\r\nb\r\nc\r\n"},
                       {"a\r\nb\r\n", "a\r\nb\r\n"},
                       {"", ""},
                       {"\n\n", "\r\n\r\n"}};
    for (const Cas& c : cas) {
        // A new bench per case, so each text opens in slot 0.
        Banc b;
        b.fs.AddFile("/d/t.txt", c.fichier);
        b.Texte("/d", "t.txt");
        auto* word = b.Fenetre<Word>(b.partage.FenWord, 0);
        ASSERT_NE(word, nullptr) << c.fichier;
        EXPECT_EQ(word->TexteAffiche(), c.texte) << c.fichier;
        EXPECT_EQ(word->Texte.Tag, "0");
    }
}

TEST(Ouvreurs, UnTexteOemEstConvertiEtUnTropLongRefuse)
{
    Banc b;
    b.fs.AddFile("/d/dos.txt", "\x82t\x82"); // "été" in CP850
    b.partage.ConversionOem = true;
    EXPECT_EQ(b.Texte("/d", "dos.txt"), "dos.txt");
    // The program's text has one byte per character, where é is E9. The line end is added because
    // the file has none.
    EXPECT_EQ(b.Fenetre<Word>(b.partage.FenWord, 0)->TexteAffiche(), "\xE9t\xE9\r\n");

    // 65 MB is refused, where the 20 MB text in a later test opens whole.
    b.fs.AddFile("/d/long.txt", std::string((size_t(65) << 20), 'a'));
    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier", "Espace de chaînes insuffisant");
    EXPECT_EQ(b.Texte("/d", "long.txt"), "");
    ASSERT_FALSE(b.ui.Messages().empty());
    EXPECT_NE(b.ui.Messages().back().Prompt.find("Espace de chaînes insuffisant\nCe fichier est"),
              std::string::npos);
    // Still 0, for the first text: the refused one gave its slot back, unlike a picture that
    // cannot be read, whose window stays.
    EXPECT_EQ(b.partage.NbWord, 0);

    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier");
    EXPECT_EQ(b.Texte("/d", "absent.txt"), "");
    EXPECT_EQ(b.ui.Messages().back().Title, "Lecture de fichier");
    EXPECT_EQ(b.partage.NbWord, 0);
}

TEST(Ouvreurs, LeComplementEnLigneDeuxFois)
{
    Banc b;
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
    // Opening the same page again does not reuse its window: slots 0 and 1 each hold one.
    EXPECT_EQ(b.partage.NbWeb, 1);
    for (int32_t i = 0; i < 2; ++i) {
        auto* web = b.Fenetre<Web>(b.partage.FenWeb, i);
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->Caption(), "tessiva.html");
        EXPECT_EQ(web->WebBrowser1.Tag, std::to_string(i));
        EXPECT_EQ(web->CheminFichier(), "/app/web/tessiva.html");
    }
    EXPECT_EQ(b.partage.TypeDernierOuvert, 5);
}

TEST(Ouvreurs, UnePageLocaleParUneVraieAdresseDeFichier)
{
    // The path comes in with one byte per character, so E9 first becomes the UTF-8 pair C3 A9 and
    // is then escaped. The space, # and % are escaped as well, since in an address # would start a
    // fragment and % an escape; slashes stay.
    EXPECT_EQ(UrlFichier("/d/mes docs #1 \xE9/p%.htm"),
              "file:///d/mes%20docs%20%231%20%C3%A9/p%25.htm");
    Banc b;
    b.fs.AddFile("/d/a b/p.htm", "<p>x</p>");
    b.fenetres.OuvrirPageWeb("/d/a b", "p.htm");
    EXPECT_EQ(b.Fenetre<Web>(b.partage.FenWeb, 0)->WebBrowser1.LocationURL(),
              "file:///d/a%20b/p.htm");
}

TEST(Ouvreurs, UneVideoEnErreurFermeSaFenetreEtRendSaCase)
{
    Banc b;
    b.fs.AddFile("/d/film.avi", "RIFF");
    b.fenetres.OuvrirVideo("/d", "film.avi");
    auto* video = b.Fenetre<Video>(b.partage.FenVideo, 0);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(b.partage.TypeDernierOuvert, 2);
    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier");
    // The player reports its error after the window has opened. One message names the file and the
    // cause, then the window closes and frees its slot.
    video->MediaPlayer1.UserError("format inconnu");
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt, "/d/film.avi\n\nformat inconnu");
    EXPECT_EQ(b.partage.NbVideo, -1);
}

TEST(Photo, AjusteALaPlaceDeLEcran)
{
    struct Cas {
        double w, h, placeX, placeY, largeur, hauteur;
    };
    // The smaller factor wins, and never one above 1. 12000 wide in 11000 gives 9000 x 11/12 =
    // 8250. For 45000 x 30000 the width alone would allow 10000 high, above the 9000 available, so
    // the height decides: 30000 x 0.3 = 9000 and 45000 x 0.3 = 13500. An empty picture stays
    // empty.
    const Cas cas[] = {{12000, 9000, 11000, 99999, 11000, 8250},
                       {600, 450, 11000, 8000, 600, 450},
                       {45000, 30000, 15000, 9000, 13500, 9000},
                       {0, 0, 15000, 9000, 0, 0}};
    for (const Cas& c : cas) {
        Taille t = AjusteEcran(c.w, c.h, c.placeX, c.placeY);
        EXPECT_EQ(t.Largeur, c.largeur) << c.w;
        EXPECT_EQ(t.Hauteur, c.hauteur) << c.w;
    }
}

TEST(Photo, LetterboxCentreAvecDesBandesEgalesAUnPixelPres)
{
    Cadre large = Letterbox(600, 450, 1201, 450);
    EXPECT_EQ(large.Hauteur, 450);
    EXPECT_EQ(large.Largeur, 600);
    // 601 twips remain beside the picture and cannot be split evenly, so the right and left bands
    // may differ by up to 15 twips, one pixel.
    EXPECT_LE(std::abs((1201 - large.X - large.Largeur) - large.X), 15);
    Cadre haut = Letterbox(600, 450, 600, 900);
    EXPECT_EQ(haut.X, 0);
    EXPECT_EQ(haut.Largeur, 600);
    // Half of the 450 twips left over above and below.
    EXPECT_EQ(haut.Y, 225);
    // No room in one direction gives an empty frame, not a division by zero or a negative size.
    Cadre nul = Letterbox(600, 450, 0, 900);
    EXPECT_EQ(nul.Largeur, 0);
    EXPECT_EQ(nul.Hauteur, 0);
}

// Adds a program that counts as executable and opens its window. Ouvre returns the window in slot
// 0, so it is meant for the first program window of a test.
struct BancExec : Banc {
    Exec& Ouvre(const std::string& parametres = "")
    {
        fs.AddFile("/bin/x", "#!/bin/sh\n");
        fs.SetExecutable("/bin/x", true);
        fenetres.OuvrirExecutable("/bin", "x", parametres);
        return *Fenetre<Exec>(partage.FenExec, 0);
    }
};

TEST(Exec, LesParametresNePassentJamaisParUnShell)
{
    BancExec b;
    Exec& e = b.Ouvre("\"a b\" ; touch P");
    EXPECT_EQ(b.partage.TypeDernierOuvert, 3);
    EXPECT_EQ(e.Executer.Tag, "0");
    // The launched task counts as finished at once, which keeps this test to the arguments alone.
    b.services.process.SetStartRunning(false);
    e.Executer_Click();
    ASSERT_EQ(b.services.process.Starts().size(), 1u);
    // The text is cut at blanks, quotes keep "a b" together, and the semicolon is an ordinary
    // argument. Argv goes to the process as a list, so nothing interprets it as a command line.
    EXPECT_EQ(b.services.process.Starts()[0].Argv,
              (std::vector<std::string>{"/bin/x", "a b", ";", "touch", "P"}));
}

TEST(Exec, SansParametresLeProgrammeSeul)
{
    BancExec b;
    Exec& e = b.Ouvre();
    b.services.process.SetStartRunning(false);
    e.Executer_Click();
    ASSERT_EQ(b.services.process.Starts().size(), 1u);
    // An empty parameter text must add no argument, not even an empty one.
    EXPECT_EQ(b.services.process.Starts()[0].Argv, (std::vector<std::string>{"/bin/x"}));
}

TEST(Exec, EnCoursLaFenetreRefuseDeFermerPuisRevientModifiee)
{
    BancExec b;
    Exec& e = b.Ouvre();
    // -1 means true here. Setting it twice must still leave a single star in the caption.
    e.SetEtatModif(-1);
    e.SetEtatModif(-1);
    EXPECT_EQ(e.Executer.Caption(), "Exécuter le programme externe *");
    e.Executer_Click();
    EXPECT_EQ(e.Executer.Caption(), "Le programme est en cours !");
    EXPECT_FALSE(e.Executer.Enabled());
    b.ui.ExpectTitled(platform::vbOK, "Fermer");
    // Unload returns false when the window refuses to close, and this refusal comes before the
    // question about modified parameters.
    EXPECT_FALSE(e.Unload());
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt,
              "Impossible de fermer : le programme est en cours d'exécution.");
    // The task number is read from the recorded start, so the test can end the very task the
    // window is watching.
    const int64_t tache = b.services.process.Starts()[0].Task;
    b.services.process.SetRunning(tache, false);
    // The window learns of the end through the clock, not at the moment the task stops. Its
    // caption then comes back with the star, since the change is still not saved.
    b.services.clock.Advance(250);
    EXPECT_EQ(e.Executer.Caption(), "Exécuter le programme externe *");
    EXPECT_TRUE(e.Executer.Enabled());
    e.SetEtatModif(0);
    EXPECT_EQ(e.Executer.Caption(), "Exécuter le programme externe");
}

TEST(Exec, ModifieeLaFermetureDemandeConfirmation)
{
    BancExec b;
    Exec& e = b.Ouvre();
    e.SetEtatModif(-1);
    // Cancel keeps the window open, so the same window can be asked again; OK then closes it and
    // frees the slot.
    b.ui.Expect(platform::vbCancel);
    EXPECT_FALSE(e.Unload());
    EXPECT_EQ(b.ui.Messages().back().Prompt,
              "Fermer la fenêtre de x ? \n\nAttention, les paramètres ont été modifiés et non "
              "sauvegardés !");
    b.ui.Expect(platform::vbOK);
    EXPECT_TRUE(e.Unload());
    EXPECT_EQ(b.partage.NbExec, -1);
}

TEST(Exec, UnFichierNonExecutableEstRefuseAvantLeLancement)
{
    BancExec b;
    // AddFile alone does not make the file executable. The window opens all the same, and the
    // check is made on the click, before any start is recorded.
    b.fs.AddFile("/d/jeu.exe", "MZ");
    b.fenetres.OuvrirExecutable("/d", "jeu.exe", "");
    b.ui.ExpectTitled(platform::vbOK, "Exécution d'un programme externe");
    b.Fenetre<Exec>(b.partage.FenExec, 0)->Executer_Click();
    EXPECT_TRUE(b.services.process.Starts().empty());
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt,
              "/d/jeu.exe\nCe fichier n'est pas un programme exécutable sur ce système.");
}

TEST(Cadre, LesMenusDesVisionneuses)
{
    BancExec b;
    b.fs.AddFile("/d/film.avi", "RIFF");
    b.fs.AddFile("/d/t.txt", "a");
    b.fenetres.OuvrirVideo("/d", "film.avi");
    b.Texte("/d", "t.txt");
    Exec& e = b.Ouvre();
    forms::Form* video = b.partage.FenVideo[0];
    forms::Form* word = b.partage.FenWord[0];
    // Printing is available for the text but not for the video or the program. Editing is the
    // reverse: it opens the program's parameters, and a text has none.
    EXPECT_FALSE(video->FindMenu("MnuImprime")->Enabled());
    EXPECT_FALSE(e.FindMenu("MnuImprime")->Enabled());
    EXPECT_TRUE(word->FindMenu("MnuImprime")->Enabled());
    EXPECT_TRUE(e.FindMenu("MnuEdition")->Enabled());
    EXPECT_FALSE(word->FindMenu("MnuEdition")->Enabled());
    EXPECT_FALSE(word->FindMenu("MnuInfoSel")->Enabled());
    EXPECT_EQ(word->FindMenu("MnuThemes")->Caption(), "&Thèmes d'étude...");
    EXPECT_EQ(word->FindMenu("MnuQuitter")->Caption(), "Quitter");
    EXPECT_NE(word->FindMenu("MnuSommaire"), nullptr);
}

// A main window with its toolbar, every key on, and a create command that says it ran.
struct BancPrincipal : BancExec {
    // The toolbar is built on this form, so the form must be declared first.
    forms::Form principale{env, "Tessiva", forms::FormKind::MdiParent};
    forms::Toolbar barre{principale, "Barre"};
    int creations = 0;
    BancPrincipal()
    {
        // All the keys start lit, so a key found off later was turned off by a viewer.
        for (const char* cle :
             {"ButBanque", "ButThemes", "ButDocs", "ButClas", "ButCloseAll", "ButSave", "ButPrint",
              "ButCut", "ButCopy", "ButPaste", "ButDel", "ButConv", "ButComp", "ButEnz", "ButDot",
              "ButInf", "ButCod", "ButCurs"})
            barre.AddButton(cle).Enabled = true;
        principale.AddMenu("MnuFichier", "&Fichier").Add("MnuCreer", "&Créer...").Click = [this] {
            ++creations;
        };
        principale.Move(0, 0, 15000, 11000);
        principale.Show();
    }
    // A set, so the comparisons do not depend on the order of the keys on the bar.
    std::set<std::string> Allumees() const
    {
        std::set<std::string> cles;
        for (const auto& bouton : barre.AllButtons())
            if (bouton.Enabled)
                cles.insert(bouton.Key);
        return cles;
    }
};

// Each viewer's activation: the library, binder and code keys as they were, the three file
// keys but printing in the video and program windows, every editing key off.
TEST(Cadre, LesTouchesDeLaBarreAvecLaFenetrePrincipale)
{
    const std::set<std::string> laissees = {"ButBanque", "ButThemes", "ButDocs", "ButCod"};
    BancPrincipal b;
    b.fs.AddFile("/d/Chat.gif", platform::testing::FakePictures::Header("gif", 40, 30));
    b.fs.AddFile("/d/film.avi", "RIFF");
    b.Image("/d", "Chat.gif");
    // The binder is empty: its key goes off at load.
    auto attendu = laissees;
    attendu.insert({"ButCloseAll", "ButSave", "ButPrint"});
    EXPECT_EQ(b.Allumees(), attendu);
    b.fenetres.OuvrirVideo("/d", "film.avi");
    attendu.erase("ButPrint");
    EXPECT_EQ(b.Allumees(), attendu);
    // The video has already turned this key off. Lighting it again makes the program window prove
    // that it does so itself.
    b.barre.SetButtonEnabled("ButPrint", true);
    Exec& e = b.Ouvre();
    EXPECT_EQ(b.Allumees(), attendu);
    // Activation is called by hand, as if the user had gone back to the picture; that must bring
    // the print key back.
    b.partage.FenPhoto[0]->Form_Activate();
    attendu.insert("ButPrint");
    EXPECT_EQ(b.Allumees(), attendu);
    // Closing one while others stay open leaves the binder key on, the next one active.
    EXPECT_TRUE(e.Unload());
    // With the program closed the video becomes active, which explains the missing print key. Once
    // the video is closed too, the picture is active and the key returns.
    attendu = laissees;
    attendu.insert({"ButClas", "ButCloseAll", "ButSave"});
    EXPECT_EQ(b.Allumees(), attendu);
    EXPECT_TRUE(b.partage.FenVideo[0]->Unload());
    attendu.insert("ButPrint");
    EXPECT_EQ(b.Allumees(), attendu);
    // The last one gone, the file keys go off, and the binder key with an empty binder.
    EXPECT_TRUE(b.partage.FenPhoto[0]->Unload());
    EXPECT_EQ(b.Allumees(), laissees);
}

// "&Créer..." of a viewer is the main window's command, which opens the editor on the line.
TEST(Cadre, CreerEstLaCommandeDeLaFenetrePrincipale)
{
    BancPrincipal b;
    b.fs.AddFile("/d/t.txt", "a");
    b.Texte("/d", "t.txt");
    Exec& e = b.Ouvre();
    // The count rises by one for each click, from two different kinds of viewer, and no dialog
    // opens: the viewers pass the command on to the main window.
    b.partage.FenWord[0]->FindMenu("MnuCreer")->UserClick();
    e.FindMenu("MnuCreer")->UserClick();
    EXPECT_EQ(b.creations, 2);
    EXPECT_TRUE(b.ui.ModalForms().empty());
}

// Activated in the normal state the video window takes its player's size; resized, the player
// fills it; maximised, it is left alone.
TEST(Cadre, LaVideoSAjusteASonLecteurALActivation)
{
    BancPrincipal b;
    b.fs.AddFile("/d/film.avi", "RIFF");
    b.fenetres.OuvrirVideo("/d", "film.avi");
    auto* video = b.Fenetre<Video>(b.partage.FenVideo, 0);
    ASSERT_NE(video, nullptr);
    video->MediaPlayer1.UserOpened(12, 320, 240);
    // The player is 320 x 240 pixels at 15 twips, so 4800 wide and 3600 high, plus the strip for
    // its controls.
    const double largeur = 320 * 15, hauteur = 240 * 15 + forms::MediaPlayer::kBarreControles;
    video->Form_Activate();
    EXPECT_EQ(video->ScaleWidth(), largeur);
    EXPECT_EQ(video->ScaleHeight(), hauteur);
    EXPECT_EQ(video->MediaPlayer1.Width(), largeur);
    video->Move(video->Left(), video->Top(), 9000, 7000);
    EXPECT_EQ(video->MediaPlayer1.Width(), video->ScaleWidth());
    EXPECT_EQ(video->MediaPlayer1.Height(), video->ScaleHeight());
    video->SetWindowState(forms::vbMaximized);
    // Read after maximising, so the comparison below shows that the activation did not shrink the
    // window to the player's size.
    const double maxi = video->Width();
    video->Form_Activate();
    EXPECT_EQ(video->WindowState(), forms::vbMaximized);
    EXPECT_EQ(video->Width(), maxi);
}

// A screen on which neither the browser nor the player can be made.
class SansComposants : public forms::Observer {
public:
    // Marks the two engines as missing when a form is loaded, while the opener is still at work;
    // other controls are left alone.
    void FormLoaded(forms::Form& f) override
    {
        for (forms::Control* c : f.Controls()) {
            if (auto* page = dynamic_cast<forms::WebBrowser*>(c))
                page->EngineIs(forms::Engine::Missing);
            if (auto* lecteur = dynamic_cast<forms::MediaPlayer*>(c))
                lecteur->EngineIs(forms::Engine::Missing);
        }
    }
};

TEST(Ouvreurs, UnComposantAbsentProposeLeBureau)
{
    struct Cas {
        bool video;
        int reponse;
    };
    for (const Cas& c : {Cas{true, platform::vbNo}, Cas{true, platform::vbYes},
                         Cas{false, platform::vbNo}, Cas{false, platform::vbYes}}) {
        SCOPED_TRACE(std::string(c.video ? "video " : "web ") +
                     (c.reponse == platform::vbYes ? "Oui" : "Non"));
        Banc b;
        b.fs.AddFile("/d/film.avi", "RIFF");
        b.fs.AddFile("/d/p.htm", "<p>x</p>");
        const std::string fichier = c.video ? "film.avi" : "p.htm";
        // One window of the kind opens first, on a working component.
        c.video ? b.fenetres.OuvrirVideo("/d", fichier) : b.fenetres.OuvrirPageWeb("/d", fichier);
        // The last index with one working window open. After the failed opening it must be the
        // same, showing that the slot was given back.
        const int16_t dernier = c.video ? b.partage.NbVideo : b.partage.NbWeb;
        SansComposants ecran;
        // Set only around the second opening, and removed before ecran goes out of scope so that
        // env is not left with a dangling pointer.
        b.env.SetObserver(&ecran);
        b.partage.TypeDernierOuvert = 0;
        b.ui.ExpectTitled(c.reponse, "Ouverture de fichier");
        c.video ? b.fenetres.OuvrirVideo("/d", fichier) : b.fenetres.OuvrirPageWeb("/d", fichier);
        b.env.SetObserver(nullptr);
        ASSERT_EQ(b.ui.Messages().size(), 1u);
        const auto& m = b.ui.Messages()[0];
        EXPECT_EQ(m.Prompt, "Tessiva ne peut pas ouvrir le fichier :\n" + fichier + "\ncar " +
                                (c.video ? "le composant de lecture vidéo (Qt Multimedia) n'est "
                                           "pas correctement installé !"
                                         : "le navigateur intégré (Qt WebEngine)\nn'est pas "
                                           "correctement installé !") +
                                "\n\nSouhaitez-vous demander au bureau d'ouvrir ce fichier ?");
        EXPECT_EQ(m.Icon, platform::vbCritical);
        EXPECT_EQ(m.Buttons, platform::vbYesNo);
        EXPECT_EQ(c.video ? b.partage.NbVideo : b.partage.NbWeb, dernier);
        EXPECT_EQ(b.partage.TypeDernierOuvert, 0);
        // The desktop is given the full path, and only after a Yes.
        EXPECT_EQ(b.services.process.DesktopOpens(), c.reponse == platform::vbYes
                                                         ? std::vector<std::string>{"/d/" + fichier}
                                                         : std::vector<std::string>{});
    }
}

// A 20 MB text of short lines opens whole, each line ended by CR LF.
TEST(Ouvreurs, UnTexteDeVingtMegaOctets)
{
    Banc b;
    const std::string ligne = "ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACG";
    std::string fichier, attendu;
    for (size_t i = 0; fichier.size() < (size_t(20) << 20); ++i) {
        fichier += ligne + "\n";
        attendu += ligne + "\r\n";
    }
    b.fs.AddFile("/d/grand.txt", fichier);
    EXPECT_EQ(b.Texte("/d", "grand.txt"), "grand.txt");
    auto* word = b.Fenetre<Word>(b.partage.FenWord, 0);
    ASSERT_NE(word, nullptr);
    // Compared with == on purpose: EXPECT_EQ would print both 20 MB strings on a failure.
    EXPECT_TRUE(word->TexteAffiche() == attendu);
    EXPECT_TRUE(b.ui.Messages().empty());
}

} // namespace

#include "viewers/ExeParms.h"

namespace {

TEST(ExeParms, LeCheminCourtA30Et31Caracteres)
{
    const std::string trente(30, 'a');
    EXPECT_EQ(CheminCourt(trente), trente);
    // At 30 characters a path is kept whole. At 31 the last 30 are kept behind three dots, so the
    // leading "b" goes.
    EXPECT_EQ(CheminCourt("b" + trente), "..." + trente);
}

TEST(ExeParms, OkMarqueModifieeUneSeuleFoisEtAnnulerNeChangeRien)
{
    BancExec b;
    Exec& e = b.Ouvre("vieux");
    // Builds a script that types the text and accepts. The text is captured by value because the
    // script runs later, when the dialog opens.
    auto tape = [](const char* texte) {
        return [texte](forms::Form& f) {
            auto& d = dynamic_cast<ExeParms&>(f);
            d.Nom.SetText(texte);
            d.Ok_Click();
        };
    };
    // The dialog opens with the program's path and the current parameters. Cancelling must leave
    // both the parameters and the modified mark alone.
    b.ui.ExpectModal("ExeParms", [](forms::Form& f) {
        auto& d = dynamic_cast<ExeParms&>(f);
        EXPECT_EQ(d.Fich.Caption(), "/bin/x");
        EXPECT_EQ(d.Nom.Text(), "vieux");
        d.Annuler_Click();
    });
    e.MnuEdition_Click();
    EXPECT_EQ(e.Parametres(), "vieux");
    EXPECT_EQ(e.Modif, 0);
    // OK is pressed twice, first with the text unchanged and then with a new one; the caption must
    // end with one star, not two.
    b.ui.ExpectModal("ExeParms", tape("vieux"));
    e.MnuEdition_Click();
    b.ui.ExpectModal("ExeParms", tape("\"/d/mes notes.txt\""));
    e.MnuEdition_Click();
    EXPECT_EQ(e.Parametres(), "\"/d/mes notes.txt\"");
    EXPECT_EQ(e.Executer.Caption(), "Exécuter le programme externe *");
}

TEST(ExeParms, ParcourirDonneLeNomEntierEntreGuillemetsSIlADesBlancs)
{
    BancExec b;
    b.Ouvre();
    auto* d = b.fenetres.Objet<ExeParms>("ExeParms");
    ASSERT_NE(d, nullptr);
    // Loaded without being shown, so the button can be tested with no modal script.
    d->Load();
    b.ui.ExpectOpen(platform::FileDialogResult{{"/d/mes notes.txt"}});
    d->Parcour_Click();
    // The quotes keep the path together when the parameters are later cut at blanks; a path
    // without blanks gets none.
    EXPECT_EQ(d->Nom.Text(), "\"/d/mes notes.txt\"");
    b.ui.ExpectOpen(platform::FileDialogResult{{"/d/notes.txt"}});
    d->Parcour_Click();
    EXPECT_EQ(d->Nom.Text(), "/d/notes.txt");
    // Cancelling the file dialog keeps the path chosen before.
    b.ui.ExpectOpen(std::nullopt);
    d->Parcour_Click();
    EXPECT_EQ(d->Nom.Text(), "/d/notes.txt");
    EXPECT_EQ(b.ui.OpenDialogs().back().DialogTitle, "Parcourir");
    EXPECT_EQ(b.ui.OpenDialogs().back().Filter, "Tous les fichiers (*.*)| *.*");
    EXPECT_TRUE(b.ui.OpenDialogs().back().FileName.empty());
    EXPECT_TRUE(b.ui.Messages().empty());
}

} // namespace

namespace {

TEST(Impression, LaPhotoSurLaPageParLePlusPetitFacteur)
{
    struct Cas {
        double w, h, pageW, pageH, entete, largeur, hauteur;
    };
    // The header is taken off the page height first: 10500 - 500 leaves 10000. For 12000 x 15000
    // the width allows 10/12 and the height 10/15; the smaller gives 8000 x 10000.
    const Cas cas[] = {{20000, 10000, 10000, 16000, 500, 10000, 5000}, // by width
                       {5000, 20000, 10000, 10500, 500, 2500, 10000},  // by height
                       {12000, 15000, 10000, 10500, 500, 8000, 10000}, // both: the smaller
                       {3000, 2000, 10000, 16000, 500, 3000, 2000},    // never enlarged
                       {0, 0, 10000, 16000, 500, 0, 0}};
    for (const Cas& c : cas) {
        Taille t = AjustePage(c.w, c.h, c.pageW, c.pageH, c.entete);
        EXPECT_EQ(t.Largeur, c.largeur) << c.w << "x" << c.h;
        EXPECT_EQ(t.Hauteur, c.hauteur) << c.w << "x" << c.h;
    }
}

TEST(Impression, LaPhotoImprimeSonTitreEtSonImageCentree)
{
    Banc b;
    b.fs.AddFile("/d/grande.bmp", platform::testing::FakePictures::Header("bmp", 3000, 2000));
    b.Image("/d", "grande.bmp");
    auto* photo = b.Fenetre<Photo>(b.partage.FenPhoto, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_GT(photo->LargeurImage, 0);
    b.ui.ExpectPrinter(platform::PrinterSettings{});
    photo->MnuImprime_Click();
    ASSERT_EQ(b.services.printer.Documents().size(), 1u);
    const auto& doc = b.services.printer.Documents()[0];
    ASSERT_EQ(doc.Pages.size(), 1u);
    // The picture is the last command on the page, drawn after the title. get_if gives null if
    // that command is of another kind.
    const auto* image = std::get_if<platform::ImageCmd>(&doc.Pages[0].Commandes.back());
    ASSERT_NE(image, nullptr);
    EXPECT_LE(image->X + image->Largeur, b.services.printer.PageWidth());
    EXPECT_GE(image->X, 0);
    EXPECT_TRUE(b.ui.Messages().empty());
    // Cancelled: nothing printed, nothing said.
    b.ui.ExpectPrinter(std::nullopt);
    photo->MnuImprime_Click();
    EXPECT_EQ(b.services.printer.Documents().size(), 1u);
    EXPECT_TRUE(b.ui.Messages().empty());
}

TEST(Impression, LeTexteImprimeSaSelectionOuToutEtLaGarde)
{
    Banc b;
    b.fs.AddFile("/d/t.txt", "premier\nsecond\n");
    b.Texte("/d", "t.txt");
    auto* word = b.Fenetre<Word>(b.partage.FenWord, 0);
    word->Texte.SetSelStart(0);
    // Selects "premier", the 7 characters before the first line end.
    word->Texte.SetSelLength(7);
    platform::PrinterSettings tout;
    tout.AllowSelection = true;
    // The selection exists but is not asked for, so the whole text must be printed and the
    // selection still be there afterwards.
    tout.Selection = false;
    b.ui.ExpectPrinter(tout);
    word->MnuImprime_Click();
    EXPECT_EQ(word->Texte.SelLength(), 7);
    platform::PrinterSettings selection = tout;
    selection.Selection = true;
    b.ui.ExpectPrinter(selection);
    word->MnuImprime_Click();
    ASSERT_EQ(b.services.printer.Documents().size(), 2u);
    // Joins the texts of all the pages with a bar between them, so a word can be searched for
    // without knowing how the lines were laid out.
    auto texteDe = [](const platform::testing::PrintedDocument& d) {
        std::string t;
        for (const auto& page : d.Pages)
            for (const auto& c : page.Commandes)
                if (auto* x = std::get_if<platform::TextCmd>(&c))
                    t += x->Texte + "|";
        return t;
    };
    EXPECT_NE(texteDe(b.services.printer.Documents()[0]).find("second"), std::string::npos);
    // "second" lies outside the selection, so it must be missing from this document only.
    EXPECT_EQ(texteDe(b.services.printer.Documents()[1]).find("second"), std::string::npos);
}

TEST(Impression, LaPageWebEnChargementDonneSonMessage)
{
    Banc b;
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
    auto* web = b.Fenetre<Web>(b.partage.FenWeb, 0);
    ASSERT_NE(web, nullptr);
    // The test never reports the end of loading, so the page is still busy and printing must
    // answer with a message instead.
    ASSERT_TRUE(web->WebBrowser1.Busy());
    b.ui.ExpectTitled(platform::vbOK, "Imprimer");
    web->MnuImprime_Click();
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt,
              "Impossible d'imprimer : la commande d'impression est actuellement inactivée.");
    EXPECT_EQ(b.ui.Messages()[0].Title, "Imprimer");
}

} // namespace
