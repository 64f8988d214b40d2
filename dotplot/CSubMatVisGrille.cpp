// The visible sub-matrix: zone, scales, grid, filling, painting and conversions.
#include <algorithm>
#include <cmath>
#include <limits>

#include "dotplot/CPresentationSequences.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/Dessin.h"

using dotplot::Arrondi;
using dotplot::DivEntiere;

namespace {

// The usable area never drops below this, so no scale divides by zero or goes negative.
constexpr int32_t kZoneMin = 16;

} // namespace

// Measures text and controls to lay out the zone, then stores it in zone_. ScaleWidth, ScaleHeight
// and text sizes are pixels, while Width, Height and control sizes are twips, hence the divisions
// by tppX and tppY.
void CSubMatVis::CalculeZoneUtile(ConteneurDotPlot& container)
{
    forms::Form& f = container.Fenetre();
    double tppX = f.env().TwipsPerPixelX(), tppY = f.env().TwipsPerPixelY();
    dotplot::Police(f, "FixedSys", 9);
    double hF = f.TextHeight("XXX");
    // No size is passed, so the 9 set for FixedSys stays. Both hS and the title widths below are
    // measured in this font, so the order of the two Police calls matters.
    dotplot::Police(f, "MS Sans Serif");
    double hS = f.TextHeight("XXX");
    int32_t top = Arrondi(hS + Arrondi(2 * hF) + 6);
    int32_t marge = Arrondi(hS / 2);
    int32_t height = Arrondi(f.ScaleHeight() - (hS + top + 6 + f.DrawWidth) -
                             container.HScroll1().Height() / tppY);
    double longueur = f.TextWidth(vb::Str(int64_t(std::max(LS(1), LS(2)))));
    // A long title takes at most a quarter of the window.
    double noms = std::max(f.TextWidth(NomSéq(1) + " : "), f.TextWidth(NomSéq(2) + " : "));
    // When the position number is itself wider than a quarter of the window, its width becomes the
    // cap instead.
    noms = std::min(noms, std::max(longueur, f.ScaleWidth() / 4));
    int32_t left = Arrondi(std::max(noms, longueur) + 10 + container.CheckLoupe().Width() / tppX);
    int32_t width =
        Arrondi(f.ScaleWidth() - left - container.PrésentationSéquences().GetLgrFinPrésentation());
    // Too small a window is widened (or heightened) until the cells have their least room.
    if (width - 2 * marge < kZoneMin) {
        // With a margin of 6 and a width of 20, only 8 pixels are usable: manque is 16 + 12 − 20 =
        // 8, and the width of 28 leaves exactly 16.
        int32_t manque = kZoneMin + 2 * marge - width;
        f.SetWidth(f.Width() + manque * tppX);
        container.Minwidth() = std::max(container.Minwidth(), f.Width());
        width += manque;
    }
    if (height - 2 * marge < kZoneMin) {
        int32_t manque = kZoneMin + 2 * marge - height;
        f.SetHeight(f.Height() + manque * tppY);
        container.MinHeight() = std::max(container.MinHeight(), f.Height());
        height += manque;
    }
    zone_.Initialize(top, left, width, height, marge);
}

// Returns how many positions one cell covers on each axis, and as a side effect sets
// pasEntrePixels_, NbCol and NbLgn, which the callers rely on.
int32_t CSubMatVis::ChoisitEchelleMax(const CZoneUtile& zone)
{
    const int32_t lu = zone.LargeurUtile(), hu = zone.HauteurUtile();
    const int64_t l1 = LS(1), l2 = LS(2);
    int32_t echelle = 0;
    // Tries one position per cell with the largest side first. Lengths 100 and 60 in 600 × 400
    // pixels fail at 8 (480 is not below 400) and settle at 5.
    for (int32_t f : {8, 5, 3, 2})
        if (l2 * f < hu && l1 * f < lu) {
            echelle = 1;
            pasEntrePixels_ = f;
            break;
        }
    if (echelle == 0) {
        int64_t pw = std::max(1, zone.LargeurEnPseudoPixels());
        int64_t ph = std::max(1, zone.HauteurEnPseudoPixels());
        // The + 1 guarantees that the cells fit. For 1000 positions and 600 pixels, pw is 300, the
        // scale is 1000 / 300 + 1 = 4, and 250 columns take 500 pixels.
        echelle = int32_t(std::max(l1 / pw, l2 / ph) + 1);
        pasEntrePixels_ = 2;
    }
    auto dimensions = [&] {
        NbCol = int32_t(l1 / echelle);
        NbLgn = int32_t(l2 / echelle);
    };
    dimensions();
    // An odd number of 8-pixel steps across, so that a middle column exists; the scale only
    // grows, and past the longer sequence the grid has no column left to count.
    const int64_t plafond = std::max(l1, l2) + 1;
    while (echelle < plafond) {
        int64_t k = int64_t(NbCol) * pasEntrePixels_ / 8;
        if (k % 2 == 1 || (k + 1) * pasEntrePixels_ <= lu)
            break;
        ++echelle;
        pasEntrePixels_ = 2;
        dimensions();
    }
    return echelle;
}

