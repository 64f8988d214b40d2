// The main window: its menus, its toolbar and what they call, and the desktop's open command.
#include "shell/Tessiva.h"

#include "core/Bibliotheque.h"
#include "core/Tessiva1.h"
#include "editor/Editeur.h"
#include "files/Ouverture.h"
#include "files/Programmes.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

// One toolbar key. cle also names its picture files: "ButCut" reads ButCut.png and
// ButCut_inactif.png.
struct Bouton {
    const char* cle;
    const char* bulle;
    bool actif; // at design; the document windows enable the others when activated
};

// The order here is the order on the toolbar and gives each key its index. Four of the 18 keys
// start enabled: the three libraries and the genetic code.
const Bouton Boutons[] = {
    {"ButBanque", "Banque de séquences", true},
    {"ButThemes", "Thèmes d'étude", true},
    {"ButDocs", "Programmes et documents", true},
    {"ButClas", "Voir le classeur", false},
    {"ButSave", "Enregistrer", false},
    {"ButPrint", "Imprimer", false},
    {"ButCut", "Couper et placer dans le presse-papiers", false},
    {"ButCopy", "Copier et placer dans le presse-papiers", false},
    {"ButPaste", "Coller le contenu du presse-papiers", false},
    {"ButDel", "Effacer", false},
    {"ButConv", "Convertir les séquences", false},
    {"ButComp", "Comparer les séquences", false},
    {"ButEnz", "Action enzymatique", false},
    {"ButDot", "Graphique de ressemblance", false},
    {"ButInf", "Informations sur la ligne pointée", false},
    {"ButCod", "Tableau du code génétique", true},
    {"ButCurs", "Grand curseur", false},
    {"ButCloseAll", "Fermer toutes les fenêtres", false},
};

// What each key calls on the target window; the four edit keys first bring its Edition menu
// up to date and act only when their item came out enabled.
struct Action {
    // Must match a key of Boutons exactly, since both tables are searched by text.
    const char* cle;
    void (FenetreDocument::*membre)();
    // The Edition item that guards the command, or null for a key that calls its member directly.
    const char* menu;
};

// ButCurs and ButCloseAll are not listed because Barre_ButtonClick deals with them before it
// searches this table.
const Action Actions[] = {
    {"ButBanque", &FenetreDocument::MnuBanque_click, nullptr},
    {"ButThemes", &FenetreDocument::MnuThemes_click, nullptr},
    {"ButDocs", &FenetreDocument::MnuProgrammes_Click, nullptr},
    {"ButClas", &FenetreDocument::MnuTiroir_Click, nullptr},
    {"ButSave", &FenetreDocument::MnuEnregistrer_Click, nullptr},
    {"ButPrint", &FenetreDocument::MnuImprime_Click, nullptr},
    {"ButCut", &FenetreDocument::MnuCouper_Click, "MnuCouper"},
    {"ButCopy", &FenetreDocument::MnuCopier_Click, "MnuCopier"},
    {"ButPaste", &FenetreDocument::MnuColler_Click, "MnuColler"},
    {"ButDel", &FenetreDocument::MnuEffacer_Click, "MnuEffacer"},
    {"ButConv", &FenetreDocument::MnuConvert_Click, nullptr},
    {"ButComp", &FenetreDocument::MnuCompare_Click, nullptr},
    {"ButEnz", &FenetreDocument::MnuEnzyme_Click, nullptr},
    {"ButDot", &FenetreDocument::MnuDotPlot_Click, nullptr},
    {"ButInf", &FenetreDocument::MnuInfoSel_Click, nullptr},
    {"ButCod", &FenetreDocument::MnuCodeGen_Click, nullptr},
};

} // namespace

