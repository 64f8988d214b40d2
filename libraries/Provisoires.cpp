#include "libraries/Provisoires.h"

#include "platform/Texte.h"

void EnregistreBibliotheques(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    f.Enregistre("Banque", [&ctx] { return provisoire::Banque(ctx); });
    f.Enregistre("Themes", [&ctx] { return provisoire::Themes(ctx); });
    f.Enregistre("Documents", [&ctx] { return provisoire::Documents(ctx); });
}

namespace provisoire {

// --- the libraries ---

Bibliotheque::Bibliotheque(Contexte& ctx, const std::string& nom, std::string fonction,
                           std::vector<ListeBibliotheque> listes, std::string incident)
    : Fenetre(ctx, nom, std::move(fonction)), listes_(std::move(listes)),
      incident_(std::move(incident))
{
}

// A list that can't be read is reported; the start-up goes on.
void Bibliotheque::Form_Load()
{
    auto& fs = ctx_.services.fs;
    for (const ListeBibliotheque& liste : listes_) {
        const std::string& dossier =
            liste.DansDossierProgramme ? ctx_.partage.sPathAppli : ctx_.partage.sPathData;
        // When the folder holds no matching name, the listed one is kept, and the failed read then
        // supplies the error text.
        std::string chemin = platform::JoinPath(
            dossier, fs.FindName(dossier, liste.Fichier).value_or(liste.Fichier));
        auto contenu = fs.ReadFile(chemin);
        if (!contenu.ok()) {
            ctx_.services.ui.MsgBox(contenu.error().Text + "\n" + incident_,
                                    platform::vbExclamation, "Initialisation");
            // The first unreadable list ends the check, so the user gets one message at most and
            // the later lists are not tried.
            return;
        }
    }
}

void Bibliotheque::ImporterFichier(const std::string& dossier, const std::string& fichier)
{
    AClasser = platform::JoinPath(dossier, fichier);
}

void Bibliotheque::Form_Activate()
{
    // Only a modal window that was given an item takes the path below.
    if (!IsModal() || AClasser.empty()) {
        Fenetre::Form_Activate();
        return;
    }
    // The first letter is lowered to fit inside the sentence: "La banque de séquences" becomes "la
    // banque de séquences".
    ctx_.fenetres.PasEncoreDisponible("Le classement de " + AClasser + " dans " +
                                      vb::LCase(vb::Left(fonction_, 1)) + vb::Mid(fonction_, 2));
    // Emptied once the message has used it, so that another activation does not announce the same
    // item again. DialogueOK at 0 tells the caller that nothing was filed.
    AClasser.clear();
    ctx_.partage.DialogueOK = 0;
    Hide();
}

std::unique_ptr<forms::Form> Banque(Contexte& ctx)
{
    return std::make_unique<Bibliotheque>(
        ctx, "Banque", "La banque de séquences",
        std::vector<ListeBibliotheque>{{"tree.dat", true}, {"treepers.dat", false}},
        "Incident avec une des listes de séquences ! (.DAT)");
}

std::unique_ptr<forms::Form> Themes(Contexte& ctx)
{
    return std::make_unique<Bibliotheque>(
        ctx, "Themes", "La bibliothèque des thèmes d'étude",
        std::vector<ListeBibliotheque>{
            {"them2006.dat", false}, {"them.dat", true}, {"thempers.dat", false}},
        "Incident avec une des listes de thèmes d'études ! (.DAT)");
}

std::unique_ptr<forms::Form> Documents(Contexte& ctx)
{
    return std::make_unique<Bibliotheque>(
        ctx, "Documents", "La bibliothèque des programmes et documents",
        std::vector<ListeBibliotheque>{{"Docs.dat", true}, {"Docspers.dat", false}},
        "Incident avec une des listes de documents ! (.DAT)");
}

} // namespace provisoire
