#pragma once
// The members of the three library windows (Banque, Themes, Documents) and of the enzyme
// options dialog that other windows set or call before showing them modally.
#include <cstdint>
#include <optional>
#include <string>

// A window that takes a file in: a library files it, the enzyme bank imports its enzymes.
class FenetreImportation {
public:
    virtual ~FenetreImportation() = default;
    // A library remembers the file as the item to file when the user confirms.
    virtual void ImporterFichier(const std::string& dossier, const std::string& fichier) = 0;
};

class FenetreBibliotheque : public FenetreImportation {
public:
    // 0: consult mode (items are opened); -1: filing mode (the user files an item).
    virtual void SetModeEdition(int16_t mode) = 0;
};

// An entry of the bank's item list, as the information window reports on it.
struct ArticleBanque {
    std::string Cle;     // the target followed by the blanks that made it unique
    std::string Texte;   // the entry's text
    bool Fourni = false; // a sequence of the supplied database, else a file of the working folder
};

// What the information window reads of the bank when sFenetreCourante is "Banque".
class FenetreBanque {
public:
    virtual ~FenetreBanque() = default;
    // The entry at that position of the item list (1 for the first); none outside the list.
    virtual std::optional<ArticleBanque> ArticleListe(int32_t position) const = 0;
};

// What a library window asks of the editor when it comes up over it: the keyboard palettes
// and the cursor hidden, so that they don't show through.
class EditeurSousBibliotheque {
public:
    virtual ~EditeurSousBibliotheque() = default;
    virtual void CachePalettesEtCurseur() = 0;
};
