// Moving and zooming the visible part: only the cells that enter the view are scored.
#include <algorithm>
#include <cstring>

#include "dotplot/CSubMatVis.h"
#include "dotplot/Dessin.h"

using dotplot::DivEntiere;

// The grid's contents move by (dc, dr) cells: cell (c, r) takes the score of (c − dc, r − dr);
// what comes from outside is left as it was, to be rescored by the caller.
void CSubMatVis::DecaleGrille(int dc, int dr)
{
    // A shift as large as the grid would keep nothing, so the contents stay untouched and the
    // caller has to score the cells again.
    if (NbCol <= 0 || NbLgn <= 0 || std::abs(dc) >= NbCol || std::abs(dr) >= NbLgn)
        return;
    const int largeur = NbCol - std::abs(dc);
    auto copieLigne = [&](int rDest, int rSource) {
        // For dc = −1, column 2 is copied onto column 1. Source and destination overlap within a
        // row when dr is 0, hence memmove.
        int cDest = dc > 0 ? 1 + dc : 1, cSource = dc > 0 ? 1 : 1 - dc;
        std::memmove(&grille_[Indice(cDest, rDest)], &grille_[Indice(cSource, rSource)],
                     size_t(largeur) * sizeof(int32_t));
    };
    // Rows moving down are copied from the bottom up, otherwise a row would be overwritten before
    // it served as a source.
    if (dr > 0)
        for (int r = NbLgn; r > dr; --r)
            copieLigne(r, r - dr);
    else
        for (int r = 1; r <= NbLgn + dr; ++r)
            copieLigne(r, r - dr);
}

// Down-right: the view goes forward on both axes, so the contents go up-left and the last
// column and row enter.
void CSubMatVis::NudgeDownRight()
{
    DecaleGrille(-1, -1);
    iMin += ech_;
    jMin += ech_;
    // The bounds follow the new origin and must precede the filling. Cells that stay need no new
    // score, because their validity depends on their positions and not on their place in the grid.
    BornesColonnes();
    BornesLignes();
    RemplitRectangle(NbCol, NbCol, 1, NbLgn);
    // Stops at NbCol − 1 because the corner was already scored with the column.
    RemplitRectangle(1, NbCol - 1, NbLgn, NbLgn);
    cible_.SetExtrema();
}

// The contents go down-left, so the first row and the last column enter; the column starts at row
// 2 to leave out the corner.
void CSubMatVis::NudgeUpRight()
{
    DecaleGrille(-1, 1);
    iMin += ech_;
    jMin -= ech_;
    BornesColonnes();
    BornesLignes();
    RemplitRectangle(1, NbCol, 1, 1);
    RemplitRectangle(NbCol, NbCol, 2, NbLgn);
    cible_.SetExtrema();
}

// The contents go down-right, and the first column and first row enter. The origin can fall below
// 1; BornesColonnes and BornesLignes then exclude the cells without a full window.
void CSubMatVis::NudgeUpLeft()
{
    DecaleGrille(1, 1);
    iMin -= ech_;
    jMin -= ech_;
    BornesColonnes();
    BornesLignes();
    RemplitRectangle(1, 1, 1, NbLgn);
    RemplitRectangle(2, NbCol, 1, 1);
    cible_.SetExtrema();
}

// The contents go up-right, and the first column and last row enter.
void CSubMatVis::NudgeDownLeft()
{
    DecaleGrille(1, -1);
    iMin -= ech_;
    jMin += ech_;
    BornesColonnes();
    BornesLignes();
    RemplitRectangle(1, 1, 1, NbLgn);
    RemplitRectangle(2, NbCol, NbLgn, NbLgn);
    cible_.SetExtrema();
}

// A move by less than a screen shifts what stays and scores what enters; the crosshair keeps
// its pixel and is written again in place, now over other positions.
void CSubMatVis::MoveHMatVis(int32_t x)
{
    const int64_t E = ech_, ecran = int64_t(NbCol) * E;
    if (x > iMin && x < iMin + ecran) {
        // k is one more than the number of columns crossed. From iMin = 1 to x = 13 at scale 4, k
        // is 4, the contents shift by 3, and with 100 columns 98 to 100 are scored. The kept
        // scores match their cells only if x − iMin is a multiple of the scale.
        int k = int(vb::Round(double(x - iMin) / double(E))) + 1;
        DecaleGrille(-(k - 1), 0);
        iMin = x;
        BornesColonnes();
        RemplitRectangle(NbCol - k + 2, NbCol, 1, NbLgn);
        cible_.SetX(cible_.X());
    } else if (x < iMin && x > iMin - ecran) {
        int h = int(vb::Round(double(iMin - x) / double(E)));
        DecaleGrille(h, 0);
        iMin = x;
        BornesColonnes();
        RemplitRectangle(1, h, 1, NbLgn);
        cible_.SetX(cible_.X());
    } else {
        // An unchanged position, or a jump of a screen or more, scores the whole grid again.
        CalculeSousMatrice(x, jMin);
    }
    cible_.SetExtrema();
}

