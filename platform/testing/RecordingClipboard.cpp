/*
 * Holds either a text or a picture, since each put drops the other kind; Clear empties both and is
 * counted separately from puts.
 */
#include "platform/testing/RecordingClipboard.h"

namespace platform::testing {

void RecordingClipboard::Clear()
{
    ++clears_;
    text_.reset();
    picture_.reset();
}

void RecordingClipboard::SetText(const std::string& text)
{
    ++puts_;
    text_ = text;
    picture_.reset();
}

void RecordingClipboard::SetPicture(const platform::Picture& picture)
{
    ++puts_;
    picture_ = picture;
    text_.reset();
}

} // namespace platform::testing
