/*
 * Writes two lines of residues at the top of the window, one per sequence, around the position the
 * legend holds. ShowMe recounts how many residues fit, fetches that many codes of each sequence,
 * then prints them one at a time so that each can have its own colour. Titles and residues use
 * different fonts, and the window is left with the last one set.
 */
#include "dotplot/CPresentationSequences.h"

#include <vector>

#include "dotplot/CLegende.h"
#include "dotplot/CSubMatVis.h"
#include "dotplot/ConteneurDotPlot.h"
#include "dotplot/Dessin.h"

using dotplot::Arrondi;

namespace {

const platform::Color kBleu = platform::RGB(0, 0, 255), kRouge = platform::RGB(255, 0, 0);

} // namespace

int32_t CPrésentationSéquences::GetLgrFinPrésentation()
{
    forms::Form& f = Container->Fenetre();
    dotplot::Police(f, "MS Sans Serif");
    return Arrondi(f.TextWidth(" (séq. en x)"));
}

void CPrésentationSéquences::Initialize(ConteneurDotPlot& window)
{
    Container = &window;
    forms::Form& f = window.Fenetre();
    dotplot::Police(f, "FixedSys", 9);
    // One letter is enough to measure, since FixedSys gives its characters a single width.
    largeurCaractere_ = Arrondi(f.TextWidth("Z"));
    CompteCaracteres();
}

// Odd, so that one residue stands in the middle; none at all in a zone narrower than one.
void CPrésentationSéquences::CompteCaracteres()
{
    int32_t largeur = Container->SubMatvis().ZoneUtile().LargeurUtilisée();
    // A zone of 805 pixels at 8 per character holds 100 residues, cut to 99 below.
    NbCar = largeurCaractere_ > 0 ? largeur / largeurCaractere_ : 0;
    if (NbCar > 0 && NbCar % 2 == 0)
        --NbCar;
    if (NbCar < 0)
        NbCar = 0;
}

void CPrésentationSéquences::ShowMe()
{
    forms::Form& f = Container->Fenetre();
    CSubMatVis& sub = Container->SubMatvis();
    dotplot::Police(f, "FixedSys", 9);
    f.DrawMode = platform::vbCopyPen;
    f.Line(0, 0, f.ScaleWidth(), 2 * f.TextHeight("XX"), f.BackColor(), forms::Surface::Box::BF);
    CompteCaracteres();
    CLégende& legende = Container->Légende();
    std::vector<uint8_t> codes1, codes2;
    sub.GetSéquence(1, codes1, NbCar, int32_t(int16_t(legende.X())));
    sub.GetSéquence(2, codes2, NbCar, int32_t(int16_t(legende.Y())));
    // Code 0, outside the sequence, picks the leading blank; the letters follow in the order in
    // which Encode numbers them.
    const std::string alphabet =
        sub.TypSéq() == 2 ? " GPDEANQSUKRHVIMCLFYWBZX" : " GPDEANQSTKRHVIMCLFYWBZX";
    // Index of the marked residue: 50 when NbCar is 99, in step with the start GetSéquence
    // chooses.
    const int32_t m = (NbCar - 1) / 2 + 1;
    const double xs = sub.ZoneUtile().DX() + sub.ZoneUtile().Marge();
    auto ecritLigne = [&](int n, const std::vector<uint8_t>& codes,
                          const std::vector<uint8_t>& autres, double& debut, double& fin) {
        dotplot::Police(f, "MS Sans Serif", 9);
        f.SetForeColor(platform::vbBlack);
        f.PrintNoNewLine(sub.NomSéq(n) + " : ");
        f.CurrentX = xs;
        dotplot::Police(f, "FixedSys", 9);
        const int32_t d = sub.DemiTaillefenêtreDeCalcul;
        debut = f.CurrentX;
        fin = -1;
        // The underline covers m − d to m + d: with m = 50 and d = 5 it starts at residue 45 and
        // ends where 56 begins. A window wider than the strip keeps the strip's own ends.
        for (int32_t i = 1; i <= NbCar; ++i) {
            if (i == m - d)
                debut = f.CurrentX;
            if (i == m + d + 1)
                fin = f.CurrentX;
            // The middle is tested first, so it stays blue even on a match.
            platform::Color c = i == m                                  ? kBleu
                                : codes[size_t(i)] == autres[size_t(i)] ? kRouge
                                                                        : platform::vbBlack;
            f.SetForeColor(c);
            f.PrintNoNewLine(std::string(1, alphabet[codes[size_t(i)]]));
        }
        // The underline's default end is where the written residues end, measured.
        if (fin < 0)
            fin = f.CurrentX;
        dotplot::Police(f, "MS Sans Serif", 9);
        f.SetForeColor(platform::vbBlack);
        // Print ends the line, so the second call writes one line lower and leaves CurrentY just
        // under it, where the underline goes.
        f.Print(n == 1 ? " (séq. en x)" : " (séq. en y)");
    };
    f.CurrentX = 0;
    f.CurrentY = 0;
    double debut = 0, fin = 0;
    ecritLigne(1, codes1, codes2, debut, fin);
    ecritLigne(2, codes2, codes1, debut, fin);
    f.Line(debut, f.CurrentY, fin, f.CurrentY, platform::vbBlack);
}
