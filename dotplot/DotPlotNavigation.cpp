// The dot-plot window's keys, mouse, scroll bars, compass, magnifier and scale slider.
#include <algorithm>

#include "core/Tessiva1.h"
#include "dotplot/DotPlot.h"
#include "platform/forms/Keys.h"

// The target keeps its pixels while the cells slide beneath it, so its sequence position has to be
// read again once the grid has moved. The callers shift the grid first, then come here for the
// drawing, the legend, the sequences and the rulers.
void DotPlot::RafraichitApresDefilement()
{
    CSubMatVis& s = *SubMatvisP;
    s.ShowIn(*this);
    int32_t x = s.cible().X(), y = s.cible().Y();
    // PixelsEnPosition overwrites its two arguments: pixels go in, sequence positions come out.
    // That is why x and y are local copies.
    s.PixelsEnPosition(x, y);
    LégendeP->SetPosition(x, y);
    PrésentationSéquencesP->ShowMe();
    RecaleGraduations();
}

// The rulers follow the visible cells, their ticks on each cell's middle pixel.
void DotPlot::RecaleGraduations()
{
    CSubMatVis& s = *SubMatvisP;
    const int32_t h = (s.PasEntrePixels() - 1) / 2;
    // Both bounds are inclusive, hence the -1: from iMin 1, 100 columns at Ech 4 cover positions 1
    // to 400. The offset h is 2 for cells 5 pixels wide and 0 for cells of one pixel.
    CHG->RéInitialize(s.iMin, s.iMin + s.NbCol * s.Ech() - 1, h, "", 0);
    CVG->RéInitialize(s.jMin, s.jMin + s.NbLgn * s.Ech() - 1, h, "", 0);
}

// After the grid changed its size: the legend, both axes and the layout follow it.
void DotPlot::SuitGrille()
{
    CSubMatVis& s = *SubMatvisP;
    int32_t x = s.cible().X(), y = s.cible().Y();
    s.PixelsEnPosition(x, y);
    LégendeP->SetPosition(x, y);
    CHG->SetLongueurAxe(s.ZoneUtile().LargeurUtilisée());
    CVG->SetLongueurAxe(s.ZoneUtile().HauteurUtilisée());
    RecaleGraduations();
    Layout();
}

void DotPlot::Loupe(int16_t l)
{
    CSubMatVis& s = *SubMatvisP;
    s.Loupe(l);
    SuitGrille();
}

void DotPlot::ModifieEchelle(int32_t newEch)
{
    CSubMatVis& s = *SubMatvisP;
    s.ModifieEchelle(newEch);
    SuitGrille();
}

// Sets keyCode to 0 when the key is consumed. With any modifier the view scrolls; without one the
// target moves by one residue. The compass and DecaleDiagonale also come through here, with key
// codes of their own.
void DotPlot::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == forms::vbKeyF1) {
        // The help directly: a key sent again would come back here.
        keyCode = 0;
        AfficheAide(ctx_, AideSommaire);
        return;
    }
    if (!SubMatvisP || !GraphiquePret)
        return;
    CSubMatVis& s = *SubMatvisP;
    // With cells of 8 pixels the plain arrows scroll the view too, as if Ctrl were held.
    if (s.PasEntrePixels() == 8)
        shift |= forms::vbCtrlMask;
    if (shift != 0) {
        // Changing the bar is enough: its Change handler moves the grid and redraws. A bar already
        // at its bound is left alone.
        auto pas = [](forms::ScrollBar& b, int sens) {
            if (sens < 0 && b.Value() > b.Min())
                b.SetValue(b.Value() - b.SmallChange());
            else if (sens > 0 && b.Value() < b.Max())
                b.SetValue(b.Value() + b.SmallChange());
        };
        switch (keyCode) {
        case forms::vbKeyLeft:
            pas(HScroll1Ctl, -1);
            keyCode = 0;
            break;
        case forms::vbKeyRight:
            pas(HScroll1Ctl, 1);
            keyCode = 0;
            break;
        case forms::vbKeyUp:
            pas(VScroll1Ctl, -1);
            keyCode = 0;
            break;
        case forms::vbKeyDown:
            pas(VScroll1Ctl, 1);
            keyCode = 0;
            break;
        case forms::vbKeyHome:
            DecaleDiagonale(-1, -1);
            keyCode = 0;
            break;
        case forms::vbKeyPageUp:
            DecaleDiagonale(1, -1);
            keyCode = 0;
            break;
        case forms::vbKeyEnd:
            DecaleDiagonale(-1, 1);
            keyCode = 0;
            break;
        case forms::vbKeyPageDown:
            DecaleDiagonale(1, 1);
            keyCode = 0;
            break;
        default:
            break;
        }
        Refresh();
        return;
    }
    DeplaceCibleClavier(keyCode);
    // Still non-zero means that the move was refused, so there is nothing to redraw.
    if (keyCode != 0)
        return;
    PrésentationSéquencesP->ShowMe();
    Refresh();
}

