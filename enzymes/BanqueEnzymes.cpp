// The enzyme bank and the lots: the trees built at load, and the lots made, imported,
// renamed, deleted and exported.
#include <stdexcept>

#include "core/NewTheme.h"
#include "core/Tessiva1.h"
#include "enzymes/LotsEnzymes.h"
#include "enzymes/OptionsEnzyme.h"
#include "files/FichierTexte.h"
#include "files/NomsUniques.h"
#include "files/Theme.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

using enzymes::ErreurLot;

namespace {

constexpr const char* TitreInitialisation = "Initialisation";
constexpr const char* TitreNouveauLot = "Ajouter un lot personnel";

// The six pictures of the nodes, in the image list's order.
constexpr const char* Images[] = {"oem", "user", "sel", "L", "C", "O"};

// Makes a usable key out of the wanted one, with the tree's own Find as the test. Enzyme nodes
// need this because the same enzyme may stand in several lots, while a key may serve only once in
// a tree.
std::string CleLibre(const forms::TreeView& arbre, const std::string& cle)
{
    return CleUnique([&arbre](const std::string& k) { return arbre.Find(k) != nullptr; }, cle);
}

// Groups and lots get a refusal instead of an altered key: a lot's key is also its file name, and
// the path to the file is rebuilt from it later.
void VerifieLibre(const forms::TreeView& arbre, const std::string& cle)
{
    if (arbre.Find(cle))
        throw ErreurLot("La clé " + cle + " est déjà dans l'arbre des enzymes.");
}

} // namespace

// Fills ArbreGlobal, which holds the enzymes too, from the supplied lots, the bank and the user's
// lots, then copies its roots and containers into the visible Arbre. The order of the three root
// nodes is the order they are shown in.
void OptionsEnzyme::Form_Load()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(double(int64_t(ecran.Width) / 2 - int64_t(Width()) / 2),
         double(int64_t(ecran.Height) / 2 - int64_t(Height()) / 2), Width(), Height());
    int16_t bulles = ctx_.partage.BullesAide ? Vrai : Faux;
    // AffToolTips takes its argument by reference, hence the named variable.
    AffToolTips(bulles);

    const std::string images = platform::JoinPath(ctx_.partage.sPathAppli, "images");
    for (const char* cle : Images) {
        // Design data: a picture that can't be read leaves its node without one.
        auto image = ctx_.services.pictures.Load(
            platform::JoinPath(images, std::string("Enz_") + cle + ".png"));
        ImageList1.Add(cle, image.ok() ? *image : platform::Picture{});
    }

    // The node returned by Add becomes the parent of the lots. Each root's key is also the name of
    // its picture, which CopieVersArbre relies on.
    ChargeLots(ctx_.partage.sPathBanque,
               ArbreGlobal.Add(nullptr, forms::tvwLast, "sel", "Sélections d'enzymes", "sel"));
    ArbreGlobal.Add(nullptr, forms::tvwLast, "oem", "Banque d'enzymes", "oem");
    ChargeBanque();
    ChargeLots(ctx_.partage.sPathSauve,
               ArbreGlobal.Add(nullptr, forms::tvwLast, "user", "Lots personnels", "user"));
    // This waits for all the loading, because a container is copied only when it already has
    // children.
    CopieVersArbre();
    Arbre.Item("sel").SetExpanded(true);

    // SetModeEdition does nothing when the mode does not change. Starting from true makes the next
    // call really put the tree's labels in manual editing.
    modeEdition_ = true;
    SetModeEdition(false);
    SeuilIdentites = 100;
    SeuilScore.SetText(TexteSeuil(SeuilIdentites));
    MajBoutonsEnz();
}

// Keeps the flag and the tree's label editing in step; code that set modeEdition_ alone would
// leave the tree in its former state.
void OptionsEnzyme::SetModeEdition(bool on)
{
    if (on == modeEdition_)
        return;
    modeEdition_ = on;
    Arbre.LabelEdit = on ? forms::tvwAutomatic : forms::tvwManual;
}

