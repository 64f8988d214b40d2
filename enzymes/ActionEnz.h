#pragma once
// The enzymes' action "Action enzymatique": the tables of site counts the launch appends, read
// only, in cells of 10 columns, with the restriction map of the pointed cell in a strip along
// the bottom. A grouped sequence window over SeqActionEnz/BlocActionEnz, whose companion
// records EnzActionEnz (the keys of a header, the sequence of a count row) move and go with
// their rows.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Contexte.h"
#include "enzymes/CellulesEnz.h"
#include "platform/forms/PictureBox.h"
#include "seqwin/FenetreTraitement.h"

class ActionEnz : public FenetreTraitement {
public:
    explicit ActionEnz(Contexte& ctx);

    forms::Label Legende{*this, "Legende"};
    forms::PictureBox Ecran{*this, "Ecran"};

    void AffForm() override;
    void MnuInfoSel_Click() override;
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    // The map and the legend of the pointed cell, in text mode on a count row.
    void AffCarteEnz();
    // Text mode: by cells; Shift never extends, other keys do nothing.
    void FocTxt_KeyDown(int& keyCode, int shift);
    // Text mode: the cursor goes back to one whole cell, the one holding its end.
    void MnuDeSelect_Click();

protected:
    int32_t UniteColonnes() const override { return 10; }
    double ReserveBas() const override { return HauteurEcran; }
    bool AvecDecalages() const override { return false; }
    bool AvecRegle() const override { return false; }
    bool AscHorEnColonnes() const override { return true; }
    int32_t ColonnesCadre() const override { return 10; }
    void ApresCurseur() override { AffCarteEnz(); }
    void ApresFocusHorsTexte() override { AffCarteEnz(); }
    void ApresTrouve() override;
    std::optional<bool> RegleAuChargement() const override { return false; }
    std::string LegendeNbSel() const override { return "Sélect :"; }
    int32_t PlaceClic(double x) override;
    bool GlisserPermis() const override { return false; }
    void AjusteDecalages() override;
    void CouleurLigne(int rang) override;
    std::optional<std::string> TexteBulle(const forms::Control& c) override;
    EtatEdition PolitiqueEdition() override;
    std::string QuestionEffacerLignes() const override;

private:
    static constexpr double HauteurEcran = 735;
    void CelluleDroite(int32_t col);
    void CelluleGauche(int32_t col);
    void RedessineRangees();
    // The cell of the pointed row at screen column colEcran, or the one holding its column col.
    enzymes::PlaceCellule CelluleEcran(int32_t colEcran);
    enzymes::PlaceCellule CelluleTenant(int32_t col);
};

// Registers the window under the name "ActionEnz".
void EnregistreActionEnz(Contexte& ctx);