// One residue along an axis (1 x, 2 y) in direction sens; false when refused.
bool DotPlot::DeplaceAxe(int axe, int sens)
{
    CSubMatVis& s = *SubMatvisP;
    CCible& c = s.cible();
    CLégende& l = *LégendeP;
    const int32_t E = s.Ech(), P = s.PasEntrePixels(), d = s.DemiTaillefenêtreDeCalcul;
    forms::ScrollBar& barre = axe == 1 ? static_cast<forms::ScrollBar&>(HScroll1Ctl)
                                       : static_cast<forms::ScrollBar&>(VScroll1Ctl);
    // Two coordinates advance together: the legend holds the position in residues, the target
    // holds pixels. A cell covers E residues, so several positions can share the same pixels.
    auto pos = [&] { return axe == 1 ? l.X() : l.Y(); };
    auto setPos = [&](int32_t v) { axe == 1 ? l.Setx(v, true) : l.Sety(v, true); };
    auto pix = [&] { return axe == 1 ? c.X() : c.Y(); };
    auto setPix = [&](int32_t v) { axe == 1 ? c.SetX(v) : c.SetY(v); };
    const int32_t pMin = axe == 1 ? c.xMin() : c.yMin(), pMax = axe == 1 ? c.xMax() : c.yMax();
    int32_t x = pos();
    if (sens < 0) {
        // Inside a cell only the legend moves. With E = 4, position 7 goes to 6 and the target
        // stays put; position 5 is the first of its cell, so the step to 4 also takes the target P
        // pixels back.
        if ((x - 1) % E != 0) {
            setPos(x - 1);
            return true;
        }
        if (pix() - P < pMin) {
            if (barre.Value() - barre.SmallChange() < barre.Min())
                return false;
            // At the edge the view scrolls instead. The target is first pushed one cell inwards,
            // because the bar's handler reads the legend position back from its pixels; the common
            // step below then returns it to the edge.
            setPix(pix() + P);
            barre.SetValue(barre.Value() - barre.SmallChange());
            // After a scroll, the position must stay above the margin d: with E = 1 and d = 5, 7
            // may go to 6, but 6 is refused. The scroll itself is kept.
            if (pos() - E <= d)
                return false;
        }
        setPos(pos() - 1);
        setPix(pix() - P);
        return true;
    }
    if (x % E != 0) {
        setPos(x + 1);
        return true;
    }
    if (pix() + P > pMax) {
        if (barre.Value() + barre.SmallChange() > barre.Max())
            return false;
        setPix(pix() - P);
        barre.SetValue(barre.Value() + barre.SmallChange());
        // Mirror of the lower limit: with a length of 100, E = 1 and d = 5, position 94 may go to
        // 95, but 95 is refused.
        if (pos() + E + d > s.LS(axe))
            return false;
    }
    setPos(pos() + 1);
    setPix(pix() + P);
    return true;
}

void DotPlot::DeplaceCibleClavier(int& keyCode)
{
    bool fait = true;
    switch (keyCode) {
    case forms::vbKeyLeft:
        fait = DeplaceAxe(1, -1);
        break;
    case forms::vbKeyRight:
        fait = DeplaceAxe(1, 1);
        break;
    case forms::vbKeyUp:
        fait = DeplaceAxe(2, -1);
        break;
    case forms::vbKeyDown:
        fait = DeplaceAxe(2, 1);
        break;
    case forms::vbKeyHome:
        // The single | evaluates both sides, so each axis gets its move even if the other one
        // succeeds or is refused. With || a successful vertical step would cancel the horizontal
        // one, and the diagonal would be lost.
        fait = DeplaceAxe(2, -1) | DeplaceAxe(1, -1);
        break;
    case forms::vbKeyPageUp:
        fait = DeplaceAxe(2, -1) | DeplaceAxe(1, 1);
        break;
    case forms::vbKeyEnd:
        fait = DeplaceAxe(2, 1) | DeplaceAxe(1, -1);
        break;
    case forms::vbKeyPageDown:
        fait = DeplaceAxe(2, 1) | DeplaceAxe(1, 1);
        break;
    default:
        break;
    }
    if (fait)
        keyCode = 0;
}

