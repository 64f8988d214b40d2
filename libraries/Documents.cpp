#include "libraries/Documents.h"

#include "platform/Texte.h"

namespace {

DescriptionBibliotheque Description()
{
    return {
        .Nom = "Documents",
        .Legende = "Programmes et documents",
        .LargeurInterieure = 9705,
        .Racines = {{"oem", "Documents fournis", "Docs.dat", "docs.dat", "docs.bak", true},
                    {"user", "Documents personnels", "Docspers.dat", "docspers.dat", "", false}},
        .Images = {"L", "C", "user", "oem", "O"},
        .Ok = {8520, 120, 1095, 375},
        .Fermer = {8520, 600, 1095, 375},
        .TestAdmin = {7440, 240, 855, 615},
        .Arbre = {120, 1080, 5295, 4935},
        .Selection = {5400, 1080, 4215, 4935},
        .Incident = "Incident avec une des listes de documents ! (.DAT)",
        .TitreSauvegarde = "Sauvegarde des documents",
        .TitreRefus = "Programmes et Documents",
        .AucuneSelection = "Aucun document n'est sélectionné !",
        .TitreAucuneSelection = "Documents",
        .NomFenetre = "Documents",
        .ModeAdmin = &Partage::ModeAdminDocuments,
        .MenuArbre = {{"menuAjoutDoc", "Ajouter le document"},
                      {"menuRenArbre", "Renommer l'utilisateur"},
                      {"menuAjoutUt", "Ajouter un utilisateur"}},
        .MenuSelection = {{"menuRenSel", "Renommer le document"}},
        .MenuArbreGlobal = {{"menuAddChild", "Ajouter un fils"},
                            {"menuInsert", "Insérer"},
                            {"menuLinkFile", "Lier à un fichier"},
                            {"menuDelete", "Supprimer"}},
    };
}

} // namespace

Documents::Documents(Contexte& ctx) : Bibliotheque(ctx, Description()) {}

void Documents::Ouvre(const std::string& cle, const std::string& texte, bool fourni)
{
    p_.TypeDernierOuvert = 0;
    OuvreFichierCible(fourni ? p_.sPathBanque : p_.sPathSauve, vb::Trim(cle));
    LegendeDernierOuvert(texte);
}
