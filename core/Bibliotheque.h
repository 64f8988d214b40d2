#pragma once
// The members of the three library windows (Banque, Themes, Documents) and of the enzyme
// options dialog that other windows set or call before showing them modally.
#include <cstdint>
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
