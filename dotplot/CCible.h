#pragma once
// The crosshair of a dot plot: a cross on one cell and a square frame around it showing how
// much the residue strip covers, drawn with the exclusive-or pen (twice erases it).
#include <cstdint>

class CSubMatVis;
class ConteneurDotPlot;

class CCible {
public:
    bool CadreVisible() const { return cadreVisible_; }
    void SetCadreVisible(bool v) { cadreVisible_ = v; }
    void Initialize(ConteneurDotPlot& window, CSubMatVis& subMatVis);
    void SetExtrema();
    void EchelleModifiée();
    void SetPosition(int32_t x, int32_t y);
    void ShowMe();
    int32_t yMax() const { return yMax_; }
    void SetyMax(int32_t v) { yMax_ = v; }
    int32_t yMin() const { return yMin_; }
    void SetyMin(int32_t v) { yMin_ = v; }
    int32_t xMax() const { return xMax_; }
    void SetxMax(int32_t v) { xMax_ = v; }
    int32_t xMin() const { return xMin_; }
    void SetxMin(int32_t v) { xMin_ = v; }
    int32_t Taille() const { return taille_; }
    void SetTaille(int32_t v);
    int32_t Y() const { return y_; }
    void SetY(int32_t v);
    int32_t X() const { return x_; }
    void SetX(int32_t v);

private:
    void CalculeExtrema();
    static int32_t Borne(int32_t v, int32_t min, int32_t max);

    ConteneurDotPlot* window_ = nullptr;
    CSubMatVis* sub_ = nullptr;
    int32_t x_ = 0, y_ = 0, taille_ = 0, xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
    bool cadreVisible_ = false;
};
