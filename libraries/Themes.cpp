/*
 * Adapts the shared library window to themes, which may be a single personal file or a supplied
 * node whose children are links to sequences and files. The marker "##" in a key tells such a node
 * from a folder, and the tests for folders, entries, opening and linking all depend on it. Opening
 * a supplied theme walks its links, while a personal one goes to OuvrirTheme by file name. Filing
 * makes the file first, then the node, then saves the lists. The administrator's linking and
 * deleting switch a node between the "##" and "#" forms.
 */
#include "libraries/Themes.h"

#include "core/NewTheme.h"
#include "core/Tessiva1.h"
#include "files/NomsUniques.h"
#include "files/OutilsCommandes.h"
#include "files/Ouverture.h"
#include "files/Programmes.h"
#include "files/Theme.h"
#include "platform/Texte.h"

namespace {

// The marker is found anywhere in the key, and a single "#" does not count. ApresLien gives it to
// a node and ApresSuppressionSeul takes it away.
bool AvecLiens(const forms::Node& n)
{
    return vb::InStr(n.Key(), "##") > 0;
}

} // namespace

DescriptionBibliotheque Themes::Description()
{
    // The 2006 list counts as supplied although it is read from sPathData, unlike the 1997 one.
    // The root keys are tested by name in the methods below.
    return {
        .Nom = "Themes",
        .Legende = "Thèmes d'étude",
        .LargeurInterieure = 10425,
        .Racines = {{"newrep", "Thèmes fournis - 2006", "them2006.dat", "them2006.dat",
                     "them2006.bak", false},
                    {"oem", "Thèmes fournis - 1997", "them.dat", "them.dat", "them.bak", true},
                    {"user", "Thèmes personnels", "thempers.dat", "thempers.dat", "", false}},
        .Images = {"C", "oem", "user", "O", "L"},
        .Ok = {9240, 120, 1095, 375},
        .Fermer = {9240, 600, 1095, 375},
        .TestAdmin = {8160, 240, 855, 615},
        .Arbre = {120, 1080, 5775, 4935},
        .Selection = {5880, 1080, 4455, 4935},
        .Incident = "Incident avec une des listes de thèmes d'études ! (.DAT)",
        .TitreSauvegarde = "Sauvegarde des thèmes d'étude",
        .TitreRefus = "Thèmes d'étude",
        .AucuneSelection = "Aucun thème n'est sélectionné !",
        .TitreAucuneSelection = "Thèmes d'étude",
        .NomFenetre = "Thèmes",
        .ModeAdmin = &Partage::ModeAdminThemes,
        .MenuArbre = {{"menuAjouThem", "Ajouter le thème"},
                      {"menuRenArbre", "Renommer le dossier"},
                      {"menuAjoutUt", "Ajouter un dossier"}},
        .MenuSelection = {{"menuRenSel", "Renommer le thème"}},
        .MenuArbreGlobal = {{"menuAddChild", "Ajouter un fils"},
                            {"menuInsert", "Insérer"},
                            {"menuLinkBase", "Lier à la base"},
                            {"menuLinkFile", "Lier à un fichier"},
                            {"menuDelete", "Supprimer"}},
        .TitreAjout = "Ajouter un thème",
        .ExceptionAjout = "Exception dans Themes.menuAjouThem_Click:",
        .DossierNonVide =
            "Impossible de supprimer cet utilisateur : supprimez d'abord ses thèmes !",
        .QuestionArticle = "Supprimer le thème :",
        .TitreAdmin = "Thèmes d'étude",
    };
}

Themes::Themes(Contexte& ctx) : Bibliotheque(ctx, Description())
{
    cmdAddNode.SetCaption("Nouveau répertoire");
    cmdAddNode.Move(6600, 240, 1095, 615);
    cmdAddNode.SetVisible(false);
}

