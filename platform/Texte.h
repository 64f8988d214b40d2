#pragma once
// Text helpers on Windows-1252 bytes, with the meaning Visual Basic gives them: positions are 1-based, "blank" is the space character, case folding knows the accented
// letters of Windows-1252 (é/É, œ/Œ, š/Š, ž/Ž, ÿ/Ÿ).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

unsigned char UCaseChar(unsigned char c);
unsigned char LCaseChar(unsigned char c);
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// <0, 0, >0 comparing the upper-cased bytes.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);

// Mid(s, start, length): from the 1-based start, at most length characters (-1: to the end);
// a start past the end gives "".
std::string Mid(std::string_view s, long long start, long long length = -1);
std::string Left(std::string_view s, long long n);
std::string Right(std::string_view s, long long n);
// 1-based position of find in s from start, 0 when absent (an empty find gives start).
long long InStr(std::string_view s, std::string_view find, long long start = 1);
long long InStrNoCase(std::string_view s, std::string_view find, long long start = 1);
// Last occurrence, 0 when absent.
long long InStrRev(std::string_view s, std::string_view find);
// Blanks only, as Trim does; tabs and line ends stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Space(long long n);
std::string String(long long n, char c);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// Lines of a text file: CR LF, LF and CR all end a line; a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// Each line followed by CR LF, as every file the program writes.
std::string JoinLines(const std::vector<std::string>& lines);

// Reads a text line by line, as "Line Input" does.
class LineReader {
public:
    explicit LineReader(std::string text) : text_(std::move(text)) {}
    bool Eof() const { return pos_ >= text_.size(); }
    std::string ReadLine();  // "" at the end
    size_t LinesRead() const { return lines_; }

private:
    std::string text_;
    size_t pos_ = 0;
    size_t lines_ = 0;
};

class LineWriter {
public:
    void Line(std::string_view line);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace vb
