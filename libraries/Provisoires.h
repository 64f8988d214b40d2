#pragma once
// The libraries until they are built: the bank, the themes and the documents read their lists
// and say that filing comes later; the binder lists its files; the save dialog chooses what to
// save and where with the names and extensions the real dialog keeps.
#include <memory>
#include <string>
#include <vector>

#include "core/Bibliotheque.h"
#include "core/ChoixSauve.h"
#include "core/Contexte.h"
#include "core/Provisoire.h"
#include "core/Tiroir.h"
#include "platform/forms/ControlArray.h"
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

// The binder: its list holds the program's own files of the binder folder.
class Tiroir : public Fenetre, public FenetreTiroir {
public:
    explicit Tiroir(Contexte& ctx);
    forms::ListBox Liste{*this, "Liste"};
    void Form_Load() override;
    int32_t NombreFichiers() const override { return Liste.ListCount(); }
};

// The save dialog: for the user it says that choosing what to save comes later. A test
// chooses Quoi and confirms a save to disk, as the dialog will.
class ChoixSauve : public forms::Form, public FenetreChoixSauve {
public:
    explicit ChoixSauve(Contexte& ctx);
    Choix QuoiChoisi() const override;
    void SetLegendeFenetre(const std::string& legende) override { Quoi(2).SetCaption(legende); }
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
    forms::Label Avis{*this, "Avis"};
    forms::CommandButton Fermer{*this, "Fermer"};
    std::string NomTheme = "Theme"; // the name the new-theme dialog will ask
    void Form_Load() override;
    void SurDisque_Click();
    void Fermer_Click();

private:
    Contexte& ctx_;
};

} // namespace provisoire
