/*
 * Draws restriction maps from a string holding one mark per base, whose bits LitMarque extracts.
 * CarteEnzyme scales the whole sequence to the box through a Bande, then adds ticks, numbers and
 * an optional frame. SitesEnzyme draws that map first and then a Loupe window at one character per
 * column, in layers that must keep their order: bands, letters, cuts. Both clear their box before
 * drawing and put its cursor back at the top left after drawing text.
 */
#include "companion/Cartes.h"

#include <algorithm>
#include <vector>

#include "companion/Enzymes.h"

namespace companion {

namespace {

constexpr platform::Color kCoupure = platform::vbRed;
constexpr platform::Color kCadre = platform::vbGreen;
constexpr platform::Color kSite = platform::vbYellow;

// Geometry of the strip in the box's own scale. With the baseline from 25 to 975 and a length of
// 200, position 50 falls at 25 + 0.25 × 950 = 262.5; a zero length maps everything to the left end
// instead of dividing by zero.
struct Bande {
    double gauche, droite, haut, hauteur, longueur;
    double trait = 0;  // half the height of a tick
    bool numeros = false;  // room for the numbers over the ticks
    double X(double position) const
    {
        return gauche + (longueur > 0 ? position / longueur : 0) * (droite - gauche);
    }
    double Milieu() const { return haut + hauteur / 2; }
};

// The indices come out in ascending order, which Numerote needs for its overlap test. A cut marked
// at index i lies before that base, so i is also the number, counted from 1, of the base preceding
// it.
std::vector<size_t> CoupuresHaut(const std::string& marques)
{
    std::vector<size_t> c;
    for (size_t i = 0; i < marques.size(); ++i)
        if (LitMarque(marques[i]) & CoupureHaut)
            c.push_back(i);
    return c;
}

void Ecrit(forms::PictureBox& boite, double x, double y, const std::string& texte)
{
    boite.CurrentX = x;
    boite.CurrentY = y;
    boite.PrintNoNewLine(texte);
}

// Position numbers over the ticks, skipped where they would run into the one before.
void Numerote(forms::PictureBox& boite, const Bande& b, const std::vector<size_t>& coupures)
{
    if (!b.numeros)
        return;
    const double y = b.Milieu() - b.trait - boite.TextHeight();
    // Far to the left of the strip, so the first number is never taken for an overlap.
    double finPrecedente = b.haut - 1e9;
    const double marge = boite.TextWidth(" ");
    for (size_t c : coupures) {
        std::string texte = std::to_string(c);
        double largeur = boite.TextWidth(texte);
        // Centred on its tick, but kept from running more than one strip height past either end of
        // the baseline.
        double x = std::clamp(b.X(double(c)) - largeur / 2, b.gauche - b.hauteur,
                              b.droite + b.hauteur - largeur);
        // With the last number ending at 110 and a margin of 5, one starting at 112 is left out
        // though its tick remains. A skipped number does not move finPrecedente, so it cannot hide
        // the next one.
        if (x < finPrecedente + marge)
            continue;
        Ecrit(boite, x, y, texte);
        finPrecedente = x + largeur;
    }
}

// Writes the first and last positions under the baseline, under the same condition of room as the
// numbers above it.
void Extremites(forms::PictureBox& boite, const Bande& b)
{
    const double y = b.Milieu() + b.trait;
    if (!b.numeros || b.longueur <= 0)
        return;
    Ecrit(boite, b.gauche, y, "1");
    std::string fin = std::to_string(size_t(b.longueur));
    Ecrit(boite, b.droite - boite.TextWidth(fin), y, fin);
}

} // namespace

void CarteEnzyme(const std::string& marques, forms::PictureBox& boite, int32_t debut,
                 int32_t nombre)
{
    boite.Cls();
    const double largeur = boite.ScaleWidth();
    Bande b{boite.ScaleLeft() + 0.025 * largeur, boite.ScaleLeft() + 0.975 * largeur,
            boite.ScaleTop(), boite.ScaleHeight(), double(marques.size()), 0, false};
    // Ticks leave a line of text above and below them when the strip is tall enough.
    const double libre = b.hauteur / 2 - boite.TextHeight();
    // Numbers need a free space of at least a tenth of the height. For a height of 100, text of 20
    // leaves 30 and ticks of 25; text of 35 leaves 15 and shortens the ticks to 15; text of 45
    // leaves 5, so the numbers go and the ticks return to 25.
    b.numeros = libre >= b.hauteur / 10;
    b.trait = b.numeros ? std::min(b.hauteur / 4, libre) : b.hauteur / 4;
    const double y = b.Milieu();
    boite.Line(b.gauche, y, b.droite, y, boite.ForeColor());
    const auto coupures = CoupuresHaut(marques);
    for (size_t c : coupures) {
        double x = b.X(double(c));
        boite.Line(x, y - b.trait, x, y + b.trait, kCoupure);
    }
    Numerote(boite, b, coupures);
    Extremites(boite, b);
    if (nombre > 0 && debut >= 0 && size_t(debut) < marques.size()) {
        // Added as doubles, so a large nombre cannot overflow, then clipped to the sequence: 90 +
        // 20 in a length of 100 ends at 100.
        double fin = std::min<double>(double(debut) + nombre, b.longueur);
        double marge = b.hauteur * 0.02;
        boite.Line(b.X(debut), b.haut + marge, b.X(fin), b.haut + b.hauteur - marge, kCadre,
                   forms::PictureBox::Box::B);
    }
    boite.CurrentX = boite.ScaleLeft();
    boite.CurrentY = boite.ScaleTop();
}

namespace {

// A window of the sequence in which base p fills the column from X(p) to X(p + 1), and Y(0), Y(1),
// Y(2) are the borders of the two rows. X subtracts unsigned values, so position must not be below
// debut, and the window must already lie inside the marks.
struct Loupe {
    forms::PictureBox& boite;
    size_t debut, nombre;
    double colonne, rang;
    double X(size_t position) const { return boite.ScaleLeft() + (position - debut) * colonne; }
    double Y(int ligne) const { return boite.ScaleTop() + ligne * rang; }
};

// Each unbroken run of site bases becomes one filled rectangle over both rows, so touching or
// overlapping sites share a band. It has to come before the letters, which it would otherwise
// cover.
void Bandes(Loupe& l, const std::string& marques)
{
    size_t i = l.debut, fin = l.debut + l.nombre;
    while (i < fin) {
        if (!(LitMarque(marques[i]) & DansSite)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < fin && (LitMarque(marques[j]) & DansSite))
            ++j;
        l.boite.Line(l.X(i), l.Y(0), l.X(j), l.Y(2), kSite, forms::PictureBox::Box::BF);
        i = j;
    }
}

void Brin(Loupe& l, const std::string& texte, int ligne)
{
    // The second bound lets a strand shorter than the window simply stop early.
    for (size_t p = l.debut; p < l.debut + l.nombre && p < texte.size(); ++p)
        Ecrit(l.boite, l.X(p), l.Y(ligne), std::string(1, texte[p]));
}

// The cut lines, and the step between them inside a site that holds one cut of each strand.
void Coupures(Loupe& l, const std::string& marques)
{
    const size_t fin = l.debut + l.nombre;
    for (size_t p = l.debut; p < fin; ++p) {
        uint8_t m = LitMarque(marques[p]);
        if (m & CoupureHaut)
            l.boite.Line(l.X(p), l.Y(0), l.X(p), l.Y(1), kCoupure);
        if (m & CoupureBas)
            l.boite.Line(l.X(p), l.Y(1), l.X(p), l.Y(2), kCoupure);
    }
    // The second pass takes each run of site bases as [i, j) and looks for one cut on each strand
    // to join.
    size_t i = l.debut;
    while (i < fin) {
        size_t j = i;
        while (j < fin && (LitMarque(marques[j]) & DansSite))
            ++j;
        // A site's cuts lie before one of its bases or just after its last one.
        std::vector<size_t> haut, bas;
        // Goes up to j inclusive to catch a cut just after the last base, but stays inside the
        // window. With bases 3 to 8 in a site, a top cut at 4 and a bottom cut at 9, the step runs
        // from X(4) to X(9).
        for (size_t p = i; j > i && p <= j && p < fin; ++p) {
            uint8_t m = LitMarque(marques[p]);
            if (m & CoupureHaut)
                haut.push_back(p);
            if (m & CoupureBas)
                bas.push_back(p);
        }
        // Cuts at the same position need no step, and with several on one strand there is no
        // telling which ones belong together.
        if (j > i && haut.size() == 1 && bas.size() == 1 && haut[0] != bas[0])
            l.boite.Line(l.X(haut[0]), l.Y(1), l.X(bas[0]), l.Y(1), kCoupure);
        // Outside a site j equals i, so the maximum is what makes the loop advance.
        i = std::max(j, i + 1);
    }
}

} // namespace

void SitesEnzyme(const std::string& sequence, const std::string& complement,
                 forms::PictureBox& loupe, const std::string& marques, forms::PictureBox& carte,
                 int32_t debut, int32_t nombre)
{
    CarteEnzyme(marques, carte, debut, nombre);
    loupe.Cls();
    // Bounds the window by both strings, since letters and marks are read at the same indices.
    const size_t longueur = std::min(sequence.size(), marques.size());
    if (nombre < 1 || debut < 0 || size_t(debut) >= longueur)
        return;
    // The window is clipped at the end: from 95 in a length of 100, a request for 20 shows 5.
    Loupe l{loupe, size_t(debut), std::min<size_t>(size_t(nombre), longueur - size_t(debut)),
            loupe.TextWidth(" "), loupe.TextHeight()};
    Bandes(l, marques);
    Brin(l, sequence, 0);
    Brin(l, complement, 1);
    Coupures(l, marques);
    loupe.CurrentX = loupe.ScaleLeft();
    loupe.CurrentY = loupe.ScaleTop();
}

} // namespace companion
