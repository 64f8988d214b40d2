#pragma once
// The print dialog: what to print, over which columns, with which ruler, to the printer or to
// a file of the binder, with which heading. OK runs the builders; the caller starts the engine.
#include "core/Contexte.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

class MoteurImpression;

class Imprime : public forms::Form {
public:
    Imprime(Contexte& ctx, MoteurImpression& moteur);

    forms::Frame CadreQuoi{*this, "CadreQuoi"}, CadreEtendue{*this, "CadreEtendue"},
        CadrePerso{*this, "CadrePerso"};
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
    forms::ControlArray<forms::OptionButton> Etendue{*this, "Etendue"};
    forms::CheckBox RegleCodons{*this, "RegleCodons"}, ToFile{*this, "ToFile"};
    forms::Label De{*this, "De"}, A{*this, "A"};
    forms::TextBox Debut{*this, "Debut"}, Fin{*this, "Fin"}, Perso{*this, "Perso"};
    forms::CommandButton Config{*this, "Config"}, Imprimer{*this, "Imprimer"},
        Annuler{*this, "Annuler"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Etendue_Click(int index);
    void Borne_KeyPress(forms::TextBox& boite, int& keyAscii);
    void RegleCodons_Click();
    void Config_Click();
    void Imprimer_Click();
    void Annuler_Click();

private:
    void Dessine();
    // Runs the caller's builder; false when nothing was queued and the user was told.
    bool Construit(int quoi, int32_t debut, int32_t fin, int16_t genre);

    Contexte& ctx_;
    MoteurImpression& moteur_;
};

// DialogueImprimer: the resume question when an interrupted run left jobs, else the dialog.
void DialogueImprimer(Contexte& ctx, int16_t regle);
// The resume question alone, for the close path too: true when the run was resumed.
bool ProposeReprise(Contexte& ctx);
