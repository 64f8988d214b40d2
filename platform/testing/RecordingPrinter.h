#pragma once
// A printer that keeps what it was sent: one document per BeginDocument, its pages as the
// drawings given. Failures are scripted per step.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Printer.h"

namespace platform::testing {

struct PrintedDocument {
    PrinterSettings Settings;
    std::string Title;
    std::vector<Drawing> Pages;
    bool Ended = false;
    bool Aborted = false;
};

enum class PrintStep { Begin, Page, End };

class RecordingPrinter : public Printer {
public:
    // The step fails once, and does nothing.
    void FailNext(PrintStep step, Error error);
    // Portrait printable area in twips (A4 less a quarter inch all round by default); a
    // landscape document swaps them.
    void SetPageSize(double width, double height);
    void SetDeviceName(std::string name) { device_ = std::move(name); }
    const std::vector<PrintedDocument>& Documents() const { return documents_; }
    bool Printing() const { return printing_; }

    Status BeginDocument(const PrinterSettings& settings, const std::string& title) override;
    Status PrintPage(const Drawing& page) override; // an error outside a document
    Status EndDocument() override;
    void Abort() override;
    double PageWidth() override;
    double PageHeight() override;
    std::string DeviceName() override { return device_; }

private:
    std::optional<Error> Injected(PrintStep step);

    std::deque<std::pair<PrintStep, Error>> failures_;
    std::vector<PrintedDocument> documents_;
    bool printing_ = false;
    bool landscape_ = false;
    double width_ = 11186, height_ = 16118;
    std::string device_ = "Imprimante de test";
};

} // namespace platform::testing
