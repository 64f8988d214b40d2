#pragma once
// The clipboard as a test sees it: what was put last, and how often.
#include <optional>
#include <string>

#include "platform/Clipboard.h"

namespace platform::testing {

class RecordingClipboard : public Clipboard {
public:
    const std::optional<std::string>& Text() const { return text_; }
    const std::optional<platform::Picture>& CurrentPicture() const { return picture_; }
    int Clears() const { return clears_; }
    int Puts() const { return puts_; } // SetText and SetPicture

    void Clear() override;
    void SetText(const std::string& text) override; // also drops a picture, as one put
    std::string GetText() override { return text_.value_or(""); }
    bool HasText() override { return text_.has_value(); }
    void SetPicture(const platform::Picture& picture) override;

private:
    std::optional<std::string> text_;
    std::optional<platform::Picture> picture_;
    int clears_ = 0, puts_ = 0;
};

} // namespace platform::testing
