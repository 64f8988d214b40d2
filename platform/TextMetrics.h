/*
 * Measures text for a font passed with every call, so callers need not select a font first.
 */
#pragma once
#include <string>

#include "platform/Drawing.h"

namespace platform {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double TextWidth(const Font& font, const std::string& text) = 0;  // twips
    virtual double TextHeight(const Font& font) = 0;                          // twips
};

} // namespace platform
