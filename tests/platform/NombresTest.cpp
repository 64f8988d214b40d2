/*
 * Checks number handling that follows Visual Basic: rounding, integer division, and conversion
 * between numbers and text. Two roundings live side by side and must not be swapped: Round sends
 * halves to the even neighbour, while Format sends them away from zero. Values out of range are
 * held at the nearest limit, and only a divisor that rounds to zero throws.
 */
#include "platform/Nombres.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vb;

TEST(Nombres, RoundIsHalfToEven)
{
    struct Cas {
        double x;
        int64_t attendu;
    };
    // Halves go to the even side, so 2.5 gives 2 and 3.5 gives 4, while 2.5001 is past the half
    // and gives 3. Values too large for 64 bits stop at the limits.
    for (Cas c : {Cas{2.5, 2}, Cas{3.5, 4}, Cas{-2.5, -2}, Cas{-3.5, -4}, Cas{0.5, 0}, Cas{1.5, 2},
                  Cas{-0.5, 0}, Cas{2.4999, 2}, Cas{2.5001, 3}, Cas{-2.6, -3}, Cas{7, 7},
                  Cas{1e30, INT64_MAX}, Cas{-1e30, INT64_MIN}})
        EXPECT_EQ(Round(c.x), c.attendu) << c.x;
}

TEST(Nombres, IntFloorsAndFixTruncates)
{
    EXPECT_EQ(Int(2.7), 2);
    // The two differ only below zero: Int goes down to -3 where Fix drops the fraction and gives
    // -2.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(Nombres, IntDivAndModRoundTheirOperandsFirst)
{
    struct Cas {
        double a, b;
        int64_t quotient, reste;
    };
    for (Cas c : {Cas{7, 2, 3, 1}, Cas{-7, 2, -3, -1}, Cas{7, -2, -3, 1}, Cas{-7, -2, 3, -1},
                  Cas{2.5, 1, 2, 0}, Cas{3.5, 1, 4, 0}, Cas{7, 2.5, 3, 1}, Cas{7.5, 1.5, 4, 0},
                  Cas{6.5, 4, 1, 2}, Cas{-6.5, 4, -1, -2}, Cas{1, 3, 0, 1}}) {
        EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.reste) << c.a << " Mod " << c.b;
    }
    EXPECT_THROW(IntDiv(1, 0.4), std::domain_error); // 0.4 rounds to 0
    EXPECT_THROW(Mod(1, 0), std::domain_error);
    // -9.3e18 is held at INT64_MIN, whose opposite does not fit in 64 bits.
    EXPECT_EQ(IntDiv(-9.3e18, -1), INT64_MAX); // saturates instead of overflowing
    EXPECT_EQ(Mod(-9.3e18, -1), 0);
}

TEST(Nombres, StrPutsTheSignInFront)
{
    // Str keeps a blank where the minus sign would stand; CStr does not.
    EXPECT_EQ(Str(int64_t(3)), " 3");
    EXPECT_EQ(Str(int64_t(-1)), "-1");
    EXPECT_EQ(Str(int64_t(0)), " 0");
    EXPECT_EQ(CStr(int64_t(-12)), "-12");
    EXPECT_EQ(CStr(int64_t(12)), "12");
    struct Cas {
        double x;
        const char* attendu;
    };
    // The zero before the point is dropped, negative zero loses its sign, and 0.1 + 0.2 shows as
    // .3 because the digits are rounded before its binary error appears. 0.0001 is still written
    // out, but 0.00001 takes an exponent.
    for (Cas c :
         {Cas{2.5, " 2.5"}, Cas{-0.5, "-.5"}, Cas{0.5, " .5"}, Cas{3.0, " 3"}, Cas{-0.0, " 0"},
          Cas{0.1 + 0.2, " .3"}, Cas{1e20, " 1E+20"}, Cas{0.00001, " 1E-05"}, Cas{0.0001, " .0001"},
          Cas{123456789012345.0, " 123456789012345"}, Cas{-1234.5, "-1234.5"}})
        EXPECT_EQ(Str(c.x), c.attendu) << c.x;
}

