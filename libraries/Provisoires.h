#pragma once
// The libraries until they are built: the bank, the themes and the documents read their lists
// and say that filing comes later.
#include <memory>
#include <string>
#include <vector>

#include "core/Bibliotheque.h"
#include "core/Contexte.h"
#include "core/Provisoire.h"
#include "platform/forms/Controls.h"

void EnregistreBibliotheques(Contexte& ctx);

namespace provisoire {

// A list file of a library, and the folder it is read from.
struct ListeBibliotheque {
    std::string Fichier;
    bool DansDossierProgramme; // sPathAppli, else sPathData
};

// Shown in filing mode, it says that filing the item it was given comes later.
class Bibliotheque : public Fenetre, public FenetreBibliotheque {
public:
    Bibliotheque(Contexte& ctx, const std::string& nom, std::string fonction,
                 std::vector<ListeBibliotheque> listes, std::string incident);
    void Form_Load() override;
    void Form_Activate() override;
    void SetModeEdition(int16_t mode) override { ModeEdition = mode; }
    void ImporterFichier(const std::string& dossier, const std::string& fichier) override;
    int16_t ModeEdition = 0;
    std::string AClasser; // the item given, until the window shows

private:
    std::vector<ListeBibliotheque> listes_;
    std::string incident_;
};

std::unique_ptr<forms::Form> Banque(Contexte& ctx);
std::unique_ptr<forms::Form> Themes(Contexte& ctx);
std::unique_ptr<forms::Form> Documents(Contexte& ctx);

} // namespace provisoire
