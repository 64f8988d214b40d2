// The windows of the comparisons until they are built: the comparison and the alignment as
// result windows.
#include "comparison/Comparaison.h"
#include "comparison/OptionsCompare.h"
#include "seqwin/Resultat.h"

namespace {

// Builds a Resultat window from the comparison's lines, their last index and CompareOuvert.
std::unique_ptr<forms::Form> Compare(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<provisoire::Resultat>(
        ctx, "Compare", "Comparaison", "La comparaison",
        provisoire::Resultat::Tableau{p.SeqCompare, p.NbSeqCompare, p.CompareOuvert});
}

// Does the same with the alignment's arrays.
std::unique_ptr<forms::Form> Aligne(Contexte& ctx)
{
    Partage& p = ctx.partage;
    return std::make_unique<provisoire::Resultat>(
        ctx, "Aligne", "Alignement", "L'alignement",
        provisoire::Resultat::Tableau{p.SeqAligne, p.NbSeqAligne, p.AligneOuvert});
}

} // namespace

// Defines the same function as Comparaison.cpp, so a program can link one of the two, not both.
// The names must stay "Compare" and "Aligne", which AfficheResultat is given to find the windows.
void EnregistreComparaison(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Compare", [&ctx] { return Compare(ctx); });
    ctx.fenetres.Enregistre("Aligne", [&ctx] { return Aligne(ctx); });
    EnregistreOptionsCompare(ctx);
}
