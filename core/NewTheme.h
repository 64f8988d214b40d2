#pragma once
// The modal name dialog: the caller loads it, may change its caption and the caption of
// Message, shows it modally, then reads DialogueOK and, when it is 1, Nom before unloading it.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class NewTheme : public forms::Form {
public:
    explicit NewTheme(Contexte& ctx);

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
