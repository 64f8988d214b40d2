#pragma once
// Restriction maps drawn into a picture box from the marks Enzyme filled. Drawing goes through
// the box's own methods, in its scale, with its font and fore colour.
//
// The whole-sequence strip is a baseline from 2.5 % to 97.5 % of the box's inner width
// (ScaleWidth) at mid-height: position p (0 … length) stands at 2.5 % + 95 % × p / length of
// the width. Each top-strand cut is a red tick with the number of the base before the cut above
// it when there is room. A frame, when asked for, covers the positions [debut, debut + nombre).
//
// The magnified strip shows nombre positions from debut, one character per column at the
// font's character width (column k at k × TextWidth(" ")), the top strand on the first row
// and the complementary strand under it; the bases of sites stand on a yellow band, the
// top-strand cuts are red lines through the first row, the bottom-strand cuts through the
// second, joined at the rows' border when a site holds one of each.
#include <cstdint>
#include <string>

#include "platform/forms/PictureBox.h"

namespace companion {

// debut and nombre frame a portion; nombre below 1 draws no frame.
void CarteEnzyme(const std::string& marques, forms::PictureBox& boite, int32_t debut,
                 int32_t nombre);

// The magnified portion into loupe and the whole map with that portion framed into carte.
// nombre below 1 or debut outside the sequence leaves loupe blank and draws the map alone.
void SitesEnzyme(const std::string& sequence, const std::string& complement,
                 forms::PictureBox& loupe, const std::string& marques, forms::PictureBox& carte,
                 int32_t debut, int32_t nombre);

} // namespace companion
