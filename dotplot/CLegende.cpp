/*
 * Keeps the values shown in the band at the bottom of the window and paints them as one line of
 * text. Initialize has to come first, since ShowMe returns at once while the band is masked.
 * SetSeuil and SetParam also measure the text and widen the window when no margin is left, then
 * redraw.
 */
#include "dotplot/CLegende.h"

#include <algorithm>

#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/Dessin.h"

using dotplot::Arrondi;

namespace {

// s(n): a blank before a number that is not negative.
std::string S(int64_t n)
{
    return vb::Str(n);
}

} // namespace

void CLégende::Initialize(ConteneurDotPlot& f, const std::string& matrice, int32_t nWin,
                          int32_t seuil)
{
    fenetre_ = &f;
    nomMatrice_ = matrice;
    tailleFenetre_ = nWin;
    seuil_ = seuil;
    // Until a position is set, MinSize measures six digits for x and six for y.
    x_ = y_ = 999999;
    masquee_ = false;
    forms::Form& form = f.Fenetre();
    Height = Arrondi(form.TextHeight("xxx") + 4 + form.DrawWidth);
    hautLegende_ = Arrondi(form.ScaleHeight() - Height);
}

int32_t CLégende::MinSize()
{
    forms::Form& f = fenetre_->Fenetre();
    dotplot::Police(f, "MS Sans Serif", 9);
    // All four scores count here, whatever nbPas_ is, but the mouse position does not, so the line
    // that ShowMe writes can be shorter or longer than this.
    const std::string pieces[5] = {
        "Fenêtre de calcul :" + S(tailleFenetre_) + " ",
        "Matrice : " + nomMatrice_ + " ",
        "Score : " + S(seuil_ - 3) + " " + S(seuil_ - 2) + " " + S(seuil_ - 1) + " >=" + S(seuil_) +
            " ",
        "x =" + S(x_),
        "y =" + S(y_),
    };
    int64_t total = 0;
    for (const std::string& p : pieces)
        total = vb::Round(double(total) + f.TextWidth(p));
    return int32_t(total);
}

int32_t CLégende::CalculeMarge()
{
    forms::Form& f = fenetre_->Fenetre();
    // The room left over is cut in fifths: 437 pixels for a text of 400 give 37 / 5, so 7. Zero or
    // less tells the setters to widen the window.
    return Arrondi(vb::Int(f.ScaleWidth() - MinSize()) / 5);
}

void CLégende::ShowMe()
{
    if (masquee_)
        return;
    forms::Form& f = fenetre_->Fenetre();
    f.DrawMode = platform::vbCopyPen;
    f.Line(0, hautLegende_, f.ScaleWidth(), f.ScaleHeight(), f.BackColor(),
           forms::Surface::Box::BF);
    // Drawing needs a margin from 1 to 10, so this replaces the MargeH a setter has just computed.
    MargeH = std::clamp(CalculeMarge(), 1, 10);
    f.Line(MargeH / 2.0, hautLegende_, f.ScaleWidth() - MargeH / 2.0, hautLegende_,
           platform::vbBlack);
    dotplot::Police(f, "MS Sans Serif", 9);
    f.CurrentX = MargeH / 2.0;
    f.CurrentY = hautLegende_ + 2;
    auto ecrit = [&](platform::Color c, const std::string& t) {
        f.SetForeColor(c);
        f.PrintNoNewLine(t);
    };
    ecrit(platform::vbBlack, "Fenêtre de calcul :" + S(tailleFenetre_));
    f.CurrentX += MargeH;
    ecrit(platform::vbBlack, "Matrice : " + nomMatrice_);
    f.CurrentX += MargeH;
    ecrit(platform::vbBlack, "Score : ");
    // With a threshold of 20 and nbPas_ 2, only 19 in blue and >= 20 in red are written.
    if (nbPas_ >= 4)
        ecrit(platform::RGB(255, 255, 0), S(seuil_ - 3) + " ");
    if (nbPas_ >= 3)
        ecrit(platform::RGB(0, 255, 0), S(seuil_ - 2) + " ");
    if (nbPas_ >= 2)
        ecrit(platform::RGB(0, 0, 255), S(seuil_ - 1) + " ");
    ecrit(platform::RGB(255, 0, 0), ">=" + S(seuil_));
    f.CurrentX += MargeH;
    ecrit(platform::vbBlack, "x =" + S(x_));
    f.CurrentX += MargeH;
    ecrit(platform::vbBlack, "y =" + S(y_));
    if (sourisX_ != -1)
        ecrit(platform::vbBlack, " (" + vb::CStr(sourisX_) + "," + vb::CStr(sourisY_) + ")");
}

