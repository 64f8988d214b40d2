// The windows of the conversions until they are built: the conversion as a result window, the
// genetic code table as a dialog that says it comes later.
#include "conversion/Conversion.h"
#include "core/Provisoire.h"
#include "seqwin/Resultat.h"

namespace {

std::unique_ptr<forms::Form> Convert(Contexte& ctx)
{
    Partage& p = ctx.partage;
    auto fenetre = std::make_unique<provisoire::Resultat>(
        ctx, "Convert", "Conversion", "La conversion",
        provisoire::Resultat::Tableau{p.SeqConvert, p.NbSeqConvert, p.ConvertOuvert});
    // Its closing question saves through the editor's dialog, the editor opened if need be.
    fenetre->EnregistrePourFermer = [&ctx] {
        if (!ctx.fenetres.EstCharge("Editeur"))
            ctx.fenetres.Montrer("Editeur");
        if (FenetreDocument* editeur = ctx.fenetres.Document("Editeur"))
            editeur->MnuEnregistrer_Click();
    };
    return fenetre;
}

std::unique_ptr<forms::Form> CodeGenet(Contexte& ctx)
{
    return std::make_unique<provisoire::Fenetre>(ctx, "CodeGenet", "Le tableau du code génétique");
}

} // namespace

void EnregistreConversion(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Convert", [&ctx] { return Convert(ctx); });
    ctx.fenetres.Enregistre("CodeGenet", [&ctx] { return CodeGenet(ctx); });
}
