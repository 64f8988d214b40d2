#pragma once
// Pages of drawing commands sent to a printer or to a PDF file.
#include <algorithm>
#include <string>

#include "platform/Drawing.h"
#include "platform/Result.h"
#include "platform/Ui.h"

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;
    virtual Status BeginDocument(const PrinterSettings& settings, const std::string& title) = 0;
    virtual Status PrintPage(const Drawing& page) = 0;
    virtual Status EndDocument() = 0;
    virtual void Abort() = 0;
    // The printable area of a page, in twips, for the settings last begun (or the default).
    virtual double PageWidth() = 0;
    virtual double PageHeight() = 0;
    virtual std::string DeviceName() = 0;

    // The font of the text to come and its sizes on the page, in twips; a text of several
    // lines is as wide as its longest and as high as all of them. Refused (the font stays as
    // it was) when the printer cannot take it.
    virtual Status SetFont(const Font& font)
    {
        font_ = font;
        return Status::Ok();
    }
    const Font& GetFont() const { return font_; }
    // Without the device's own measures: a fixed pitch of 0.6 em, lines of 1.2 em.
    virtual double TextWidth(const std::string& text)
    {
        size_t longest = 0, line = 0;
        for (char c : text) {
            line = c == '\n' || c == '\r' ? 0 : line + 1;
            longest = std::max(longest, line);
        }
        return double(longest) * font_.Size * 12;
    }
    virtual double TextHeight(const std::string& text = "")
    {
        return double(1 + std::count(text.begin(), text.end(), '\n')) * font_.Size * 24;
    }

protected:
    Font font_{"Courier New", 10};
};

} // namespace platform
