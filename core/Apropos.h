/*
 * Declares a fixed dialog whose controls are members built along with the window and arranged when
 * Form_Load runs.
 */
#pragma once
// The About box.
#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class Apropos : public forms::Form {
public:
    explicit Apropos(Contexte& ctx);

    forms::Image Dessin1{*this, "Dessin1"};
    forms::Image Dessin2{*this, "Dessin2"};
    forms::Label Etiq{*this, "Etiq"};
    forms::Label Etiq2{*this, "Etiq2"};
    forms::Label Etiquette1{*this, "Etiquette1"};
    forms::Label Etiquette2{*this, "Etiquette2"};
    forms::Label Etiquette3{*this, "Etiquette3"};
    forms::LineShape trait{*this, "trait"};
    forms::Label Etiq3{*this, "Etiq3"};
    forms::CommandButton Ok{*this, "Ok"};

    void Form_Load() override;
    // Unloading rather than hiding makes the next opening run Form_Load again and measure the
    // screen afresh.
    void Ok_Click() { Unload(); }

private:
    void Dimensionne();
    void Centre();
    void Dessins();
    void Textes();
    void Ajuste(forms::Label& etiquette, const std::string& texte);

    Contexte& ctx_;
    // Starting values; Form_Load replaces them with the screen's own before it places anything.
    double px_ = 15, py_ = 15; // twips per pixel
};
