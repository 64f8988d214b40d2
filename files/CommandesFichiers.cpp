/*
 * Fills five entries of the window registry with calls to the file procedures. The lambdas hold
 * ctx by reference, so it must live as long as they can be called.
 */
#include "files/CommandesFichiers.h"

#include "files/Ouverture.h"
#include "files/Programmes.h"

void BrancheCommandesFichiers(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.OuvrirFichier = [&ctx](const std::string& dossier, std::string& fichier) {
        OuvrirFichier(ctx, dossier, fichier);
    };
    f.AffNouveauxBlocs = [&ctx] { AffNouveauxBlocs(ctx); };
    f.DialogueOuvrir = [&ctx] { DialogueOuvrir(ctx); };
    f.DialogueImporter = [&ctx] { DialogueImporter(ctx); };
    f.ProposerFermerTout = [&ctx](int16_t avantTheme) { ProposerFermerTout(ctx, avantTheme); };
}
