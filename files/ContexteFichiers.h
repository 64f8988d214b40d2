#pragma once
// What the file procedures work with: the shared state, the windows they redraw or open, and
// the services through which they read, write and tell the user.
#include <functional>
#include <string>

#include "core/Contexte.h"
#include "core/Fenetres.h"
#include "core/Partage.h"
#include "platform/FileSystem.h"
#include "platform/Ui.h"

struct ContexteFichiers {
    Partage& partage;
    Fenetres& fenetres;
    platform::FileSystem& fs;
    platform::Ui& ui;
};

// The file procedures' share of what every window works with.
inline ContexteFichiers FichiersDe(Contexte& ctx)
{
    return {ctx.partage, ctx.fenetres, ctx.services.fs, ctx.services.ui};
}

inline constexpr const char* TitreLecture = "Lecture de fichier";
inline constexpr const char* TitreEcriture = "Ecriture de fichier";

class FichierLu;
class FichierEcrit;

// Reads the whole file, then hands its lines to the parser; a failure of either is shown under
// "Lecture de fichier". False when a message was shown.
bool LitFichierEntier(ContexteFichiers& contexte, const std::string& dossier,
                      const std::string& nomFichier, const std::function<void(FichierLu&)>& corps);
// Builds the whole text, then writes it in one replacing write. A failure of either is shown
// under "Ecriture de fichier" with the error's text and the phrase, and empties nomFichier;
// `ensuite` runs only once the file is on disk.
bool EcritFichierEntier(ContexteFichiers& contexte, const std::string& dossier,
                        std::string& nomFichier, const std::string& phraseEchec,
                        const std::function<void(FichierEcrit&)>& corps,
                        const std::function<void()>& ensuite = {});
// The window redrawn after a write, when it is loaded.
void AffFormSiChargee(ContexteFichiers& contexte, const std::string& fenetre);
