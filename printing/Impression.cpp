#include "printing/Impression.h"

#include "printing/ChoixSauve.h"
#include "printing/Tiroir.h"

void EnregistreImpression(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("ChoixSauve", [&ctx] { return std::make_unique<ChoixSauve>(ctx); });
    f.Enregistre("Tiroir", [&ctx] { return std::make_unique<Tiroir>(ctx); });
}