// lancement_ has to be set before the body runs, because CreeBarre takes the picture folder from
// it.
Tessiva::Tessiva(Contexte& ctx, Lancement lancement)
    : Form(ctx.env, "Tessiva", forms::FormKind::MdiParent), ctx_(ctx),
      lancement_(std::move(lancement))
{
    Tag = "Tessiva";
    SetCaption(Titre);
    // The form sees keys before its controls do, which Form_KeyDown needs to catch F1 wherever the
    // focus is.
    KeyPreview = true;
    platform::ScreenInfo ecran = ctx.services.ui.Screen();
    Move(0, 0, ecran.Width * 0.85, ecran.Height * 0.85);
    CreeMenus();
    CreeBarre();
}

// The main window's own bar, built apart from the common table. Items made without relie have no
// handler here and are disabled.
void Tessiva::CreeMenus()
{
    // Returns the item it wires, so that the caller can go on to set its state, as for the binder
    // below.
    auto relie = [](forms::Menu& item, std::function<void()> action) -> forms::Menu& {
        item.Click = std::move(action);
        return item;
    };
    forms::Menu& fichier = AddMenu("MnuFichier", "&Fichier");
    relie(fichier.Add("MnuBanque", "&Banque de séquences"), [this] { MnuBanque_click(); });
    relie(fichier.Add("MnuThemes", "&Thèmes d'étude"), [this] { MnuThemes_click(); });
    relie(fichier.Add("MnuProgrammes", "&Programmes et documents"),
          [this] { MnuProgrammes_Click(); });
    fichier.AddSeparator();
    forms::Menu& tiroir = relie(fichier.Add("MnuTiroir", "&Voir le classeur...", "F11"),
                                [this] { MnuTiroir_Click(); });
    tiroir.SetEnabled(false);
    tiroir.SetVisible(false);
    // Hidden with the binder item: otherwise it would stand directly against the separator added
    // before that item.
    fichier.AddSeparator("MnuSepTiroir").SetVisible(false);
    relie(fichier.Add("MnuCreer", "&Créer..."), [this] { MnuCreer_Click(); });
    relie(fichier.Add("MnuOuvrir", "&Ouvrir..."), [this] { MnuOuvrir_Click(); });
    relie(fichier.Add("MnuImporter", "I&mporter..."), [this] { MnuImporter_Click(); });
    // Both closing items are made hidden and disabled, with no handler.
    for (auto [nom, texte] :
         {std::pair{"MnuFermer", "&Fermer"}, {"MnuFermerTout", "Fermer &Tout"}}) {
        forms::Menu& item = fichier.Add(nom, texte);
        item.SetEnabled(false);
        item.SetVisible(false);
    }
    fichier.Add("MnuEnregistrer", "&Enregistrer...", "F12").SetEnabled(false);
    fichier.Add("MnuImprime", "&Imprimer...", "Ctrl+I").SetEnabled(false);
    fichier.AddSeparator();
    relie(fichier.Add("MnuQuitter", "&Quitter"), [this] { MnuQuitter_Click(); });

    AddMenu("MnuEdition", "&Edition").SetEnabled(false);
    AddMenu("MnuTraitements", "&Traiter").SetEnabled(false);
    forms::Menu& informations = AddMenu("MnuInformations", "&Informations");
    informations.SetVisible(false);
    informations.Add("MnuInfoSel", "Sur la &ligne pointée...", "F2").SetEnabled(false);
    relie(informations.Add("MnuCodeGen", "Tableau du &code génétique...", "Ctrl+G"),
          [this] { MnuCodeGen_Click(); });
    AddMenu("MnuOptions", "&Options").SetEnabled(false);
    AddMenu("MnuFenetre", "Fe&nêtre").SetEnabled(false);

    forms::Menu& aide = AddMenu("MnupAide", "&Aide");
    relie(aide.Add("MnuApropos", "&A propos d'Tessiva..."), [this] { MnuApropos_Click(); });
    relie(aide.Add("MnuRechAide", "&Rechercher de l'aide sur..."), [this] { MnuRechAide_Click(); });
    relie(aide.Add("MnuAide", "&Sommaire de l'aide"), [this] { MnuAide_Click(); });
    aide.AddSeparator();
    relie(aide.Add("MnuComplement", "@ Complément en ligne"), [this] { MnuComplement_Click(); });
}

