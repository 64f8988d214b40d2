#pragma once
// Text sizes a test can count on: every character of a monospace font (FixedSys, Courier New,
// Courier, Terminal, any case) is 120 twips wide and a line 240 high; any other font 90 and
// 195; a text of several lines is as wide as its longest. By default the size does not matter; with
// SetScaleWithSize(true) the sizes scale with Font::Size against each font's usual size (FixedSys
// and Terminal 9, Courier and Courier New 10.5, others 8.25).
#include <string>

#include "platform/TextMetrics.h"

namespace platform::testing {

class FixedTextMetrics : public TextMetrics {
public:
    static constexpr double kMonospaceWidth = 120, kMonospaceHeight = 240;
    static constexpr double kWidth = 90, kHeight = 195;

    static bool IsMonospace(const std::string& fontName);
    void SetScaleWithSize(bool scale) { scale_ = scale; }

    double TextWidth(const Font& font, const std::string& text) override;
    double TextHeight(const Font& font) override;

private:
    double Scale(const Font& font) const;
    bool scale_ = false;
};

} // namespace platform::testing