void Themes::ChargeThemes(forms::Node& racine, std::string_view octets)
{
    // A faulty list is reported here and goes no further, so the other roots can still load; the
    // nodes read before the fault stay in the tree.
    try {
        ChargeBranche(racine, octets);
    } catch (const ErreurListe& e) {
        ctx_.services.ui.MsgBox(std::string(e.what()) +
                                    "\nProblème avec le chargement du thème :" + racine.Key(),
                                platform::vbExclamation, "Initialisation");
    }
}

bool Themes::EstDossier(const forms::Node& n) const
{
    if (!n.Parent())
        return false;
    // With children, a node keyed "#…" is a folder and one keyed "##…" is a theme, its children
    // being links. A node without children is left to the base rule.
    if (n.Children() > 0)
        return !AvecLiens(n);
    return Bibliotheque::EstDossier(n); // a personal folder saved empty
}

bool Themes::EstArticle(const forms::Node& n) const
{
    return n.Parent() && n.Tag != "User" && (n.Children() == 0 || AvecLiens(n)) && !EstDossier(n);
}

void Themes::PlaceEnregistrement(forms::Node& n, const EnregArbre& e)
{
    // RemplitEnregistrement writes this mark back. Without it a personal folder saved empty would
    // lose its tag and could be taken for a theme by EstArticle.
    if (e.Marque == 1)
        n.Tag = "User";
}

void Themes::RemplitEnregistrement(const forms::Node& n, EnregArbre& e) const
{
    e.Marque = n.Tag == "User" ? 1 : 0;
}

void Themes::ImageAutre(forms::Node& n)
{
    // Leaves of the "oem" branch are left without an image, as ApresLien does for a link it has
    // just made.
    if (n.Children() > 0 || n.Root()->Key() != "oem")
        n.SetImage("L");
}

bool Themes::Eligible(const forms::Node& n) const
{
    return n.Children() == 0 || AvecLiens(n);
}

void Themes::Ouvre(const std::string& cle, const std::string& texte, bool fourni)
{
    if (fourni) {
        OuvreThemeFourni(cle);
        return;
    }
    const std::string cible = vb::Trim(cle);
    if (!NomSimple(cible)) {
        OuvreFichierCible(p_.sPathSauve, cible); // told as a missing file
        return;
    }
    OuvrirTheme(ctx_, p_.sPathSauve, cible, OuvrirFichier);
}

void Themes::OuvreThemeFourni(const std::string& cle)
{
    ProposerFermerTout(ctx_, Vrai);
    forms::Node* theme = ArbreGlobal.Find(cle);
    if (!theme)
        return;
    struct Lien {
        std::string cible, legende;
    };
    // Keys and texts are copied first, so that the loop below holds no tree node while windows
    // open.
    std::vector<Lien> liens;
    for (const forms::Node* l : theme->ChildNodes())
        liens.push_back({vb::Trim(l->Key()), l->Text()});
    for (const Lien& l : liens) {
        // Three outcomes: a database error stops the remaining links, a record found goes to a new
        // editor line, and a target unknown to the database is opened as a file of sPathBanque.
        auto trouve = ctx_.services.db.Seek(l.cible);
        if (!trouve) {
            ctx_.services.ui.MsgBox(trouve.error().Text, platform::vbExclamation,
                                    "Accès aux thèmes d'étude");
            return;
        }
        if (trouve->has_value()) {
            NouvelleLigneEditeur();
            AjouteLigneBase(**trouve, l.legende);
            continue;
        }
        p_.TypeDernierOuvert = 0;
        OuvreFichierCible(p_.sPathBanque, l.cible);
        LegendeDernierOuvert(l.legende);
    }
}

// --- filing ---

// Outside the administrator's editing only the personal list changes: the supplied lists and
// their backups are left as they were.
std::vector<std::string> Themes::BranchesPersonnelles() const
{
    if (p_.ModeAdminThemes == 0)
        return {"user"};
    return {"oem", "user", "newrep"};
}

