#include "files/EcritureVisionneuses.h"

#include "core/Genres.h"
#include "core/Visionneuse.h"
#include "files/OutilsCommandes.h"

namespace {

// The viewer of that kind in slot iCourant, or a failure's text.
FenetreVisionneuse* VisionneuseDuSlot(Partage& p, TagFenetre tag, std::string& erreur)
{
    auto* fenetre = dynamic_cast<FenetreVisionneuse*>(TableSlots(p, tag).Fenetre(p.iCourant));
    if (!fenetre)
        erreur = "Indice hors limites : aucune fenêtre n'occupe cette place.";
    return fenetre;
}

bool Echec(Contexte& ctx, const std::string& erreur, const char* phrase, std::string& fichier)
{
    ctx.services.ui.MsgBox(erreur + "\n" + phrase, platform::vbExclamation, TitreEcriture);
    fichier.clear();
    return false;
}

} // namespace

bool EcrireImage(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    constexpr const char* phrase = "L'image n'a pas été correctement enregistrée !";
    Partage& p = ctx.partage;
    std::string erreur;
    FenetreVisionneuse* photo = VisionneuseDuSlot(p, TagFenetre::Photo, erreur);
    if (!photo)
        return Echec(ctx, erreur, phrase, fichier);
    platform::Status ecrit =
        ctx.services.pictures.Save(photo->Image(), platform::JoinPath(dossier, fichier), "bmp");
    if (!ecrit)
        return Echec(ctx, ecrit.error().Text, phrase, fichier);
    return true;
}

bool EcrireTexte(Contexte& ctx, const std::string& dossier, std::string& fichier)
{
    constexpr const char* phrase = "Le texte n'a pas été correctement enregistré !";
    Partage& p = ctx.partage;
    std::string erreur;
    FenetreVisionneuse* texte = VisionneuseDuSlot(p, TagFenetre::Word, erreur);
    if (!texte)
        return Echec(ctx, erreur, phrase, fichier);
    // The text viewer reads every line with its CR LF: adding one more to a text that ends
    // with one would make the file grow a blank line at every open and save.
    std::string contenu = texte->TexteAffiche();
    if (contenu.size() < 2 || contenu.compare(contenu.size() - 2, 2, "\r\n") != 0)
        contenu += "\r\n";
    platform::Status ecrit =
        ctx.services.fs.WriteFile(platform::JoinPath(dossier, fichier), contenu);
    if (!ecrit)
        return Echec(ctx, ecrit.error().Text, phrase, fichier);
    return true;
}
