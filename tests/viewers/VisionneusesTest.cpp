// The viewers: their openers and slot tables, the picture's fitting, the text read, the web page,
// the video's errors and the external program's window.
#include <gtest/gtest.h>

#include "tests/BancContexte.h"
#include "viewers/Visionneuses.h"

namespace {

struct Banc : BancContexte {
    Banc()
    {
        EnregistreVisionneuses(ctx);
        partage.sPathWeb = "/app/web";
        fs.AddFile("/app/web/tessiva.html", "<html><body>Tessiva</body></html>");
    }
    template <class T> T* Fenetre(std::vector<forms::Form*>& table, int32_t i)
    {
        return i < int32_t(table.size()) ? dynamic_cast<T*>(table[i]) : nullptr;
    }
};

TEST(Ouvreurs, UneImagePrendLaPremiereCaseEtSonGenre)
{
    Banc b;
    b.fs.AddFile("/d/Chat.JPG", platform::testing::FakePictures::Header("jpg", 40, 30));
    b.fenetres.OuvrirImage("/d", "Chat.JPG");
    EXPECT_EQ(b.partage.NbPhoto, 0);
    EXPECT_EQ(b.partage.iDernierOuvert, 0);
    EXPECT_EQ(b.partage.TypeDernierOuvert, 1);
    auto* photo = b.Fenetre<Photo>(b.partage.FenPhoto, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Ima.Tag, "0");
    EXPECT_EQ(photo->Slot(), 0);
    EXPECT_EQ(photo->Caption(), "Chat.JPG");
    EXPECT_EQ(photo->Extension(), ".jpg");
    EXPECT_EQ(photo->LargeurImage, 40 * 15);
    EXPECT_EQ(photo->HauteurImage, 30 * 15);
}

TEST(Ouvreurs, UneImageIlliseibleLaisseSaFenetreVideEtLeGenreInchange)
{
    Banc b;
    b.fs.AddFile("/d/faux.gif", "pas une image");
    b.partage.TypeDernierOuvert = 0;
    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier");
    b.fenetres.OuvrirImage("/d", "faux.gif");
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Title, "Lecture de fichier");
    EXPECT_EQ(b.partage.TypeDernierOuvert, 0);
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
        b.fenetres.OuvrirTexte("/d", n);
    EXPECT_EQ(b.partage.NbWord, 2);
    b.partage.FenWord[1]->Unload();
    b.fenetres.OuvrirTexte("/d", "d.txt");
    EXPECT_EQ(b.partage.iDernierOuvert, 1);
    EXPECT_EQ(b.partage.NbWord, 2);
    EXPECT_EQ(b.partage.TypeDernierOuvert, 4);
    EXPECT_EQ(b.Fenetre<Word>(b.partage.FenWord, 1)->Caption(), "d.txt");
    // Closed out of order: the free slots below the last go with it.
    b.partage.FenWord[1]->Unload();
    b.partage.FenWord[2]->Unload();
    b.partage.FenWord[0]->Unload();
    EXPECT_EQ(b.partage.NbWord, -1);
}

TEST(Ouvreurs, UnTexteLuLigneParLigne)
{
    struct Cas {
        std::string fichier, texte;
    };
    const Cas cas[] = {{"a\nb\nc", "a\r\nb\r\nc\r\n"},
                       {"a\r\nb\r\n", "a\r\nb\r\n"},
                       {"", ""},
                       {"\n\n", "\r\n\r\n"}};
    for (const Cas& c : cas) {
        Banc b;
        b.fs.AddFile("/d/t.txt", c.fichier);
        b.fenetres.OuvrirTexte("/d", "t.txt");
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
    b.fenetres.OuvrirTexte("/d", "dos.txt");
    EXPECT_EQ(b.Fenetre<Word>(b.partage.FenWord, 0)->TexteAffiche(), "\xE9t\xE9\r\n");

    b.fs.AddFile("/d/long.txt", std::string((size_t(65) << 20), 'a'));
    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier", "Espace de chaînes insuffisant");
    b.fenetres.OuvrirTexte("/d", "long.txt");
    ASSERT_FALSE(b.ui.Messages().empty());
    EXPECT_NE(b.ui.Messages().back().Prompt.find("Espace de chaînes insuffisant\nCe fichier est"),
              std::string::npos);
    EXPECT_EQ(b.partage.NbWord, 0);

    b.ui.ExpectTitled(platform::vbOK, "Lecture de fichier");
    b.fenetres.OuvrirTexte("/d", "absent.txt");
    EXPECT_EQ(b.ui.Messages().back().Title, "Lecture de fichier");
    EXPECT_EQ(b.partage.NbWord, 0);
}

TEST(Ouvreurs, LeComplementEnLigneDeuxFois)
{
    Banc b;
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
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
    EXPECT_LE(std::abs((1201 - large.X - large.Largeur) - large.X), 15);
    Cadre haut = Letterbox(600, 450, 600, 900);
    EXPECT_EQ(haut.X, 0);
    EXPECT_EQ(haut.Largeur, 600);
    EXPECT_EQ(haut.Y, 225);
    Cadre nul = Letterbox(600, 450, 0, 900);
    EXPECT_EQ(nul.Largeur, 0);
    EXPECT_EQ(nul.Hauteur, 0);
}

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
    b.services.process.SetStartRunning(false);
    e.Executer_Click();
    ASSERT_EQ(b.services.process.Starts().size(), 1u);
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
    EXPECT_EQ(b.services.process.Starts()[0].Argv, (std::vector<std::string>{"/bin/x"}));
}

