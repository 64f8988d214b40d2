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
// Text and records only: which windows go in, and what opening an entry does, is the theme
// commands' business (Theme.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/FichierTexte.h"

inline constexpr const char* EnteteFichierTheme = "; Tessiva - Theme";

struct ElementTheme {
    std::string nom;
    std::optional<std::string> legende;
};

// Whether an item's name is followed by its window's caption: its last three characters, in
// capitals, are BMP, WMF, RLE, DIB, GIF, JPG, WEB, VID, EXC or TXT.
bool AvecLegende(const std::string& item);

// The number of entries, read from its line.
int32_t NombreElements(FichierLu& fichier);

// One entry: the name, then its caption line where its kind has one.
ElementTheme LitElement(FichierLu& fichier);

// The count line, then every entry.
void EcritElements(FichierEcrit& fichier, const std::vector<ElementTheme>& elements);

// A whole theme: header, title, entries, then the window to bring forward.
void EcritTheme(FichierEcrit& fichier, const std::string& titre,
                const std::vector<ElementTheme>& elements, const std::string& fenetreActive);

// "; " and the title with its control characters taken out: the second line of a theme, a
// sequence file or an enzyme set.
std::string LigneTitre(const std::string& titre);
