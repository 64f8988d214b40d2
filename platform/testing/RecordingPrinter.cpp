/*
 * Plays a printer through one open document at a time: BeginDocument appends a record and sets
 * printing_, pages go to the last record, and EndDocument or Abort clears printing_. Scripted
 * failures are looked up before a step changes anything.
 */
#include "platform/testing/RecordingPrinter.h"

namespace platform::testing {

namespace {

Error NoDocument()
{
    return {"Aucun document en cours d'impression", 482};
}

} // namespace

void RecordingPrinter::FailNext(PrintStep step, Error error)
{
    failures_.emplace_back(step, std::move(error));
}

void RecordingPrinter::SetPageSize(double width, double height)
{
    width_ = width;
    height_ = height;
}

// Takes the oldest failure queued for this step and leaves the others: with End then Page queued,
// a Page call removes the second entry and End still fails later.
std::optional<Error> RecordingPrinter::Injected(PrintStep step)
{
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        if (it->first == step) {
            Error e = std::move(it->second);
            failures_.erase(it);
            return e;
        }
    }
    return std::nullopt;
}

Status RecordingPrinter::BeginDocument(const PrinterSettings& settings, const std::string& title)
{
    if (auto e = Injected(PrintStep::Begin))
        return *e;
    documents_.push_back({settings, title, {}, false, false});
    printing_ = true;
    landscape_ = settings.Landscape;
    return Status::Ok();
}

Status RecordingPrinter::PrintPage(const Drawing& page)
{
    if (!printing_)
        return NoDocument();
    if (auto e = Injected(PrintStep::Page))
        return *e;
    documents_.back().Pages.push_back(page);
    return Status::Ok();
}

Status RecordingPrinter::EndDocument()
{
    if (!printing_)
        return NoDocument();
    // A failed end leaves the document open, so EndDocument can be tried again or Abort called.
    if (auto e = Injected(PrintStep::End))
        return *e;
    documents_.back().Ended = true;
    printing_ = false;
    return Status::Ok();
}

void RecordingPrinter::Abort()
{
    if (printing_)
        documents_.back().Aborted = true;
    printing_ = false;
}

double RecordingPrinter::PageWidth()
{
    return landscape_ ? height_ : width_;
}

double RecordingPrinter::PageHeight()
{
    return landscape_ ? width_ : height_;
}

} // namespace platform::testing
