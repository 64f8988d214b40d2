#pragma once
// The editor's dialogs until they are built: the creation of a sequence says it comes later;
// the sequence-type dialog takes in the sequence of a file the program did not recognise.
#include <memory>
#include <string>

#include "core/Contexte.h"
#include "core/SeqAid.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

void EnregistreDialoguesEditeur(Contexte& ctx);

namespace provisoire {

// The sequence-type dialog, accepting the type preselected by its caller.
class SeqAid : public forms::Form, public FenetreSeqAid {
public:
    explicit SeqAid(Contexte& ctx);
    forms::ControlArray<forms::OptionButton> typ{*this, "typ"};
    forms::RichTextBox Texte{*this, "Texte"};
    int16_t TypeChoisi = -1;
    void Preselectionne(int16_t type) override { typ(type).SetValue(true); }
    void Form_Activate() override;
    void typ_Click(int index);
    void Ok_Click();

private:
    Contexte& ctx_;
};

} // namespace provisoire
