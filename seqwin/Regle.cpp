#include "seqwin/Regle.h"

#include <algorithm>

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

// Ruler ticks, repeated over any width. Step 1: column c shows "|" when c is a multiple of 10,
// "!" when c mod 10 = 5, "'" otherwise. Triplets: "|" when c mod 15 = 13 (the first base of
// every fifth codon), "!" on the first base of the other codons (c mod 3 = 1), else a blank.
char Graduation(int64_t c, bool triplets)
{
    if (!triplets)
        return c % 10 == 0 ? '|' : c % 10 == 5 ? '!' : '\'';
    return c % 15 == 13 ? '|' : c % 3 == 1 ? '!' : ' ';
}

std::string Complete(std::string s, size_t largeur)
{
    if (s.size() < largeur)
        s.append(largeur - s.size(), ' ');
    return s;
}

} // namespace

TextesRegle CalculeRegle(int64_t premiereCol, int64_t nbColonnes, bool triplets)
{
    std::string grad(1, ' ');
    grad.reserve(size_t(std::max<int64_t>(nbColonnes, 0)) + 1);
    for (int64_t c = premiereCol; c < premiereCol + nbColonnes; ++c)
        grad += Graduation(c, triplets);
    std::string regle;
    if (!triplets) {
        int64_t d = int64_t(vb::IntDiv(double(premiereCol - 1), 10)) * 10 + 10;
        regle = vb::Space(d - premiereCol + 1);
        for (int64_t g = d; g <= d + nbColonnes; g += 10)
            regle += Complete(vb::Str(g), 10);
    } else {
        int64_t e = (int64_t(vb::IntDiv(double(premiereCol + 1), 15)) + 1) * 15;
        regle = vb::Space(e - premiereCol - 1);
        for (int64_t g = e; g <= e + nbColonnes; g += 15)
            regle += Complete(vb::Str(g / 3), 15);
    }
    if (premiereCol == 1 && regle.size() >= 3)
        regle[2] = '1';
    return {std::move(grad), std::move(regle)};
}
