#pragma once
#include "platform/Pictures.h"

namespace platform::qt {

// Reads by content, whatever the extension says; writes BMP, PNG or JPEG by replacing.
class QtPictures : public Pictures {
public:
    Result<Picture> Load(const std::string& path) override;
    Status Save(const Picture& picture, const std::string& path,
                const std::string& format) override;
};

} // namespace platform::qt
