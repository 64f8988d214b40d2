#include "libraries/Administration.h"

#include "libraries/Banque.h"
#include "libraries/Documents.h"
#include "libraries/Themes.h"
#include "platform/FileSystem.h"

namespace {

bool Inscriptible(platform::FileSystem& fs, const std::string& chemin)
{
    auto info = fs.Stat(chemin);
    return info.ok() && info->Writable;
}

// A list or backup not there yet is created by the save, in a folder that must take it.
bool ListesModifiables(Contexte& ctx, const DescriptionBibliotheque& d)
{
    auto& fs = ctx.services.fs;
    const std::string& dossier = ctx.partage.sPathData;
    for (const RacineBibliotheque& r : d.Racines) {
        if (!*r.Sauvegarde)
            continue;
        for (const char* nom : {r.Liste, r.Sauvegarde})
            if (auto trouve = fs.FindName(dossier, nom))
                if (!Inscriptible(fs, platform::JoinPath(dossier, *trouve)))
                    return false;
    }
    return true;
}

} // namespace

void VerifieModeAdmin(Contexte& ctx)
{
    Partage& p = ctx.partage;
    if (p.ModeAdminThemes != -1 && p.ModeAdminBanque != -1 && p.ModeAdminDocuments != -1)
        return;
    auto& fs = ctx.services.fs;
    bool possible = Inscriptible(fs, p.sPathData) && Inscriptible(fs, p.sPathBanque);
    for (const DescriptionBibliotheque& d :
         {Themes::Description(), Banque::Description(), Documents::Description()})
        possible = possible && ListesModifiables(ctx, d);
    if (possible)
        return;
    ctx.services.ui.MsgBox(
        "Mode Admin impossible : les listes fournies ou la banque ne sont pas modifiables.",
        platform::vbExclamation, "Initialisation");
    p.ModeAdminThemes = p.ModeAdminBanque = p.ModeAdminDocuments = 0;
}