// A file that can't be read loses its own nodes only: the user is told once and the load goes
// on with the next.
void OptionsEnzyme::Incident(const std::string& erreur)
{
    ctx_.services.ui.MsgBox(erreur + "\nIncident avec un des fichiers d'enzymes ! (RSITES.TXT ou "
                                     "*.ZYM)",
                            platform::vbExclamation, TitreInitialisation);
}

// Each plain file of the folder becomes one container under racine. The try stands inside the
// loop, so that a failure ends only the file it came from.
void OptionsEnzyme::ChargeLots(const std::string& dossier, forms::Node& racine)
{
    // A folder that is not there holds no lot.
    auto fichiers = ctx_.services.fs.List(dossier, "*.zym");
    if (!fichiers)
        return;
    for (const platform::FileInfo& f : *fichiers) {
        if (f.IsDirectory)
            continue;
        try {
            ChargeFichEnzymes(dossier, f.Name, racine);
        } catch (const std::exception& e) {
            Incident(f.Name + " : " + e.what());
        }
    }
}

// A file that can't be read is turned into the same exception as a text that can't be parsed, and
// both end in one message. The bank then stays without its groups and the window still opens.
void OptionsEnzyme::ChargeBanque()
{
    const std::string chemin = platform::JoinPath(ctx_.partage.sPathAppli, "rsites.txt");
    try {
        auto texte = ctx_.services.fs.ReadFile(chemin);
        if (!texte)
            throw ErreurLot(texte.error().Text);
        ChargeBanqueEnzymes(ArbreGlobal.Item("oem"), *texte);
    } catch (const std::exception& e) {
        Incident(std::string("rsites.txt : ") + e.what());
    }
}

// The text is parsed whole and every group's key is tested before the first node is added, so a
// parsing error or a key already in the tree leaves the tree as it was.
void OptionsEnzyme::ChargeBanqueEnzymes(forms::Node& parent, const std::string& texte)
{
    std::vector<enzymes::GroupeLu> groupes = enzymes::LitBanque(texte);
    for (const enzymes::GroupeLu& g : groupes)
        VerifieLibre(ArbreGlobal, g.Cle());
    for (const enzymes::GroupeLu& g : groupes) {
        forms::Node& groupe = ArbreGlobal.Add(&parent, forms::tvwChild, g.Cle(), g.Texte(), "C");
        groupe.SetExpandedImage("O");
        // The enzymes' keys go through CleLibre, so the key found in the tree may differ from the
        // one read; the node's text keeps the enzyme's name.
        for (const enzymes::EnzymeLue& e : g.enzymes)
            ArbreGlobal.Add(&groupe, forms::tvwChild, CleLibre(ArbreGlobal, e.Cle()), e.nom, "L");
    }
}

// Reading, parsing and the key test come before the first Add, so these failures leave no
// half-built lot. The container's key is the file name and its text the name read inside the file;
// the two need not be alike.
void OptionsEnzyme::ChargeFichEnzymes(const std::string& dossier, const std::string& fichier,
                                      forms::Node& parent)
{
    auto texte = ctx_.services.fs.ReadFile(platform::JoinPath(dossier, fichier));
    if (!texte)
        throw ErreurLot(texte.error().Text);
    enzymes::LotLu lot = enzymes::LitLot(*texte, fichier);
    VerifieLibre(ArbreGlobal, fichier);
    forms::Node& conteneur = ArbreGlobal.Add(&parent, forms::tvwChild, fichier, lot.nom, "C");
    for (const enzymes::EnzymeLue& e : lot.enzymes)
        ArbreGlobal.Add(&conteneur, forms::tvwChild, CleLibre(ArbreGlobal, e.Cle()), e.nom, "L");
}

