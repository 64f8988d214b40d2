#pragma once
// Small helpers the dot plot's painters share.
#include <cstdint>
#include <string>

#include "platform/Nombres.h"
#include "platform/forms/Form.h"

namespace dotplot {

// Sets the window's font name, and its size when one is given (VB's FontName keeps the size).
inline void Police(forms::Form& f, const std::string& nom, double taille = 0)
{
    platform::Font police = f.GetFont();
    police.Name = nom;
    if (taille > 0)
        police.Size = taille;
    if (!(police == f.GetFont()))
        f.SetFont(police);
}

// "Rounded": half to even.
inline int32_t Arrondi(double x)
{
    return int32_t(vb::Round(x));
}
// Int(a / b) of whole numbers: floor, also below 0.
inline int64_t DivEntiere(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// VB colours (0x00BBGGRR) as pixels (0xFFRRGGBB).
inline uint32_t Pixel(uint32_t vbColor)
{
    return 0xFF000000u | (vbColor & 0xFF) << 16 | (vbColor & 0xFF00) | (vbColor >> 16 & 0xFF);
}

} // namespace dotplot
