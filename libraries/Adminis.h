#pragma once
// The administrator's choice of a sequence of the supplied database to link a node to.
#include <optional>
#include <string>
#include <utility>

#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"

class Adminis : public forms::Form {
public:
    explicit Adminis(Contexte& ctx);

    forms::Label Label1{*this, "Label1"};
    forms::ListView Seqs{*this, "Seqs"};
    forms::CommandButton Ok{*this, "Ok"};
    forms::CommandButton Annuler{*this, "Annuler"};
    forms::ImageList Images{*this, "Images"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Ok_Click();
    void Annuler_Click();
    // The name and the icon key of the entry chosen, if one is.
    std::optional<std::pair<std::string, std::string>> Choix() const;

private:
    Contexte& ctx_;
};
