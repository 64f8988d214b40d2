/*
 * Registers a maker for each enzyme window; ctx is held by reference and must outlive the
 * registry.
 */
#include "enzymes/Enzymes.h"

#include "enzymes/ActionEnz.h"
#include "enzymes/GrafEnz.h"
#include "enzymes/OptionsEnzyme.h"

void EnregistreEnzymes(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("OptionsEnzyme", [&ctx] { return std::make_unique<OptionsEnzyme>(ctx); });
    EnregistreActionEnz(ctx);
    EnregistreGrafEnz(ctx);
}
