#pragma once
// Picture files: read by content (not by extension), written as BMP or the picture's own format.
#include <string>

#include "platform/Drawing.h"
#include "platform/Result.h"

namespace platform {

class Pictures {
public:
    virtual ~Pictures() = default;
    virtual Result<Picture> Load(const std::string& path) = 0;
    virtual Status Save(const Picture& picture, const std::string& path,
                        const std::string& format) = 0;  // "bmp", "png", "jpg"
};

} // namespace platform
