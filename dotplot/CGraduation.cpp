/*
 * Draws a graduated axis on the plot's window and redraws it when its range, place or length
 * changes. The methods that change these values erase the ruler first, store the new values, then
 * call Refresh, which sets the font, picks a tick step and paints. The order matters: the erased
 * boxes are computed from the current fields, and text is measured in whatever font the window has
 * at that moment. Initialize only stores values, so nothing shows until a later call draws.
 */
#include "dotplot/CGraduation.h"

#include <cmath>

#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/Dessin.h"

using dotplot::Arrondi;

void CGraduation::Initialize(ConteneurDotPlot& container, int32_t dx, int32_t dy, int32_t offset,
                             int32_t longueurAxe, int32_t orientation, const std::string& fontName,
                             int32_t fontSize, int32_t min, int32_t max, int32_t lgrTrait)
{
    Container = &container;
    DX = dx;
    DY = dy;
    decalage_ = offset;
    longueurAxe_ = longueurAxe;
    orientation_ = orientation;
    FontName = fontName;
    FontSize = fontSize;
    Min = min;
    // An empty or reversed range is stretched to one step: min 5 with max 3 gives Max 6.
    Max = max > min ? max : min + 1;
    LgrTrait = lgrTrait;
}

void CGraduation::RéInitialize(int32_t min, int32_t max, int32_t offset,
                               const std::string& fontName, int32_t fontSize)
{
    // An empty or reversed range is refused and leaves the ruler as drawn. Further down, an empty
    // font name or a size of 0 keeps the current one.
    if (min >= max)
        return;
    Efface();
    Min = min;
    Max = max;
    decalage_ = offset;
    if (!fontName.empty())
        FontName = fontName;
    if (fontSize != 0)
        FontSize = fontSize;
    Refresh();
}

void CGraduation::Move(int32_t dx, int32_t dy, int32_t longueurAxe)
{
    Efface();
    DX = dx;
    DY = dy;
    longueurAxe_ = longueurAxe;
    Refresh();
}

void CGraduation::SetLongueurAxe(int32_t v)
{
    Efface();
    longueurAxe_ = v;
    Refresh();
}

void CGraduation::Refresh()
{
    if (!Container)
        return;
    Police();
    ChoisitPas();
    TraceAxe();
}

void CGraduation::Police()
{
    dotplot::Police(Container->Fenetre(), FontName, FontSize);
}

double CGraduation::Largeur(int64_t n)
{
    return Container->Fenetre().TextWidth(vb::CStr(n));
}

// At several positions per cell a value stands on its cell's first position (Mod truncates,
// as the plot's own arithmetic does).
int32_t CGraduation::Position(int32_t v) const
{
    const CSubMatVis& sub = Container->SubMatvis();
    const int32_t ech = sub.Ech();
    // With Ech 4 and PremCar 1, v = 7 becomes 7 − 6 % 4 = 5, the start of its cell.
    int64_t valeur = v;
    if (ech > 1)
        valeur = v - (int64_t(v) - sub.PremCar(Vertical() ? 2 : 1)) % ech;
    double origine = Vertical() ? DY : DX;
    // The length is shared by Max − Min + 1 positions: with Min 1, Max 100 and a length of 200,
    // position 51 falls 100 pixels past the origin, plus the offset.
    double produit = double((valeur - Min) * int64_t(longueurAxe_));
    return Arrondi(produit / double(int64_t(Max) - Min + 1) + origine + decalage_);
}