TEST(Exec, EnCoursLaFenetreRefuseDeFermerPuisRevientModifiee)
{
    BancExec b;
    Exec& e = b.Ouvre();
    e.SetEtatModif(-1);
    e.SetEtatModif(-1);
    EXPECT_EQ(e.Executer.Caption(), "Exécuter le programme externe *");
    e.Executer_Click();
    EXPECT_EQ(e.Executer.Caption(), "Le programme est en cours !");
    EXPECT_FALSE(e.Executer.Enabled());
    b.ui.ExpectTitled(platform::vbOK, "Fermer");
    EXPECT_FALSE(e.Unload());
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt,
              "Impossible de fermer : le programme est en cours d'exécution.");
    const int64_t tache = b.services.process.Starts()[0].Task;
    b.services.process.SetRunning(tache, false);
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
    b.fenetres.OuvrirTexte("/d", "t.txt");
    Exec& e = b.Ouvre();
    forms::Form* video = b.partage.FenVideo[0];
    forms::Form* word = b.partage.FenWord[0];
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

} // namespace

#include "viewers/ExeParms.h"

namespace {

TEST(ExeParms, LeCheminCourtA30Et31Caracteres)
{
    const std::string trente(30, 'a');
    EXPECT_EQ(CheminCourt(trente), trente);
    EXPECT_EQ(CheminCourt("b" + trente), "..." + trente);
}

TEST(ExeParms, OkMarqueModifieeUneSeuleFoisEtAnnulerNeChangeRien)
{
    BancExec b;
    Exec& e = b.Ouvre("vieux");
    auto tape = [](const char* texte) {
        return [texte](forms::Form& f) {
            auto& d = dynamic_cast<ExeParms&>(f);
            d.Nom.SetText(texte);
            d.Ok_Click();
        };
    };
    b.ui.ExpectModal("ExeParms", [](forms::Form& f) {
        auto& d = dynamic_cast<ExeParms&>(f);
        EXPECT_EQ(d.Fich.Caption(), "/bin/x");
        EXPECT_EQ(d.Nom.Text(), "vieux");
        d.Annuler_Click();
    });
    e.MnuEdition_Click();
    EXPECT_EQ(e.Parametres(), "vieux");
    EXPECT_EQ(e.Modif, 0);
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
    d->Load();
    b.ui.ExpectOpen(platform::FileDialogResult{{"/d/mes notes.txt"}});
    d->Parcour_Click();
    EXPECT_EQ(d->Nom.Text(), "\"/d/mes notes.txt\"");
    b.ui.ExpectOpen(platform::FileDialogResult{{"/d/notes.txt"}});
    d->Parcour_Click();
    EXPECT_EQ(d->Nom.Text(), "/d/notes.txt");
    b.ui.ExpectOpen(std::nullopt);
    d->Parcour_Click();
    EXPECT_EQ(d->Nom.Text(), "/d/notes.txt");
    EXPECT_EQ(b.ui.OpenDialogs().back().DialogTitle, "Parcourir");
    EXPECT_TRUE(b.ui.Messages().empty());
}

} // namespace

namespace {

TEST(Impression, LaPhotoSurLaPageParLePlusPetitFacteur)
{
    struct Cas {
        double w, h, pageW, pageH, entete, largeur, hauteur;
    };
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
    b.fenetres.OuvrirImage("/d", "grande.bmp");
    auto* photo = b.Fenetre<Photo>(b.partage.FenPhoto, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_GT(photo->LargeurImage, 0);
    b.ui.ExpectPrinter(platform::PrinterSettings{});
    photo->MnuImprime_Click();
    ASSERT_EQ(b.services.printer.Documents().size(), 1u);
    const auto& doc = b.services.printer.Documents()[0];
    ASSERT_EQ(doc.Pages.size(), 1u);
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
    b.fenetres.OuvrirTexte("/d", "t.txt");
    auto* word = b.Fenetre<Word>(b.partage.FenWord, 0);
    word->Texte.SetSelStart(0);
    word->Texte.SetSelLength(7);
    platform::PrinterSettings tout;
    tout.AllowSelection = true;
    tout.Selection = false;
    b.ui.ExpectPrinter(tout);
    word->MnuImprime_Click();
    EXPECT_EQ(word->Texte.SelLength(), 7);
    platform::PrinterSettings selection = tout;
    selection.Selection = true;
    b.ui.ExpectPrinter(selection);
    word->MnuImprime_Click();
    ASSERT_EQ(b.services.printer.Documents().size(), 2u);
    auto texteDe = [](const platform::testing::PrintedDocument& d) {
        std::string t;
        for (const auto& page : d.Pages)
            for (const auto& c : page.Commandes)
                if (auto* x = std::get_if<platform::TextCmd>(&c))
                    t += x->Texte + "|";
        return t;
    };
    EXPECT_NE(texteDe(b.services.printer.Documents()[0]).find("second"), std::string::npos);
    EXPECT_EQ(texteDe(b.services.printer.Documents()[1]).find("second"), std::string::npos);
}

TEST(Impression, LaPageWebEnChargementDonneSonMessage)
{
    Banc b;
    b.fenetres.OuvrirPageWeb(b.partage.sPathWeb, "tessiva.html");
    auto* web = b.Fenetre<Web>(b.partage.FenWeb, 0);
    ASSERT_NE(web, nullptr);
    ASSERT_TRUE(web->WebBrowser1.Busy());
    b.ui.ExpectTitled(platform::vbOK, "Imprimer");
    web->MnuImprime_Click();
    ASSERT_EQ(b.ui.Messages().size(), 1u);
    EXPECT_EQ(b.ui.Messages()[0].Prompt,
              "Impossible d'imprimer : la commande d'impression est actuellement inactivée.");
    EXPECT_EQ(b.ui.Messages()[0].Title, "Imprimer");
}

} // namespace
