// The default-folder dialogs and the About box, played as a user would.
#include <gtest/gtest.h>

#include "tests/BancContexte.h"

#include "core/Apropos.h"
#include "core/Dossiers.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace platform;
using platform::testing::Operation;

// Plays the folder dialogs and the About box against a simulated screen and file system, one fresh
// bench per test. The forms are registered by name, and each script for a modal form is armed
// before the action that shows it, so the test body reads as nested scripts. The outer dialog
// edits a path in txtRep, and its cmdModifier button opens the chooser, whose result comes back
// into txtRep. What the program keeps is read from partage.sPathSauve and from the folders found
// in fs after the dialogs close.
struct Banc : BancContexte {
    Banc()
    {
        fenetres.Enregistre("dlgDossiers", [this] { return std::make_unique<dlgDossiers>(ctx); });
        fenetres.Enregistre("dlgChoixDossiers",
                            [this] { return std::make_unique<dlgChoixDossiers>(ctx); });
        fenetres.Enregistre("Apropos", [this] { return std::make_unique<Apropos>(ctx); });
        fs.AddDirectory("/prog/sauve/classeur");
        fs.AddDirectory("/prog/sauve/temp");
        // The second drive holds a single folder, added just below, so the drive test can open
        // entry 0 of its list and know where it lands.
        fs.SetDrives({"/", "/media/cle"});
        fs.AddDirectory("/media/cle/cours");
        partage.sPathSauve = "/prog/sauve";
    }

    // The folder dialog, shown from a menu, played by `joue`.
    void Dossiers(std::function<void(dlgDossiers&)> joue)
    {
        // The script must be armed before Montrer, because the modal call returns only once the
        // dialog has closed and `joue` has run inside it.
        ui.ExpectModal("dlgDossiers",
                       [joue](forms::Form& f) { joue(static_cast<dlgDossiers&>(f)); });
        fenetres.Montrer("dlgDossiers", forms::vbModal);
    }
    // Only arms the script and shows nothing: the chooser appears when cmdModifier is clicked, so
    // this call has to come before that click.
    void Choix(std::function<void(dlgChoixDossiers&)> joue)
    {
        ui.ExpectModal("dlgChoixDossiers",
                       [joue](forms::Form& f) { joue(static_cast<dlgChoixDossiers&>(f)); });
    }
};

void Tape(forms::TextBox& boite, const std::string& texte)
{
    boite.UserEdited(texte, int(texte.size()));
    // 13 is the Enter key, which makes the chooser act on the typed path. UserEdited alone changes
    // the text without validating it.
    boite.UserType(13);
}

// Both dialogs open over the middle of the screen.
TEST(DossierParDefaut, LesDeuxDialoguesSOuvrentAuMilieuDeLEcran)
{
    Banc b;
    const ScreenInfo ecran = b.ui.Screen();
    // Compares the centres of form and screen with a tolerance of 1, which absorbs rounding when
    // the sizes are halved.
    auto auMilieu = [&](const forms::Form& f) {
        EXPECT_NEAR(f.Left() + f.Width() / 2, ecran.Width / 2, 1) << f.Caption();
        EXPECT_NEAR(f.Top() + f.Height() / 2, ecran.Height / 2, 1) << f.Caption();
    };
    b.Dossiers([&](dlgDossiers& d) {
        auMilieu(d);
        b.Choix([&](dlgChoixDossiers& c) {
            auMilieu(c);
            c.CancelButton.UserClick();
        });
        // Runs the chooser's script from start to finish before returning, so the outer dialog is
        // cancelled only after the inner one has closed.
        d.cmdModifier.UserClick();
        d.CancelButton.UserClick();
    });
}

