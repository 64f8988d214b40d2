#include "enzymes/Enzymes.h"

#include "enzymes/GrafEnz.h"
#include "enzymes/OptionsEnzyme.h"
#include "enzymes/Provisoires.h"

void EnregistreEnzymes(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("OptionsEnzyme", [&ctx] { return std::make_unique<OptionsEnzyme>(ctx); });
    f.Enregistre("ActionEnz", [&ctx] { return provisoire::ActionEnz(ctx); });
    EnregistreGrafEnz(ctx);
}