// The keys' pictures are the project's own drawings, up and disabled; one that can't be read
// leaves its key without a picture.
void Tessiva::CreeBarre()
{
    const std::string images = platform::JoinPath(lancement_.DossierProgramme, "images");
    // The empty picture still fills its place in the list, so the pictures that follow keep the
    // index of their key.
    auto image = [&](const std::string& nom) {
        auto lue = ctx_.services.pictures.Load(platform::JoinPath(images, nom + ".png"));
        return lue.ok() ? *lue : platform::Picture{};
    };
    // Counts keys and pictures together: the n-th key gets index n, and each of the three lists
    // gains exactly one picture per turn.
    int indice = 0;
    for (const Bouton& b : Boutons) {
        forms::Toolbar::Button& bouton = Barre.AddButton(b.cle, indice++);
        bouton.Enabled = b.actif;
        Barre.UpImages.push_back(image(b.cle));
        // The pressed key shows the same picture as the raised one.
        Barre.DownImages.push_back(Barre.UpImages.back());
        Barre.DisabledImages.push_back(image(std::string(b.cle) + "_inactif"));
    }
    // Called once, after the direct writes to Enabled and to the picture lists.
    Barre.ButtonsChanged();
    Barre.ButtonClick = [this](forms::Toolbar::Button& b) { Barre_ButtonClick(b.Key); };
}

// --- the toolbar ---

void Tessiva::ToolTipBouton(forms::Toolbar::Button& bouton)
{
    for (const Bouton& b : Boutons) {
        if (bouton.Key != b.cle)
            continue;
        std::string bulle = b.bulle;
        // This text depends on the moment: it mentions the column only while the enzyme window is
        // open, loaded and active. The choice is made when the tooltip is set, so it has to be set
        // again when the active window changes.
        if (bouton.Key == "ButInf") {
            forms::Form* actionEnz = ctx_.fenetres.Charge("ActionEnz");
            forms::Form* active = ctx_.env.ActiveForm();
            if (ctx_.partage.ActionEnzOuvert && actionEnz && active &&
                active->Tag == actionEnz->Tag)
                bulle = "Informations sur la ligne ou la colonne pointée";
        }
        Barre.SetButtonToolTip(bouton.Key, bulle);
        return;
    }
}

// Nonzero puts the texts back, zero empties them. aff itself is only read.
void Tessiva::AffToolTips(int16_t& aff)
{
    for (int i = 0; i < Barre.ButtonCount(); ++i) {
        forms::Toolbar::Button& bouton = Barre.Buttons(i);
        if (aff)
            ToolTipBouton(bouton);
        else
            Barre.SetButtonToolTip(bouton.Key, "");
    }
}

void Tessiva::ToucheEdition(FenetreDocument& cible, forms::Form& fenetre, const char* menu,
                            void (FenetreDocument::*action)())
{
    // Comes before the search, because the enabled state tested below is the one this call brings
    // up to date. An item that is missing counts as disabled.
    cible.MnuEdition_Click();
    forms::Menu* item = fenetre.FindMenu(menu);
    if (item && item->Enabled())
        (cible.*action)();
}