TEST(Nombres, ValReadsTheLeadingNumber)
{
    struct Cas {
        const char* texte;
        double attendu;
    };
    // Blanks, tabs and line feeds are skipped even between digits, so "  12  34" reads as 1234,
    // but a carriage return ends the number. An exponent without digits is ignored. &HFFFF is
    // taken as a signed 16-bit value, -1, whereas &H10000 needs 32 bits and gives 65536. A number
    // too large becomes the largest double.
    for (Cas c : {Cas{"", 0},
                  Cas{"  12  34", 1234},
                  Cas{"12abc", 12},
                  Cas{"-3.5", -3.5},
                  Cas{"+7", 7},
                  Cas{".5", 0.5},
                  Cas{"-.5", -0.5},
                  Cas{"1.5E3", 1500},
                  Cas{"1D2", 100},
                  Cas{"2e-1", 0.2},
                  Cas{"1E", 1},
                  Cas{"1e+", 1},
                  Cas{"&H1F", 31},
                  Cas{"&hff", 255},
                  Cas{"&HFFFF", -1},
                  Cas{"&H10000", 65536},
                  Cas{"&HFFFFFFFF", -1},
                  Cas{"&O17", 15},
                  Cas{"&H", 0},
                  Cas{"12,5", 12},
                  Cas{"\t-\n4", -4},
                  Cas{"--1", 0},
                  Cas{"1.2.3", 1.2},
                  Cas{"abc", 0},
                  Cas{"-", 0},
                  Cas{"\r5", 0},
                  Cas{" 3\r\n", 3},
                  Cas{"1e999", 1.7976931348623157e308}})
        EXPECT_DOUBLE_EQ(Val(c.texte), c.attendu) << '"' << c.texte << '"';
    // ReadNumber gives a whole number, and an empty text counts as 0.
    EXPECT_EQ(ReadNumber(" 2.5 "), 2);
    EXPECT_EQ(ReadNumber("  -12"), -12);
    EXPECT_EQ(ReadNumber(""), 0);
}

TEST(Nombres, FormatFollowsItsPattern)
{
    struct Cas {
        double x;
        const char* motif;
        const char* attendu;
    };
    // Rounding works on the decimal digits: 1.005 gives 1,01 although the double lies slightly
    // below it. A result rounded to zero loses its minus sign, as -0.04 does. "#" shows no digit
    // for a bare zero, "%" multiplies by 100, and the comma in a pattern asks for groups of three,
    // which the result separates with a blank.
    for (Cas c : {Cas{12.5, "##0.0", "12,5"},
                  Cas{12.25, "##0.0", "12,3"},
                  Cas{12.35, "##0.0", "12,4"},
                  Cas{0.04, "##0.0", "0,0"},
                  Cas{99.96, "##0.0", "100,0"},
                  Cas{1234.567, "#####0.00", "1234,57"},
                  Cas{1.005, "#####0.00", "1,01"},
                  Cas{1234567.891, "#####0.00", "1234567,89"},
                  Cas{0, "0", "0"},
                  Cas{7, "000", "007"},
                  Cas{2.5, "0", "3"},
                  Cas{-2.5, "0", "-3"},
                  Cas{-0.04, "0.0", "0,0"},
                  Cas{0, "#", ""},
                  Cas{5, "##", "5"},
                  Cas{1.5, "#.##", "1,5"},
                  Cas{0.5, "#.##", ",5"},
                  Cas{0.125, "##0.0 %", "12,5 %"},
                  Cas{1.0 / 3, "Fixed", "0,33"},
                  Cas{2, "fixed", "2,00"},
                  Cas{1234567, "#,##0", "1 234 567"},
                  Cas{123, "#,##0", "123"},
                  Cas{-1234.5, "#,##0.00", "-1 234,50"},
                  Cas{3, "0.0 Da", "3,0 Da"},
                  Cas{3, "\"x=\"0", "x=3"},
                  Cas{1e-20, "0.00", "0,00"},
                  Cas{1e20, "0", "100000000000000000000"}})
        EXPECT_EQ(Format(c.x, c.motif), c.attendu) << c.x << " " << c.motif;
    // The decimal comma is only the default; the third argument replaces it.
    EXPECT_EQ(Format(3, "0.0", '.'), "3.0");
}
