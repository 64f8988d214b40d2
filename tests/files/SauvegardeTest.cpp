// Saving to disk after the save dialog: the file dialog, the writer Quoi chose, the viewers'
// writers and their failures.
#include <gtest/gtest.h>

#include "Doubles.h"
#include "FenetresDorees.h"
#include "files/Sauvegarde.h"

namespace {

using platform::vbOK;
using platform::testing::Operation;

// Drives the save dialog and the writers over an in-memory bench, then compares the written files
// with stored fixtures. The dialog tests call Choisit, which leaves ChoixSauve loaded, and then
// Enregistre, which needs that form. What to save is passed through the shared state (window name,
// slot) rather than as arguments. The members must stay in this order, since doubles and p are
// both built from banc.
struct Essai {
    Banc banc;
    Doubles doubles{banc};
    Partage& p = banc.partage;

    Essai() { p.sPathSauve = "/sauve"; }

    // The save dialog as its caller leaves it: loaded, Quoi chosen.
    void Choisit(int quoi, const std::string& fenetre, int32_t courant)
    {
        p.sFenetreCourante = fenetre;
        p.iCourant = courant;
        // The cast gives null if the loaded form is not the test double. ASSERT_NE then leaves
        // Choisit alone and the calling test goes on, so later failures may follow from this one.
        auto* choix = dynamic_cast<ChoixSauveTemoin*>(banc.fenetres.Charger("ChoixSauve"));
        ASSERT_NE(choix, nullptr);
        choix->Quoi(quoi).SetValue(true);
    }
    void Enregistre(const std::string& nom, const std::string& ext,
                    std::optional<std::string> chemin)
    {
        // The answer has to be queued before DialogueEnregistrer runs. A path stands for a file
        // picked by the user, nullopt for Cancel.
        if (chemin)
            banc.ui.ExpectSave(platform::FileDialogResult{{*chemin}});
        else
            banc.ui.ExpectSave(std::nullopt);
        DialogueEnregistrer(banc.ctx, nom, ext);
        // The form must be unloaded whatever the outcome: written, cancelled or refused.
        EXPECT_FALSE(banc.fenetres.EstCharge("ChoixSauve"));
    }
};

TEST(DialogueEnregistrer, LaLignePointeeDeLEditeurEnFichierDeSequence)
{
    Essai e;
    e.doubles.Document("Editeur");
    e.p.SeqEditeur = {Ligne("autre", TypeADN, "AC"),
                      Ligne("Gène lacZ (début)", TypeADN, S140, 7, C68 + ".")};
    // This is the index of the last line, not a count: two lines give 1.
    e.p.NbSeqEditeur = 1;
    for (SequenceRec& l : e.p.SeqEditeur)
        l.Modifie = Vrai;
    // Drops what the setup logged, so the journal checked at the end holds the save's own entries.
    e.doubles.journal.clear();
    e.Choisit(0, "Editeur", 1);
    e.Enregistre("Gène lacZ (début)", ".adn", "/sauve/lacz.adn");

    const platform::FileDialogOptions& o = e.banc.ui.SaveDialogs().back();
    EXPECT_EQ(o.InitDir, "/sauve");
    EXPECT_EQ(o.FileName, "Gène lacZ (début).adn");
    EXPECT_EQ(o.Filter, "Fichiers *.adn|*.adn|Tous les fichiers|*.*");
    EXPECT_TRUE(o.OverwritePrompt);
    EXPECT_EQ(e.banc.Contenu("/sauve/lacz.adn"), Fixture("lacz.adn"));
    EXPECT_EQ(e.p.SeqEditeur[1].Modifie, Faux);
    EXPECT_EQ(e.p.SeqEditeur[0].Modifie, Vrai);
    EXPECT_EQ(e.doubles.journal, Journal{"AffForm Editeur"});
}

TEST(DialogueEnregistrer, LaFenetreEnFichierDeFenetre)
{
    Essai e;
    e.doubles.Document("Convert");
    dore::Convert(e.p);
    e.Choisit(2, "Convert", 0);
    // A name typed without an extension takes the kind's.
    e.Enregistre("Conversion", ".cnv", "/sauve/conversion");
    EXPECT_EQ(e.banc.Contenu("/sauve/conversion.cnv"), Fixture("conversion.cnv"));
}

TEST(DialogueEnregistrer, AnnulerNEcritRien)
{
    Essai e;
    dore::Convert(e.p);
    e.Choisit(2, "Convert", 0);
    // Comparing the whole file list also catches a file created under an unexpected name.
    const auto avant = e.banc.fs.Files();
    e.Enregistre("Conversion", ".cnv", std::nullopt);
    EXPECT_EQ(e.banc.fs.Files(), avant);
    EXPECT_TRUE(e.banc.ui.Messages().empty());
}

TEST(DialogueEnregistrer, SansLignePointeeLeMessageEtRien)
{
    Essai e;
    // The editor holds no sequence here, so slot 0 points at nothing just as -1 does.
    for (int32_t courant : {-1, 0}) {
        SCOPED_TRACE(courant);
        e.Choisit(1, "Editeur", courant);
        e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                               "Aucune séquence n'est pointée : rien n'a été enregistré.");
        e.Enregistre("", ".cmt", "/sauve/rien.cmt");
        // The user did pick a path, yet the refusal must not leave even an empty file there.
        EXPECT_FALSE(e.banc.fs.Exists("/sauve/rien.cmt"));
    }
}

