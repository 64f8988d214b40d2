#pragma once
// Bases drawn from a fixed seed: the same text on every run, for print files kept as files of
// reference and for the PDF pages.
#include <cstddef>
#include <string>

namespace banc {

inline std::string SequenceAuHasard(size_t n, unsigned graine)
{
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        graine = graine * 1103515245u + 12345u;
        s += "ACGT"[(graine >> 16) & 3];
    }
    return s;
}

} // namespace banc
