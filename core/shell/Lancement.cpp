/*
 * Turns the program's arguments into a Lancement, packs its request for a running copy and unpacks
 * it there, and reads and writes the text of the configuration file. AnalyseArguments only wraps
 * its strings as whole arguments for AnalyseLancement. DemandeTransmise and LitDemande are the two
 * ends of one format and must change together, as must TexteConfig and LitConfig.
 */
#include "core/shell/Lancement.h"

#include "platform/FileSystem.h"
#include "platform/Texte.h"

Lancement AnalyseLancement(const std::vector<Argument>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme)
{
    Lancement l;
    l.DossierProgramme = dossierProgramme;
    std::vector<std::string> restes;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An "--open" with nothing after it fails this test and stays in the command line as an
        // ordinary argument.
        if (arguments[i].Texte == "--open" && i + 1 < arguments.size()) {
            const Argument& fichier = arguments[++i];
            // Cleared at each "--open", so the last one wins, even when its name is refused.
            l.Requete = l.Fichier = l.NomRefuse = "";
            if (!fichier.Entier) {
                l.NomRefuse = fichier.Texte;
                continue;
            }
            l.Fichier = !fichier.Texte.empty() && fichier.Texte[0] == '/'
                            ? fichier.Texte
                            : platform::JoinPath(dossierCourant, fichier.Texte);
            l.Requete = "[open(\"" + l.Fichier + "\")]";
        } else if (arguments[i].Entier) {
            restes.push_back(arguments[i].Texte);
        }
    }
    for (size_t i = 0; i < restes.size(); ++i)
        l.LigneCommande += (i ? " " : "") + restes[i];
    return l;
}

Lancement AnalyseArguments(const std::vector<std::string>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme)
{
    std::vector<Argument> entiers;
    for (const std::string& a : arguments)
        entiers.push_back({a, true});
    return AnalyseLancement(entiers, dossierCourant, dossierProgramme);
}

std::string DemandeTransmise(const Lancement& l)
{
    return l.Fichier.empty() ? l.Requete : l.Requete + '\0' + l.Fichier;
}

Demande LitDemande(const std::string& transmise)
{
    // Only the first NUL separates; without one the whole text is the command and the file is
    // empty.
    size_t nul = transmise.find('\0');
    if (nul == std::string::npos)
        return {transmise, ""};
    return {transmise.substr(0, nul), transmise.substr(nul + 1)};
}

void AppliqueLigneCommande(const std::string& ligne, Partage& p)
{
    std::string commande = vb::Trim(ligne);
    // "Admin" therefore keeps the three-letter code.
    p.CodeTroisLettres = commande != "1";
    int16_t admin = commande == "Admin" ? -1 : 0;
    p.ModeAdminBanque = p.ModeAdminThemes = p.ModeAdminDocuments = admin;
}

void LitConfig(const std::string& texte, std::string& sPathSauve)
{
    for (const std::string& ligne : vb::SplitLines(texte)) {
        if (ligne.empty())
            continue;
        // The position counts from 1 and 0 means absent. In "tmp;/work" it is 1, so the path
        // starts at 5. With no such line sPathSauve keeps its value.
        long long marque = vb::InStrNoCase(ligne, "tmp;");
        if (marque > 0)
            sPathSauve = vb::Mid(ligne, marque + 4);
    }
}

std::string TexteConfig(const std::string& sPathSauve)
{
    return vb::JoinLines({":", ":                 TESSIVA : FICHIER DE CONFIGURATION", ":",
                          ":                 REPERTOIRE FICHIER TEMPORAIRE", "tmp;" + sPathSauve});
}