// The parent is chosen by key: a root selected means the personal root.
forms::Node* Themes::ParentDossier(forms::Node& choisi)
{
    // A folder selected in a supplied branch also falls back to the personal root, so a new folder
    // does not land among the supplied ones.
    if (choisi.Parent() && !EstFourni(choisi))
        return &choisi;
    return ArbreGlobal.Find("user");
}

void Themes::SupprimeFichiers(const std::string& cible)
{
    SupprimerTheme(ctx_, cible);
}

std::string Themes::Ajoute()
{
    return AjouteTheme();
}

std::string Themes::AjouteTheme()
{
    forms::Node* cible = Cible();
    if (!cible)
        return "";
    // Put back by hand before both returns below; a return added in between must do the same.
    SetMousePointer(forms::vbHourglass);
    std::string fichier, texte;
    if (!ImportFichier().empty()) {
        // The label keeps the extension, unlike that of an imported document.
        texte = ImportFichier();
        fichier = NouvelleCopieTheme(ctx_, ImportDossier(), texte);
    } else {
        // The flag is shared between dialogs: it is cleared before, so that an earlier OK is not
        // read as this one, and again once read.
        p_.DialogueOK = 0;
        auto* dialogue =
            dynamic_cast<NewTheme*>(ctx_.fenetres.Montrer("NewTheme", forms::vbModal, this));
        const bool donne = dialogue && p_.DialogueOK != 0;
        // The name is read while the dialog is still loaded; after Decharger the pointer must not
        // be used.
        if (donne)
            texte = dialogue->Nom.Text();
        ctx_.fenetres.Decharger("NewTheme");
        p_.DialogueOK = 0;
        if (donne)
            fichier = NouveauFichierTheme(ctx_, p_.sPathSauve, texte);
    }
    // Reached with an empty name when the dialog was cancelled or no file was made; no node is
    // added then.
    if (fichier.empty()) {
        SetMousePointer(forms::vbDefault);
        return "";
    }
    const std::string cle =
        CleUnique([this](const std::string& c) { return ArbreGlobal.Find(c) != nullptr; }, fichier);
    AjouteArticle(*cible, cle, texte, "L");
    cible->SetExpanded(true);
    SauveBranchesPersonnelles();
    SetMousePointer(forms::vbDefault);
    return cle;
}

// --- the administrator's rules ---

bool Themes::PeutAjouterFils(const forms::Node& n) const
{
    // A "#" folder and a "##" theme both pass the first test, but a link under a "##" node is
    // refused, so links get no children. The root "oem" has no "#" and is refused too.
    return vb::InStr(n.Key(), "#") > 0 && !(n.Parent() && AvecLiens(*n.Parent()));
}

// Links go three levels below a supplied root, into a theme whose entries are all leaves.
bool Themes::PeutLier(const forms::Node& n) const
{
    const forms::Node* parent = n.Parent();
    if (!parent || EstRacineFournie(*parent))
        return false;
    // In oem > A > B > n, the parent of n is B and its grandparent A, so n passes; B itself is
    // refused, its grandparent being the root.
    const forms::Node* grand = parent->Parent();
    if (!grand || EstRacineFournie(*grand))
        return false;
    // The node is among its parent's children, so this also refuses it when it has children of its
    // own.
    for (const forms::Node* frere : parent->ChildNodes())
        if (frere->Children() > 0)
            return false;
    return true;
}

void Themes::ApresLien(forms::Node& n, const std::string&)
{
    n.SetImage("");
    // The parent gets a "##" key, which makes AvecLiens count it as a theme. The image is set on
    // the node that Recle returns, the one under the new key.
    if (forms::Node* parent = n.Parent())
        Recle(*parent, CleHorodatee("##")).SetImage("L");
}

void Themes::ApresSuppressionSeul(forms::Node& parent)
{
    // With its last link gone, the theme goes back to a "#" key and the image "C"; PeutAjouterFils
    // still accepts it.
    if (AvecLiens(parent))
        Recle(parent, CleHorodatee("#")).SetImage("C");
}
