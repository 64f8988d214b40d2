#pragma once
// The splash window: the picture of the program while the shared data are initialised; it
// goes at the user's first click, key or change of window.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class DEPART : public forms::Form {
public:
    explicit DEPART(Contexte& ctx);

    forms::Label Texte{*this, "Texte"};

    // False when the initialisation ended the program.
    bool Reussi() const { return reussi_; }

    void Form_Load() override;
    void Form_Click() override { Unload(); }
    void Form_DblClick() override { Unload(); }
    void Form_KeyPress(int& keyAscii) override { Unload(); }
    void Form_Deactivate() override { Unload(); }
    void Form_LostFocus() override { Unload(); }

private:
    int32_t NbCouleursEcran();
    void AvertitCouleurs();
    void Place();
    void ChargeImage();

    Contexte& ctx_;
    bool reussi_ = false;
};