// Repeats the tests of ShowMe on nbPas_ and the mouse, so a change to the pieces has to be made in
// both. It ignores the mask.
std::string CLégende::Texte() const
{
    std::string t =
        "Fenêtre de calcul :" + S(tailleFenetre_) + " | Matrice : " + nomMatrice_ + " | Score : ";
    if (nbPas_ >= 4)
        t += S(seuil_ - 3) + " ";
    if (nbPas_ >= 3)
        t += S(seuil_ - 2) + " ";
    if (nbPas_ >= 2)
        t += S(seuil_ - 1) + " ";
    t += ">=" + S(seuil_) + " | x =" + S(x_) + " | y =" + S(y_);
    if (sourisX_ != -1)
        t += " (" + vb::CStr(sourisX_) + "," + vb::CStr(sourisY_) + ")";
    return t;
}

// A window too narrow for the legend is widened to it, never refused.
void CLégende::ElargitSiBesoin(int32_t minSize)
{
    forms::Form& f = fenetre_->Fenetre();
    const double tpp = f.env().TwipsPerPixelX();
    // Width is in twips and ScaleWidth in pixels; their difference is the window's border. At 15
    // twips per pixel, a width of 4620 over 300 pixels leaves 120, and a text of 400 gives 120 +
    // 15 × 405 = 6195. The 5 spare pixels bring CalculeMarge to 1.
    f.SetWidth(f.Width() - tpp * f.ScaleWidth() + tpp * (minSize + 5));
    fenetre_->Minwidth() = double(vb::Round(f.Width()));
    f.Refresh();
}

void CLégende::SetSeuil(int32_t s)
{
    seuil_ = s;
    if (CalculeMarge() <= 0) {
        ElargitSiBesoin(MinSize());
        MargeH = CalculeMarge();
    }
    ShowMe();
}

void CLégende::SetParam(int32_t tailleFenêtre, const std::string& matrice, int32_t x, int32_t y)
{
    tailleFenetre_ = tailleFenêtre;
    nomMatrice_ = matrice;
    int32_t minSize = MinSize();
    MargeH = Arrondi(vb::Int(fenetre_->Fenetre().ScaleWidth() - minSize) / 5);
    // A value of −1 keeps the marked position on that axis.
    if (x != -1)
        x_ = x;
    if (y != -1)
        y_ = y;
    if (MargeH <= 0) {
        ElargitSiBesoin(minSize);
        MargeH = CalculeMarge();
    }
    ShowMe();
}

void CLégende::SetMousePosition(int32_t x, int32_t y, bool refresh)
{
    // An x of −1 hides the mouse position, whatever y holds.
    sourisX_ = x;
    sourisY_ = y;
    if (refresh)
        ShowMe();
}

void CLégende::SetPosition(int32_t x, int32_t y)
{
    x_ = x;
    y_ = y;
    ShowMe();
}

// Without doShow the band keeps the old number until the next ShowMe, so a caller can change both
// x and y and draw once.
void CLégende::Sety(int32_t v, bool doShow)
{
    y_ = v;
    if (doShow)
        ShowMe();
}

void CLégende::Setx(int32_t v, bool doShow)
{
    x_ = v;
    if (doShow)
        ShowMe();
}