// Scrolls the view by one cell on both axes; dh and dv are each -1 or 1. When both bars are at
// their bound in that direction, nothing happens.
void DotPlot::DecaleDiagonale(int dh, int dv)
{
    CSubMatVis& s = *SubMatvisP;
    forms::HScrollBar& h = HScroll1Ctl;
    forms::VScrollBar& v = VScroll1Ctl;
    const bool hBorne = dh < 0 ? h.Value() == h.Min() : h.Value() == h.Max();
    const bool vBorne = dv < 0 ? v.Value() == v.Min() : v.Value() == v.Max();
    if (hBorne && vBorne)
        return;
    if (vBorne || hBorne) {
        // One axis is blocked, so the diagonal becomes a plain scroll along the free one, replayed
        // as Ctrl with the matching arrow.
        int k = vBorne ? (dh < 0 ? forms::vbKeyLeft : forms::vbKeyRight)
                       : (dv < 0 ? forms::vbKeyUp : forms::vbKeyDown);
        Form_KeyDown(k, forms::vbCtrlMask);
        return;
    }
    if (dh > 0 && dv > 0)
        s.NudgeDownRight();
    else if (dh > 0)
        s.NudgeUpRight();
    else if (dv < 0)
        s.NudgeUpLeft();
    else
        s.NudgeDownLeft();
    const int32_t E = s.Ech();
    // The nudge has already shifted the grid, and the bars only have to catch up. The flag makes
    // ScrollChange return at once, so the two changes end in a single refresh.
    defilementSuspendu_ = true;
    h.SetValue(h.Value() + dh * E);
    v.SetValue(v.Value() + dv * E);
    defilementSuspendu_ = false;
    RafraichitApresDefilement();
}

void DotPlot::ScrollChange(forms::ScrollBar& barre, int axe)
{
    if (defilementSuspendu_ || !SubMatvisP || !GraphiquePret)
        return;
    CSubMatVis& s = *SubMatvisP;
    const int32_t v = barre.Value(), reste = (v - s.PremCar(axe)) % s.Ech();
    // The first visible residue must start a cell. With PremCar 6 and Ech 4, a value of 13 is
    // brought back to 10; that assignment fires Change again, and the nested call does the move.
    if (reste != 0) {
        barre.SetValue(v - reste);
        return;
    }
    const int pointeur = MousePointer();
    SetMousePointer(forms::vbHourglass);
    if (v != (axe == 1 ? s.iMin : s.jMin)) {
        axe == 1 ? s.MoveHMatVis(v) : s.MoveVMatVis(v);
        RafraichitApresDefilement();
    }
    SetMousePointer(pointeur);
}

void DotPlot::HScroll1_Change()
{
    ScrollChange(HScroll1Ctl, 1);
}

void DotPlot::VScroll1_Change()
{
    ScrollChange(VScroll1Ctl, 2);
}

void DotPlot::Rosace_Click(int index)
{
    // The buttons are numbered row by row from the top left; the centre, 4, has no key. The code
    // is copied to k because Form_KeyDown writes to its argument.
    static const int touches[9] = {
        forms::vbKeyHome,  forms::vbKeyUp,  forms::vbKeyPageUp, forms::vbKeyLeft,    0,
        forms::vbKeyRight, forms::vbKeyEnd, forms::vbKeyDown,   forms::vbKeyPageDown};
    int k = index >= 0 && index <= 8 ? touches[index] : 0;
    Form_KeyDown(k, EtatRosace.Value() == 1 ? forms::vbCtrlMask : 0);
    // The keyboard stays with the plot, as after a scroll bar: its arrows go on from there.
    if (Text1.Visible())
        Text1.SetFocus();
}

void DotPlot::CheckLoupe_Click()
{
    // The mode is flipped rather than read from the box, so the two agree only as long as they
    // start in agreement.
    ModeLoupe = !ModeLoupe;
    SetMousePointer(ModeLoupe ? forms::vbCustom : forms::vbDefault);
}

void DotPlot::Form_MouseDown(int, int, double x, double y)
{
    if (!SubMatvisP || !GraphiquePret)
        return;
    CSubMatVis& s = *SubMatvisP;
    CCible& c = s.cible();
    if (!c.CadreVisible()) {
        Text1.SetFocus();
        return;
    }
    if (x < c.xMin() || x > c.xMax() || y < c.yMin() || y > c.yMax())
        return;
    const int32_t h = (s.PasEntrePixels() - 1) / 2;
    // The target is placed by its corner: taking off half a cell centres it on the pointer.
    c.SetPosition(int32_t(x) - h, int32_t(y) - h);
    LégendeP->SetMousePosition(-1, -1, false);
    int32_t px = int32_t(x), py = int32_t(y);
    s.PixelsEnPosition(px, py);
    LégendeP->SetPosition(px, py);
    PrésentationSéquencesP->ShowMe();
    glissement_ = true;
}