// Builds the ladder of scales from the largest down by thirds to 1, followed by 0, −1 and −2. For
// EchMax 4, n is 4 + 3 = 7 and the rungs are 4, 3, 2, 1, 0, −1, −2.
void CSubMatVis::InitEchelles(const CZoneUtile& zone)
{
    EchMax = ChoisitEchelleMax(zone);
    // Remembers the side for which NbCol and NbLgn were counted; SetPasEntrePixels needs it to
    // keep the drawn size when EchMax is 1.
    pasEchMax_ = pasEntrePixels_;
    int32_t n = 4 + Arrondi(std::log(1.0 / EchMax) / std::log(2.0 / 3.0));
    standardEch_.assign(size_t(n), 0);
    standardEch_[0] = EchMax;
    for (int32_t k = 2; k <= n - 3; ++k)
        standardEch_[size_t(k - 1)] = Arrondi(standardEch_[size_t(k - 2)] * 2.0 / 3.0);
    standardEch_[size_t(n - 3)] = 0;
    standardEch_[size_t(n - 2)] = -1;
    standardEch_[size_t(n - 1)] = -2;
    StandardEchMaxPtr = n;
    // The rung pointers count from 1, so this selects EchMax, in step with ech_ below.
    StandardEchPtr = 1;
    DimensionneGrille(zone_);
    ech_ = EchMax;
}

int32_t CSubMatVis::GetStandardEch() const
{
    if (StandardEchPtr < 1 || StandardEchPtr > int32_t(standardEch_.size()))
        return 0;
    return standardEch_[size_t(StandardEchPtr - 1)];
}

// Needs NbCol, NbLgn and pasEntrePixels_ already chosen. It empties the grid and puts the
// alignment origin back to 1, so the cells must be scored afterwards.
void CSubMatVis::DimensionneGrille(CZoneUtile& zone)
{
    zone.SetLargeurUtilisée(NbCol * pasEntrePixels_);
    zone.SetHauteurUtilisée(NbLgn * pasEntrePixels_);
    premCar_ = {1, 1};
    grille_.assign(size_t(std::max(0, NbCol)) * size_t(std::max(0, NbLgn)), 0);
}

// Recounts the cells so that the plot keeps about the same pixel size with another cell side. A
// real change erases the scores and leaves the caller to fill the grid; an unchanged or
// non-positive side leaves everything as it is.
void CSubMatVis::SetPasEntrePixels(int32_t p)
{
    if (p == pasEntrePixels_ || p <= 0)
        return;
    pasEntrePixels_ = p;
    if (EchMax == 1) {
        NbCol = int32_t(int64_t(LS(1)) * pasEchMax_ / p);
        NbLgn = int32_t(int64_t(LS(2)) * pasEchMax_ / p);
    } else {
        // A scale above 1 is chosen with cells of 2 pixels, hence the 2. With 1000 positions,
        // EchMax 4 and p = 8, this gives 250 × 2 / 8 = 62 columns.
        NbCol = int32_t(int64_t(LS(1) / EchMax) * 2 / p);
        NbLgn = int32_t(int64_t(LS(2) / EchMax) * 2 / p);
    }
    grille_.assign(size_t(std::max(0, NbCol)) * size_t(std::max(0, NbLgn)), 0);
    zone_.SetLargeurUtilisée(NbCol * p);
    zone_.SetHauteurUtilisée(NbLgn * p);
}

