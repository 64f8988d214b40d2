#pragma once
// The legend band at the bottom of a dot plot: window length, matrix, score colours, the
// marked position and the position under the mouse. It holds the marked position, which the
// strip and the keys read and move.
#include <cstdint>
#include <string>

class ConteneurDotPlot;

class CLégende {
public:
    explicit CLégende(ConteneurDotPlot& window) : fenetre_(&window) {}

    int32_t MargeH = 0;
    int32_t Height = 0;

    int32_t NbPas() const { return nbPas_; }
    void SetNbPas(int32_t n) { nbPas_ = n; }
    void SetPos(int32_t haut) { hautLegende_ = haut; }
    int32_t HautLegende() const { return hautLegende_; }
    void SetMousePosition(int32_t x, int32_t y, bool refresh);
    void SetPosition(int32_t x, int32_t y);
    void ShowMe();
    void Initialize(ConteneurDotPlot& f, const std::string& matrice, int32_t nWin, int32_t seuil);
    int32_t MinSize();
    void Sety(int32_t v, bool doShow);
    int32_t Y() const { return y_; }
    void Setx(int32_t v, bool doShow);
    int32_t X() const { return x_; }
    int32_t TailleFenêtre() const { return tailleFenetre_; }
    void SetTailleFenêtre(int32_t w) { tailleFenetre_ = w; }
    int32_t Seuil() const { return seuil_; }
    void SetSeuil(int32_t s);
    void SetParam(int32_t tailleFenêtre, const std::string& matrice, int32_t x, int32_t y);
    bool LegendeMasquee() const { return masquee_; }

    // The pieces as written, from left to right (for the window's tooltips and for tests).
    std::string Texte() const;

private:
    int32_t CalculeMarge();
    void ElargitSiBesoin(int32_t minSize);

    ConteneurDotPlot* fenetre_;
    bool masquee_ = true;
    std::string nomMatrice_;
    int32_t seuil_ = 0, tailleFenetre_ = 0, x_ = 0, y_ = 0, nbPas_ = 0, hautLegende_ = 0;
    int32_t sourisX_ = -1, sourisY_ = -1;
};
