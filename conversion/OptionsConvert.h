#pragma once
// The conversion's options: which lines a conversion produces. Its boxes keep to their rules
// on every change of value, from the mouse or the keyboard; OK stores the choices in Partage
// and runs the conversion, Annuler keeps those of the last OK.
#include "conversion/MoteurConversion.h"
#include "core/Contexte.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class OptionsConvert : public forms::Form {
public:
    explicit OptionsConvert(Contexte& ctx);
    forms::Frame OptConv{*this, "OptConv"}, OptTrad{*this, "OptTrad"};
    forms::CheckBox BrinNonTrans{*this, "BrinNonTrans"}, BrinTrans{*this, "BrinTrans"},
        Messager{*this, "Messager"}, Peptide{*this, "Peptide"}, Direct{*this, "Direct"};
    forms::ControlArray<forms::OptionButton> Trad{*this, "Trad"};
    forms::Label MesSiProt{*this, "MesSiProt"};
    forms::LineShape Trait{*this, "Trait"};
    forms::CommandButton Demarrer{*this, "Demarrer"}, Annuler{*this, "Annuler"};
    // The run OK starts; a test may give it another back-translation.
    MoteurConversion Moteur;

    void Form_Load() override;
    void Brin_MouseDown(forms::CheckBox& boite, int button);
    void Brin_Click(forms::CheckBox& boite);
    void Peptide_Click();
    void Trad_Click(int index);
    void Direct_Click();
    void Annuler_Click();
    void Demarrer_Click();

private:
    bool Nucleique() const { return ctx_.partage.TypeSeqTraitees != 0; }
    void ActiveTrad(bool on);
    void MajBoutons();
    void RegleDirect();
    Contexte& ctx_;
    bool chargement_ = false; // the stored choices being put back: no rule runs
};

// Registers the dialog.
void EnregistreOptionsConvert(Contexte& ctx);