// Steps s, 2s, 5s, 10s… until the intermediate numbers fit; an axis too short for any ends
// once the step passes the range, with Min and Max alone.
void CGraduation::ChoisitPas()
{
    const int64_t etendue = int64_t(Max) - Min;
    if (etendue == 0)
        return;
    forms::Form& f = Container->Fenetre();
    hauteurLabel_ = Arrondi(f.TextHeight("XXX"));
    // How many intermediate numbers fit, with 3 pixels between labels; on a horizontal axis the
    // width of Max stands for each number.
    int64_t n;
    const double wMax = Largeur(Max), wMin = Largeur(Min);
    if (Vertical())
        n = int64_t(vb::Int(double(longueurAxe_ - 3) / (hauteurLabel_ + 3)));
    else
        n = int64_t(vb::Int((longueurAxe_ - wMax - 3) / (wMax + 3))) - 1;
    // Starts one power of ten below the range: a range of 999 gives 10^(2 − 1) = 10. Under 10 the
    // power is 0.1, cut to 0, hence the floor of 1 below.
    int64_t s = int64_t(
        std::pow(10.0, vb::Int(std::log(double(std::llabs(etendue))) / std::log(10.0)) - 1));
    if (s == 0)
        s = 1;
    const double multiplicateurs[3] = {2, 2.5, 2};
    for (int tour = 0;; ++tour) {
        const int64_t pas = s;
        s = vb::Round(pas * multiplicateurs[tour % 3]);
        // Candidates are the multiples of the step between Min and Max, both excluded: 1 to 100 by
        // 10 gives 10 to 90. The loops below drop those whose number would touch an end label.
        int64_t premier = Min - (Min % pas) + pas;
        int64_t dernier = Max % pas == 0 ? Max - pas : Max - (Max % pas);
        if (Vertical()) {
            while (premier <= Max && Position(int32_t(premier)) < DY - 2 + hauteurLabel_)
                premier += pas;
            while (dernier >= Min &&
                   !(DY + longueurAxe_ > Position(int32_t(dernier)) - 2 + hauteurLabel_))
                dernier -= pas;
        } else {
            // Past the range the loops stop: on an axis of no length no tick ever clears.
            while (premier <= Max &&
                   Position(int32_t(premier)) < DX + 1 + wMin / 2 + Largeur(premier) / 2)
                premier += pas;
            dernier += 1;
            while (dernier >= Min && Position(int32_t(dernier)) + Largeur(dernier) / 2 + 1 >=
                                         DX + longueurAxe_ - wMax / 2)
                dernier -= pas;
        }
        int64_t compte = vb::Round(double(dernier - premier) / double(pas) + 1);
        pas_ = int32_t(pas);
        premier_ = int32_t(premier);
        dernier_ = int32_t(dernier);
        if (compte <= n)
            return;
        if (pas > etendue) {
            // A first tick past the last makes the loop in TraceAxe draw none.
            premier_ = dernier_ + 1;
            return;
        }
    }
}

void CGraduation::Efface()
{
    if (!Container || !trace_)
        return;
    forms::Form& f = Container->Fenetre();
    // Under the exclusive-or pen of the crosshair the background colour would mix with the old
    // ruler instead of covering it. TraceAxe draws in this mode too, without setting it itself.
    f.DrawMode = platform::vbCopyPen;
    Police();
    const double wMax = Largeur(Max), wMin = Largeur(Min), h = f.TextHeight("xxx");
    const platform::Color fond = f.BackColor();
    const auto BF = forms::Surface::Box::BF;
    // One box runs along the axis, as deep as the label of Max; the other covers the label of Min,
    // which sticks out by half its size before the start.
    if (Vertical()) {
        f.Line(DX - wMax - LgrTrait, DY, DX, DY + longueurAxe_ + h / 2, fond, BF);
        f.Line(DX - wMin - LgrTrait, DY - h / 2, DX - 1, DY + h, fond, BF);
    } else {
        f.Line(DX, DY, DX + longueurAxe_ + wMax, DY - LgrTrait - h, fond, BF);
        f.Line(DX - wMin / 2, DY - LgrTrait, DX + wMin, DY - LgrTrait - h, fond, BF);
    }
}

void CGraduation::Trait(int32_t v)
{
    forms::Form& f = Container->Fenetre();
    const int32_t pixel = Position(v);
    const std::string texte = vb::CStr(v);
    const double w = f.TextWidth(texte);
    if (Vertical()) {
        f.Line(DX, pixel, DX - LgrTrait, pixel, platform::vbBlack);
        f.CurrentX = DX - LgrTrait - w;
        f.CurrentY = pixel - hauteurLabel_ / 2.0;
    } else {
        f.Line(pixel, DY, pixel, DY - LgrTrait, platform::vbBlack);
        f.CurrentX = pixel - w / 2;
        f.CurrentY = DY - LgrTrait - hauteurLabel_;
    }
    f.PrintNoNewLine(texte);
}

void CGraduation::TraceAxe()
{
    // Set before Efface, which does nothing while it is false, so that even the first drawing
    // clears its ground.
    trace_ = true;
    Efface();
    forms::Form& f = Container->Fenetre();
    Police();
    f.SetForeColor(platform::vbBlack);
    hauteurLabel_ = Arrondi(f.TextHeight("XXX"));
    if (Vertical())
        f.Line(DX, DY + decalage_ + 1, DX, DY + longueurAxe_ - decalage_ - 1, platform::vbBlack);
    else
        f.Line(DX + decalage_ + 1, DY, DX + longueurAxe_ - decalage_ - 1, DY, platform::vbBlack);
    Trait(Min);
    // A step of 0 would never end this loop; the 64-bit counter can pass the last tick without
    // overflowing.
    if (pas_ > 0)
        for (int64_t v = premier_; v <= dernier_; v += pas_)
            Trait(int32_t(v));
    Trait(Max);
}
