#pragma once
// Restriction sites and the fragments they cut.
//
// An enzyme key is the site's length, a comma and the site in IUPAC letters with "^" before the
// base where the top strand is cut ("6,G^AATTC"); a site without "^" is cut in its middle.
// Trailing blanks are ignored; any other key is malformed and finds no site.
//
// The marks string has one character per base of the sequence: "." where nothing happens,
// otherwise one of "0123456789ABCDEFGHIJKLMNOPQRSTUV", read as a number whose bits say:
//   1  the base lies in a site found,
//   2  a site read on the top strand starts here,
//   4  a site read on the bottom strand (the site's reverse complement) starts here,
//   8  the top strand is cut just before this base,
//   16 the bottom strand is cut just before this base.
// The fragments are the pieces between the top-strand cuts.
#include <cstdint>
#include <string>
#include <vector>

namespace companion {

// Fills marques (the caller presets it to the sequence's length; it keeps its length) and
// returns the number of distinct cuts inside the sequence, so that the fragments are always
// that number + 1. Both strands are searched when the site is not its own reverse complement;
// overlapping sites all count. pourcent is the identity threshold, clamped to 0–100: a site
// is found where at least pourcent % of its positions other than N hold one of the bases they
// allow. The sequence's letters are read without regard to case; N, gaps and other characters
// never match a specified base.
int32_t Enzyme(const std::string& sequence, std::string& marques, const std::string& cle,
               int32_t pourcent);

// Iterators over the fragments of a marks string, owned by the caller for one walk.
struct ParcoursFragments {
    struct Fragment {
        int32_t debut, fin;  // 0-based, inclusive
    };
    std::vector<Fragment> fragments;
    size_t suivant = 0;
    bool pret = false;
};
// First call with reprise non-zero (-1 for CompteEnz, the fragment count for
// CompteEnzAvecTri), then 0 on the same marks. Each call gives the next fragment's 0-based start
// and end and returns its length while more follow, or minus its length for the last one.
// CompteEnz goes in the order of the sequence; CompteEnzAvecTri by length, longest first,
// equal lengths by their start.
int32_t CompteEnz(const std::string& marques, int32_t reprise, int32_t& debut, int32_t& fin,
                  ParcoursFragments& parcours);
int32_t CompteEnzAvecTri(const std::string& marques, int32_t reprise, int32_t& debut,
                         int32_t& fin, ParcoursFragments& parcours);

// Reading the marks, for the maps and the tests.
enum MarqueSite : uint8_t {
    DansSite = 1, DebutSiteDirect = 2, DebutSiteInverse = 4, CoupureHaut = 8, CoupureBas = 16
};
uint8_t LitMarque(char c);
char EcritMarque(uint8_t bits);

} // namespace companion
