#pragma once
// FichierTheme: the windows of a study theme, saved and opened together.
//
//   ; Tessiva - Theme
//   ; <title>
//    2                        the number of entries written
//   Edit4821.edi              an entry: a file name in the theme's own folder;
//   Phot7304.bmp              a picture, text, web-page, video or program window adds its
//   La cellule                caption on the next line
//   *<caption>                the window to bring forward; a copied theme has none
//
// A window whose file could not be written is left out of the theme, its caption with it.
// Opening, copying and deleting take only plain names (no path, not "." or "..").
#include <string>

#include "core/Contexte.h"

inline constexpr const char* EnteteFichierTheme = "; Tessiva - Theme";

// Whether an item's name is followed by its window's caption: its last three characters, in
// capitals, are BMP, WMF, RLE, DIB, GIF, JPG, WEB, VID, EXC or TXT.
bool AvecLegende(const std::string& item);

// A theme of every open window into dossier/fichier, the item files beside it. On failure the
// user is told, the name is emptied and false is returned; item files written stay.
bool EcrireTheme(Contexte& ctx, const std::string& dossier, std::string& fichier,
                 const std::string& titre);
// Opens every item of the theme after offering to close the open windows; the caller then
// shows the windows that received lines (AffNouveauxBlocs).
void OuvrirTheme(Contexte& ctx, const std::string& dossier, const std::string& fichier);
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
// left alone.
void ModifierTitreFichier(Contexte& ctx, const std::string& dossier, const std::string& fichier,
                          const std::string& titre);
