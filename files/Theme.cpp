/*
 * Writes, opens, copies, deletes and retitles study themes, text files that list other files of
 * the same folder. A theme starts with a header line, a title line and a count; then come the
 * items, some followed by a caption line, and possibly the window to bring up. Writing saves each
 * open window to a file first and lists the names obtained, while opening hands each listed name
 * to the opener passed by the caller. Reading depends on line order, so an item that is refused or
 * fails must still use up its lines. Broken or unreadable files raise ErreurFichier, which is
 * caught in the function that read them.
 */
#include "files/Theme.h"

#include <algorithm>
#include <optional>

#include "core/Genres.h"
#include "files/FichierTexte.h"
#include "files/FichierTheme.h"
#include "files/NomsUniques.h"
#include "files/OutilsCommandes.h"
#include "files/Programmes.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

enum class Service { Fenetre, Image, Texte };

// How a theme writes the item of a window opened several times.
Service ServiceDe(const Genre& genre)
{
    switch (genre.Tag) {
    case TagFenetre::Photo:
        return Service::Image;
    case TagFenetre::Word:
        return Service::Texte;
    default:
        return Service::Fenetre;
    }
}

std::string Ecrit(Contexte& ctx, const std::string& dossier, const std::string& graine,
                  Service service)
{
    switch (service) {
    case Service::Image:
        return NouveauFichierImage(ctx, dossier, graine);
    case Service::Texte:
        return NouveauFichierTexte(ctx, dossier, graine);
    case Service::Fenetre:
        break;
    }
    return NouveauFichierFenetre(ctx, dossier, graine);
}

// Every open window's item, written into the folder; those that failed are left out.
std::vector<ElementTheme> EcritElementThemes(Contexte& ctx, const std::string& dossier)
{
    Partage& p = ctx.partage;
    std::vector<ElementTheme> entrees;
    // A writer that failed gives an empty name, and dropping it here keeps the theme from listing
    // a file that does not exist.
    auto garde = [&](std::string nom, std::optional<std::string> legende) {
        if (!nom.empty())
            entrees.push_back({std::move(nom), std::move(legende)});
    };
    for (const Genre& g : Genres()) {
        if (g.Multiple || !(p.*g.Ouvert))
            continue;
        forms::Form* fenetre = ctx.fenetres.Charge(g.Nom);
        // The writers find their window through sFenetreCourante, so it is set before each call;
        // the catalogue's name stands in when the window can't be found.
        p.sFenetreCourante = fenetre ? fenetre->Tag : g.Nom;
        garde(NouveauFichierFenetre(ctx, dossier, g.Graine), std::nullopt);
    }
    for (const Genre& g : Genres()) {
        if (!g.Multiple)
            continue;
        TableSlots table(p, g);
        for (int32_t i = 0; i <= table.Dernier(); ++i) {
            forms::Form* fenetre = table.Fenetre(i);
            if (!fenetre)
                continue;
            p.sFenetreCourante = g.Nom;
            // For a window opened several times the name is not enough: iCourant gives the slot to
            // write.
            p.iCourant = i;
            // Tests the first character, that is, whether the seed is empty. A kind with a seed is
            // named from it and has no caption in the theme; without one, the window's caption
            // serves both as seed and as caption line.
            if (*g.Graine) {
                garde(Ecrit(ctx, dossier, g.Graine, ServiceDe(g)), std::nullopt);
                continue;
            }
            const std::string legende = fenetre->Caption();
            garde(Ecrit(ctx, dossier, legende, ServiceDe(g)), SansControles(legende));
        }
    }
    return entrees;
}

// The window of the viewer opened last gets the caption the theme gave it.
void AppliqueLegende(Partage& p, const std::string& legende)
{
    const Genre* genre = GenreDuDernierOuvert(p.TypeDernierOuvert);
    if (!genre)
        return;
    // The slot may hold no window, for example when the item failed to open; the caption is then
    // dropped.
    if (forms::Form* fenetre = TableSlots(p, *genre).Fenetre(p.iDernierOuvert))
        fenetre->SetCaption(legende);
}

void RefuseElement(Contexte& ctx, const std::string& item, const char* titre)
{
    ctx.services.ui.MsgBox("Le thème nomme « " + item +
                               " », qui n'est pas un fichier de son dossier : il est laissé de "
                               "côté.",
                           platform::vbExclamation, titre);
}

