#pragma once
// The theme commands: writing every open window as a study theme, opening one, copying,
// deleting and retitling. The file format itself is FichierTheme.h.
//
// A window whose file could not be written is left out of the theme, its caption with it.
// Opening, copying and deleting take only plain names (no path, not "." or "..").
#include <string>

#include "core/Contexte.h"
#include "files/FichierTheme.h"

// How a theme opens each of its items. A theme's item can itself be a theme: the opener is
// handed down by the Open command rather than called from here.
using OuvreFichier = void (*)(Contexte& ctx, const std::string& dossier, std::string& fichier);
// A theme of every open window into dossier/fichier, the item files beside it. On failure the
// user is told, the name is emptied and false is returned; item files written stay.
bool EcrireTheme(Contexte& ctx, const std::string& dossier, std::string& fichier,
                 const std::string& titre);
// Opens every item of the theme through `ouvrir` after offering to close the open windows;
// the caller then shows the windows that received lines (AffNouveauxBlocs).
void OuvrirTheme(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                 OuvreFichier ouvrir);
// A theme of every open window under a new unique name (unique in the working folder); "" when
// it failed.
std::string NouveauFichierTheme(Contexte& ctx, const std::string& dossier,
                                const std::string& titre);
// Copies a theme and its items into the working folder under new names; "" on failure. The
// file name then holds the theme's title.
std::string NouvelleCopieTheme(Contexte& ctx, const std::string& dossier, std::string& fichier);
// Deletes a theme of the working folder and the item files it lists; failures are passed over.
void SupprimerTheme(Contexte& ctx, const std::string& fichier);
// Gives a sequence, theme or enzyme-set file a new title (its second line); any other file is
// left alone. With premiereLigneNom, a file whose first line is ":" and a name (an enzyme lot of
// that kind) gets that line rewritten instead, so that the new name survives a restart.
void ModifierTitreFichier(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                          const std::string& titre, bool premiereLigneNom = false);