// The two keys that do not depend on the active window are dealt with first. The others go to the
// active window through the Actions table, and a key found nowhere does nothing.
void Tessiva::Barre_ButtonClick(const std::string& cle)
{
    if (cle == "ButCurs") {
        // Always the editor's big cursor, whatever window is active.
        forms::Form* editeur = ctx_.fenetres.Charge("Editeur");
        // The editor is loaded when it is not there yet, so the key works before the editor has
        // been opened.
        if (!editeur)
            editeur = ctx_.fenetres.Charger("Editeur");
        if (FenetreDocument* doc = ctx_.fenetres.Document(editeur))
            doc->MnuGrandCurs_click();
        return;
    }
    if (cle == "ButCloseAll") {
        ProposerFermerTout(ctx_, 0);
        return;
    }
    forms::Form* fenetre = ctx_.env.ActiveForm();
    // With no active window the main window answers for itself, which lets the library and genetic
    // code keys work with nothing open.
    if (!fenetre)
        fenetre = this;
    FenetreDocument* cible = ctx_.fenetres.Document(fenetre);
    // A window without the document interface ignores the key.
    if (!cible)
        return;
    for (const Action& a : Actions) {
        if (cle != a.cle)
            continue;
        if (a.menu)
            ToucheEdition(*cible, *fenetre, a.menu, a.membre);
        else
            (cible->*a.membre)();
        return;
    }
}

// --- the public members ---

void Tessiva::Bibliotheque(const char* nom)
{
    forms::Form* fenetre = ctx_.fenetres.Charger(nom);
    if (!fenetre)
        return;
    if (auto* bibliotheque = dynamic_cast<FenetreBibliotheque*>(fenetre))
        bibliotheque->SetModeEdition(0);
    ctx_.fenetres.Montrer(nom, forms::vbModal, this);
}

void Tessiva::MnuBanque_click()
{
    Bibliotheque("Banque");
}

void Tessiva::MnuThemes_click()
{
    Bibliotheque("Themes");
}

// The same window as the ButDocs key opens, by the name Documents.
void Tessiva::MnuProgrammes_Click()
{
    Bibliotheque("Documents");
}

// The main window has no pointed line: iCourant keeps its value.
void Tessiva::MnuTiroir_Click()
{
    ctx_.partage.sFenetreCourante = Tag;
    ctx_.fenetres.Montrer("Tiroir", forms::vbModal, this);
}

void Tessiva::MnuCodeGen_Click()
{
    ctx_.fenetres.Montrer("CodeGenet", forms::vbModal, this);
}

void Tessiva::LoadNewDotPlot(int16_t& echec)
{
    ctx_.fenetres.LoadNewDotPlot(echec);
}

// --- the menus ---

// A new line, then the editor opened in editing mode on it.
void Tessiva::MnuCreer_Click()
{
    Partage& p = ctx_.partage;
    p.DialogueOK = 0; // only the dialog's own answer opens the editor
    ctx_.fenetres.Montrer("Creation", forms::vbModal, this);
    if (p.DialogueOK == 0)
        return;
    // From here on, each way out has to put the default pointer back.
    SetMousePointer(forms::vbHourglass);
    // A work window shows as soon as it is loaded.
    auto* editeur = dynamic_cast<Editeur*>(ctx_.fenetres.Montrer("Editeur"));
    // Null when the window could not be shown or is not an Editeur; the new line then stays
    // without its window being set up.
    if (!editeur) {
        SetMousePointer(forms::vbDefault);
        return;
    }
    editeur->SetCaption("Edition des séquences");
    editeur->DisposeEdition(true);
    // Relies on the editor having a MnuProteger item, which the common table supplies ticked;
    // editing starts with it unticked.
    editeur->FindMenu("MnuProteger")->SetChecked(false);
    // Redrawn after the switch to editing mode, so that the display is made in that mode.
    editeur->AffForm();
    editeur->FocTxt.SetFocus();
    editeur->SetWindowState(forms::vbMaximized);
    SetMousePointer(forms::vbDefault);
    editeur->FocTxt.SetFocus();
}

void Tessiva::MnuOuvrir_Click()
{
    DialogueOuvrir(ctx_);
}

void Tessiva::MnuImporter_Click()
{
    DialogueImporter(ctx_);
}

void Tessiva::MnuApropos_Click()
{
    ctx_.fenetres.Montrer("Apropos", forms::vbModal, this);
}

void Tessiva::MnuRechAide_Click()
{
    RechercheAide(ctx_);
}

void Tessiva::MnuAide_Click()
{
    AfficheAide(ctx_, AideSommaire);
}

