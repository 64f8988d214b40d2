#pragma once
// The modal name dialogs. NewTheme: the caller loads it, may change its caption and the
// caption of Message, shows it modally, then reads DialogueOK and, when it is 1, Nom before
// unloading it. The libraries' new-folder dialog is the same dialog with its own texts and OK.
#include <string>

#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// What one name dialog shows.
struct TextesDialogueNom {
    const char* Forme;     // form name, as registered
    const char* Legende;   // caption
    const char* Message;   // caption of Message
    const char* Initial;   // text of Nom at load, selected
    const char* TitreVide; // title of the empty-name message; nullptr: the dialog's caption
};

// The layout, the keys (Ctrl+C/V/X ignored, Enter runs OK, at most 48 characters), the empty
// name refused and the close box counted as a cancel.
class DialogueNom : public forms::Form {
public:
    forms::Label Message{*this, "Message"};
    forms::TextBox Nom{*this, "Nom"};
    forms::CommandButton Ok{*this, "Ok"};
    forms::CommandButton Annuler{*this, "Annuler"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Ok_Click();
    void Annuler_Click();
    void Nom_KeyPress(int& keyAscii);

protected:
    DialogueNom(Contexte& ctx, const TextesDialogueNom& textes);
    // OK with a name typed.
    virtual void Accepte(const std::string& nom) = 0;

    Contexte& ctx_;

private:
    TextesDialogueNom textes_;
};

class NewTheme : public DialogueNom {
public:
    explicit NewTheme(Contexte& ctx);
    void Form_Load() override;

protected:
    // Hidden, not unloaded: the caller reads Nom.
    void Accepte(const std::string& nom) override;
};
