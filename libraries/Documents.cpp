/*
 * Describes the documents library to its base class and supplies what differs: how an entry opens
 * and how a new one is filed. The node key ties the tree to the disk, since the file name made
 * while filing becomes, once unique, the key that opening uses. Filing runs in a fixed order,
 * first the target folder, then the file, then the node and last the saved list. It gives back the
 * new key, or an empty string when nothing was filed.
 */
#include "libraries/Documents.h"

#include "core/Genres.h"
#include "core/Tessiva1.h"
#include "files/NomsUniques.h"
#include "platform/Texte.h"

DescriptionBibliotheque Documents::Description()
{
    // The root keys "oem" and "user" are also what RacinesFournies and BranchesPersonnelles
    // return, so they must change together. Arbre ends at 120 + 5295 = 5415 twips, 15 past the
    // left edge of Selection.
    return {
        .Nom = "Documents",
        .Legende = "Programmes et documents",
        .LargeurInterieure = 9705,
        .Racines = {{"oem", "Documents fournis", "Docs.dat", "docs.dat", "docs.bak", true},
                    {"user", "Documents personnels", "Docspers.dat", "docspers.dat", "", false}},
        .Images = {"L", "C", "user", "oem", "O"},
        .Ok = {8520, 120, 1095, 375},
        .Fermer = {8520, 600, 1095, 375},
        .TestAdmin = {7440, 240, 855, 615},
        .Arbre = {120, 1080, 5295, 4935},
        .Selection = {5400, 1080, 4215, 4935},
        .Incident = "Incident avec une des listes de documents ! (.DAT)",
        .TitreSauvegarde = "Sauvegarde des documents",
        .TitreRefus = "Programmes et Documents",
        .AucuneSelection = "Aucun document n'est sélectionné !",
        .TitreAucuneSelection = "Documents",
        .NomFenetre = "Documents",
        .ModeAdmin = &Partage::ModeAdminDocuments,
        .MenuArbre = {{"menuAjoutDoc", "Ajouter le document"},
                      {"menuRenArbre", "Renommer l'utilisateur"},
                      {"menuAjoutUt", "Ajouter un utilisateur"}},
        .MenuSelection = {{"menuRenSel", "Renommer le document"}},
        .MenuArbreGlobal = {{"menuAddChild", "Ajouter un fils"},
                            {"menuInsert", "Insérer"},
                            {"menuLinkFile", "Lier à un fichier"},
                            {"menuDelete", "Supprimer"}},
        .TitreAjout = "Ajouter un document",
        .ExceptionAjout = "",
        .DossierNonVide =
            "Impossible de supprimer cet utilisateur : supprimez d'abord ses documents !",
        .QuestionArticle = "Supprimer le document :",
        .TitreAdmin = "Documents",
    };
}

Documents::Documents(Contexte& ctx) : Bibliotheque(ctx, Description()) {}

void Documents::Ouvre(const std::string& cle, const std::string& texte, bool fourni)
{
    // Cleared first, so that the value of an earlier open does not survive an open that sets none.
    p_.TypeDernierOuvert = 0;
    OuvreFichierCible(fourni ? p_.sPathBanque : p_.sPathSauve, vb::Trim(cle));
    LegendeDernierOuvert(texte);
}

// --- filing ---

namespace {

// Chooses the call in the switch of AjouteDocument; a value without a case there would leave the
// file name empty and file nothing.
enum class Ecrivain { Fenetre, Image, Texte };

struct Ecrit {
    const char* fenetre;
    Ecrivain ecrivain;
    const char* graine; // "" : the window's caption
};

// The windows a document is filed from, and the writer of each.
constexpr Ecrit Ecrits[] = {
    {"GrafEnz", Ecrivain::Fenetre, "Carte.crt"},
    {"ActionEnz", Ecrivain::Fenetre, "Action.enz"},
    {"Aligne", Ecrivain::Fenetre, "Aligne.alg"},
    {"DotPlot", Ecrivain::Fenetre, "DotPlot.dtp"},
    {"Compare", Ecrivain::Fenetre, "Compare.cmp"},
    {"Convert", Ecrivain::Fenetre, "Convert.cnv"},
    {"Editeur", Ecrivain::Fenetre, "Editeur.edi"},
    {"Photo", Ecrivain::Image, ""},
    {"Word", Ecrivain::Texte, ""},
    {"Web", Ecrivain::Fenetre, "Web.web"},
    {"Video", Ecrivain::Fenetre, "Video.vid"},
    {"Exec", Ecrivain::Fenetre, "Prog.exc"},
};

} // namespace

std::string Documents::Ajoute()
{
    return AjouteDocument();
}

// The window of the kind named, in its slot for the kinds opened several times.
forms::Form* Documents::FenetreAClasser() const
{
    const Genre* genre = GenreDe(p_.sFenetreCourante);
    if (!genre)
        return nullptr;
    if (genre->Multiple)
        return TableSlots(p_, *genre).Fenetre(p_.iCourant);
    return ctx_.fenetres.Charge(genre->Nom);
}

std::string Documents::AjouteDocument()
{
    // Looked up before anything is written, so that a missing target leaves no stray file in
    // sPathSauve.
    forms::Node* cible = Cible();
    if (!cible)
        return "";
    SetMousePointer(forms::vbHourglass);
    // Its destructor puts the pointer back on every way out below, the early returns included.
    struct Fleche {
        Documents& f;
        ~Fleche() { f.SetMousePointer(forms::vbDefault); }
    } fleche{*this};
    std::string fichier, texte;
    if (!ImportFichier().empty()) {
        fichier = NouvelleCopieFichier(ctx_, ImportDossier(), ImportFichier());
        texte = ImportFichier();
        // The label loses the last extension only: in "notes.v2.txt" the last dot is at 9, so 8
        // characters stay, "notes.v2". Without a dot the position is 0 and the name is kept whole.
        if (const long long point = vb::InStrRev(texte, "."); point > 0)
            texte = vb::Left(texte, point - 1);
    } else {
        const Ecrit* ecrit = nullptr;
        for (const Ecrit& e : Ecrits)
            if (p_.sFenetreCourante == e.fenetre)
                ecrit = &e;
        // A window that has no row in Ecrits and one that can't be found end alike, with nothing
        // filed.
        forms::Form* fenetre = ecrit ? FenetreAClasser() : nullptr;
        if (!fenetre)
            return "";
        // Only the label is cut to 48 characters; the image and text writers below still get the
        // full caption.
        texte = vb::Left(fenetre->Caption(), 48);
        switch (ecrit->ecrivain) {
        case Ecrivain::Fenetre:
            fichier = NouveauFichierFenetre(ctx_, p_.sPathSauve, ecrit->graine);
            break;
        case Ecrivain::Image:
            fichier = NouveauFichierImage(ctx_, p_.sPathSauve, fenetre->Caption());
            break;
        case Ecrivain::Texte:
            fichier = NouveauFichierTexte(ctx_, p_.sPathSauve, fenetre->Caption());
            break;
        }
    }
    if (fichier.empty())
        return "";
    // Keys are unique across the whole tree, so the name is tested against the supplied branch as
    // well as the personal one.
    const std::string cle =
        CleUnique([this](const std::string& c) { return ArbreGlobal.Find(c) != nullptr; }, fichier);
    AjouteArticle(*cible, cle, texte, "L");
    cible->SetExpanded(true);
    // Comes after the node is placed, because the list is written from the tree and would
    // otherwise miss the new entry.
    SauveBranchesPersonnelles();
    return cle;
}