// Roots, then the containers that hold something, in the order they were added.
void OptionsEnzyme::CopieVersArbre()
{
    // Nodes count from 1. A parent is added before its children, so by the time a container is
    // reached its root already stands in Arbre and can be found by key.
    for (int i = 1; i <= ArbreGlobal.Count(); ++i) {
        forms::Node& n = ArbreGlobal.Item(i);
        if (!n.Parent()) {
            n.SetImage(n.Key());
            Arbre.Add(nullptr, forms::tvwLast, n.Key(), n.Text(), n.Image());
        } else if (n.Children() > 0) {
            // The test on children drops both the empty containers and the enzymes themselves,
            // which have none; the enzymes remain in ArbreGlobal only.
            Arbre.Add(n.Parent()->Key(), forms::tvwChild, n.Key(), n.Text(), n.Image(), "O");
        }
    }
}

// --- writing a lot ---

bool OptionsEnzyme::SauveFichEnzymes(forms::Node& parent, const std::string& chemin,
                                     const std::string& fichier, const std::string& nomLot)
{
    auto& fs = ctx_.services.fs;
    // The name goes into a one-line comment at the head of the file, so control characters are
    // taken out: a line break would push the rest of it onto a line of its own.
    std::vector<std::string> lignes{"; Tessiva - Enzymes", "; " + SansControles(nomLot)};
    const std::string entete = platform::JoinPath(ctx_.partage.sPathAppli, "Entenzym.txt");
    // The common heading is optional: when it is absent or can't be read, the lot is written
    // without it.
    if (fs.FileExists(entete))
        if (auto texte = fs.ReadFile(entete))
            for (std::string& l : vb::SplitLines(*texte))
                lignes.push_back(std::move(l));
    for (int i = 1; i <= ListeSites.Count(); ++i) {
        const forms::ListItem& item = ListeSites.Item(i);
        lignes.push_back(enzymes::LigneLot(item.Text(), item.Key()));
    }
    platform::Status ecrit =
        fs.WriteFile(platform::JoinPath(chemin, fichier), vb::JoinLines(lignes));
    if (!ecrit) {
        ctx_.services.ui.MsgBox(ecrit.error().Text, platform::vbExclamation, "Ecriture de fichier");
        return false;
    }
    // A second pass over the same list, made only after the write, so that the tree never shows
    // enzymes that are not on disk. The node takes the item's key when it is free.
    for (int i = 1; i <= ListeSites.Count(); ++i) {
        const forms::ListItem& item = ListeSites.Item(i);
        ArbreGlobal.Add(&parent, forms::tvwChild, CleLibre(ArbreGlobal, item.Key()), item.Text(),
                        "L");
    }
    return true;
}

// --- the tree's commands ---

void OptionsEnzyme::menuSave_Click()
{
    NouveauLotEnz();
    SetModeEdition(true);
}

// Asks for a name, reserves a file name, puts the container in both trees, then writes the file.
// Each later step that fails undoes the earlier ones, so the two trees keep the same containers.
void OptionsEnzyme::NouveauLotEnz()
{
    auto* dialogue = dynamic_cast<NewTheme*>(ctx_.fenetres.Charger("NewTheme"));
    if (!dialogue)
        return;
    dialogue->SetCaption("Nouveau lot personnel...");
    dialogue->Message.SetCaption("Donnez un nom au lot d'enzymes");
    ctx_.fenetres.Montrer("NewTheme", forms::vbModal, this);
    // The dialog is modal, so its answer is known here. It is unloaded on both paths, accepted or
    // not.
    if (ctx_.partage.DialogueOK == 0) {
        ctx_.fenetres.Decharger("NewTheme");
        return;
    }
    // The text is read before the unload, since dialogue points to the window that is about to go.
    const std::string nom = vb::Trim(SansControles(dialogue->Nom.Text()));
    ctx_.fenetres.Decharger("NewTheme");
    SetMousePointer(forms::vbHourglass);
    // The destructor puts the pointer back on every way out below, the early returns included.
    struct Fleche {
        forms::Form& f;
        ~Fleche() { f.SetMousePointer(forms::vbDefault); }
    } fleche{*this};

    const std::string& sauve = ctx_.partage.sPathSauve;
    // An empty result means that no file name was obtained, and nothing has been added yet.
    const std::string fichier = NouveauNom(ctx_, sauve, nom, 5, 3, ".ZYM", TitreNouveauLot);
    if (fichier.empty())
        return;
    // These stay null until their Add succeeds. In the handler, a non-null visible means the
    // second Add is the one that failed, and the first node is then taken out again.
    forms::Node* visible = nullptr;
    forms::Node* cache = nullptr;
    try {
        visible = &Arbre.Add("user", forms::tvwChild, fichier, nom, "C", "O");
        cache = &ArbreGlobal.Add("user", forms::tvwChild, fichier, nom, "C");
    } catch (const std::exception& e) {
        if (visible)
            Arbre.Remove(*visible);
        ctx_.services.ui.MsgBox(e.what(), platform::vbExclamation, TitreNouveauLot);
        return;
    }
    visible->EnsureVisible();
    Arbre.SetSelectedItem(visible);
    // No file, no lot: the container goes again, the treatment list is still there.
    if (!SauveFichEnzymes(*cache, sauve, fichier, nom)) {
        // Removing the hidden container comes with removing the visible one: a key left in either
        // tree would block a later lot with that file name.
        ArbreGlobal.Remove(*cache);
        Arbre.Remove(*visible);
        AffLotEnz();
        return;
    }
    AffLotEnz();
}

