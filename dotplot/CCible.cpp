#include "dotplot/CCible.h"

#include <algorithm>

#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/Dessin.h"

using dotplot::Arrondi;

// Below the least gives the least, above the most the most: with no valid cell (most < least)
// the least wins, and nothing is undefined.
int32_t CCible::Borne(int32_t v, int32_t min, int32_t max)
{
    if (v < min)
        return min;
    if (v > max)
        return max;
    return v;
}

// Only cells whose scoring window lies inside both sequences can hold the crosshair.
void CCible::CalculeExtrema()
{
    const CZoneUtile& z = sub_->ZoneUtile();
    const int32_t P = sub_->PasEntrePixels();
    xMin_ = z.DX() + z.Marge() + (sub_->FirstCol - 1) * P;
    xMax_ = z.DX() + z.Marge() + sub_->LastCol * P - 1;
    yMin_ = z.DY() + z.Marge() + (sub_->FirstLgn - 1) * P;
    yMax_ = z.DY() + z.Marge() + sub_->LastLgn * P - 1;
}

void CCible::Initialize(ConteneurDotPlot& window, CSubMatVis& subMatVis)
{
    window_ = &window;
    sub_ = &subMatVis;
    const double ech = std::max(1, sub_->Ech());
    taille_ = Arrondi(sub_->ZoneUtile().LargeurUtilisée() / 8.0 / ech * sub_->PasEntrePixels());
    CalculeExtrema();
    x_ = xMin_;
    y_ = yMin_;
    cadreVisible_ = true;
}

void CCible::ShowMe()
{
    if (!window_)
        return;
    forms::Form& f = window_->Fenetre();
    const CZoneUtile& z = sub_->ZoneUtile();
    const int32_t P = sub_->PasEntrePixels();
    f.DrawMode = platform::vbXorPen;
    const int32_t h = int32_t(dotplot::DivEntiere(P - 1, 2));
    const int32_t y0 = Arrondi(y_ - taille_ / 2.0 + h), y1 = y0 + taille_;
    const int32_t x0 = Arrondi(x_ - taille_ / 2.0 + h), x1 = x0 + taille_;
    const int32_t haut = std::max(y0, z.DY() + 1);
    const int32_t bas = std::min(y1, z.DY() + 2 * z.Marge() + z.HauteurUtilisée());
    const int32_t gauche = std::max(x0, z.DX() + 1);
    const int32_t droite = std::min(x1, z.DX() + 2 * z.Marge() + z.LargeurUtilisée());
    f.Line(x_ + h, haut, x_ + h, bas, platform::vbWhite);
    f.Line(gauche, y_ + h, droite, y_ + h, platform::vbWhite);
    if (!cadreVisible_)
        return;
    const platform::Color gris = 0x777777;
    // The sides inside the limits, walked round as one path: a corner where two drawn sides
    // meet is passed once, so the exclusive-or pen does not take it away again.
    struct Cote {
        bool visible;
        int32_t xa, ya, xb, yb;
    };
    const Cote cotes[4] = {
        {y0 >= haut, gauche, y0, droite, y0}, // top, left to right
        {x1 <= droite, x1, haut, x1, bas},    // right, top to bottom
        {y1 <= bas, droite, y1, gauche, y1},  // bottom, right to left
        {x0 >= gauche, x0, bas, x0, haut},    // left, bottom to top
    };
    for (const Cote& c : cotes)
        if (c.visible)
            f.Line(c.xa, c.ya, c.xb, c.yb, gris);
}

void CCible::SetPosition(int32_t x, int32_t y)
{
    if (x == x_ && y == y_)
        return;
    ShowMe();
    x_ = Borne(x, xMin_, xMax_);
    y_ = Borne(y, yMin_, yMax_);
    ShowMe();
}

void CCible::SetExtrema()
{
    if (!sub_)
        return;
    CalculeExtrema();
    int32_t x = Borne(x_, xMin_, xMax_), y = Borne(y_, yMin_, yMax_);
    if (x != x_ || y != y_) {
        ShowMe();
        x_ = x;
        y_ = y;
        ShowMe();
    }
}

void CCible::EchelleModifiée()
{
    if (!sub_)
        return;
    int32_t xp = x_, yp = y_;
    sub_->PixelsEnPosition(xp, yp);
    const double ech = std::max(1, sub_->Ech());
    SetTaille(Arrondi((window_->PrésentationSéquences().NbCar - 1) / ech * sub_->PasEntrePixels()));
    SetExtrema();
    sub_->PositionEnPixels(xp, yp);
    SetPosition(xp, yp);
}

void CCible::SetTaille(int32_t v)
{
    ShowMe();
    taille_ = std::max(v, 8);
    ShowMe();
}

void CCible::SetY(int32_t v)
{
    ShowMe();
    y_ = Borne(v, yMin_, yMax_);
    ShowMe();
}

void CCible::SetX(int32_t v)
{
    ShowMe();
    x_ = Borne(v, xMin_, xMax_);
    ShowMe();
}