// A column is valid when its block and the window around each of its positions lie inside
// sequence 1: its first position above d, its last + d not past LS(1).
int32_t CSubMatVis::BornesColonnes()
{
    const int64_t E = ech_, d = DemiTaillefenêtreDeCalcul;
    // With LS(1) = 100, iMin = 1, d = 4 and E = 4 this gives 96 / 4 = 24: column 24 covers 93 to
    // 96, and 96 + 4 just reaches the end.
    LastCol = int32_t(std::min<int64_t>(NbCol, DivEntiere(LS(1) - iMin - d + 1, E)));
    // Skips the blocks that start at or below d. For iMin = 1, d = 4 and E = 4, pas is 1, so the
    // first valid column is 2 and its first position, returned below, is 5.
    int64_t pas = iMin <= d ? DivEntiere(d - iMin, E) + 1 : 0;
    FirstCol = int32_t(1 + pas);
    return int32_t(iMin + pas * E);
}

// The same rule as for the columns, applied to sequence 2. LastLgn can end up below FirstLgn when
// nothing fits; ScoreValides then does nothing.
int32_t CSubMatVis::BornesLignes()
{
    const int64_t E = ech_, d = DemiTaillefenêtreDeCalcul;
    LastLgn = int32_t(std::min<int64_t>(NbLgn, DivEntiere(LS(2) - jMin - d + 1, E)));
    int64_t pas = jMin <= d ? DivEntiere(d - jMin, E) + 1 : 0;
    FirstLgn = int32_t(1 + pas);
    return int32_t(jMin + pas * E);
}

// Moves the view's origin and scores the whole grid. The bounds come before the filling because
// RemplitRectangle clips to them; the scale and the grid's size must already be settled.
void CSubMatVis::CalculeSousMatrice(int32_t x, int32_t y)
{
    iMin = x;
    jMin = y;
    BornesColonnes();
    BornesLignes();
    RemplitRectangle(1, NbCol, 1, NbLgn);
}

void CSubMatVis::RemplitRectangle(int c1, int c2, int r1, int r2)
{
    // Zeroing comes first because a shifted grid still holds old scores, and cells outside the
    // valid bounds are not written by ScoreValides. Clipping here lets callers pass ranges that
    // are empty or go past the grid.
    for (int r = std::max(1, r1); r <= std::min(r2, NbLgn); ++r)
        for (int c = std::max(1, c1); c <= std::min(c2, NbCol); ++c)
            Cellule(c, r) = 0;
    ScoreValides(std::max(c1, FirstCol), std::min(c2, LastCol), std::max(r1, FirstLgn),
                 std::min(r2, LastLgn));
}

// A matrix number outside 1 to 4 gives a table of zeros, so each window then scores 0. The table
// is static, which keeps the returned pointer valid.
const int16_t* CSubMatVis::Table() const
{
    static const std::array<std::array<int16_t, kNbCodes>, kNbCodes> zero{};
    if (typeMatrice_ < 1 || typeMatrice_ > 4)
        return &zero[0][0];
    return &matrices_[size_t(typeMatrice_ - 1)][0][0];
}

