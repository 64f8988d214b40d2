#pragma once
// The save dialog: what to save (the pointed element, the selected sequences, the calling
// window, every window) and where (the bank, the study themes, the documents in filing mode,
// or a file on disk through DialogueEnregistrer). DialogueOK is 0 from its load on, and 1 only
// once a file was written or a library filed an item.
#include <string>

#include "core/ChoixSauve.h"
#include "core/Contexte.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

// The name and the extension proposed for a save on disk, by sFenetreCourante and iCourant.
struct NomPropose {
    std::string Nom;
    std::string Extension;   // with its dot
    bool ImageEnBmp = false; // a JPEG or GIF picture, written as a bitmap
};
// The pointed element (Quoi 0 and 1).
NomPropose NomElementPointe(Contexte& ctx);
// The calling window (Quoi 2).
NomPropose NomFenetre(Contexte& ctx);
// A name that stays in the chosen folder: "/", "\" and control characters become "-".
std::string NomDeFichierSur(const std::string& nom);
// The text less a final dot and three characters, when exactly three follow its last dot.
std::string SansExtensionDeTrois(const std::string& texte);

class ChoixSauve : public forms::Form, public FenetreChoixSauve {
public:
    explicit ChoixSauve(Contexte& ctx);

    forms::Frame CadreQuoi{*this, "CadreQuoi"}, CadreOu{*this, "CadreOu"};
    forms::ControlArray<forms::OptionButton> Quoi{*this, "Quoi"};
    forms::ControlArray<forms::OptionButton> Ou{*this, "Ou"};
    forms::CommandButton Ok{*this, "Ok"}, Annuler{*this, "Annuler"};

    Choix QuoiChoisi() const override;
    void SetLegendeFenetre(const std::string& legende) override { Quoi(2).SetCaption(legende); }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Quoi_Click(int index);
    void Ou_Click(int index);
    void Ok_Click();
    void Annuler_Click();

private:
    void Dessine();
    void Centre();
    void LegendesParAppelant();
    void Destinations(bool banque, bool themes, bool documents, bool disque);
    void Classe(const char* bibliotheque);
    void SurDisque();
    bool NomDuTheme(std::string& nom);

    Contexte& ctx_;
};
