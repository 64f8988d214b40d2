#include "files/Programmes.h"

#include "core/Genres.h"
#include "core/Tessiva1.h"
#include "files/Instantanes.h"
#include "platform/Texte.h"

namespace {

constexpr const char* Marque = "%1";

struct Mot {
    std::string texte;
    bool guillemets = false; // at least one quoted part
};

// Words separated by blanks and tabs; a double quote opens or closes a quoted part, which keeps
// its blanks; the quotes themselves go.
std::vector<Mot> Mots(const std::string& ligne)
{
    std::vector<Mot> mots;
    Mot mot;
    bool dedans = false, commence = false;
    for (char c : ligne) {
        if (c == '"') {
            dedans = !dedans;
            mot.guillemets = commence = true;
        } else if (!dedans && (c == ' ' || c == '\t')) {
            if (commence)
                mots.push_back(std::move(mot));
            mot = {};
            commence = false;
        } else {
            mot.texte += c;
            commence = true;
        }
    }
    if (commence)
        mots.push_back(std::move(mot));
    return mots;
}

// From the last slot down, so that a table shrinking as its last window closes keeps every
// slot still to visit inside it.
void FermeTable(const TableSlots& table)
{
    for (int32_t i = table.Dernier(); i >= 0; --i)
        if (forms::Form* fenetre = table.Fenetre(i))
            fenetre->Unload();
}

} // namespace

std::vector<std::string> ArgumentsProgramme(const std::string& modele, const std::string& chemin,
                                            bool existe, const std::string& parametres)
{
    const std::string court = existe ? chemin : "";
    std::vector<std::string> arguments;
    bool place = false;
    for (Mot& mot : Mots(modele)) {
        if (mot.texte.find(Marque) == std::string::npos) {
            arguments.push_back(std::move(mot.texte));
            continue;
        }
        place = true;
        // Quoted, the placeholder always takes the full path; bare, the path of a file there.
        std::string valeur = vb::Replace(mot.texte, Marque, mot.guillemets ? chemin : court);
        if (!valeur.empty())
            arguments.push_back(std::move(valeur));
    }
    if (!place && !court.empty())
        arguments.push_back(court);
    for (Mot& mot : Mots(parametres))
        arguments.push_back(std::move(mot.texte));
    return arguments;
}

int32_t ExecuterProgramme(Contexte& ctx, const std::string& modele, const std::string& chemin,
                          const std::string& parametres)
{
    // A template naming no program would run the document itself.
    if (Mots(modele).empty()) {
        ctx.services.ui.MsgBox("Aucun programme n'est indiqué pour ouvrir " + chemin + ".",
                               platform::vbExclamation, "Exécution d'un programme externe");
        return 0;
    }
    const bool existe = !chemin.empty() && ctx.services.fs.FileExists(chemin);
    auto tache = ctx.services.process.Start(ArgumentsProgramme(modele, chemin, existe, parametres));
    if (!tache) {
        ctx.services.ui.MsgBox(tache.error().Text, platform::vbExclamation,
                               "Exécution d'un programme externe");
        return 0;
    }
    return int32_t(*tache);
}

void OuvrirParWindows(Contexte& ctx, const std::string& dossier, const std::string& fichier)
{
    if (!ctx.services.process.OpenWithDesktop(platform::JoinPath(dossier, fichier)))
        ctx.services.ui.MsgBox("Le bureau ne sait pas ouvrir le fichier :\n" + fichier +
                                   "\ncar aucun exécutable n'y est associé !",
                               platform::vbCritical, "Ouverture de fichier");
}

void ProposerFermerTout(Contexte& ctx, int16_t avantTheme)
{
    auto& ui = ctx.services.ui;
    const int question = platform::vbExclamation | platform::vbYesNo;
    if (!avantTheme) {
        if (ui.MsgBox("Fermer toutes les fenêtres ? ", question, "Fermer tout") == platform::vbYes)
            DechargerFenetres(ctx);
        return;
    }
    if (!FenetresOuvertes(ctx.partage))
        return;
    if (ui.MsgBox("Un thème d'étude va être chargé.\nSouhaitez-vous fermer les autres fenêtres "
                  "avant ? ",
                  question, "Chargement d'un thème d'étude") != platform::vbYes)
        return;
    DechargerFenetres(ctx);
    ctx.env.DoEvents();
    PrendInstantanes(ctx.partage);
}

// The windows opened once first, in the catalogue's order, then the slot tables.
void DechargerFenetres(Contexte& ctx)
{
    Partage& p = ctx.partage;
    for (const Genre& g : Genres())
        if (!g.Multiple && p.*g.Ouvert)
            ctx.fenetres.Decharger(g.Nom);
    for (const Genre& g : Genres())
        if (g.Multiple)
            FermeTable(TableSlots(p, g));
}
