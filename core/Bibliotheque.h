#pragma once
// The members of the three library windows (Banque, Themes, Documents) that other windows set
// or call before showing them modally.
#include <cstdint>
#include <string>

class FenetreBibliotheque {
public:
    virtual ~FenetreBibliotheque() = default;
    // 0: consult mode (items are opened); -1: filing mode (the user files an item).
    virtual void SetModeEdition(int16_t mode) = 0;
    // Remembers the file as the item to file when the user confirms.
    virtual void ImporterFichier(const std::string& dossier, const std::string& fichier) = 0;
};
