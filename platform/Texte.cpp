/*
 * Text functions on single-byte characters that leave their input untouched. Folding one byte at a
 * time carries the comparisons and the case-blind search, which shares its routine with the exact
 * forward one. Positions and lengths out of range are clamped, or give an empty text or 0.
 * Splitting and joining go through the line reader and writer, which hold the rules for line ends.
 */
#include "platform/Texte.h"

#include <algorithm>

namespace vb {

// Windows-1252 letters: a-z, the accented block 0xE0-0xFE (but 0xF7, the division sign) and
// š œ ž ÿ, whose capitals Š Œ Ž Ÿ sit at 0x8A 0x8C 0x8E 0x9F. ß and µ have no capital here.
unsigned char UCaseChar(unsigned char c)
{
    // Capitals sit 0x20 below: é 0xE9 gives É 0xC9. 0xFF stays out of the range, as subtracting
    // would turn ÿ into ß (0xDF).
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    switch (c) {
    case 0x9A:
        return 0x8A;
    case 0x9C:
        return 0x8C;
    case 0x9E:
        return 0x8E;
    case 0xFF:
        return 0x9F;
    default:
        return c;
    }
}

unsigned char LCaseChar(unsigned char c)
{
    // 0xD7 is the multiplication sign; adding 0x20 would make it the division sign.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

std::string UCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(UCaseChar(static_cast<unsigned char>(c)));
    return out;
}

std::string LCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(LCaseChar(static_cast<unsigned char>(c)));
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The unsigned bytes give the order, so É (0xC9) sorts after Z (0x5A).
        int x = UCaseChar(static_cast<unsigned char>(a[i]));
        int y = UCaseChar(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x - y;
    }
    // With the common part equal, the shorter text comes first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string Mid(std::string_view s, long long start, long long length)
{
    if (start < 1)
        start = 1;
    // Tested before substr, which throws when its start lies beyond the end. Of the negative
    // lengths only -1 means "to the end"; the others give "".
    if (start > static_cast<long long>(s.size()) || length == 0 || length < -1)
        return "";
    size_t from = size_t(start - 1);
    return std::string(s.substr(from, length < 0 ? std::string_view::npos : size_t(length)));
}

std::string Left(std::string_view s, long long n)
{
    return n <= 0 ? std::string() : std::string(s.substr(0, size_t(n)));
}

std::string Right(std::string_view s, long long n)
{
    if (n <= 0)
        return "";
    // Capped at the size, or the subtraction below would wrap around.
    size_t k = std::min(s.size(), size_t(n));
    return std::string(s.substr(s.size() - k));
}

namespace {

long long Find(std::string_view s, std::string_view find, long long start, bool noCase)
{
    if (start < 1)
        start = 1;
    if (s.empty())
        return 0;
    if (find.empty())
        return start <= static_cast<long long>(s.size()) ? start : 0;
    // Must come before the iterator is advanced, which would otherwise run past the end.
    if (start > static_cast<long long>(s.size()))
        return 0;
    auto same = [noCase](char a, char b) {
        return noCase ? UCaseChar(static_cast<unsigned char>(a)) ==
                            UCaseChar(static_cast<unsigned char>(b))
                      : a == b;
    };
    auto from = s.begin() + (start - 1);
    auto it = std::search(from, s.end(), find.begin(), find.end(), same);
    // Counted from the start of the whole text, not from the search start: "b" in "abcabc" from 3
    // is found at 5.
    return it == s.end() ? 0 : (it - s.begin()) + 1;
}

} // namespace

long long InStr(std::string_view s, std::string_view find, long long start)
{
    return Find(s, find, start, false);
}

long long InStrNoCase(std::string_view s, std::string_view find, long long start)
{
    return Find(s, find, start, true);
}

long long InStrRev(std::string_view s, std::string_view find)
{
    if (find.empty())
        return static_cast<long long>(s.size());
    size_t p = s.rfind(find);
    return p == std::string_view::npos ? 0 : static_cast<long long>(p) + 1;
}

std::string LTrim(std::string_view s)
{
    size_t p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s)
{
    size_t p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Trim(std::string_view s)
{
    return LTrim(RTrim(s));
}

std::string Space(long long n)
{
    return n <= 0 ? std::string() : std::string(size_t(n), ' ');
}

std::string String(long long n, char c)
{
    return n <= 0 ? std::string() : std::string(size_t(n), c);
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with)
{
    // An empty find would match without moving forward, and the loop would never end.
    if (find.empty())
        return std::string(s);
    std::string out;
    size_t pos = 0;
    // The search resumes after the match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t p; (p = s.find(find, pos)) != std::string_view::npos; pos = p + find.size()) {
        out.append(s.substr(pos, p - pos));
        out.append(with);
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    LineReader reader{std::string(text)};
    while (!reader.Eof())
        lines.push_back(reader.ReadLine());
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    LineWriter writer;
    for (const auto& line : lines)
        writer.Line(line);
    return writer.Text();
}

std::string LineReader::ReadLine()
{
    // Reading past the end isn't counted and looks like an empty line; Eof tells the two apart.
    if (Eof())
        return "";
    size_t end = text_.find_first_of("\r\n", pos_);
    std::string line;
    if (end == std::string::npos) {
        line = text_.substr(pos_);
        // A last line without a line end still counts, and this makes Eof true.
        pos_ = text_.size();
    } else {
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // CR LF is taken as one line end; LF CR counts as two, with an empty line between.
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    }
    ++lines_;
    return line;
}

void LineWriter::Line(std::string_view line)
{
    text_.append(line);
    text_.append("\r\n");
}

} // namespace vb
