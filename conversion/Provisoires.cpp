// The windows of the conversions until they are built: the conversion as a result window and
// the information window as a dialog that says it comes later.
#include "conversion/Conversion.h"
#include "conversion/OptionsConvert.h"
#include "core/Bibliotheque.h"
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

// On a bank entry it names the entry its report will be about, as read from the bank.
class Infos : public provisoire::Fenetre {
public:
    explicit Infos(Contexte& ctx) : Fenetre(ctx, "Infos", "Les informations")
    {
        Tag = "Informations";
    }
    void Form_Activate() override
    {
        Partage& p = ctx_.partage;
        auto* banque = ctx_.fenetres.Objet<FenetreBanque>("Banque");
        if (p.sFenetreCourante == "Banque" && banque)
            if (auto article = banque->ArticleListe(p.iCourant))
                fonction_ = std::string("Le rapport sur la séquence ") +
                            (article->Fourni ? "fournie \"" : "personnelle \"") + article->Texte +
                            "\"";
        Fenetre::Form_Activate();
    }
};

} // namespace

void EnregistreConversion(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Convert", [&ctx] { return Convert(ctx); });
    EnregistreOptionsConvert(ctx);
    ctx.fenetres.Enregistre("Infos", [&ctx] { return std::make_unique<Infos>(ctx); });
}
