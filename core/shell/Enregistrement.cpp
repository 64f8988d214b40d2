/*
 * Fills the window registry with a factory for each window name and connects the viewers and the
 * file commands to it. Callers then ask the registry for a window by name and need not know its
 * class, so a name given here must match the one they use. The factories keep a reference to the
 * context, which has to outlive them.
 */
#include "core/shell/Enregistrement.h"

#include "core/Apropos.h"
#include "core/Depart.h"
#include "core/Dossiers.h"
#include "core/shell/Provisoires.h"
#include "core/shell/Tessiva.h"
#include "editor/Editeur.h"
#include "files/CommandesFichiers.h"

void EnregistreFenetres(Contexte& ctx, const Lancement& lancement)
{
    Fenetres& f = ctx.fenetres;
    // The start-up data is captured by value, so the factory stays usable after the caller's
    // Lancement is gone.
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
    f.Enregistre("ChoixSauve", [&ctx] { return std::make_unique<provisoire::ChoixSauve>(ctx); });
    f.Enregistre("SeqAid", [&ctx] { return std::make_unique<provisoire::SeqAid>(ctx); });
    f.Enregistre("Convert", [&ctx] { return provisoire::Convert(ctx); });
    // This and its neighbours return the same Resultat class, bound to different arrays of the
    // shared data.
    f.Enregistre("Compare", [&ctx] { return provisoire::Compare(ctx); });
    f.Enregistre("Aligne", [&ctx] { return provisoire::Aligne(ctx); });
    f.Enregistre("ActionEnz", [&ctx] { return provisoire::ActionEnz(ctx); });
    f.Enregistre("GrafEnz", [&ctx] { return std::make_unique<provisoire::GrafEnz>(ctx); });
    // The viewers get opening callbacks instead of names, because several of one kind can be open,
    // each in a numbered slot.
    provisoire::BrancheVisionneuses(ctx);

    BrancheCommandesFichiers(ctx);
}
