/*
 * Gives DialogueNom its texts and passes the accepted name to AjouteDossier of the current library
 * window.
 */
#include "libraries/User.h"

#include "libraries/Bibliotheque.h"

User::User(Contexte& ctx)
    : DialogueNom(ctx, {"User", "Nouveau dossier...", "Donnez un nom au nouveau dossier", "",
                        "Ajout d'utilisateur"})
{
}

void User::Accepte(const std::string& nom)
{
    const std::string& quelle = ctx_.partage.sFenetreCourante;
    // With another window name, or when the cast gives null, no folder is added, yet the dialogue
    // still unloads.
    if (quelle == "Themes" || quelle == "Banque" || quelle == "Documents")
        if (auto* b = dynamic_cast<Bibliotheque*>(ctx_.fenetres.Charge(quelle)))
            b->AjouteDossier(nom);
    Unload();
}
