#pragma once
// The one table between the program's Windows-1252 bytes and Unicode. Only the platform's
// borders use it: the screen and the clipboard (platform/qt), paths and program arguments
// (platform/posix). The five bytes Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D)
// map to the C1 controls of the same value, so every byte round-trips.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

char16_t Cp1252ToUnicode(unsigned char byte);
// -1 when the character has no Windows-1252 byte.
int UnicodeToCp1252(char32_t character);

std::u16string Cp1252ToUtf16(std::string_view text);
// Characters outside Windows-1252 become "?" (a surrogate pair is one character).
std::string Utf16ToCp1252(std::u16string_view text);

std::string Cp1252ToUtf8(std::string_view text);
// Empty optional when the text is not valid UTF-8 or holds a character Windows-1252 lacks:
// a file name the program cannot hold is refused, not mangled.
std::optional<std::string> Utf8ToCp1252(std::string_view text);
std::string Utf8ToCp1252Lossy(std::string_view text);

// Imported DOS texts: code page 850 to Windows-1252 (characters without an equivalent become "?").
std::string OemToAnsi(std::string_view text);

} // namespace platform
