/*
 * Asks whether to save unsaved data before a window closes, and returns true when the close may go
 * on.
 */
#include "seqwin/Fermeture.h"

bool AccepteFermeture(Contexte& ctx, const std::string& legende,
                      const std::function<bool()>& modifiee,
                      const std::function<void()>& enregistre)
{
    // Tested again after each save: if enregistre leaves the data modified, the question comes
    // back, so Yes alone never lets unsaved data go.
    while (modifiee()) {
        const int reponse = ctx.services.ui.MsgBox(
            "Attention la fenêtre de " + legende +
                " contient des données non sauvegardées !\n\nVoulez-vous les enregistrer ?",
            platform::vbExclamation | platform::vbYesNoCancel, "TESSIVA32 : Fermer la fenêtre");
        if (reponse == platform::vbNo)
            return true;
        if (reponse != platform::vbYes)
            return false;
        enregistre();
    }
    return true;
}