// The chosen file is first copied among the user's lots, then read from the copy. The copy's name,
// which may differ from that of the source, becomes the node's key.
void OptionsEnzyme::ImporterFichier(const std::string& chemin, const std::string& fichier)
{
    const std::string copie = NouvelleCopieFichier(ctx_, chemin, fichier);
    if (copie.empty())
        return;
    const std::string& sauve = ctx_.partage.sPathSauve;
    try {
        ChargeFichEnzymes(sauve, copie, ArbreGlobal.Item("user"));
    } catch (const std::exception& e) {
        // A lot that can't be read is not kept: the next start would refuse it again.
        ctx_.services.fs.Remove(platform::JoinPath(sauve, copie));
        ctx_.services.ui.MsgBox(fichier + " : " + e.what() +
                                    "\nLe lot d'enzymes n'a pas été importé.",
                                platform::vbExclamation, "Importer");
        return;
    }
    // The name shown comes from the lot just loaded, not from the file name.
    const std::string nom = ArbreGlobal.Item(copie).Text();
    forms::Node& visible = Arbre.Add("user", forms::tvwChild, copie, nom, "C");
    visible.EnsureVisible();
    Arbre.SetSelectedItem(&visible);
    AffLotEnz();
    ctx_.services.ui.MsgBox("Le lot d'enzyme '" + nom + "' a été correctement importé.",
                            platform::vbInformation, "Banque d'enzymes");
}

// True for a direct child of the root "user" and nothing else: the root has no parent, and an
// enzyme's parent is its lot. The last test makes sure that the parent is really a root.
bool OptionsEnzyme::EstLotPersonnel(const forms::Node* node) const
{
    return node && node->Parent() && node->Parent()->Key() == "user" && !node->Parent()->Parent();
}

void OptionsEnzyme::Arbre_MouseUp(int button, int, double x, double y)
{
    forms::Node* pointe = Arbre.HitTest(x, y);
    // The null test comes before Root(), for a click may fall beside the nodes.
    if (button != forms::vbRightButton || !pointe || pointe->Root()->Key() != "user")
        return;
    // The commands act on the selected node: the one under the pointer becomes it.
    if (Arbre.SelectedItem() != pointe) {
        Arbre.SetSelectedItem(pointe);
        AffLotEnz();
    }
    // Renaming needs edit mode and a node other than the root; Arbre_BeforeLabelEdit still has the
    // last word on which nodes accept it.
    menuRen.SetEnabled(pointe->Key() != "user" && modeEdition_);
    PopupMenu(menuArbre);
}

void OptionsEnzyme::menuRen_Click()
{
    // Only opens the edit: the BeforeLabelEdit handler may refuse it, and the AfterLabelEdit
    // handler does the renaming or the deletion.
    Arbre.StartLabelEdit();
}

// Only the user's own lots have a name of their own to change; roots, groups, supplied lots
// and enzymes keep theirs.
void OptionsEnzyme::Arbre_BeforeLabelEdit(int& cancel)
{
    if (!EstLotPersonnel(Arbre.SelectedItem()))
        cancel = 1;
}

