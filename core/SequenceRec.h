#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line of any sequence window, file, print job or binder item.
struct SequenceRec {
    std::string Sequence; // the description, for a text line
    std::string Titre;
    int16_t Type = 0;
    int32_t Dec = 0;       // blank columns shown before the first character
    int16_t Selection = 0; // -1 selected
    int16_t Modifie = 0;   // -1 changed since read or saved
    std::string Commentaire;
    bool operator==(const SequenceRec&) const = default;
};

// Kinds of lines. Result lines of the grouped windows are negative; tests of the kind use the
// absolute value.
constexpr int16_t TypeTexte = 0;
constexpr int16_t TypeADN = 1;
constexpr int16_t TypeARN = 2;
constexpr int16_t TypeProt = 3;
constexpr int16_t TypeBrinTranscrit = -1;
constexpr int16_t TypeCodonsPossibles = -2;
constexpr int16_t TypeTradPhases = -3;
constexpr int16_t TypePosPhases = -4;
constexpr int16_t TypeIdentitesNuc = -1;
constexpr int16_t TypeIdentitesProt = -2;
constexpr int16_t TypeSitesEnz = -1;

// Flags stored in 16-bit fields.
constexpr int16_t Vrai = -1;
constexpr int16_t Faux = 0;

// The line arrays keep the 16-bit limits of the files they come from.
constexpr int32_t LimiteLignes = 32767;

// Makes room for index `dernier` in an array, keeping its contents.
template <class T> void AgranditTableau(std::vector<T>& tableau, int32_t dernier)
{
    if (dernier >= 0 && tableau.size() < size_t(dernier) + 1)
        tableau.resize(size_t(dernier) + 1);
}
