#include "core/shell/Lancement.h"

#include "platform/FileSystem.h"
#include "platform/Texte.h"

Lancement AnalyseArguments(const std::vector<std::string>& arguments,
                           const std::string& dossierCourant, const std::string& dossierProgramme)
{
    Lancement l;
    l.DossierProgramme = dossierProgramme;
    std::vector<std::string> restes;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--open" && i + 1 < arguments.size()) {
            const std::string& fichier = arguments[++i];
            std::string absolu = !fichier.empty() && fichier[0] == '/'
                                     ? fichier
                                     : platform::JoinPath(dossierCourant, fichier);
            l.Requete = "[open(\"" + absolu + "\")]";
        } else {
            restes.push_back(arguments[i]);
        }
    }
    for (size_t i = 0; i < restes.size(); ++i)
        l.LigneCommande += (i ? " " : "") + restes[i];
    return l;
}

void AppliqueLigneCommande(const std::string& ligne, Partage& p)
{
    std::string commande = vb::Trim(ligne);
    p.CodeTroisLettres = commande != "1";
    int16_t admin = commande == "Admin" ? -1 : 0;
    p.ModeAdminBanque = p.ModeAdminThemes = p.ModeAdminDocuments = admin;
}

void LitConfig(const std::string& texte, std::string& sPathSauve)
{
    for (const std::string& ligne : vb::SplitLines(texte)) {
        if (ligne.empty())
            continue;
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
