// The conversion window until it is built: a result window.
#include "conversion/Conversion.h"
#include "conversion/Infos.h"
#include "conversion/OptionsConvert.h"
#include "core/Provisoire.h"
#include "seqwin/Resultat.h"

namespace {

std::unique_ptr<forms::Form> Convert(Contexte& ctx)
{
    Partage& p = ctx.partage;
    auto fenetre = std::make_unique<provisoire::Resultat>(
        ctx, "Convert", "Conversion", "La conversion",
        provisoire::Resultat::Tableau{p.SeqConvert, p.NbSeqConvert, p.ConvertOuvert});
    // Its closing question saves the window itself: an editor opened empty for the question
    // would save nothing of these lines.
    return fenetre;
}

} // namespace

void EnregistreConversion(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Convert", [&ctx] { return Convert(ctx); });
    EnregistreOptionsConvert(ctx);
    EnregistreInfos(ctx);
}
