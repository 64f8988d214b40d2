#pragma once
// Pictures known by their content, as the platform's loader knows them: BMP ("BM"), PNG, JPEG
// (FF D8 FF) and GIF ("GIF8"), their size read from their headers; anything else is "Format
// d'image non valide" (481). Files are read and written through the given file system; Save
// records each picture and writes the header of its format, which Load reads back.
#include <deque>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Pictures.h"

namespace platform::testing {

// The pixels of a loaded picture: the file's bytes.
struct FakePixels : PictureData {
    explicit FakePixels(std::string bytes) : Bytes(std::move(bytes)) {}
    std::string Bytes;
};

struct SavedPicture {
    Picture Image;
    std::string Path, Format;
};

class FakePictures : public Pictures {
public:
    explicit FakePictures(FileSystem& fs) : fs_(fs) {}
    void FailNextSave(Error error) { saveFailures_.push_back(std::move(error)); }
    const std::vector<SavedPicture>& Saved() const { return saved_; }

    // The smallest file of that format ("bmp", "png", "jpg", "gif") and size that Load reads.
    static std::string Header(const std::string& format, int width, int height);

    Result<Picture> Load(const std::string& path) override;
    Status Save(const Picture& picture, const std::string& path,
                const std::string& format) override;

private:
    FileSystem& fs_;
    std::deque<Error> saveFailures_;
    std::vector<SavedPicture> saved_;
};

} // namespace platform::testing
