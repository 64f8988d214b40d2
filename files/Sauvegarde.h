#pragma once
// Saving to disk, after the save dialog ChoixSauve: the save-file dialog, then the writer that
// fits what its options Quoi chose (0 the pointed line, 1 the selected lines, 2 the window, 3
// all windows as a study theme). The writers take the file name by reference and empty it when
// nothing was written; they tell the user why.
#include <string>

#include "core/Contexte.h"
#include "files/EcritureVisionneuses.h"

// The save-file dialog on nom + extension (with its dot) in the working folder, then the
// writer; ChoixSauve is unloaded whatever happened. DialogueOK is 1 only when the file was
// written.
void DialogueEnregistrer(Contexte& ctx, const std::string& nom, const std::string& extension);
// The pointed line of the editor as a sequence file, the pointed line's block of a treatment
// window, or the whole restriction map, by sFenetreCourante. With no line pointed, the user is
// told and nothing is written.
bool EnregistrerBloc(Contexte& ctx, const std::string& dossier, std::string& fichier);
// The window named by sFenetreCourante: a picture, a text or a window file.
bool EnregistrerFenetreSous(Contexte& ctx, const std::string& dossier, std::string& fichier);
