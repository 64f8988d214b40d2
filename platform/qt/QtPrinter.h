#pragma once
// Pages of drawing commands on a printer or into a PDF file, by the screen's own painter.
#include <memory>

#include "platform/Printer.h"

class QPainter;
class QPrinter;

namespace platform::qt {

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    Status BeginDocument(const PrinterSettings& settings, const std::string& title) override;
    Status PrintPage(const Drawing& page) override;
    Status EndDocument() override;
    void Abort() override;
    double PageWidth() override;
    double PageHeight() override;
    std::string DeviceName() override;

private:
    std::unique_ptr<QPrinter> imprimante_;
    std::unique_ptr<QPainter> peintre_;
    int pages_ = 0;
};

} // namespace platform::qt
