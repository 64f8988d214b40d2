/*
 * Converts text between Windows-1252, UTF-16, UTF-8 and code page 850, by way of two constant
 * tables. Windows-1252 bytes go through Cp1252ToUnicode one at a time, and the way back goes
 * through UnicodeToCp1252, whose -1 each caller turns into "?" or into a refusal. UTF-8 is written
 * by AppendUtf8 and read by NextUtf8, which moves the position itself so that its callers' loops
 * always progress. The code page 850 conversion skips Unicode and maps byte to byte. Nothing is
 * kept between calls.
 */
#include "platform/Cp1252.h"

#include <array>

namespace platform {
namespace {

// 0x80 to 0x9F; every other byte is the Unicode character of the same value.
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Code page 850, 0x80 to 0xFF, as Windows-1252 bytes; box drawing, the dotless i, the double
// low line and the black square have no Windows-1252 character.
constexpr std::array<unsigned char, 128> kOem = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    '?',  '?',  '?',  '?',  '?',  0xC1, 0xC2, 0xC0, 0xA9, '?',  '?',  '?',  '?',  0xA2, 0xA5, '?',
    '?',  '?',  '?',  '?',  '?',  '?',  0xE3, 0xC3, '?',  '?',  '?',  '?',  '?',  '?',  '?',  0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, '?',  0xCD, 0xCE, 0xCF, '?',  '?',  '?',  '?',  0xA6, 0xCC, '?',
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, '?',  0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, '?',  0xA0,
};

// The lead byte carries the length and the top bits, and each following byte carries six more. The
// euro sign 0x20AC takes the three-byte branch and gives E2 82 AC. Nothing is checked here: c must
// already be a valid character.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at pos, strictly (no overlong forms, no surrogates, nothing past
// U+10FFFF). Returns false and advances one byte on an invalid sequence.
bool NextUtf8(std::string_view text, size_t& pos, char32_t& c)
{
    // pos must lie inside the text on entry, since the lead byte is read before any length test.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b = byte(pos);
    int extra;
    char32_t min;
    if (b < 0x80) {
        c = b;
        ++pos;
        return true;
    } else if (b >= 0xC2 && b <= 0xDF) {
        extra = 1, c = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2, c = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3, c = b & 0x07, min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // The last byte needed is at pos + extra. A text ending after E2 82 fails here, before
    // anything past its end is read.
    if (pos + extra >= text.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        unsigned char k = byte(pos + i);
        if ((k & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        c = (c << 6) | (k & 0x3F);
    }
    // The lead byte alone does not exclude every bad form: E0 80 80 decodes to 0, below the
    // minimum of 0x800 for three bytes. After a failure c may hold a partial value and must not be
    // used.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return false;
    }
    pos += extra + 1;
    return true;
}

} // namespace

char16_t Cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHaut[byte - 0x80] : char16_t(byte);
}

int UnicodeToCp1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return int(character);
    // 0x80 to 0x9F are searched too: 0x81 is found at index 1 and returns as 0x81, while U+0080 is
    // not in the table and gives -1.
    for (size_t i = 0; i < kHaut.size(); ++i)
        if (kHaut[i] == character)
            return int(0x80 + i);
    return -1;
}

std::u16string Cp1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += Cp1252ToUnicode(static_cast<unsigned char>(c));
    return out;
}

std::string Utf16ToCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // The i + 1 test keeps a high surrogate at the end of the text from reading past it. A
        // lone surrogate goes on to UnicodeToCp1252, gets -1 and also becomes "?".
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i; // a character beyond the first plane: never in Windows-1252
            out += '?';
            continue;
        }
        int b = UnicodeToCp1252(c);
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

// All or nothing: one bad sequence or one foreign character discards what was already converted.
// An empty text succeeds and gives an empty string, which differs from the empty optional.
std::optional<std::string> Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c;
        if (!NextUtf8(text, pos, c))
            return std::nullopt;
        int b = UnicodeToCp1252(c);
        if (b < 0)
            return std::nullopt;
        out += char(b);
    }
    return out;
}

std::string Utf8ToCp1252Lossy(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c;
        int b = NextUtf8(text, pos, c) ? UnicodeToCp1252(c) : -1;
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

std::string OemToAnsi(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // char may be signed, and the comparison and the table index both need the value 0 to 255.
        // For example 0x82 reads entry 2 and becomes 0xE9.
        auto b = static_cast<unsigned char>(c);
        if (b >= 0x80)
            c = char(kOem[b - 0x80]);
    }
    return out;
}

} // namespace platform