void DotPlot::Form_MouseMove(int, int, double x, double y)
{
    if (!SubMatvisP || !GraphiquePret)
        return;
    CSubMatVis& s = *SubMatvisP;
    CCible& c = s.cible();
    // Leaving the area does not end a drag: the target waits at its last place and follows again
    // when the pointer returns.
    if (x < c.xMin() || x > c.xMax() || y < c.yMin() || y > c.yMax()) {
        LégendeP->SetMousePosition(-1, -1, true);
        SetMousePointer(forms::vbDefault);
        return;
    }
    SetMousePointer(ModeLoupe ? forms::vbCustom : forms::vbUpArrow);
    int32_t px = int32_t(x), py = int32_t(y);
    s.PixelsEnPosition(px, py);
    if (glissement_) {
        const int32_t h = (s.PasEntrePixels() - 1) / 2;
        c.SetPosition(int32_t(x) - h, int32_t(y) - h);
        LégendeP->SetPosition(px, py);
        PrésentationSéquencesP->ShowMe();
    } else {
        LégendeP->SetMousePosition(int16_t(px), int16_t(py), true);
    }
}

void DotPlot::Form_MouseUp(int button, int shift, double x, double y)
{
    // Also after a press that only gave the plot the keyboard: the magnifier zooms all the same.
    if (!SubMatvisP || !GraphiquePret)
        return;
    CSubMatVis& s = *SubMatvisP;
    const CZoneUtile& z = s.ZoneUtile();
    const int32_t P = s.PasEntrePixels(), h = (P - 1) / 2;
    // Snaps the pointer to the middle of its cell: with P = 5 and a grid starting at pixel 20, x =
    // 33 falls in cell 2 and gives 32.
    const double mx = int32_t((x - z.DX() - z.Marge()) / P) * P + z.DX() + z.Marge() + h;
    const double my = int32_t((y - z.DY() - z.Marge()) / P) * P + z.DY() + z.Marge() + h;
    // Must run while glissement_ is still set, so that a drag ends with the target on the snapped
    // point.
    Form_MouseMove(button, shift, mx, my);
    if (P == 8)
        Loupe(8);
    glissement_ = false;
    if (!ModeLoupe)
        return;
    const auto& ladder = s.StandardEch();
    int32_t& ptr = s.StandardEchPtr;
    const int32_t maxPtr = s.StandardEchMaxPtr;
    // StandardEchPtr counts from 1. The scales decrease as it grows, so a higher pointer means a
    // closer view.
    auto entree = [&](int32_t i) { return ladder.at(size_t(i - 1)); };
    const int v = Slider1.Value();
    auto monte = [&] {
        while (entree(ptr) > v && ptr < maxPtr)
            ++ptr;
    };
    auto descend = [&] {
        while (entree(ptr) < v && ptr > 1)
            --ptr;
    };
    const bool gauche = button == 1;
    // The slider may stand between two steps, and the order of the two searches decides which
    // neighbour is reached. With steps 10, 5, 2, 1 and the slider at 3, the left button stops on 5
    // then advances to 2, while the others stop on 2 then go back to 5.
    if (gauche) {
        monte();
        descend();
        if (ptr < maxPtr)
            ++ptr;
    } else {
        descend();
        monte();
        if (ptr > 1)
            --ptr;
    }
    // Steps beyond what the slider offers stay at its end.
    Slider1.SetValue(std::clamp(s.GetStandardEch(), Slider1.Min(), Slider1.Max()));
}

// Only the label follows the drag; the grid is rescaled in Slider1_Change.
void DotPlot::Slider1_Scroll()
{
    const int v = Slider1.Value();
    Slider1.SetText(v == -2   ? "Échelle 8:1"
                    : v == -1 ? "Échelle 5:1"
                    : v == 0  ? "Échelle 3:1"
                              : "Échelle 1:" + std::to_string(v));
}

void DotPlot::Slider1_Change()
{
    // DerniereEchelle avoids rebuilding the grid when the value is the one already applied.
    if (!Caption().empty() && SubMatvisP && Slider1.Value() != DerniereEchelle) {
        const int pointeur = MousePointer();
        SetMousePointer(forms::vbHourglass);
        const int v = Slider1.Value();
        // Values from 1 up are residues per cell; 0, -1 and -2 enlarge each residue to 3, 5 or 8
        // pixels. Enlarging needs one residue per cell, so going from 4 to -1 first sets the scale
        // to 1, then calls Loupe(5).
        if (v <= 0) {
            if (SubMatvisP->Ech() != 1)
                ModifieEchelle(1);
            Loupe(int16_t(v == 0 ? 3 : v == -1 ? 5 : 8));
        } else {
            ModifieEchelle(v);
        }
        DerniereEchelle = int16_t(v);
        SetMousePointer(pointeur);
    }
    if (Text1.Visible())
        Text1.SetFocus();
}
