#pragma once
// The comparison's options: a simple comparison of the editor's ticked lines, or their
// alignment by the companion library. OK stores the choices in Partage and appends the
// treatment to its window; Annuler keeps those of the last OK.
#include <functional>
#include <string>

#include "companion/Alignement.h"
#include "core/Contexte.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class OptionsCompare : public forms::Form {
public:
    explicit OptionsCompare(Contexte& ctx);
    forms::Frame Comp{*this, "Comp"}, CadreRapide{*this, "CadreRapide"};
    forms::ControlArray<forms::OptionButton> Comparaison{*this, "Comparaison"};
    forms::CheckBox Quick{*this, "Quick"}, Decalage{*this, "Decalage"};
    forms::CommandButton Demarrer{*this, "Demarrer"}, Annuler{*this, "Annuler"};

    // The alignment proper, between the sequences handed over and the lines read back; the
    // library's unless a test watches it.
    std::function<int32_t(companion::Alignement&)> Aligner;

    void Form_Load() override;
    void Comparaison_Click(int index);
    void Demarrer_Click();
    void Annuler_Click();

private:
    // Aligns the ticked lines and appends the treatment; false, with the library's reason,
    // when the alignment failed and nothing was appended.
    bool AlignerSelection(std::string& raison);
    Contexte& ctx_;
};

// Registers the dialog.
void EnregistreOptionsCompare(Contexte& ctx);
