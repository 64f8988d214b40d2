#pragma once
// Pages of drawing commands sent to a printer or to a PDF file.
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
};

} // namespace platform
