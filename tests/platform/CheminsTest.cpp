/*
 * Checks the pure text helpers for file names: wildcard matching, joining and cutting paths, and
 * the message for an error number. None of them touches the disk, so the names used need not
 * exist. Both slash and backslash count as separators.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Chemins, MatchPatternIgnoresCase)
{
    struct Cas {
        const char* nom;
        const char* motif;
        bool attendu;
    };
    // "*.*" and "lisez.*" also match names without a dot, as on Windows. An empty pattern matches
    // no name here, while "*" matches even the empty one.
    for (Cas c : {Cas{"Essai.ADN", "*.adn", true}, Cas{"essai.adn", "ESSAI.*", true},
                  Cas{"été.txt", "ÉTÉ.TXT", true}, Cas{"a.adn", "?.adn", true},
                  Cas{"ab.adn", "?.adn", false}, Cas{"essai.adn", "*.arn", false},
                  Cas{"LISEZMOI", "*.*", true}, Cas{"LISEZ", "lisez.*", true},
                  Cas{"a.b.c", "*.c", true}, Cas{"abc", "a*c*", true}, Cas{"abc", "a*d", false},
                  Cas{"", "*", true}, Cas{"x", "", false}, Cas{"aXbXc", "*X*X*", true}})
        EXPECT_EQ(MatchPattern(c.nom, c.motif), c.attendu) << c.nom << " " << c.motif;
}

TEST(Chemins, PathHelpers)
{
    EXPECT_EQ(JoinPath("/a/b", "c.adn"), "/a/b/c.adn");
    EXPECT_EQ(JoinPath("/a/b/", "c.adn"), "/a/b/c.adn");
    EXPECT_EQ(JoinPath("", "c.adn"), "c.adn");
    EXPECT_EQ(FolderOf("/a/b/c.adn"), "/a/b");
    EXPECT_EQ(FolderOf("/c.adn"), "/");
    EXPECT_EQ(FolderOf("c.adn"), "");
    EXPECT_EQ(FolderOf("C:\\seq\\c.adn"), "C:\\seq");
    EXPECT_EQ(NameOf("/a/b/c.adn"), "c.adn");
    EXPECT_EQ(NameOf("seq\\c.adn"), "c.adn");
    EXPECT_EQ(NameOf("c.adn"), "c.adn");
    // The index counts from 0 and the last separator of either kind wins.
    EXPECT_EQ(LastSeparator("a/b\\c"), 3u);
    EXPECT_EQ(FileError(53).Text, "Fichier introuvable");
    // A number without a text of its own falls back to error 57.
    EXPECT_EQ(FileError(999).Number, 57);
}
