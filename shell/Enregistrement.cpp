/*
 * Gives ctx.fenetres a factory for each window name, six directly and the others through the
 * subsystems' own functions. It has to run before a window is asked for by name. The factories
 * keep a reference to ctx, which must therefore outlive them, and each call makes a new object
 * handed over as a unique_ptr.
 */
#include "shell/Enregistrement.h"

#include "comparison/Comparaison.h"
#include "conversion/Conversion.h"
#include "core/Apropos.h"
#include "core/Depart.h"
#include "core/Dossiers.h"
#include "core/NewTheme.h"
#include "dotplot/DotPlot.h"
#include "editor/Editeur.h"
#include "enzymes/Enzymes.h"
#include "libraries/Bibliotheques.h"
#include "printing/Impression.h"
#include "seqwin/Recher.h"
#include "shell/Tessiva.h"
#include "viewers/Visionneuses.h"

void EnregistreFenetres(Contexte& ctx, const Lancement& lancement)
{
    Fenetres& f = ctx.fenetres;
    // lancement is captured by copy, since the caller's object may be gone by the time the factory
    // runs.
    f.Enregistre("Tessiva",
                 [&ctx, lancement] { return std::make_unique<Tessiva>(ctx, lancement); });
    f.Enregistre("DEPART", [&ctx] { return std::make_unique<DEPART>(ctx); });
    f.Enregistre("Apropos", [&ctx] { return std::make_unique<Apropos>(ctx); });
    f.Enregistre("dlgDossiers", [&ctx] { return std::make_unique<dlgDossiers>(ctx); });
    f.Enregistre("dlgChoixDossiers", [&ctx] { return std::make_unique<dlgChoixDossiers>(ctx); });
    f.Enregistre("NewTheme", [&ctx] { return std::make_unique<NewTheme>(ctx); });

    // One line per subsystem; a subsystem not built yet registers its stand-ins.
    EnregistreRecherche(ctx);
    EnregistreEditeur(ctx);
    EnregistreConversion(ctx);
    EnregistreComparaison(ctx);
    EnregistreEnzymes(ctx);
    EnregistreDotPlot(ctx);
    EnregistreBibliotheques(ctx);
    EnregistreImpression(ctx);
    EnregistreVisionneuses(ctx);
}
