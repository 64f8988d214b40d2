#pragma once
// The external program's parameters dialog: the caller fills Fich and Nom, shows it modally and
// reads DialogueOK (1 accepted), then Nom.
#include <string>

#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class ExeParms : public forms::Form {
public:
    explicit ExeParms(Contexte& ctx);
    forms::Label Label1{*this, "Label1"}, Fich{*this, "Fich"}, Label2{*this, "Label2"};
    forms::TextBox Nom{*this, "Nom"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"}, Parcour{*this, "Parcour"};
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Ok_Click();
    void Annuler_Click();
    void Parcour_Click();

private:
    Contexte& ctx_;
};

// What Fich shows of a program's path: whole up to 30 characters, else "..." and the last 30.
std::string CheminCourt(const std::string& chemin);