// The same integers as ScoreCase, in O(positions): row after row of pairs, each window sum
// from its upper-left neighbour on the diagonal, S(i, j) = S(i − 1, j − 1) + the pair entering
// the window − the pair leaving it, read from one score row per residue of sequence 2.
void CSubMatVis::ScoreValides(int c1, int c2, int r1, int r2)
{
    if (c1 > c2 || r1 > r2)
        return;
    const int64_t E = ech_, d = DemiTaillefenêtreDeCalcul, W = taille_;
    if (W < 1)
        return;
    // Turns cells into inclusive position ranges: with iMin = 1 and E = 4, columns 2 to 3 become
    // positions 5 to 12. The bounds computed earlier keep every index below inside the sequences.
    const int64_t x0 = iMin + (c1 - 1) * E, x1 = iMin + int64_t(c2) * E - 1;
    const int64_t y0 = jMin + (r1 - 1) * E, y1 = jMin + int64_t(r2) * E - 1;
    const int64_t n = x1 - x0 + 1, largeur = n + W - 1;
    const auto& a = codes_[0];
    const auto& b = codes_[1];
    const int16_t* table = Table();
    // profil[y][q]: score of the residue at x position x0 − d + q against the y code y + 1.
    std::vector<int32_t> profil(size_t(kNbCodes * largeur));
    // Looking the scores up once per code leaves plain additions in the inner loops. Positions and
    // codes both count from 1, hence the two − 1 in the index.
    for (int y = 0; y < kNbCodes; ++y) {
        const int16_t* ligne = table + y * kNbCodes;
        int32_t* p = &profil[size_t(y * largeur)];
        for (int64_t q = 0; q < largeur; ++q)
            p[q] = ligne[a[size_t(x0 - d + q - 1)] - 1];
    }
    auto rangee = [&](int64_t j) { return &profil[size_t((b[size_t(j - 1)] - 1) * largeur)]; };
    const int ncol = c2 - c1 + 1;
    std::vector<int32_t> prec(static_cast<size_t>(n)), cour(static_cast<size_t>(n));
    std::vector<int32_t> meilleur(static_cast<size_t>(ncol), 0);
    for (int64_t j = y0; j <= y1; ++j) {
        int32_t* s = cour.data();
        // The first row has no row above it, so its windows are summed in full. Adding t to the
        // row pointer as well as to the line follows the diagonal.
        if (j == y0) {
            std::fill(cour.begin(), cour.end(), 0);
            for (int64_t t = 0; t < W; ++t) {
                const int32_t* p = rangee(j - d + t) + t;
                for (int64_t k = 0; k < n; ++k)
                    s[k] += p[k];
            }
        } else {
            // The leftmost position has no upper-left neighbour in prec, so its window is also
            // summed directly.
            int32_t premier = 0;
            for (int64_t t = 0; t < W; ++t)
                premier += rangee(j - d + t)[t];
            s[0] = premier;
            const int32_t* entre = rangee(j - d + W - 1) + W - 1;
            const int32_t* sort = rangee(j - 1 - d);
            const int32_t* p = prec.data();
            for (int64_t k = 1; k < n; ++k)
                s[k] = p[k - 1] + entre[k] - sort[k - 1];
        }
        // A cell keeps the best window score among its E × E positions, gathered line by line in
        // meilleur.
        for (int cc = 0; cc < ncol; ++cc) {
            const int32_t* bloc = s + cc * E;
            int32_t m = meilleur[size_t(cc)];
            for (int64_t k = 0; k < E; ++k)
                m = std::max(m, bloc[k]);
            meilleur[size_t(cc)] = m;
        }
        if ((j - y0 + 1) % E == 0) {
            int r = r1 + int((j - y0) / E);
            int32_t* ligne = &grille_[Indice(c1, r)];
            std::copy(meilleur.begin(), meilleur.end(), ligne);
            std::fill(meilleur.begin(), meilleur.end(), 0);
        }
        // The finished line becomes the upper neighbour of the next one. The old buffer needs no
        // clearing, because later lines overwrite each entry.
        std::swap(prec, cour);
    }
}

// One picture of the cell area, margins included, over which the crosshair is drawn again.
void CSubMatVis::ShowIn(ConteneurDotPlot& container)
{
    forms::Form& f = container.Fenetre();
    cible_.ShowMe();
    f.DrawMode = platform::vbCopyPen;
    const int32_t M = zone_.Marge(), P = pasEntrePixels_;
    const int32_t x0 = zone_.DX() + 1, y0 = zone_.DY() + 1;
    // The picture starts one pixel inside the zone, so both sizes lose 1 and the cells start at M
    // − 1 within it, which is DX + Marge in the window.
    const int32_t w = 2 * M + zone_.LargeurUtilisée() - 1, h = 2 * M + zone_.HauteurUtilisée() - 1;
    if (w > 0 && h > 0) {
        auto pixels = std::make_shared<platform::PixelsRGB32>(w, h, 0xFFFFFFFFu);
        const uint32_t couleurs[4] = {0xFFFF0000u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFFFF00u};
        for (int r = 1; r <= NbLgn; ++r)
            for (int c = 1; c <= NbCol; ++c) {
                // The class is the distance below the threshold: with a threshold of 8, a score of
                // 6 falls in class 2, green. Scores at or above it are red whatever nbPas_ is;
                // four or more below stay white.
                int64_t ecart = int64_t(seuil_) - Grille(c, r);
                int classe = ecart <= 0 ? 0 : int(std::min<int64_t>(ecart, 4));
                if (classe > 0 && classe >= nbPas_)
                    continue;
                if (classe == 4)
                    continue;
                uint32_t couleur = couleurs[classe];
                int32_t px = M - 1 + (c - 1) * P, py = M - 1 + (r - 1) * P;
                for (int32_t yy = std::max(0, py); yy < std::min(h, py + P); ++yy) {
                    uint32_t* ligne = &pixels->Pixels[size_t(yy) * size_t(w)];
                    for (int32_t xx = std::max(0, px); xx < std::min(w, px + P); ++xx)
                        ligne[xx] = couleur;
                }
            }
        platform::Picture image;
        image.Largeur = w;
        image.Hauteur = h;
        image.Pixels = std::move(pixels);
        f.PaintPicture(image, x0, y0, w, h);
    }
    cible_.ShowMe();
}

