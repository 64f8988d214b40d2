/*
 * Gives the registry factories that build each window on demand, and the callbacks that open the
 * print dialog and start a run. The lambdas hold ctx by reference, so it must outlive them.
 */
#include "printing/Impression.h"

#include <memory>

#include "printing/ChoixSauve.h"
#include "printing/Imprime.h"
#include "printing/MoteurImpression.h"
#include "printing/Tiroir.h"

void EnregistreImpression(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("ChoixSauve", [&ctx] { return std::make_unique<ChoixSauve>(ctx); });
    f.Enregistre("Tiroir", [&ctx] { return std::make_unique<Tiroir>(ctx); });
    // One engine for the program, held by the registry's slots.
    auto moteur = std::make_shared<MoteurImpression>(ctx);
    // Shares the engine that LanceImpression starts.
    f.Enregistre("Imprime", [&ctx, moteur] { return std::make_unique<Imprime>(ctx, *moteur); });
    f.LanceImpression = [moteur](int16_t reprise) { moteur->Lance(reprise); };
    f.DialogueImprimer = [&ctx](int16_t regle) { DialogueImprimer(ctx, regle); };
}
