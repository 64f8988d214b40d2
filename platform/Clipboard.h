#pragma once
#include <string>

#include "platform/Drawing.h"

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    virtual void SetText(const std::string& text) = 0;  // CP1252
    virtual std::string GetText() = 0;                  // "" when it holds no text
    virtual bool HasText() = 0;
    virtual void SetPicture(const Picture& picture) = 0;
};

} // namespace platform
