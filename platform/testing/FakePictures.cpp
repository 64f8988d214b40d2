/*
 * Reads a picture's format and size from its header bytes, without decoding any pixels, and saves
 * by writing a bare header through fs_. Header and Load agree on the field positions, so a saved
 * file loads back with its size as long as that is positive and fits the format's fields.
 */
#include "platform/testing/FakePictures.h"

#include <cstdint>
#include <memory>

namespace platform::testing {
namespace {

Error Invalid()
{
    return {"Format d'image non valide", 481};
}

// No bounds test: callers check the length first. The bytes 2C 01 give 0x012C, 300; Be reads the
// same value from 01 2C. Without the unsigned cast, a byte from 0x80 up could spread its sign over
// the higher bits.
uint32_t Le(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}

uint32_t Be(const std::string& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}

std::string LeBytes(uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char(v >> (8 * i));
    return s;
}

std::string BeBytes(uint32_t v, int n)
{
    std::string s;
    for (int i = n - 1; i >= 0; --i)
        s += char(v >> (8 * i));
    return s;
}

const std::string kPng("\x89PNG\r\n\x1A\n", 8);

// Width and height from the first frame header (SOF0 … SOF15 but DHT, JPG and DAC).
bool JpegSize(const std::string& b, int& w, int& h)
{
    // Load has already matched the two-byte start marker skipped here.
    size_t pos = 2;
    while (pos + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[pos]) != 0xFF)
            return false;
        unsigned char m = static_cast<unsigned char>(b[pos + 1]);
        if (m == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        // These markers stand alone, with no length field to jump over.
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {
            pos += 2;
            continue;
        }
        // The image ends or its scan data begins with no frame header seen, so the size is
        // unknown.
        if (m == 0xD9 || m == 0xDA)
            return false;
        uint32_t length = Be(b, pos + 2, 2);
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            if (pos + 9 > b.size())
                return false;
            h = int(Be(b, pos + 5, 2));
            w = int(Be(b, pos + 7, 2));
            return true;
        }
        // The length counts its own two bytes but not the marker's. In the "jpg" Header, the
        // segment at 2 has length 4, so the next marker is at 8.
        pos += 2 + length;
    }
    return false;
}

} // namespace

std::string FakePictures::Header(const std::string& format, int width, int height)
{
    auto w = uint32_t(width), h = uint32_t(height);
    // 54 is the whole file, 14 + 40 header bytes, and also where pixels would start.
    if (format == "bmp")
        return "BM" + LeBytes(54, 4) + LeBytes(0, 4) + LeBytes(54, 4) + LeBytes(40, 4) +
               LeBytes(w, 4) + LeBytes(h, 4) + LeBytes(1, 2) + LeBytes(24, 2) +
               std::string(24, '\0');
    if (format == "png")
        return kPng + BeBytes(13, 4) + "IHDR" + BeBytes(w, 4) + BeBytes(h, 4) +
               std::string("\x08\x02\0\0\0", 5);
    if (format == "jpg")
        return std::string("\xFF\xD8\xFF\xE0", 4) + BeBytes(4, 2) + "JF" +
               std::string("\xFF\xC0", 2) + BeBytes(11, 2) + "\x08" + BeBytes(h, 2) +
               BeBytes(w, 2) + std::string("\x01\x01\x11\x00", 4) + std::string("\xFF\xD9", 2);
    if (format == "gif")
        return "GIF89a" + LeBytes(w, 2) + LeBytes(h, 2) + std::string(3, '\0');
    return "";
}

Result<Picture> FakePictures::Load(const std::string& path)
{
    auto bytes = fs_.ReadFile(path);
    if (!bytes)
        return bytes.error();
    const std::string& b = *bytes;
    Picture p;
    int w = 0, h = 0;
    // 26 bytes reach the end of the height field, the last one read.
    if (b.size() >= 26 && b.compare(0, 2, "BM") == 0) {
        p.Format = "bmp";
        if (Le(b, 14, 4) == 12) { // the old OS/2 header
            w = int(Le(b, 18, 2));
            h = int(Le(b, 20, 2));
        } else {
            w = int(int32_t(Le(b, 18, 4)));
            h = int(int32_t(Le(b, 22, 4)));
            h = h < 0 ? -h : h; // top-down rows
        }
    } else if (b.size() >= 24 && b.compare(0, 8, kPng) == 0 && b.compare(12, 4, "IHDR") == 0) {
        p.Format = "png";
        w = int(Be(b, 16, 4));
        h = int(Be(b, 20, 4));
    } else if (b.size() >= 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0) {
        p.Format = "jpg";
        if (!JpegSize(b, w, h))
            return Invalid();
    } else if (b.size() >= 10 && b.compare(0, 4, "GIF8") == 0) {
        p.Format = "gif";
        w = int(Le(b, 6, 2));
        h = int(Le(b, 8, 2));
    } else {
        return Invalid();
    }
    // This also refuses PNG sizes of 2^31 or more, which turn negative as int.
    if (w <= 0 || h <= 0)
        return Invalid();
    p.Largeur = w;
    p.Hauteur = h;
    p.Pixels = std::make_shared<FakePixels>(b);
    return p;
}

Status FakePictures::Save(const Picture& picture, const std::string& path,
                          const std::string& format)
{
    // Failed saves are recorded too. Each queued error serves one call, ahead of the format check.
    saved_.push_back({picture, path, format});
    if (!saveFailures_.empty()) {
        Error e = std::move(saveFailures_.front());
        saveFailures_.pop_front();
        return e;
    }
    // "gif" can be loaded but not saved.
    if (format != "bmp" && format != "png" && format != "jpg")
        return Invalid();
    return fs_.WriteFile(path, Header(format, picture.Largeur, picture.Hauteur));
}

} // namespace platform::testing