TEST(DossierParDefaut, UnNiveauManquantEstCreeDeuxSontRefuses)
{
    Banc b;
    b.Dossiers([&](dlgDossiers& d) {
        EXPECT_EQ(d.Caption(), "Dossier par défaut");
        EXPECT_EQ(d.txtRep.Text(), "/prog/sauve");
        b.Choix([&](dlgChoixDossiers& c) {
            EXPECT_EQ(c.Caption(), "TESSIVA - Choix répertoire");
            EXPECT_EQ(c.txtRepertoire.Text(), "/prog/sauve");
            EXPECT_EQ(c.dirTmp.Path(), "/prog/sauve");
            EXPECT_EQ(c.driveTmp.Drive(), "/");

            b.ui.ExpectTitled(vbOK, "TESSIVA32",
                              "Chemin invalide ! Veuillez recommencer votre saisie.");
            // Two levels are missing here, cours and 2024 under /prog/sauve. The path is refused
            // as a whole, so not even cours may be left behind.
            Tape(c.txtRepertoire, "/prog/sauve/cours/2024");
            EXPECT_EQ(b.ui.Messages().back().Icon, vbCritical);
            EXPECT_FALSE(b.fs.Exists("/prog/sauve/cours"));
            EXPECT_TRUE(c.IsLoaded());

            // Now only the last level is missing: it is created without a question, and the folder
            // list moves to it.
            Tape(c.txtRepertoire, "/prog/sauve/cours");
            EXPECT_TRUE(b.fs.DirectoryExists("/prog/sauve/cours"));
            EXPECT_EQ(c.dirTmp.Path(), "/prog/sauve/cours");
            EXPECT_EQ(c.txtRepertoire.Text(), "/prog/sauve/cours");
            c.OKButton.UserClick();
        });
        d.cmdModifier.UserClick();
        EXPECT_EQ(d.txtRep.Text(), "/prog/sauve/cours");
        d.OKButton.UserClick();
    });
    EXPECT_EQ(b.partage.sPathSauve, "/prog/sauve/cours");
    // OK in the outer dialog makes the two subfolders and they count as owned. The folder chosen
    // by the user does not, although it was created during the same dialog.
    EXPECT_TRUE(b.fs.IsOwned("/prog/sauve/cours/classeur"));
    EXPECT_TRUE(b.fs.IsOwned("/prog/sauve/cours/temp"));
    EXPECT_FALSE(b.fs.IsOwned("/prog/sauve/cours"));
    // The single message is the refusal of the two-level path; creating cours and accepting it
    // stay silent.
    EXPECT_EQ(b.ui.Messages().size(), 1u);
}

TEST(DossierParDefaut, AnnulerNeChangeRien)
{
    Banc b;
    b.Dossiers([&](dlgDossiers& d) {
        b.Choix([&](dlgChoixDossiers& c) {
            // Moving the folder list rewrites the text box, yet cancelling must keep that path
            // from reaching txtRep.
            c.dirTmp.SetPath("/prog");
            EXPECT_EQ(c.txtRepertoire.Text(), "/prog");
            c.CancelButton.UserClick();
        });
        d.cmdModifier.UserClick();
        EXPECT_EQ(d.txtRep.Text(), "/prog/sauve");
        // A path typed in the outer dialog is dropped by Cancel as well, so sPathSauve keeps its
        // starting value.
        d.txtRep.UserEdited("/prog", 5);
        d.CancelButton.UserClick();
    });
    EXPECT_EQ(b.partage.sPathSauve, "/prog/sauve");
}

TEST(DossierParDefaut, OkRecreeLeClasseurEtLeDossierTemporaire)
{
    Banc b;
    // The bench creates both folders, so they are removed first; otherwise the final checks would
    // pass without OK having made anything.
    ASSERT_TRUE(b.fs.RemoveDirectory("/prog/sauve/classeur"));
    ASSERT_TRUE(b.fs.RemoveDirectory("/prog/sauve/temp"));
    b.Dossiers([&](dlgDossiers& d) {
        b.ui.ExpectTitled(vbOK, "Dossier par défaut", "Choix de répertoire invalide !");
        d.txtRep.UserEdited("", 0);
        d.OKButton.UserClick();
        EXPECT_EQ(b.ui.Messages().back().Icon, vbCritical);
        EXPECT_TRUE(d.IsLoaded());
        // The path equals the current sPathSauve, which shows that OK makes the missing folders
        // even when the choice has not changed.
        d.txtRep.UserEdited("/prog/sauve", 11);
        d.OKButton.UserClick();
    });
    EXPECT_TRUE(b.fs.DirectoryExists("/prog/sauve/classeur"));
    EXPECT_TRUE(b.fs.DirectoryExists("/prog/sauve/temp"));
}

// The binder and the scratch folder are made first: a folder where they can't be made leaves
// the working folder as it was, and the dialog open.
TEST(DossierParDefaut, UnDossierInutilisableGardeLAncien)
{
    Banc b;
    b.fs.AddDirectory("/prog/autre");
    // The failure is tied to the temp folder of /prog/autre, so the first attempt, on /nulle/part,
    // does not use it up. The binder is made before temp, hence the later check that classeur has
    // been removed again.
    b.fs.FailNext(Operation::CreateDirectory, "/prog/autre/temp", FileError(61));
    b.Dossiers([&](dlgDossiers& d) {
        b.ui.ExpectTitled(vbOK, "Dossier par défaut",
                          "Chemin d'accès introuvable\nLe classeur et le dossier temporaire ne "
                          "peuvent pas être créés dans /nulle/part : le répertoire de sauvegarde "
                          "reste /prog/sauve.");
        d.txtRep.UserEdited("/nulle/part", 11);
        d.OKButton.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        b.ui.ExpectTitled(vbOK, "Dossier par défaut", "Disque plein");
        // Second attempt in the same open dialog: this folder exists, but making temp fails with
        // the armed error, reported as a full disk.
        d.txtRep.UserEdited("/prog/autre", 11);
        d.OKButton.UserClick();
        EXPECT_FALSE(b.fs.Exists("/prog/autre/classeur")); // undone
        d.CancelButton.UserClick();
    });
    EXPECT_EQ(b.partage.sPathSauve, "/prog/sauve");
}

