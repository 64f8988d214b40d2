#pragma once
// The editor's small modal dialogs: a new line (Creation), the order of a sort (Tri), and the
// type of a sequence the file layer extracted from a text it did not recognise (SeqAid).
// Each centres itself on the screen; OK answers Enter and the cancel button Escape.
#include <cstdint>
#include <string>

#include "core/Contexte.h"
#include "core/SeqAid.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

void EnregistreDialoguesEditeur(Contexte& ctx);

// Leaves DialogueOK, and once accepted one more line at the end of the editor's lines.
class Creation : public forms::Form {
public:
    explicit Creation(Contexte& ctx);
    forms::Frame Cadre1{*this, "Cadre1"}, Cadre2{*this, "Cadre2"};
    forms::TextBox NomLigne{*this, "NomLigne"};
    forms::ControlArray<forms::OptionButton> Typ{*this, "Typ"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"};
    int16_t TypeChoisi = -1;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Typ_Click(int index);
    void NomLigne_GotFocus();
    void NomLigne_KeyPress(int& keyAscii);
    void Ok_Click();
    void Annuler_Click();

private:
    Contexte& ctx_;
};

// Leaves TypeTri: the order chosen, -1 when cancelled.
class Tri : public forms::Form {
public:
    explicit Tri(Contexte& ctx);
    forms::Frame Cadre{*this, "Cadre"};
    forms::ControlArray<forms::OptionButton> Typ{*this, "Typ"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"};

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Typ_Click(int index);
    void Ok_Click();
    void Annuler_Click();

private:
    Contexte& ctx_;
};

// Shows the extracted sequence as it would be stored for the type ticked; OK appends it to
// the editor's lines, named by the caption, with the Tag as its comment.
class SeqAid : public forms::Form, public FenetreSeqAid {
public:
    explicit SeqAid(Contexte& ctx);
    forms::Label Label1{*this, "Label1"}, Label2{*this, "Label2"};
    forms::RichTextBox Texte{*this, "Texte"};
    forms::Frame Cadre{*this, "Cadre"};
    forms::ControlArray<forms::OptionButton> typ{*this, "typ"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"};
    int16_t TypeChoisi = -1;

    void Preselectionne(int16_t type) override { typ(type).SetValue(true); }
    void Form_Load() override;
    void typ_Click(int index);
    void Ok_Click();
    void Annuler_Click();

private:
    Contexte& ctx_;
};