// The tree itself writes the new text on the visible node, unless cancel is set; the hidden node
// and the file's title have to be changed here.
void OptionsEnzyme::Arbre_AfterLabelEdit(int& cancel, std::string& nouveau)
{
    forms::Node* visible = Arbre.SelectedItem();
    forms::Node* cache = visible ? ArbreGlobal.Find(visible->Key()) : nullptr;
    if (!EstLotPersonnel(visible) || !cache) {
        cancel = 1;
        return;
    }
    // A name emptied by the user is taken as a request to delete the lot, which is confirmed
    // first.
    if (nouveau.empty()) {
        SupprimeLot(*visible, cancel);
        return;
    }
    // nouveau is a reference, so the cleaned text is also the one the visible node receives, the
    // same as in the hidden node and the file.
    nouveau = SansControles(nouveau);
    cache->SetText(nouveau);
    ModifierTitreFichier(ctx_, ctx_.partage.sPathSauve, cache->Key(), nouveau, true);
}

// The file goes first and the nodes after it. A refusal or a failed removal sets cancel, which
// keeps the label as it was; a file that is already gone does not stop the nodes from being
// removed.
void OptionsEnzyme::SupprimeLot(forms::Node& visible, int& cancel)
{
    forms::Node& cache = ArbreGlobal.Item(visible.Key());
    if (ctx_.services.ui.MsgBox("Supprimer le lot :\n" + cache.Text() + " ?",
                                platform::vbQuestion | platform::vbOKCancel,
                                "Supprimer") != platform::vbOK) {
        cancel = 1;
        return;
    }
    const std::string chemin = platform::JoinPath(ctx_.partage.sPathSauve, cache.Key());
    auto& fs = ctx_.services.fs;
    if (fs.Exists(chemin)) {
        platform::Status supprime = fs.Remove(chemin);
        if (!supprime) {
            // A lot whose file stays would come back at the next start: it stays listed.
            ctx_.services.ui.MsgBox(supprime.error().Text + "\nLe lot n'a pas été supprimé.",
                                    platform::vbExclamation, "Supprimer");
            cancel = 1;
            return;
        }
    }
    // From here on cache and visible are dead references, so anything needed from them must be
    // read before this point.
    ArbreGlobal.Remove(cache);
    Arbre.Remove(visible);
    AffLotEnz();
}

void OptionsEnzyme::menuExport_Click()
{
    forms::Node* visible = Arbre.SelectedItem();
    forms::Node* cache = visible ? ArbreGlobal.Find(visible->Key()) : nullptr;
    if (!cache)
        return;
    const std::string& sauve = ctx_.partage.sPathSauve;
    platform::FileDialogOptions options;
    options.InitDir = sauve;
    // Slashes in a lot's name would be read as folders: "A/B" is proposed as "A-B.zym".
    options.FileName = vb::Replace(vb::Replace(cache->Text(), "/", "-"), "\\", "-") + ".zym";
    options.Filter = "Fichiers *.zym|*.zym|Tous les fichiers|*.*";
    options.OverwritePrompt = true;
    options.FileMustExist = false;
    auto choix = ctx_.services.ui.ShowSave(options);
    if (!choix || choix->Paths.empty())
        return;
    std::string cible = choix->Paths.front();
    // Only the last part of the path is searched for a dot, so one in a folder name does not
    // count: "lot" becomes "lot.zym" and "lot.txt" stays.
    if (platform::NameOf(cible).find('.') == std::string::npos)
        cible += ".zym";
    const std::string source = platform::JoinPath(sauve, cache->Key());
    // Choosing the lot's own file leaves nothing to copy.
    if (cible == source)
        return;
    platform::Status copie = ctx_.services.fs.Copy(source, cible);
    if (!copie)
        ctx_.services.ui.MsgBox(copie.error().Text + "\nLe lot n'a pas été correctement exporté !",
                                platform::vbExclamation, "Copie de fichier");
}
