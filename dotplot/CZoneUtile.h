#pragma once
// The drawing zone of a dot plot, in pixels of its window: a margin on every side, then the
// cells. Cell (c, r), from 1, has its top-left pixel at
// (DX + Marge + (c − 1) × side, DY + Marge + (r − 1) × side).
#include <cstdint>

class CZoneUtile {
public:
    int32_t Marge() const { return marge_; }
    int32_t HauteurUtilisée() const { return hauteurUtilisee_; }
    void SetHauteurUtilisée(int32_t v) { hauteurUtilisee_ = v; }
    int32_t HauteurUtile() const { return hauteurUtile_; }
    int32_t LargeurUtilisée() const { return largeurUtilisee_; }
    void SetLargeurUtilisée(int32_t v) { largeurUtilisee_ = v; }
    int32_t LargeurUtile() const { return largeurUtile_; }
    // The available sizes in pseudo-pixels of 2 pixels, the smallest cell side (Int of a
    // whole division: floor, also below 0).
    int32_t LargeurEnPseudoPixels() const { return Moitie(largeurUtile_); }
    int32_t HauteurEnPseudoPixels() const { return Moitie(hauteurUtile_); }

    void Initialize(int32_t top, int32_t left, int32_t width, int32_t height, int32_t marge)
    {
        dy_ = top;
        dx_ = left;
        marge_ = marge;
        SetDimensions(width, height);
    }
    void SetPosition(int32_t x, int32_t y)
    {
        dx_ = x;
        dy_ = y;
    }
    void SetDimensions(int32_t width, int32_t height)
    {
        largeur_ = width;
        hauteur_ = height;
        largeurUtile_ = largeur_ - 2 * marge_;
        hauteurUtile_ = hauteur_ - 2 * marge_;
    }
    int32_t Hauteur() const { return hauteur_; }
    void SetHauteur(int32_t v) { hauteur_ = v; }
    int32_t Largeur() const { return largeur_; }
    void SetLargeur(int32_t v) { largeur_ = v; }
    int32_t DY() const { return dy_; }
    void SetDY(int32_t v) { dy_ = v; }
    int32_t DX() const { return dx_; }
    void SetDX(int32_t v) { dx_ = v; }

private:
    static int32_t Moitie(int32_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
    int32_t marge_ = 0, hauteurUtilisee_ = 0, hauteurUtile_ = 0, largeurUtilisee_ = 0,
            largeurUtile_ = 0;
    int32_t hauteur_ = -1, largeur_ = -1, dy_ = -1, dx_ = -1;
};
