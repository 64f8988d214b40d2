/*
 * Builds a window's menu bar from one constant table and wires the commands that behave alike
 * across windows. PresetMenus turns a tag into a VarianteMenus, the window's list of differences.
 * ConstruitMenusCommuns walks the table with it, renaming, dropping, disabling and recaptioning
 * entries, and BrancheCommuns then attaches the handlers. Some handlers call the window's
 * FenetreDocument members, others go straight to shared dialogs. Several Commandes functions pass
 * the window's tag and line through ctx.partage, which has to be written before the dialog shows.
 * BoutonsActives and ActiveBoutons apply the same idea of a tag to the main toolbar.
 */
#include "seqwin/MenusCommuns.h"

#include <algorithm>
#include <functional>

#include "core/Bibliotheque.h"
#include "core/ChoixSauve.h"
#include "core/Tessiva1.h"
#include "files/Ouverture.h"
#include "files/Programmes.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Keys.h"

namespace {

// Bit flags, tested with &, so an entry could be both hidden and ticked (1 + 2 = 3). Normal means
// shown and unticked.
enum Etat { Normal = 0, Cache = 1, Coche = 2 };

// One line of a menu. For a separator only etat is still read, not the "-" of legende, so a
// separator can be hidden along with its neighbours.
struct Item {
    const char* nom; // "" for a separator
    const char* legende;
    const char* raccourci;
    int etat;
};

// A top-level menu. Its nom is the editor's and goes through NomPropre before it is used.
struct MenuCommun {
    const char* nom;
    const char* legende;
    int etat;
    std::vector<Item> items;
};

// The editor's copy; the other windows state their differences (VarianteMenus).
const std::vector<MenuCommun>& Table()
{
    // Built on the first call, then shared by reference between windows. Nothing particular to a
    // window belongs here; such changes are applied to the menus made from the table.
    static const std::vector<MenuCommun> table = {
        {"MnuFichier",
         "&Fichier",
         Normal,
         {{"MnuBanque", "&Banque de séquences...", "", Normal},
          {"MnuThemes", "&Thèmes d'études...", "", Normal},
          {"MnuProgrammes", "&Programmes et documents...", "", Normal},
          {"", "-", "", Normal},
          {"MnuTiroir", "&Voir le classeur...", "F11", Cache},
          {"", "-", "", Cache},
          {"MnuCreer", "&Créer...", "", Normal},
          {"MnuOuvrir", "&Ouvrir...", "", Normal},
          {"MnuImporter", "I&mporter...", "", Normal},
          {"MnuFermer", "&Fermer", "", Cache},
          {"MnuFermerTout", "Fermer &Tout", "", Cache},
          {"MnuEnregistrer", "&Enregistrer...", "F12", Normal},
          {"MnuImprime", "&Imprimer...", "Ctrl+I", Normal},
          {"", "-", "", Normal},
          {"MnuQuitter", "&Quitter", "", Normal}}},
        {"MnuEdition",
         "&Edition",
         Normal,
         {{"MnuCouper", "&Couper", "Ctrl+X", Normal},
          {"MnuCopier", "Copi&er", "Ctrl+C", Normal},
          {"MnuColler", "C&oller", "Ctrl+V", Normal},
          {"MnuEffacer", "E&ffacer", "Del", Normal},
          {"MnuSelectTout", "&Sélectionner tout", "Ctrl+A", Normal},
          {"MnuDeSelect", "&Désélectionner tout", "", Normal},
          {"", "-", "", Normal},
          {"MnuRechercher", "&Rechercher...", "Ctrl+R", Normal},
          {"MnuMinus", "&Minuscules", "", Normal},
          {"MnuMajus", "M&ajuscules", "", Normal},
          {"", "-", "", Normal},
          {"MnuInverser", "&Inverser la séquence", "", Normal},
          {"", "-", "", Normal},
          {"MnuTrier", "&Trier les séquences...", "", Normal}}},
        {"MnuTraitements",
         "&Traiter",
         Normal,
         {{"MnuConvert", "Convertir les séquences...", "F7", Normal},
          {"MnuCompare", "Comparer les séquences...", "F8", Normal},
          {"MnuEnzyme", "Action enzymatique...", "F9", Normal},
          {"MnuDotPlot", "Graphique de ressemblance...", "F4", Normal}}},
        {"MnuInformations",
         "&Informations",
         Cache,
         {{"MnuInfoSel", "Sur la &ligne pointée...", "F2", Normal},
          {"MnuCodeGen", "Tableau du &code génétique...", "Ctrl+G", Normal}}},
        {"MnuOptions",
         "&Options",
         Normal,
         {{"MnuProteger", "&Protéger les données", "", Coche},
          {"MnuGrandCurs", "&Grand curseur", "F5", Normal},
          {"MnuRegle", "&Règle en triplets", "F6", Normal},
          {"MnuDossier", "&Dossier par défaut", "", Normal},
          {"", "-", "", Normal},
          {"MnuBulleEd", "&Bulles d'aide", "Ctrl+B", Coche}}},
        {"MnuFenetre",
         "Fe&nêtre",
         Normal,
         {{"MnuMosaique", "&Mosaïque", "Shift+F5", Normal},
          {"MnuCascade", "&Cascade", "Shift+F4", Normal},
          {"MnuReorgIcons", "&Réorganiser les icônes", "", Normal}}},
        {"MnuPaide",
         "&Aide",
         Normal,
         {{"MnuApropos", "&A propos d'Tessiva...", "", Normal},
          {"MnuRechAide", "&Rechercher de l'aide sur...", "", Normal},
          {"MnuAide", "&Sommaire de l'aide", "", Normal},
          {"", "-", "", Normal},
          {"MnuComplement", "@ Complément en ligne", "", Normal}}},
    };
    return table;
}

bool Contient(const std::vector<std::string>& noms, const std::string& nom)
{
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// Maps a table name to the window's own. Only the table name is tested, so renamings do not chain:
// with MenuAide "MnuAide" and ItemSommaire "MnuSommaire", the menu "MnuPaide" becomes "MnuAide"
// and stays so, while the item "MnuAide" becomes "MnuSommaire".
std::string NomPropre(const std::string& nom, const VarianteMenus& v)
{
    if (nom == "MnuBulleEd")
        return v.MenuBulles;
    if (nom == "MnuPaide")
        return v.MenuAide;
    if (nom == "MnuAide")
        return v.ItemSommaire;
    return nom;
}

// A name the window does not have is passed over silently, which lets BrancheCommuns list commands
// whose items were left out through Vides or Absents.
void Branche(forms::Form& fenetre, const std::string& nom, std::function<void()> action)
{
    if (forms::Menu* m = fenetre.FindMenu(nom))
        m->Click = std::move(action);
}

void Arrange(Contexte& ctx, int comment)
{
    if (forms::Form* principale = ctx.env.MdiForm())
        principale->Arrange(comment);
}

// The handlers hold references to the window, its document side and the context, so these must
// outlive the menus. Commands not named here, such as those of Edition and Traiter, are left for
// the window to wire.
void BrancheCommuns(forms::Form& f, FenetreDocument& doc, Contexte& ctx, const VarianteMenus& v)
{
    Branche(f, "MnuBanque", [&doc] { doc.MnuBanque_click(); });
    Branche(f, "MnuThemes", [&doc] { doc.MnuThemes_click(); });
    Branche(f, "MnuProgrammes", [&doc] { doc.MnuProgrammes_Click(); });
    Branche(f, "MnuTiroir", [&doc] { doc.MnuTiroir_Click(); });
    // Without CreationSeule the item gets no handler here and waits for the window's own.
    if (v.CreationSeule)
        Branche(f, "MnuCreer", [&ctx] { Commandes::Creer(ctx); });
    Branche(f, "MnuOuvrir", [&ctx] { DialogueOuvrir(ctx); });
    Branche(f, "MnuImporter", [&ctx] { DialogueImporter(ctx); });
    Branche(f, "MnuFermer", [&f] { f.Unload(); });
    Branche(f, "MnuFermerTout", [&ctx] { ProposerFermerTout(ctx, 0); });
    Branche(f, "MnuEnregistrer", [&doc] { doc.MnuEnregistrer_Click(); });
    Branche(f, "MnuImprime", [&doc] { doc.MnuImprime_Click(); });
    Branche(f, "MnuQuitter", [&ctx] {
        if (forms::Form* principale = ctx.env.MdiForm())
            principale->Unload();
    });
    Branche(f, "MnuInfoSel", [&doc] { doc.MnuInfoSel_Click(); });
    Branche(f, "MnuCodeGen", [&doc] { doc.MnuCodeGen_Click(); });
    Branche(f, "MnuDossier", [&ctx] { ctx.fenetres.Montrer("dlgDossiers", forms::vbModal); });
    // The name is copied into the handler because v may be a temporary, as with the default
    // argument, gone once the menus are built. A click asks for the opposite of the current tick
    // and does not change the tick itself. FindMenu finds the item, since only its own click leads
    // here.
    Branche(f, v.MenuBulles, [&f, &ctx, nom = v.MenuBulles] {
        AffToolTipsPartout(ctx, !f.FindMenu(nom)->Checked());
    });
    Branche(f, "MnuMosaique", [&ctx] { Arrange(ctx, forms::vbTileHorizontal); });
    Branche(f, "MnuCascade", [&ctx] { Arrange(ctx, forms::vbCascade); });
    Branche(f, "MnuReorgIcons", [&ctx] { Arrange(ctx, forms::vbArrangeIcons); });
    Branche(f, "MnuApropos", [&ctx] { ctx.fenetres.Montrer("Apropos", forms::vbModal); });
    Branche(f, "MnuRechAide", [&ctx] { RechercheAide(ctx); });
    Branche(f, v.ItemSommaire, [&ctx] { AfficheAide(ctx, AideSommaire); });
    Branche(f, "MnuComplement",
            [&ctx] { ctx.fenetres.OuvrirPageWeb(ctx.partage.sPathWeb, "tessiva.html"); });
}

// The toolbar keys that depend on the active window. ActiveBoutons touches no key outside this
// list, so a new one must be added here, with the array size.
const char* const ClesDocument[13] = {"ButCloseAll", "ButSave", "ButPrint", "ButCut",  "ButCopy",
                                      "ButPaste",    "ButDel",  "ButConv",  "ButComp", "ButEnz",
                                      "ButCurs",     "ButInf",  "ButDot"};

// GrafEnz is not in this group: callers test it separately because it loses more commands than
// these four.
bool EstTraitement(const std::string& tag)
{
    return tag == "Convert" || tag == "Compare" || tag == "Aligne" || tag == "ActionEnz";
}

bool EstVisionneuse(const std::string& tag)
{
    return tag == "Photo" || tag == "Word" || tag == "Web" || tag == "Video" || tag == "Exec";
}

} // namespace

// Starts from the defaults, which are the editor's, and returns as soon as a family of tags has
// been handled. The lists must hold names as they stand after renaming, since
// ConstruitMenusCommuns compares them with the names the menus finally carry.
VarianteMenus PresetMenus(const std::string& tag)
{
    VarianteMenus v;
    if (tag == "Editeur" || tag.empty())
        return v;
    // The two names change together. If the menu took the name MnuAide while its item kept it, a
    // search by name could not tell them apart.
    v.MenuAide = "MnuAide";
    v.ItemSommaire = "MnuSommaire";
    // Only the DotPlot branch walks this list; the other branches name what they disable.
    const std::vector<std::string> edition = {
        "MnuCouper",     "MnuCopier", "MnuColler", "MnuEffacer",  "MnuSelectTout", "MnuDeSelect",
        "MnuRechercher", "MnuMinus",  "MnuMajus",  "MnuInverser", "MnuTrier"};
    auto desactive = [&v](std::initializer_list<const char*> noms) {
        for (const char* nom : noms)
            v.Desactives.emplace_back(nom);
    };
    if (EstTraitement(tag) || tag == "GrafEnz") {
        v.MenuBulles = tag == "Convert"   ? "MnuBulleConv"
                       : tag == "Compare" ? "MnuBulleComp"
                       : tag == "Aligne"  ? "MnuBulleAli"
                       : tag == "GrafEnz" ? "MnuBulleGraf"
                                          : "MnuBulleEnz";
        // The menu keeps its place in the bar but gets no items, and it is disabled just below.
        v.Vides = {"MnuTraitements"};
        v.ProtegerCoche = false;
        desactive({"MnuCreer", "MnuTraitements", "MnuMinus", "MnuMajus", "MnuInverser", "MnuTrier",
                   "MnuColler", "MnuProteger"});
        // In this group Convert alone keeps cut and copy enabled at load.
        if (tag != "Convert")
            desactive({"MnuCouper", "MnuCopier"});
        if (tag == "ActionEnz") {
            desactive({"MnuRegle"});
            // An absent item is not created at all, whereas those in Desactives stay visible.
            v.Absents = {"MnuDossier"};
        }
        if (tag == "GrafEnz")
            desactive({"MnuImprime", "MnuEffacer", "MnuSelectTout", "MnuDeSelect", "MnuRechercher",
                       "MnuGrandCurs"});
        if (tag == "Convert" || tag == "Compare")
            v.Legendes = {{"MnuTiroir", "&Voir le Classeur..."}};
        return v;
    }
    if (tag == "DotPlot") {
        v.MenuBulles = "MnuBulleDot";
        v.CreationSeule = true; // its item stays off all the same
        v.ProtegerCoche = false;
        desactive({"MnuCreer", "MnuTraitements", "MnuProteger", "MnuGrandCurs", "MnuRegle"});
        // Copying is the one Edition command left on, so ten of the eleven names are added.
        for (const std::string& nom : edition)
            if (nom != "MnuCopier")
                v.Desactives.push_back(nom);
        v.Legendes = {{"MnuTiroir", "&Voir le Classeur..."}};
        return v;
    }
    if (EstVisionneuse(tag)) {
        // With MnuOptions empty, the tooltip, protection and folder items do not exist for these
        // windows; the null tests after FindMenu are what make that acceptable.
        v.Vides = {"MnuEdition", "MnuTraitements", "MnuOptions"};
        v.CreationSeule = true;
        desactive({"MnuTraitements", "MnuOptions", "MnuInfoSel"});
        if (tag != "Exec")
            desactive({"MnuEdition"});
        if (tag == "Video" || tag == "Exec")
            desactive({"MnuImprime"});
        v.Legendes = {{"MnuThemes", "&Thèmes d'étude..."}, {"MnuQuitter", "Quitter"}};
        return v;
    }
    return v;
}

// Filters ClesDocument by tag and keeps its order. Of the 13 keys, the treatment windows get the 9
// that start no treatment, GrafEnz 8, DotPlot, Photo, Word and Web 3, Video and Exec 2. Another
// tag, the editor's included, gets all 13.
std::vector<std::string> BoutonsActives(const std::string& tag)
{
    std::vector<std::string> cles;
    for (const char* cle : ClesDocument) {
        const std::string c = cle;
        bool traitement = c == "ButConv" || c == "ButComp" || c == "ButEnz" || c == "ButDot";
        bool oui;
        if (EstTraitement(tag))
            oui = !traitement;
        else if (tag == "GrafEnz")
            oui = !traitement && c != "ButPrint";
        else if (tag == "DotPlot" || tag == "Photo" || tag == "Word" || tag == "Web")
            oui = c == "ButCloseAll" || c == "ButSave" || c == "ButPrint";
        else if (tag == "Video" || tag == "Exec")
            oui = c == "ButCloseAll" || c == "ButSave";
        else
            oui = true;
        if (oui)
            cles.push_back(c);
    }
    return cles;
}

void ActiveBoutons(Contexte& ctx, const std::string& tag)
{
    forms::Form* principale = ctx.env.MdiForm();
    auto* barre =
        principale ? dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")) : nullptr;
    // Null without a main window, without a control named Barre, or when that control is not a
    // toolbar; there is then nothing to update.
    if (!barre)
        return;
    // Each document key is written, on or off, so no state remains from the window that was active
    // before.
    const std::vector<std::string> actives = BoutonsActives(tag);
    for (const char* cle : ClesDocument)
        barre->SetButtonEnabled(cle, Contient(actives, cle));
}

// Entries are created first, then adjusted by name, then wired. An adjustment that names an entry
// this window lacks is ignored.
void ConstruitMenusCommuns(forms::Form& fenetre, FenetreDocument& document, Contexte& ctx,
                           const VarianteMenus& v)
{
    for (const MenuCommun& menu : Table()) {
        forms::Menu& m = fenetre.AddMenu(NomPropre(menu.nom, v), menu.legende);
        m.SetVisible(!(menu.etat & Cache));
        // One side is made a std::string so that == compares the characters and not two pointers.
        if (menu.nom == std::string("MnuFenetre"))
            m.WindowList = true;
        // The menu has already been added at this point; only its items are skipped.
        if (Contient(v.Vides, m.Name()))
            continue;
        for (const Item& it : menu.items) {
            std::string nom = NomPropre(it.nom, v);
            // Separators share the empty name, so they are never looked up among the absent items.
            if (!nom.empty() && Contient(v.Absents, nom))
                continue;
            forms::Menu& item =
                nom.empty() ? m.AddSeparator() : m.Add(nom, it.legende, it.raccourci);
            item.SetVisible(!(it.etat & Cache));
            item.SetChecked((it.etat & Coche) != 0);
        }
    }
    // Overrides the tick just copied from the table, where MnuProteger is Coche: with
    // ProtegerCoche false the window starts unticked.
    if (forms::Menu* proteger = fenetre.FindMenu("MnuProteger"))
        proteger->SetChecked(v.ProtegerCoche);
    for (const std::string& nom : v.Desactives)
        if (forms::Menu* m = fenetre.FindMenu(nom))
            m->SetEnabled(false);
    for (const auto& [nom, legende] : v.Legendes)
        if (forms::Menu* m = fenetre.FindMenu(nom))
            m->SetCaption(legende);
    // Last, because Branche looks items up by name and would pass over those not created yet.
    BrancheCommuns(fenetre, document, ctx, v);
}

namespace Commandes {

void PasEncore(Contexte& ctx, const std::string& quoi)
{
    ctx.fenetres.PasEncoreDisponible(quoi);
}

// The libraries open in consult mode, as from the main window: a library not registered says
// it is not there yet.
void Bibliotheque(Contexte& ctx, forms::Form& appelant, const char* nom)
{
    forms::Form* fenetre = ctx.fenetres.Charger(nom);
    if (!fenetre)
        return;
    // The mode is set between loading and showing, so that it is in place when the window appears.
    // A window that is not a FenetreBibliotheque is shown without it.
    if (auto* bibliotheque = dynamic_cast<FenetreBibliotheque*>(fenetre))
        bibliotheque->SetModeEdition(0);
    ctx.fenetres.Montrer(nom, forms::vbModal, &appelant);
}

void Banque(Contexte& ctx, forms::Form& fenetre)
{
    Bibliotheque(ctx, fenetre, "Banque");
}

void Themes(Contexte& ctx, forms::Form& fenetre)
{
    Bibliotheque(ctx, fenetre, "Themes");
}

// The window behind this command goes by the name Documents.
void Programmes(Contexte& ctx, forms::Form& fenetre)
{
    Bibliotheque(ctx, fenetre, "Documents");
}

// The binder is told who called through these two shared fields, hence their being set before the
// modal show. DialogueOK is left alone, as no answer is read back here.
void Tiroir(Contexte& ctx, forms::Form& fenetre, int64_t iCourant)
{
    ctx.partage.sFenetreCourante = fenetre.Tag;
    ctx.partage.iCourant = iCourant;
    ctx.fenetres.Montrer("Tiroir", forms::vbModal);
}

// Tag and line are stored before the save dialog loads, and its option caption is written
// before it shows, so that its load already sees them. Nothing counts as saved until the
// dialog wrote or filed something.
void Enregistrer(Contexte& ctx, forms::Form& fenetre, int64_t iCourant)
{
    ctx.partage.sFenetreCourante = fenetre.Tag;
    ctx.partage.iCourant = iCourant;
    // Cleared before the load, so that a dialog that fails to load leaves 0 and not the 1 of an
    // earlier one.
    ctx.partage.DialogueOK = 0;
    forms::Form* dialogue = ctx.fenetres.Charger("ChoixSauve");
    if (!dialogue)
        return;
    if (auto* choix = dynamic_cast<FenetreChoixSauve*>(dialogue))
        choix->SetLegendeFenetre("La fenêtre \"" + fenetre.Caption() + "\"");
    dialogue->Show(forms::vbModal);
}

// A value left by an earlier dialog must not start a print.
void Imprime(Contexte& ctx, forms::Form& fenetre, int64_t iCourant, int16_t regle)
{
    ctx.partage.sFenetreCourante = fenetre.Tag;
    ctx.partage.iCourant = iCourant;
    ctx.partage.DialogueOK = 0;
    ctx.fenetres.DialogueImprimer(regle);
    // Only an answer of exactly 1 prints; the call above returns before the answer is read.
    if (ctx.partage.DialogueOK == 1)
        ctx.fenetres.LanceImpression(0);
}

void InfoSel(Contexte& ctx, forms::Form& fenetre, int64_t iCourant)
{
    ctx.partage.sFenetreCourante = fenetre.Tag;
    ctx.partage.iCourant = iCourant;
    ctx.fenetres.Montrer("Infos", forms::vbModal);
}

void CodeGen(Contexte& ctx)
{
    ctx.fenetres.Montrer("CodeGenet", forms::vbModal);
}

// Stops at the dialog and reads no answer, unlike Tessiva::MnuCreer_Click, which goes on to open
// the editor.
void Creer(Contexte& ctx)
{
    ctx.fenetres.Montrer("Creation", forms::vbModal);
}

} // namespace Commandes
