#pragma once
// The fonts the windows name, mapped to the fonts of this system in one table, and the text
// metrics measured with the same mapping.
#include <QFont>

#include "platform/TextMetrics.h"

namespace platform::qt {

QFont PoliceQt(const Font& police);

class QtTextMetrics : public TextMetrics {
public:
    explicit QtTextMetrics(double twipsParPixel = 15) : twipsParPixel_(twipsParPixel) {}
    double TextWidth(const Font& font, const std::string& text) override;
    double TextHeight(const Font& font) override;

private:
    double twipsParPixel_;
};

} // namespace platform::qt
