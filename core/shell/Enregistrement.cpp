#include "core/shell/Enregistrement.h"

#include "core/Apropos.h"
#include "core/Depart.h"
#include "core/Dossiers.h"
#include "core/shell/Provisoires.h"
#include "core/shell/Tessiva.h"
#include "editor/Editeur.h"

void EnregistreFenetres(Contexte& ctx, const Lancement& lancement)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("Tessiva",
                 [&ctx, lancement] { return std::make_unique<Tessiva>(ctx, lancement); });
    f.Enregistre("DEPART", [&ctx] { return std::make_unique<DEPART>(ctx); });
    f.Enregistre("Apropos", [&ctx] { return std::make_unique<Apropos>(ctx); });
    f.Enregistre("dlgDossiers", [&ctx] { return std::make_unique<dlgDossiers>(ctx); });
    f.Enregistre("dlgChoixDossiers", [&ctx] { return std::make_unique<dlgChoixDossiers>(ctx); });

    EnregistreEditeur(ctx);

    // Stand-ins until their windows exist.
    f.Enregistre("Creation", [&ctx] { return provisoire::Creation(ctx); });
    f.Enregistre("CodeGenet", [&ctx] { return provisoire::CodeGenet(ctx); });
    f.Enregistre("Banque", [&ctx] { return provisoire::Banque(ctx); });
    f.Enregistre("Themes", [&ctx] { return provisoire::Themes(ctx); });
    f.Enregistre("Documents", [&ctx] { return provisoire::Documents(ctx); });
    f.Enregistre("OptionsEnzyme",
                 [&ctx] { return std::make_unique<provisoire::OptionsEnzyme>(ctx); });
    f.Enregistre("Tiroir", [&ctx] { return std::make_unique<provisoire::Tiroir>(ctx); });
}
