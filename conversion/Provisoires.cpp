// The information window until it is built: a dialog that says it comes later.
#include "conversion/Conversion.h"
#include "conversion/Convert.h"
#include "conversion/OptionsConvert.h"
#include "core/Bibliotheque.h"
#include "core/Provisoire.h"

namespace {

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
    EnregistreConvert(ctx);
    EnregistreOptionsConvert(ctx);
    ctx.fenetres.Enregistre("Infos", [&ctx] { return std::make_unique<Infos>(ctx); });
}
