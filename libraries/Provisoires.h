#pragma once
// The library windows are registered here beside the stand-ins still in this folder: the binder
// lists its files; the save dialog chooses what to save and where with the names and
// extensions the real dialog keeps.
#include <memory>
#include <string>
#include <vector>

#include "core/ChoixSauve.h"
#include "core/Contexte.h"
#include "core/Provisoire.h"
#include "core/Tiroir.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"

void EnregistreBibliotheques(Contexte& ctx);

namespace provisoire {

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