void OuvreElements(Contexte& ctx, FichierLu& fichier, const std::string& dossier,
                   OuvreFichier ouvrir)
{
    Partage& p = ctx.partage;
    // The header and the title are read only to reach the count.
    fichier.LireLigne();
    fichier.LireLigne();
    const int32_t n = NombreElements(fichier);
    for (int32_t i = 0; i < n; ++i) {
        const std::string item = fichier.LireLigne();
        // AppliqueLegende picks its window by this value. Left over from the item before, it would
        // put this item's caption on the wrong window.
        p.TypeDernierOuvert = 0;
        if (NomSimple(item)) {
            // The opener may empty or respell the name it gets, and the item as written is still
            // needed below.
            std::string nom = item;
            ouvrir(ctx, dossier, nom);
        } else if (!item.empty()) {
            RefuseElement(ctx, item, "Ouvrir");
        }
        // The caption line is read even when the item was refused or did not open. Otherwise it
        // would be taken for the next item, and the rest of the list would shift by one line.
        if (AvecLegende(item))
            AppliqueLegende(p, fichier.LireLigne());
    }
    // The line's first character is not part of the caption and is dropped. A theme that ends
    // after its items names no window.
    p.FenetreActiveTheme = fichier.Eof() ? "" : vb::Mid(fichier.LireLigne(), 2);
}

} // namespace

bool EcrireTheme(Contexte& ctx, const std::string& dossier, std::string& fichier,
                 const std::string& titre)
{
    Partage& p = ctx.partage;
    // Each guard is given the variable's own value: nothing changes now, but the changes made
    // while the items are written are undone on leaving.
    Retabli<std::string> fenetre(p.sFenetreCourante, p.sFenetreCourante);
    Retabli<int64_t> courant(p.iCourant, p.iCourant);
    // The items come first, because the names they get are known only once they are written.
    const std::vector<ElementTheme> entrees = EcritElementThemes(ctx, dossier);
    return EcritFichierEntier(
        ctx, dossier, fichier, "Le thème n'a pas été correctement enregistré !",
        [&](FichierEcrit& f) { EcritTheme(f, titre, entrees, p.FenetreActiveTheme); });
}

void OuvrirTheme(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                 OuvreFichier ouvrir)
{
    Partage& p = ctx.partage;
    const std::string chemin = platform::JoinPath(dossier, fichier);
    auto& enCours = p.ThemesEnCours;
    // The list holds the themes being loaded, outermost first. If A lists B and B lists A, it
    // holds A and B when A comes up again, and A is refused.
    if (std::find(enCours.begin(), enCours.end(), chemin) != enCours.end()) {
        ctx.services.ui.MsgBox("Le thème " + chemin +
                                   " figure parmi ses propres éléments : il n'est pas chargé une "
                                   "seconde fois.",
                               platform::vbExclamation, "Ouvrir");
        return;
    }
    // Asked before the first item opens; later, the answer would close this theme's own windows as
    // well.
    ProposerFermerTout(ctx, Vrai);
    enCours.push_back(chemin);
    // Takes the path off the list on every way out, exceptions included. Inner themes have removed
    // theirs by then, so the last entry is this one.
    struct Sortie {
        std::vector<std::string>& v;
        ~Sortie() { v.pop_back(); }
    } sortie{enCours};
    auto texte = ctx.services.fs.ReadFile(chemin);
    try {
        // Thrown so that a failed read and a damaged line end in the same message.
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu lu(*texte);
        OuvreElements(ctx, lu, dossier, ouvrir);
    } catch (const ErreurFichier& erreur) {
        ctx.services.ui.MsgBox(std::string(erreur.what()) +
                                   "\nLe fichier de thème n'a pas été correctement ouvert !",
                               platform::vbExclamation, TitreLecture);
    }
}

std::string NouveauFichierTheme(Contexte& ctx, const std::string& dossier, const std::string& titre)
{
    std::string nom = NouveauNom(ctx, ctx.partage.sPathSauve, titre, 5, 3, ".THM", "Enregistrer");
    // With no free name nothing is written, and EcrireTheme empties the name on failure, so an
    // empty result means there is no theme file.
    if (!nom.empty())
        EcrireTheme(ctx, dossier, nom, titre);
    return nom;
}

