#pragma once
// A fresh folder under $TMPDIR (or /tmp) for a test that uses the real file system, removed
// with all it holds when the test ends.
#include <string>

namespace platform::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; } // CP1252 (ASCII in practice)
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace platform::testing