// The vertical counterpart of MoveHMatVis, with the same requirement on y − jMin; only the row
// bounds change.
void CSubMatVis::MoveVMatVis(int32_t y)
{
    const int64_t E = ech_, ecran = int64_t(NbLgn) * E;
    if (y > jMin && y < jMin + ecran) {
        int k = int(vb::Round(double(y - jMin) / double(E))) + 1;
        DecaleGrille(0, -(k - 1));
        jMin = y;
        BornesLignes();
        RemplitRectangle(1, NbCol, NbLgn - k + 2, NbLgn);
        cible_.SetY(cible_.Y());
    } else if (y < jMin && y > jMin - ecran) {
        int h = int(vb::Round(double(jMin - y) / double(E)));
        DecaleGrille(0, h);
        jMin = y;
        BornesLignes();
        RemplitRectangle(1, NbCol, 1, h);
        cible_.SetY(cible_.Y());
    } else {
        CalculeSousMatrice(iMin, y);
    }
    cible_.SetExtrema();
}

// The first position grows to the next one that is PremCar plus a multiple of the scale.
void CSubMatVis::AligneSurPremCar(int32_t& premier, int axe) const
{
    // The remainder of a negative number is negative in C++, so it is brought back to 0 or more.
    // With an origin of 1 and scale 4, position 7 has remainder 2 and becomes 9.
    int64_t reste = (int64_t(premier) - premCar_[size_t(axe - 1)]) % ech_;
    if (reste < 0)
        reste += ech_;
    if (reste != 0)
        premier = int32_t(premier + ech_ - reste);
}

// Changes the cell side while keeping the view around the position under the crosshair. That
// position must be read before SetPasEntrePixels, since the conversion uses the current side.
void CSubMatVis::Loupe(int32_t p)
{
    int32_t X = cible_.X(), Y = cible_.Y();
    cible_.ShowMe();
    int32_t xp = X, yp = Y;
    PixelsEnPosition(xp, yp);
    SetPasEntrePixels(p);
    bool replace = false;
    int64_t premierX, premierY;
    if (p == 8) {
        const int32_t d = DemiTaillefenêtreDeCalcul;
        // Puts the origin low enough for the first position with a full window to reach the middle
        // column. At scale 1 with 63 columns and d = 4, the origin is 5 − 31 = −26 and column 32
        // holds position 5.
        premCar_[0] = int32_t(d + 1 - DivEntiere(NbCol - 1, 2));
        premCar_[1] = int32_t(d + 1 - DivEntiere(NbLgn - 1, 2));
        premierX = xp - DivEntiere(NbCol - 1, 2);
        premierY = yp - DivEntiere(NbLgn - 1, 2);
        replace = true;
    } else {
        premCar_ = {1, 1};
        // Counts the cells left of the crosshair at the new side, so that the position under it
        // keeps its pixel unless the start has to be limited.
        int64_t a = int64_t(vb::Int(double(X - zone_.DX() - zone_.Marge()) / p)) * ech_;
        int64_t b = int64_t(vb::Int(double(Y - zone_.DY() - zone_.Marge()) / p)) * ech_;
        premierX = xp - a;
        premierY = yp - b;
        if (premierX < premCar_[0]) {
            premierX = premCar_[0];
            replace = true;
        }
        if (premierY < premCar_[1]) {
            premierY = premCar_[1];
            replace = true;
        }
    }
    int32_t fx = int32_t(premierX), fy = int32_t(premierY);
    AligneSurPremCar(fx, 1);
    AligneSurPremCar(fy, 2);
    CalculeSousMatrice(fx, fy);
    // Done after the scoring because PositionEnPixels reads the new origin; the crosshair goes to
    // the pixel where its old position now lies.
    if (replace) {
        PositionEnPixels(xp, yp);
        cible_.SetPosition(xp, yp);
    }
    cible_.EchelleModifiée();
}

// Changes the scale with cells of 2 pixels, and ignores a scale outside 1 to EchMax. The
// crosshair's position is read before ech_ changes, otherwise the old pixel would be converted
// with the new scale.
void CSubMatVis::ModifieEchelle(int32_t newEch)
{
    if (newEch > EchMax || newEch < 1)
        return;
    int32_t X = cible_.X(), Y = cible_.Y();
    int32_t xp = X, yp = Y;
    PixelsEnPosition(xp, yp);
    ech_ = newEch;
    SetPasEntrePixels(2);
    premCar_ = {1, 1};
    // For a crosshair 100 pixels into the cells over position 401, scale 2 puts 50 cells or 100
    // positions before it, so the view starts at 301.
    int64_t a = int64_t(vb::Int(double(X - zone_.DX() - zone_.Marge()) / 2)) * newEch;
    int64_t b = int64_t(vb::Int(double(Y - zone_.DY() - zone_.Marge()) / 2)) * newEch;
    bool replace = false;
    int64_t premierX = xp - a, premierY = yp - b;
    if (premierX < 1) {
        premierX = 1;
        replace = true;
    }
    if (premierY < 1) {
        premierY = 1;
        replace = true;
    }
    int32_t fx = int32_t(premierX), fy = int32_t(premierY);
    AligneSurPremCar(fx, 1);
    AligneSurPremCar(fy, 2);
    CalculeSousMatrice(fx, fy);
    if (replace) {
        PositionEnPixels(xp, yp);
        cible_.SetPosition(xp, yp);
    }
    cible_.EchelleModifiée();
}

// Both settings are stored before the view is scored again from the same origin; the crosshair's
// limits are then renewed, as they depend on the window's length.
void CSubMatVis::SetParam(int32_t tailleFenêtre, int32_t matrice)
{
    SetTailleFenêtreDeCalcul(tailleFenêtre);
    typeMatrice_ = matrice;
    CalculeSousMatrice(iMin, jMin);
    cible_.SetExtrema();
}
