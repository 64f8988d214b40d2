#pragma once
// Pages of drawing commands on a printer or into a PDF file, by the screen's own painter.
#include <memory>

#include "platform/Printer.h"

class QPainter;
class QPrinter;

namespace platform::qt {

// A printer set as the user chose in the printer dialog (a PDF file, copies, orientation).
void RegleImprimante(QPrinter& imprimante, const PrinterSettings& settings);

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
    // Measured with the device's own metrics, at its resolution.
    double TextWidth(const std::string& text) override;
    double TextHeight(const std::string& text = "") override;

private:
    std::unique_ptr<QPrinter> imprimante_;
    std::unique_ptr<QPainter> peintre_;
    int pages_ = 0;
};

} // namespace platform::qt