std::string NouvelleCopieTheme(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    constexpr const char* titreImporter = "Importer";
    const std::string& sauve = ctx.partage.sPathSauve;
    std::string nom = NouveauNom(ctx, sauve, fichier, 5, 3, ".THM", titreImporter);
    if (nom.empty())
        return "";
    try {
        auto texte = ctx.services.fs.ReadFile(platform::JoinPath(dossier, fichier));
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu lu(*texte);
        // The copy is built in memory and written at the end, so an error on the way leaves no
        // half-written theme.
        FichierEcrit copie(ctx.partage.CodeTroisLettres);
        copie.Ligne(lu.LireLigne());
        const std::string titre = lu.LireLigne();
        copie.Ligne(titre);
        // From here on the caller's variable holds the title without its first two characters and
        // no longer names the source file, which was read above.
        fichier = vb::Mid(titre, 3);
        std::vector<ElementTheme> entrees;
        const int32_t n = NombreElements(lu);
        for (int32_t i = 0; i < n; ++i) {
            ElementTheme e = LitElement(lu);
            if (e.nom.empty())
                continue;
            // Each item is copied under a name of its own, and that name is what the new theme
            // lists. An item that could not be copied is left out.
            e.nom = NouvelleCopieFichier(ctx, dossier, e.nom);
            if (!e.nom.empty())
                entrees.push_back(std::move(e));
        }
        // The items are gathered first because the count stands before them in the file: of five
        // listed with one failed copy, four remain.
        EcritElements(copie, entrees);
        platform::Status ecrit = copie.Enregistre(ctx.services.fs, platform::JoinPath(sauve, nom));
        if (!ecrit)
            throw ErreurFichier(ecrit.error().Text);
        return nom;
    } catch (const ErreurFichier& erreur) {
        ctx.services.ui.MsgBox(erreur.what(), platform::vbExclamation, titreImporter);
        return "";
    }
}

void SupprimerTheme(Contexte& ctx, const std::string& fichier)
{
    // A path or ".." would lead the deletion out of the saving folder, so such a name ends the
    // call without a message.
    if (!NomSimple(fichier))
        return;
    auto& fs = ctx.services.fs;
    const std::string& sauve = ctx.partage.sPathSauve;
    const std::string chemin = platform::JoinPath(sauve, fichier);
    if (auto texte = fs.ReadFile(chemin)) {
        try {
            FichierLu lu(*texte);
            lu.LireLigne();
            lu.LireLigne();
            const int32_t n = NombreElements(lu);
            for (int32_t i = 0; i < n; ++i) {
                ElementTheme e = LitElement(lu);
                // The listed names come from a file, so each must pass the same test before
                // anything is removed.
                if (NomSimple(e.nom))
                    fs.Remove(platform::JoinPath(sauve, e.nom));
            }
        } catch (const ErreurFichier&) {
            // What the theme lists up to a damaged line is deleted; the theme goes all the same.
        }
    }
    // Removed last, once its list has been used, and also when it could not be read.
    fs.Remove(chemin);
}

void ModifierTitreFichier(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                          const std::string& titre, bool premiereLigneNom)
{
    auto& fs = ctx.services.fs;
    const std::string chemin = platform::JoinPath(dossier, fichier);
    try {
        // Only the head says whether the file is of a kind with a title line.
        auto tete = fs.ReadStart(chemin, 50);
        if (!tete)
            throw ErreurFichier(tete.error().Text);
        // Fifteen characters cut the kind's word to its first three letters, which is why the
        // texts below end in "Typ", "The" and "Enz".
        const std::string debut = vb::Left(*tete, 15);
        // A leading ":" counts only when the caller says that the first line holds the name;
        // otherwise such a file is left unchanged.
        const bool deuxPoints = premiereLigneNom && vb::Left(debut, 1) == ":";
        if (!deuxPoints && debut != "; Tessiva - Typ" && debut != "; Tessiva - The" &&
            debut != "; Tessiva - Enz")
            return;
        auto texte = fs.ReadFile(chemin);
        if (!texte)
            throw ErreurFichier(texte.error().Text);
        FichierLu lu(*texte);
        FichierEcrit nouveau(ctx.partage.CodeTroisLettres);
        // The title's place depends on the kind. After ":" it is the first line, so "Essai" gives
        // ":Essai"; in the program's own files the header is kept and the second line is replaced.
        if (deuxPoints) {
            lu.LireLigne();
            nouveau.Ligne(":" + SansControles(titre));
        } else {
            nouveau.Ligne(lu.LireLigne());
            lu.LireLigne();
            nouveau.Ligne(LigneTitre(titre));
        }
        // The remaining lines follow in order, so only the title line is given new content.
        while (!lu.Eof())
            nouveau.Ligne(lu.LireLigne());
        // A replacing write: the new text goes under a name of its own, renamed over the file.
        platform::Status ecrit = nouveau.Enregistre(fs, chemin);
        if (!ecrit)
            throw ErreurFichier(ecrit.error().Text);
    } catch (const ErreurFichier& erreur) {
        ctx.services.ui.MsgBox(std::string(erreur.what()) +
                                   "\nIncident lors de la modification du fichier.",
                               platform::vbExclamation, "Modifier");
    }
}
