/*
 * Checks the conversions between Windows-1252, UTF-16, UTF-8 and the OEM code page. The tables are
 * compared byte by byte with iconv, so a mistake in them cannot hide in a round trip that repeats
 * it both ways. Handwritten cases then cover what has no counterpart: the strict UTF-8 conversion
 * returns nothing, while the lossy ones put a question mark.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

using namespace platform;

namespace {

// A u8 literal is UTF-8 whatever encoding the compiler gives plain literals, which here hold
// CP1252 bytes. The cast only brings its char8_t bytes into a std::string.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The C library's own converter as an independent reference: the Unicode character of one
// byte in the given code page, or nothing when the code page leaves the byte undefined.
std::optional<char32_t> Reference(const char* codePage, unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-32LE", codePage);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
    char in[1] = {char(byte)};
    unsigned char out[8] = {};
    char* pin = in;
    char* pout = reinterpret_cast<char*>(out);
    size_t nin = 1, nout = sizeof out;
    size_t r = iconv(cd, &pin, &nin, &pout, &nout);
    iconv_close(cd);
    // One character in UTF-32 fills exactly four of the eight bytes. Any other count left over
    // means that the byte did not convert to a single character.
    if (r == size_t(-1) || nout != sizeof out - 4)
        return std::nullopt;
    return char32_t(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// Holds the zero byte as well, so a conversion that stopped at a terminator would lose everything
// after the first character.
std::string AllBytes()
{
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += char(b);
    return s;
}

} // namespace

TEST(Cp1252, EveryByteMatchesTheReferenceAndRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        char16_t u = Cp1252ToUnicode(static_cast<unsigned char>(b));
        auto expected = Reference("CP1252", static_cast<unsigned char>(b));
        if (expected)
            EXPECT_EQ(u, *expected) << "byte " << b;
        else // the five bytes Windows-1252 leaves undefined
            EXPECT_EQ(u, char16_t(b)) << "byte " << b;
        // The undefined bytes must come back too: each maps to the code point of the same value
        // and from there to itself.
        EXPECT_EQ(UnicodeToCp1252(u), b) << "byte " << b;
    }
    std::string all = AllBytes();
    EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
    auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    EXPECT_EQ(Utf8ToCp1252Lossy(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters)
{
    EXPECT_EQ(Cp1252ToUtf8("Adénine"), U8(u8"Adénine"));
    EXPECT_EQ(Cp1252ToUtf8("\x80\x9C\x8A"), U8(u8"€œŠ"));
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), U8(u8"\u0081\u008D\u008F\u0090\u009D"));
}

TEST(Cp1252, CharactersOutsideBecomeQuestionMarks)
{
    EXPECT_EQ(UnicodeToCp1252(0x0100), -1);
    EXPECT_EQ(UnicodeToCp1252(0x0080), -1); // 0x80 is the euro sign, not U+0080
    EXPECT_EQ(UnicodeToCp1252(0x1F600), -1);
    EXPECT_EQ(Utf16ToCp1252(u"a\u4E2Db"), "a?b");
    EXPECT_EQ(Utf16ToCp1252(u"x\U0001F600y"), "x?y"); // a surrogate pair is one character
    // Half a surrogate pair counts as one bad character and does not swallow the z after it.
    EXPECT_EQ(Utf16ToCp1252(std::u16string(1, char16_t(0xD800)) + u"z"), "?z");
    // One mark each for the Chinese character, the emoji and the stray byte. "\xFF" and "a" are
    // separate literals because the a would otherwise be read as a further hexadecimal digit.
    EXPECT_EQ(Utf8ToCp1252Lossy(U8(u8"é\u4E2D\U0001F600") + "\xFF" + "a"), "é???a");
}

TEST(Cp1252, Utf8ThatCannotBeHeldIsRefused)
{
    struct Cas {
        const char* nom;
        std::string texte;
    };
    // The first six are malformed: cut short, longer than needed, a lone surrogate, beyond
    // U+10FFFF, or a continuation byte with no start. The last two are valid UTF-8 for characters
    // that CP1252 lacks.
    for (const Cas& c :
         {Cas{"tronque", "ab\xC3"}, Cas{"surlong", "\xC0\x80"}, Cas{"surlong3", "\xE0\x80\xAF"},
          Cas{"demi", "\xED\xA0\x80"}, Cas{"horsunicode", "\xF4\x90\x80\x80"}, Cas{"suite", "\x80"},
          Cas{"absent", U8(u8"\u4E2D")}, Cas{"emoji", U8(u8"\U0001F600")}}) {
        EXPECT_FALSE(Utf8ToCp1252(c.texte).has_value()) << c.nom;
        EXPECT_NE(Utf8ToCp1252Lossy(c.texte).find('?'), std::string::npos) << c.nom;
    }
    EXPECT_EQ(Utf8ToCp1252(U8(u8"Œuvre ÿ")), std::optional<std::string>("\x8Cuvre \xFF"));
    EXPECT_EQ(Utf8ToCp1252(""), std::optional<std::string>(""));
}

TEST(Cp1252, OemTableFollowsCodePage850)
{
    for (int b = 0; b < 256; ++b) {
        auto u = Reference("CP850", static_cast<unsigned char>(b));
        ASSERT_TRUE(u.has_value()) << "byte " << b;
        // Bytes below 0x80 must pass unchanged. Above, the expected value goes through Unicode,
        // and a CP850 character that CP1252 lacks becomes a question mark.
        int expected = b < 0x80 ? b : UnicodeToCp1252(*u);
        std::string got = OemToAnsi(std::string(1, char(b)));
        EXPECT_EQ(static_cast<unsigned char>(got[0]), expected < 0 ? '?' : expected)
            << "byte " << b;
    }
    EXPECT_EQ(OemToAnsi("\x82t\x82 \x85 \x87"), "été à ç");
    EXPECT_EQ(OemToAnsi("\xC9\xCD\xBB"), "???"); // box drawing
}
