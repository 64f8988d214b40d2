/*
 * Lets the user change the working folder through two dialogs. The first edits a copy of
 * sPathSauve and stores it once the subfolders are in place. The second is shown modally over it
 * and writes its choice straight into the first one's text box, found through the window registry.
 * Inside the second, a change of drive moves the folder list, which in turn rewrites the typed
 * name. File operations return a Status, and the event handlers turn a failure into a message.
 */
#include "core/Dossiers.h"

#include "core/Tessiva1.h"

namespace {

const char* const TitreChoix = "TESSIVA32";

// Over the middle of the screen, where the user looks, not in its corner.
void AuCentre(forms::Form& f, platform::Ui& ui)
{
    platform::ScreenInfo ecran = ui.Screen();
    // The window's size must be final by now, so the constructors call this after their own Move.
    // A width of 6240 on a screen of 15360 twips gives a Left of 4560.
    f.Move((ecran.Width - f.Width()) / 2, (ecran.Height - f.Height()) / 2, f.Width(), f.Height());
}

} // namespace

// --- dlgDossiers ---

dlgDossiers::dlgDossiers(Contexte& ctx) : Form(ctx.env, "dlgDossiers"), ctx_(ctx)
{
    SetCaption("Dossier par défaut");
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 6240, 1980);
    AuCentre(*this, ctx.services.ui);
    Label1.SetCaption("Répertoire de sauvegarde");
    Label1.Move(120, 120, 3000, 255);
    txtRep.Move(120, 420, 4455, 315);
    cmdModifier.SetCaption("&Modifier");
    cmdModifier.Move(4695, 405, 1215, 345);
    OKButton.SetCaption("OK");
    OKButton.Move(3375, 1005, 1215, 345);
    OKButton.Default = true;
    CancelButton.SetCaption("Annuler");
    CancelButton.Move(4695, 1005, 1215, 345);
    CancelButton.Cancel = true;
    cmdModifier.Click = [this] { cmdModifier_Click(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

void dlgDossiers::Form_Load()
{
    // The text box holds a copy, so Cancel has nothing to restore.
    txtRep.SetText(ctx_.partage.sPathSauve);
}

void dlgDossiers::cmdModifier_Click()
{
    // Nothing is read back here: when the chooser confirms, it has already written the folder into
    // txtRep.
    ctx_.fenetres.Montrer("dlgChoixDossiers", forms::vbModal, this);
}

// The binder and the scratch folder are made under the new folder before it is taken, so that
// a folder where they can't be made leaves the working folder as it was.
platform::Status dlgDossiers::PrepareSousDossiers(const std::string& travail)
{
    auto& fs = ctx_.services.fs;
    std::vector<std::string> crees;
    for (const char* nom : {"classeur", "temp"}) {
        std::string dossier = platform::JoinPath(travail, nom);
        // This must be asked before PrepareDossier, which may create the folder; afterwards a new
        // folder could not be told from an old one.
        bool existait = fs.Exists(dossier);
        platform::Status s = PrepareDossier(fs, dossier, true);
        if (!s) {
            // Folders made by this call are undone, and those that were there before are kept. If
            // classeur was just created and temp fails, classeur is removed again.
            for (const std::string& c : crees)
                fs.RemoveDirectory(c);
            return s;
        }
        if (!existait)
            crees.push_back(dossier);
    }
    return platform::Status::Ok();
}

void dlgDossiers::OKButton_Click()
{
    std::string travail = txtRep.Text();
    if (travail.empty()) {
        ctx_.services.ui.MsgBox("Choix de répertoire invalide !", platform::vbCritical,
                                "Dossier par défaut");
        return;
    }
    if (platform::Status s = PrepareSousDossiers(travail); !s) {
        ctx_.services.ui.MsgBox(s.error().Text + "\n" + "Le classeur et le dossier temporaire " +
                                    "ne peuvent pas être créés dans " + travail +
                                    " : le répertoire de sauvegarde reste " +
                                    ctx_.partage.sPathSauve + ".",
                                platform::vbExclamation, "Dossier par défaut");
        // The dialog stays open with the typed name, so that the user can correct it or cancel.
        return;
    }
    ctx_.partage.sPathSauve = travail;
    Unload();
}

// --- dlgChoixDossiers ---

dlgChoixDossiers::dlgChoixDossiers(Contexte& ctx) : Form(ctx.env, "dlgChoixDossiers"), ctx_(ctx)
{
    SetCaption("TESSIVA - Choix répertoire");
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 5430, 4770);
    AuCentre(*this, ctx.services.ui);
    Label3.SetCaption("Nom:");
    Label3.Move(120, 120, 900, 255);
    txtRepertoire.Move(120, 390, 5055, 315);
    Label2.SetCaption("Lecteurs:");
    Label2.Move(120, 840, 1500, 255);
    driveTmp.Move(120, 1110, 5055, 315);
    Label1.SetCaption("Dossiers:");
    Label1.Move(120, 1560, 1500, 255);
    dirTmp.Move(120, 1830, 5055, 1830);
    OKButton.SetCaption("OK");
    OKButton.Move(2640, 3840, 1215, 345);
    CancelButton.SetCaption("Annuler");
    CancelButton.Move(3960, 3840, 1215, 345);
    CancelButton.Cancel = true;
    // Enter in the folder's name creates or shows it: OK is not the default button.
    driveTmp.Change = [this] { driveTmp_Change(); };
    dirTmp.Change = [this] { dirTmp_Change(); };
    txtRepertoire.KeyPress = [this](int& k) { txtRepertoire_KeyPress(k); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

dlgDossiers* dlgChoixDossiers::Appelant()
{
    // While this dialog is open over dlgDossiers, the registry returns that same window. The
    // result is null when the name has no factory or gives another type, so callers test it.
    return ctx_.fenetres.Objet<dlgDossiers>("dlgDossiers");
}

void dlgChoixDossiers::Erreur(const std::string& procedure, const platform::Error& erreur,
                              bool cheminInvalide)
{
    // Form_Load passes false for cheminInvalide: the user has typed nothing yet, so even error 76
    // is shown with its procedure, text and number.
    std::string texte =
        cheminInvalide && erreur.Number == 76
            ? "Chemin invalide ! Veuillez recommencer votre saisie."
            : procedure + " : " + erreur.Text + " (" + std::to_string(erreur.Number) + ")";
    ctx_.services.ui.MsgBox(texte, platform::vbCritical, TitreChoix);
}

platform::Status dlgChoixDossiers::VaA(std::string dossier)
{
    // The listing serves as a probe: a folder that can't be read returns its error before either
    // list has moved.
    auto contenu = ctx_.services.fs.List(dossier);
    if (!contenu.ok())
        return contenu.error();
    // The drive goes first because its Change handler may send the folder list to the drive's own
    // path; setting the folder last makes the wanted one win.
    driveTmp.SetDrive(dossier);
    dirTmp.SetPath(dossier);
    return platform::Status::Ok();
}

platform::Status dlgChoixDossiers::CreeEtMontre(std::string dossier)
{
    auto& fs = ctx_.services.fs;
    if (!fs.DirectoryExists(dossier))
        if (platform::Status s = fs.CreateDirectory(dossier); !s)
            return s;
    return VaA(dossier);
}

void dlgChoixDossiers::Form_Load()
{
    dlgDossiers* appelant = Appelant();
    std::string dossier = appelant ? appelant->txtRep.Text() : ctx_.partage.sPathSauve;
    txtRepertoire.SetText(dossier);
    if (platform::Status s = VaA(dossier); !s) {
        // With no folder to list, the dialog closes itself after the message.
        Erreur("cmdCreerDossier_Click", s.error(), false);
        Unload();
    }
}

// The folder list stays where it is when it is already on the chosen drive.
void dlgChoixDossiers::driveTmp_Change()
{
    if (forms::DriveListBox::DriveOf(driveTmp.List(), dirTmp.Path()) != driveTmp.Drive())
        dirTmp.SetPath(driveTmp.Drive());
}

void dlgChoixDossiers::dirTmp_Change()
{
    txtRepertoire.SetText(dirTmp.Path());
}

void dlgChoixDossiers::txtRepertoire_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Zeroing the key swallows Enter, so the text box does not process it as a character.
    keyAscii = 0;
    if (platform::Status s = CreeEtMontre(txtRepertoire.Text()); !s)
        Erreur("txtRepertoire_KeyPress", s.error());
}

// A typed folder that exists is taken as it is typed, as when Enter was pressed.
void dlgChoixDossiers::OKButton_Click()
{
    // The typed name goes through the same steps as with Enter, but a failure here closes the
    // dialog and leaves the caller's txtRep unchanged.
    if (platform::Status s = CreeEtMontre(txtRepertoire.Text()); !s) {
        Erreur("cmdCreerDossier_Click", s.error());
        Unload();
        return;
    }
    if (dlgDossiers* appelant = Appelant())
        appelant->txtRep.SetText(dirTmp.Path());
    Unload();
}