// Replaces a position by the top-left pixel of its cell. With DX = 80, a margin of 6, iMin = 1,
// scale 4 and side 2, position 10 gives 86 + 2 × 2 = 90.
void CSubMatVis::PositionEnPixels(int32_t& x, int32_t& y) const
{
    const int32_t P = pasEntrePixels_;
    x = int32_t(zone_.DX() + zone_.Marge() + DivEntiere(int64_t(x) - iMin, ech_) * P);
    y = int32_t(zone_.DY() + zone_.Marge() + DivEntiere(int64_t(y) - jMin, ech_) * P);
}

// Gives the first position of the cell under a pixel, so a round trip can lose the offset within
// the block: position 10 goes to pixel 90 and comes back as 9.
void CSubMatVis::PixelsEnPosition(int32_t& x, int32_t& y) const
{
    x = int32_t(PixelsEnPositionX(x));
    y = int32_t(PixelsEnPositionY(y));
}

double CSubMatVis::PixelsEnPositionX(double x) const
{
    if (pasEntrePixels_ <= 0)
        return iMin;
    return vb::Int((x - zone_.DX() - zone_.Marge()) / pasEntrePixels_) * ech_ + iMin;
}

double CSubMatVis::PixelsEnPositionY(double y) const
{
    if (pasEntrePixels_ <= 0)
        return jMin;
    return vb::Int((y - zone_.DY() - zone_.Marge()) / pasEntrePixels_) * ech_ + jMin;
}

void CSubMatVis::PlaceAscenseurs(ConteneurDotPlot& container)
{
    forms::Form& f = container.Fenetre();
    const double tppX = f.env().TwipsPerPixelX(), tppY = f.env().TwipsPerPixelY();
    const int32_t M = zone_.Marge(), LU = zone_.LargeurUtilisée(), HU = zone_.HauteurUtilisée();
    forms::VScrollBar& v = container.VScroll1();
    forms::HScrollBar& h = container.HScroll1();
    v.Move((zone_.DX() + LU + 2 * M + 2) * tppX, (zone_.DY() + M) * tppY, v.Width(), HU * tppY);
    h.Move((zone_.DX() + M) * tppX, (zone_.DY() + HU + 2 * M + 2) * tppY, LU * tppX, h.Height());
    // The borders are the outer size less the inner one. Added to the far edge of each bar, they
    // give the smallest window that still shows both bars.
    double bordX = f.Width() / tppX - f.ScaleWidth(), bordY = f.Height() / tppY - f.ScaleHeight();
    double largeur = double(vb::Round((v.Left() / tppX + v.Width() / tppX + bordX) * tppX));
    double hauteur = double(vb::Round((h.Top() / tppY + h.Height() / tppY + bordY) * tppY));
    container.Minwidth() = std::max(container.Minwidth(), largeur);
    container.MinHeight() = std::max(container.MinHeight(), hauteur);
}

// A new layout for a new window size. The ladder and PasEchMax follow the new largest scale,
// or the grid would be sized from the old one.
void CSubMatVis::RéInitialize(ConteneurDotPlot& container)
{
    if (!estInitialise_)
        return;
    // Each step uses the previous one: the zone fixes the scales and the grid, the grid is then
    // scored, and the bars and the crosshair are placed around the result.
    CalculeZoneUtile(container);
    InitEchelles(zone_);
    CalculeSousMatrice(premCar_[0], premCar_[1]);
    PlaceAscenseurs(container);
    cible_.Initialize(container, *this);
}
