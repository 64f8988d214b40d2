/*
 * Ties the names "Compare" and "Aligne" to functions that build those windows over the shared
 * context, and registers the options dialog.
 */
#include "comparison/Comparaison.h"

#include "comparison/FenetresComparaison.h"
#include "comparison/OptionsCompare.h"

void EnregistreComparaison(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Compare", [&ctx] { return std::make_unique<Compare>(ctx); });
    ctx.fenetres.Enregistre("Aligne", [&ctx] { return std::make_unique<Aligne>(ctx); });
    EnregistreOptionsCompare(ctx);
}
