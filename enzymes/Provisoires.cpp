/*
 * Makes the enzymes' action window as a general Resultat built on three ActionEnz fields of
 * Partage; the caller owns it.
 */
#include "enzymes/Provisoires.h"

namespace provisoire {

std::unique_ptr<forms::Form> ActionEnz(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<Resultat>(
        ctx, "ActionEnz", "Action enzymatique", "L'action enzymatique",
        Resultat::Tableau{p.SeqActionEnz, p.NbSeqActionEnz, p.ActionEnzOuvert});
}

} // namespace provisoire