TEST(DialogueEnregistrer, ToutesLesFenetresEnTheme)
{
    Essai e;
    e.doubles.Document("Editeur");
    dore::Editeur(e.p);
    // This name comes back as the theme's closing line, after an asterisk.
    e.p.FenetreActiveTheme = "Editeur";
    e.Choisit(3, "Editeur", 0);
    e.Enregistre("Mon thème", ".thm", "/sauve/mon theme.thm");
    // Saving a theme writes two files here: the .thm and one for the open editor. The second has a
    // generated name, so it has to be read out of the theme.
    const std::string theme = e.banc.Contenu("/sauve/mon theme.thm");
    EXPECT_EQ(theme.substr(0, 37), "; Tessiva - Theme\r\n; Mon thème\r\n 1 \r\n");
    EXPECT_EQ(theme.substr(37 + 14), "*Editeur\r\n"); // "Edit" 4 digits ".edi" CR LF
    EXPECT_EQ(e.banc.Contenu("/sauve/" + theme.substr(37, 12)), Fixture("edition.edi"));
}

TEST(EcrireTexte, LeTexteEtUneFinDeLigne)
{
    Essai e;
    SlotTemoin& mot = e.doubles.Slot("Word", 1);
    mot.Texte.SetText("Bonjour\r\nà tous");
    // EcrireTexte finds the text through iCourant, which must match the index given to Slot above.
    e.p.iCourant = 1;
    std::string nom = "t.txt";
    EXPECT_TRUE(EcrireTexte(e.banc.ctx, "/sauve", nom));
    EXPECT_EQ(e.banc.Contenu("/sauve/t.txt"), "Bonjour\r\nà tous\r\n");
    // A text read from a file ends with its last line's CR LF: written back, it is unchanged.
    mot.Texte.SetText("Bonjour\r\nà tous\r\n");
    nom = "r.txt";
    EXPECT_TRUE(EcrireTexte(e.banc.ctx, "/sauve", nom));
    EXPECT_EQ(e.banc.Contenu("/sauve/r.txt"), "Bonjour\r\nà tous\r\n");

    e.banc.fs.FailNext(Operation::Write, "u.txt", {"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                           "Disque plein\nLe texte n'a pas été correctement enregistré !");
    nom = "u.txt";
    EXPECT_FALSE(EcrireTexte(e.banc.ctx, "/sauve", nom));
    // A failed write empties the caller's name besides returning false, and leaves no partial file
    // behind.
    EXPECT_EQ(nom, "");
    EXPECT_FALSE(e.banc.fs.Exists("/sauve/u.txt"));
    EXPECT_EQ(e.banc.ui.Messages().back().Icon, platform::vbExclamation);
}

TEST(EcrireImage, ToujoursEnBitmap)
{
    Essai e;
    SlotTemoin& photo = e.doubles.Slot("Photo", 0);
    e.banc.fs.AddFile("/d/cellule.jpg", platform::testing::FakePictures::Header("jpg", 40, 30));
    photo.Ima.SetPicture(*e.banc.services.pictures.Load("/d/cellule.jpg"));
    // EnregistrerFenetreSous gets neither the window's kind nor its slot as an argument: it takes
    // the image route because of these two fields.
    e.p.sFenetreCourante = "Photo";
    e.p.iCourant = 0;
    std::string nom = "cellule.bmp";
    EXPECT_TRUE(EnregistrerFenetreSous(e.banc.ctx, "/sauve", nom));
    ASSERT_EQ(e.banc.services.pictures.Saved().size(), 1u);
    EXPECT_EQ(e.banc.services.pictures.Saved()[0].Path, "/sauve/cellule.bmp");
    // The picture was loaded from a .jpg, so this shows that the format written does not follow
    // the source.
    EXPECT_EQ(e.banc.services.pictures.Saved()[0].Format, "bmp");

    e.banc.services.pictures.FailNextSave({"Disque plein", 61});
    e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier",
                           "Disque plein\nL'image n'a pas été correctement enregistrée !");
    EXPECT_FALSE(EcrireImage(e.banc.ctx, "/sauve", nom));
    EXPECT_EQ(nom, "");
    // A slot no window holds is a failure told, not a crash.
    e.p.iCourant = 3;
    // No text is given, so the title is what this expectation pins down.
    e.banc.ui.ExpectTitled(vbOK, "Ecriture de fichier");
    nom = "x.bmp";
    EXPECT_FALSE(EcrireImage(e.banc.ctx, "/sauve", nom));
}

} // namespace
