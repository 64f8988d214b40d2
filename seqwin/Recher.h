#pragma once
// The search dialog every sequence window uses: its caller loads it, may preset the text,
// shows it modally and reads DialogueOK and the text of Texte before unloading it.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class Recher : public forms::Form {
public:
    explicit Recher(Contexte& ctx);

    forms::TextBox Texte{*this, "Texte"};
    forms::Label Message{*this, "Message"};
    forms::Label Identites{*this, "Identites"};
    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Texte_KeyPress(int& keyAscii);
    void Ok_Click();
    void Annuler_Click();

private:
    Contexte& ctx_;
};

// Registers the search dialog.
void EnregistreRecherche(Contexte& ctx);