TEST(DossierParDefaut, LeChoixSansDossierValideSeFermeEnDisantPourquoi)
{
    Banc b;
    // The working folder does not exist, so the chooser fails while opening. No Choix script is
    // armed, since the form never gets as far as being played.
    b.partage.sPathSauve = "/disparu";
    b.Dossiers([&](dlgDossiers& d) {
        b.ui.ExpectTitled(vbOK, "TESSIVA32",
                          "cmdCreerDossier_Click : Chemin d'accès introuvable (76)");
        d.cmdModifier.UserClick();
        EXPECT_FALSE(b.fenetres.EstCharge("dlgChoixDossiers"));
        EXPECT_EQ(d.txtRep.Text(), "/disparu");
        d.CancelButton.UserClick();
    });
}

TEST(DossierParDefaut, LecteursEtDossierTapeSansEntree)
{
    Banc b;
    b.Dossiers([&](dlgDossiers& d) {
        b.Choix([&](dlgChoixDossiers& c) {
            // The change travels from the drive to the folder list and then to the text box, so
            // both are checked.
            c.driveTmp.UserSelect("/media/cle");
            EXPECT_EQ(c.dirTmp.Path(), "/media/cle");
            EXPECT_EQ(c.txtRepertoire.Text(), "/media/cle");
            // Stops the script if the list is not as expected, because UserOpen(0) needs an entry
            // to open.
            ASSERT_EQ(c.dirTmp.ListCount(), 1);
            c.dirTmp.UserOpen(0);
            EXPECT_EQ(c.txtRepertoire.Text(), "/media/cle/cours");
            // A folder typed and taken with OK is the one typed.
            c.txtRepertoire.UserEdited("/prog", 5);
            c.OKButton.UserClick();
        });
        d.cmdModifier.UserClick();
        EXPECT_EQ(d.txtRep.Text(), "/prog");
        d.CancelButton.UserClick();
    });
}

TEST(Apropos, TousLesElementsTiennentDansLaBoite)
{
    Banc b;
    // The picture must be in place before the box opens, under the images folder of sPathAppli;
    // the check on Dessin1.Picture() proves it was loaded.
    b.fs.AddFile("/prog/images/Dessin1.png",
                 platform::testing::FakePictures::Header("png", 64, 64));
    b.partage.sPathAppli = "/prog";
    b.ui.ExpectModal("Apropos", [&](forms::Form& f) {
        auto& a = static_cast<Apropos&>(f);
        EXPECT_EQ(a.Caption(), "A propos d'Tessiva");
        EXPECT_EQ(a.ScaleHeight(), 242 * 15);
        EXPECT_EQ(a.Width(), 7500);
        // 19 characters cover the 12 leading spaces and the 7 letters of the name; whatever
        // follows is left unchecked.
        EXPECT_EQ(a.Etiq.Caption().substr(0, 19), "            Tessiva");
        EXPECT_EQ(a.Dessin1.Left(), 50 * 15);
        // From here each position is computed from the previous control's edge, so a change in one
        // label's size moves the expected place of those after it.
        EXPECT_EQ(a.Etiq.Left(), a.Dessin1.Left() + a.Dessin1.Width() + 30 * 15);
        EXPECT_EQ(a.Etiq2.Top(), a.Etiq.Top() + a.Etiq.Height() + 6 * 15);
        EXPECT_EQ(a.trait.Y1(), a.Etiq2.Top() + a.Etiq2.Height() + 30 * 15);
        EXPECT_EQ(a.trait.X2(), a.ScaleWidth());
        EXPECT_EQ(a.Etiq3.Width(), a.ScaleWidth() - 140 * 15);
        // The two inequalities chain the bottom of Etiq3, the button and the box: text that grows
        // too tall fails here instead of covering the button.
        EXPECT_LE(a.Etiq3.Top() + a.Etiq3.Height(), a.Ok.Top());
        EXPECT_LE(a.Ok.Top() + a.Ok.Height(), a.ScaleHeight());
        EXPECT_FALSE(a.Dessin1.Picture().Vide());
        a.Ok.UserClick();
    });
    b.fenetres.Montrer("Apropos", forms::vbModal);
    EXPECT_FALSE(b.fenetres.EstCharge("Apropos"));
}

} // namespace
