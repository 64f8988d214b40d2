/*
 * Measures text without any real font: a byte count or a single line, times a constant chosen by
 * IsMonospace, times the factor from Scale, which width and height share.
 */
#include "platform/testing/FixedTextMetrics.h"

#include <algorithm>

#include "platform/Texte.h"

namespace platform::testing {

bool FixedTextMetrics::IsMonospace(const std::string& fontName)
{
    for (const char* name : {"FixedSys", "Courier New", "Courier", "Terminal"})
        if (vb::EqualNoCase(fontName, name))
            return true;
    return false;
}

double FixedTextMetrics::Scale(const Font& font) const
{
    // A zero or negative size also counts as unscaled, so it never yields empty or negative
    // measurements.
    if (!scale_ || font.Size <= 0)
        return 1;
    double usual = 8.25;
    if (vb::EqualNoCase(font.Name, "FixedSys") || vb::EqualNoCase(font.Name, "Terminal"))
        usual = 9;
    else if (IsMonospace(font.Name))
        usual = 10.5;
    // With scaling on, Courier New at 21 gives 21 / 10.5 = 2, so its characters measure 240 twips.
    return font.Size / usual;
}

double FixedTextMetrics::TextWidth(const Font& font, const std::string& text)
{
    // Several lines measure as the longest.
    size_t longest = 0;
    for (const std::string& line : vb::SplitLines(text))
        longest = std::max(longest, line.size());
    double perCharacter = IsMonospace(font.Name) ? kMonospaceWidth : kWidth;
    return double(longest) * perCharacter * Scale(font);
}

double FixedTextMetrics::TextHeight(const Font& font)
{
    return (IsMonospace(font.Name) ? kMonospaceHeight : kHeight) * Scale(font);
}

} // namespace platform::testing
