#pragma once
// The name of a new personal folder, made in the library named by sFenetreCourante.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class User : public forms::Form {
public:
    explicit User(Contexte& ctx);

    forms::Label Message{*this, "Message"};
    forms::TextBox Nom{*this, "Nom"};
    forms::CommandButton Ok{*this, "Ok"};
    forms::CommandButton Annuler{*this, "Annuler"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Ok_Click();
    void Annuler_Click();
    void Nom_KeyPress(int& keyAscii);

private:
    Contexte& ctx_;
};
