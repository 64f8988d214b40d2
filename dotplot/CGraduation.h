#pragma once
// A graduated ruler along an edge of the dot plot: the axis, Min and Max labelled, and ticks
// at a step of 1, 2 or 5 times a power of ten chosen so that the numbers do not overlap. Each
// tick stands on the middle pixel of the cell that holds its position.
#include <cstdint>
#include <string>

class ConteneurDotPlot;

class CGraduation {
public:
    int32_t Orientation() const { return orientation_; }
    void SetOrientation(int32_t v) { orientation_ = v; }
    int32_t LongueurAxe() const { return longueurAxe_; }
    void SetLongueurAxe(int32_t v);
    int32_t LgrTrait = 0;
    std::string FontName;
    ConteneurDotPlot* Container = nullptr;
    int32_t FontSize = 0;
    int32_t Max = 0, Min = 0;
    int32_t DX = 0, DY = 0;

    void Initialize(ConteneurDotPlot& container, int32_t dx, int32_t dy, int32_t offset,
                    int32_t longueurAxe, int32_t orientation, const std::string& fontName,
                    int32_t fontSize, int32_t min, int32_t max, int32_t lgrTrait);
    void RéInitialize(int32_t min, int32_t max, int32_t offset, const std::string& fontName,
                      int32_t fontSize);
    void Move(int32_t dx, int32_t dy, int32_t longueurAxe);
    void Refresh();

    // What the last choice gave: the step and the intermediate ticks (none when first > last).
    int32_t Pas() const { return pas_; }
    int32_t PremierTrait() const { return premier_; }
    int32_t DernierTrait() const { return dernier_; }
    // The pixel of a position along the axis.
    int32_t Position(int32_t v) const;

private:
    bool Vertical() const { return orientation_ == 1; }
    void ChoisitPas();
    void TraceAxe();
    void Efface();
    void Trait(int32_t v);
    void Police();
    double Largeur(int64_t n);

    int32_t orientation_ = 0, longueurAxe_ = 0, decalage_ = 0, hauteurLabel_ = 0;
    int32_t pas_ = 1, premier_ = 1, dernier_ = 0;
    bool trace_ = false;
};
