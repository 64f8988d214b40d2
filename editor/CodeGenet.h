#pragma once
// The genetic-code table: the 64 RNA codons in a grid, and one codon translated, typed in its
// box or pointed at in the grid, with its place highlighted.
#include <array>
#include <cstdint>
#include <string>

#include "core/Contexte.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

void EnregistreCodeGenet(Contexte& ctx);

// The grid's caption: the 64 cells of 4 characters in row order (row = 4 x first + third,
// column = second base), without the last cell's trailing blank.
std::string LegendeAcides(bool troisLettres);

class CodeGenet : public forms::Form {
public:
    explicit CodeGenet(Contexte& ctx);
    // The areas the grid, the bases and the legend are drawn in; the user points at them.
    forms::Label Acides{*this, "Acides"}, Base1{*this, "Base1"}, Base2{*this, "Base2"},
        Base3{*this, "Base3"}, Label5{*this, "Label5"};
    forms::Label Label1{*this, "Label1"}, Label2{*this, "Label2"};
    forms::TextBox Codon{*this, "Codon"};
    forms::Label AA{*this, "AA"}, Nom{*this, "Nom"};
    forms::CommandButton Fermer{*this, "Fermer"};
    forms::Shape Horiz1{*this, "Horiz1"}, Vertic{*this, "Vertic"}, Horiz2{*this, "Horiz2"},
        cible{*this, "cible"};

    int16_t PremiereBase = -1, DeuxiemeBase = -1, TroisiemeBase = -1;
    double HauteurGroupe = 0, LargeurColonne = 0;
    std::array<std::string, 5> LettresBases;
    // The 64 cells the grid shows (LegendeAcides of the code chosen at load).
    std::string TexteAcides;

    void AffToolTips(bool aff);
    void Form_Load() override;
    void Codon_Change();
    void Codon_KeyDown(int& keyCode, int shift);
    void Codon_KeyPress(int& keyAscii);
    void Acides_MouseDown(int button, double x, double y);
    void Base1_MouseDown(int button, double y);
    void Base2_MouseDown(int button, double x);
    void Base3_MouseDown(int button, double y);

private:
    static int16_t IndiceBase(char lettre);
    // A position's base index, in 0 ... 3 even at the far edge of an area.
    static int16_t Indice(double position, double pas);
    int16_t Troisieme(double y, int16_t premiere) const;
    const std::string& Lettre(int16_t base) const { return LettresBases[size_t(base + 1)]; }
    void DessineGrille();
    void PlaceHoriz1();
    void PlaceVertic();
    void LitCellule();
    Contexte& ctx_;
};
