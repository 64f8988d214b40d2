/*
 * Checks the string functions that follow Visual Basic, and the splitting and writing of lines.
 * Texts are CP1252, one byte per character, so positions count bytes and start at 1, with 0 for
 * "not found". Reading accepts any of the usual line ends, while writing always uses CR LF, so a
 * text written and split again gives back its lines.
 */
#include "platform/Texte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vb;
using Lignes = std::vector<std::string>;

TEST(Texte, CaseFoldingKnowsAccentedLetters)
{
    struct Paire {
        unsigned char minuscule, majuscule;
    };
    // Adding or taking 0x20 is not enough: 0x9C and 0x8C lie 0x10 apart, and the capital of 0xFF
    // is 0x9F.
    for (Paire p : {Paire{'a', 'A'}, Paire{'z', 'Z'}, Paire{0xE9, 0xC9}, Paire{0xE0, 0xC0},
                    Paire{0xE7, 0xC7}, Paire{0xFE, 0xDE}, Paire{0x9C, 0x8C}, Paire{0x9A, 0x8A},
                    Paire{0x9E, 0x8E}, Paire{0xFF, 0x9F}}) {
        EXPECT_EQ(UCaseChar(p.minuscule), p.majuscule) << int(p.minuscule);
        EXPECT_EQ(LCaseChar(p.majuscule), p.minuscule) << int(p.majuscule);
    }
    // ß and µ have no capital; × and ÷ are not letters.
    for (unsigned char c : {0xDF, 0xB5, 0xD7, 0xF7, 0x83, int('1'), int('['), int('{'), int('@')}) {
        // A plain 0x20 shift would turn × into ÷, ß into ÿ and [ into {, so these must be left
        // alone both ways.
        EXPECT_EQ(UCaseChar(c), c) << int(c);
        EXPECT_EQ(LCaseChar(c), c) << int(c);
    }
    // Every folding is undone by the other.
    for (int b = 0; b < 256; ++b) {
        auto c = static_cast<unsigned char>(b);
        if (UCaseChar(c) != c) {
            EXPECT_EQ(LCaseChar(UCaseChar(c)), c) << b;
        }
        if (LCaseChar(c) != c) {
            EXPECT_EQ(UCaseChar(LCaseChar(c)), c) << b;
        }
    }
    EXPECT_EQ(UCase("Adénine œuf"), "ADÉNINE ŒUF");
    EXPECT_EQ(LCase("ÉTÉ"), "été");
    EXPECT_TRUE(EqualNoCase("Élément", "éLÉMENT"));
    // A text that is only the beginning of the other is not equal to it, and sorts before it.
    EXPECT_FALSE(EqualNoCase("abc", "abcd"));
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(CompareNoCase("abcd", "ABC"), 0);
}

TEST(Texte, MidLeftRightInStr)
{
    EXPECT_EQ(Mid("ACGTAC", 3), "GTAC");
    EXPECT_EQ(Mid("ACGTAC", 3, 2), "GT");
    // A length that runs past the end is cut to what is there, and a start just past the end gives
    // an empty text.
    EXPECT_EQ(Mid("ACGTAC", 5, 10), "AC");
    EXPECT_EQ(Mid("ACGTAC", 7, 1), "");
    EXPECT_EQ(Mid("ACGTAC", 2, 0), "");
    EXPECT_EQ(Left("ACGT", 2), "AC");
    EXPECT_EQ(Left("ACGT", 9), "ACGT");
    EXPECT_EQ(Left("ACGT", -1), "");
    EXPECT_EQ(Right("ACGT", 3), "CGT");
    EXPECT_EQ(Right("ACGT", 9), "ACGT");
    EXPECT_EQ(InStr("ACGTACGT", "CG"), 2);
    // The search starts at 3 but the result still counts from the beginning of the text, hence 6.
    // An empty text to find is found at the starting position.
    EXPECT_EQ(InStr("ACGTACGT", "CG", 3), 6);
    EXPECT_EQ(InStr("ACGTACGT", "CG", 7), 0);
    EXPECT_EQ(InStr("ACGT", "cg"), 0);
    EXPECT_EQ(InStr("ACGT", "", 3), 3);
    EXPECT_EQ(InStr("", "A"), 0);
    EXPECT_EQ(InStrNoCase("Adénine", "ÉNI"), 3);
    EXPECT_EQ(InStrRev("a/b/c", "/"), 4);
    EXPECT_EQ(InStrRev("abc", "/"), 0);
}

TEST(Texte, TrimTouchesBlanksOnly)
{
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim(" a  "), " a");
    // Tabs and line ends are kept: only the space character is trimmed.
    EXPECT_EQ(Trim("\ta\r\n"), "\ta\r\n");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(2, '-'), "--");
    EXPECT_EQ(Space(-1), "");
    EXPECT_EQ(Replace("a.b.c", ".", "::"), "a::b::c");
    // Matches are taken from the left without overlap: the first two letters become b and the last
    // a stays. An empty text to find changes nothing.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Texte, SplitLinesAcceptsEveryLineEnd)
{
    struct Cas {
        const char* nom;
        std::string texte;
        Lignes attendu;
    };
    // CR LF is one line end but LF CR is two, which leaves an empty line between them. An end at
    // the very end of the text opens no further line, so "\r\n" holds one empty line and "" holds
    // none.
    for (const Cas& c : {
             Cas{"crlf", "a\r\nb\r\n", {"a", "b"}},
             Cas{"lf", "a\nb\n", {"a", "b"}},
             Cas{"cr", "a\rb\r", {"a", "b"}},
             Cas{"sansfin", "a\r\nb", {"a", "b"}},
             Cas{"melange", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
             Cas{"lignesvides", "a\r\n\r\n\nb\r\r", {"a", "", "", "b", ""}},
             Cas{"lfcr", "a\n\rb", {"a", "", "b"}},
             Cas{"vide", "", {}},
             Cas{"finseule", "\r\n", {""}},
         })
        EXPECT_EQ(SplitLines(c.texte), c.attendu) << c.nom;
}

TEST(Texte, WritersEndLinesWithCrLf)
{
    // The last line is ended like the others, and no lines at all give an empty text.
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(JoinLines({}), "");
    LineWriter w;
    w.Line("; Tessiva");
    w.Line("ACGT");
    EXPECT_EQ(w.Text(), "; Tessiva\r\nACGT\r\n");
    EXPECT_EQ(SplitLines(w.Text()), (Lignes{"; Tessiva", "ACGT"}));

    LineReader r("un\r\ndeux\rtrois");
    EXPECT_EQ(r.ReadLine(), "un");
    EXPECT_EQ(r.ReadLine(), "deux");
    EXPECT_FALSE(r.Eof());
    EXPECT_EQ(r.ReadLine(), "trois");
    EXPECT_TRUE(r.Eof());
    // Reading past the end gives an empty line and is not counted, so LinesRead stays at 3.
    // Callers need Eof to tell this from a real empty line.
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.LinesRead(), 3u);
}
