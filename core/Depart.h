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
    // The desktop answers the start-up's own window changes once it is over: the splash heeds
    // a change of window only after they have passed.
    forms::Timer Attente{*this, "Attente"};

    // False when the initialisation ended the program.
    bool Reussi() const { return reussi_; }

    void Form_Load() override;
    void Form_Click() override { Unload(); }
    void Form_DblClick() override { Unload(); }
    void Form_KeyPress(int& keyAscii) override { Unload(); }
    void Form_Deactivate() override { QuitteSiEcoute(); }
    void Form_LostFocus() override { QuitteSiEcoute(); }

private:
    int32_t NbCouleursEcran();
    void AvertitCouleurs();
    void Place();
    void ChargeImage();
    void QuitteSiEcoute()
    {
        if (ecoute_)
            Unload();
    }

    Contexte& ctx_;
    bool reussi_ = false;
    bool ecoute_ = false;
};