void Tessiva::MnuComplement_Click()
{
    ctx_.fenetres.OuvrirPageWeb(ctx_.partage.sPathWeb, "tessiva.html");
}

void Tessiva::Form_KeyDown(int& keyCode, int shift)
{
    // F1 alone: with Shift, Ctrl or Alt the key goes on unchanged. Setting it to zero keeps the
    // focused control from handling it as well.
    if (keyCode == forms::vbKeyF1 && shift == 0) {
        keyCode = 0;
        AfficheAide(ctx_, AideSommaire);
    }
}

// --- the desktop's open command ---

// "[open(" + '"' + a full path + '"' + ")]": the path is read up to the first '"' followed
// by ")]", and split at its last separator; any other command is ignored without a word.
void Tessiva::MDIForm_LinkExecute(const std::string& commande)
{
    // The opening text is 7 characters long, so a path starts at position 8, counted from 1.
    if (vb::Left(commande, 7) != "[open(\"")
        return;
    long long fin = vb::InStr(commande, "\")]");
    // 0 means the ending was not found. 7 means the opening quote is itself followed by ")]",
    // which leaves no path.
    if (fin < 8)
        return;
    // For [open("/a/b.seq")] the ending is at 16, so 16 - 8 = 8 characters are taken: /a/b.seq. An
    // empty path, with the ending at 8, has no separator and is dropped below.
    std::string chemin = vb::Mid(commande, 8, fin - 8);
    size_t separateur = platform::LastSeparator(chemin);
    if (separateur == std::string::npos)
        return;
    OuvreDemande(chemin, separateur);
}

// separateur must be a valid index into chemin; both callers rule out npos first. "/a/b.seq" with
// 2 gives the folder "/a" and the file "b.seq".
void Tessiva::OuvreDemande(const std::string& chemin, size_t separateur)
{
    // A file at the root keeps "/" as its folder.
    std::string dossier = separateur == 0 ? "/" : chemin.substr(0, separateur);
    std::string fichier = chemin.substr(separateur + 1);
    // These calls keep this order: PrendInstantanes before the file is opened, AffNouveauxBlocs
    // after it.
    PrendInstantanes(ctx_.partage);
    OuvrirFichier(ctx_, dossier, fichier);
    AffNouveauxBlocs(ctx_);
}

// What a start hands over: nothing brings this copy forward, restored; a file or a command
// waits until no dialog, box or earlier request is up. The file handed beside the command is
// this system's own full path: its last "/" separates the folder.
void Tessiva::RecoitRequete(const std::string& requete)
{
    Demande demande = LitDemande(requete);
    if (demande.Commande.empty() && demande.Fichier.empty()) {
        // Only a minimized window is restored, so a maximized one keeps its size.
        if (WindowState() == forms::vbMinimized)
            SetWindowState(forms::vbNormal);
        // While a dialog is up it takes the focus in place of the main window, which it blocks.
        forms::Form* devant = ctx_.env.ModalActive() ? ctx_.env.TopModal() : this;
        devant->SetFocus();
        // Already the active window for the program, maybe not for the desktop: raised again.
        if (forms::Observer* ecran = ctx_.env.observer())
            ecran->FormActivated(*devant);
        return;
    }
    Fenetres& fenetres = ctx_.fenetres;
    // The request is copied because this may run after RecoitRequete has returned. The main window
    // is looked up again by name, not captured, as it may have been closed in the meantime.
    ctx_.env.WhenNoModal([&fenetres, demande] {
        auto* principale = dynamic_cast<Tessiva*>(fenetres.Charge("Tessiva"));
        if (!principale)
            return;
        size_t separateur = demande.Fichier.rfind('/');
        // The file wins when both are given, and the command is then not read. A file without "/"
        // is ignored.
        if (demande.Fichier.empty())
            principale->MDIForm_LinkExecute(demande.Commande);
        else if (separateur != std::string::npos)
            principale->OuvreDemande(demande.Fichier, separateur);
    });
}
