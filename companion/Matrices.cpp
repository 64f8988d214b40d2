/*
 * Turns residue letters into table indices, looks up substitution scores by those indices, and
 * reduces an alignment column to one conservation mark. The letter order in kProteines ties the
 * first two together: a code is a letter's position there and also its row and column in
 * kBlosum62, so reordering one means reordering the other. The column mark works on letters
 * instead, testing identity first, then the strong groups, then the weak ones. Nothing here keeps
 * state between calls.
 */
#include "companion/Matrices.h"

#include <array>

#include "companion/Residus.h"

namespace companion::matrices {

namespace {

// BLOSUM62 as Debian's ncbi-data ships it, rows and columns in the order of kProteines.
constexpr std::array<std::array<int8_t, 23>, 23> kBlosum62{{
    {4, -1, -2, -2, 0, -1, -1, 0, -2, -1, -1, -1, -1, -2, -1, 1, 0, -3, -2, 0, -2, -1, -1},
    {-1, 5, 0, -2, -3, 1, 0, -2, 0, -3, -2, 2, -1, -3, -2, -1, -1, -3, -2, -3, -1, 0, -1},
    {-2, 0, 6, 1, -3, 0, 0, 0, 1, -3, -3, 0, -2, -3, -2, 1, 0, -4, -2, -3, 4, 0, -1},
    {-2, -2, 1, 6, -3, 0, 2, -1, -1, -3, -4, -1, -3, -3, -1, 0, -1, -4, -3, -3, 4, 1, -1},
    {0, -3, -3, -3, 9, -3, -4, -3, -3, -1, -1, -3, -1, -2, -3, -1, -1, -2, -2, -1, -3, -3, -1},
    {-1, 1, 0, 0, -3, 5, 2, -2, 0, -3, -2, 1, 0, -3, -1, 0, -1, -2, -1, -2, 0, 4, -1},
    {-1, 0, 0, 2, -4, 2, 5, -2, 0, -3, -3, 1, -2, -3, -1, 0, -1, -3, -2, -2, 1, 4, -1},
    {0, -2, 0, -1, -3, -2, -2, 6, -2, -4, -4, -2, -3, -3, -2, 0, -2, -2, -3, -3, -1, -2, -1},
    {-2, 0, 1, -1, -3, 0, 0, -2, 8, -3, -3, -1, -2, -1, -2, -1, -2, -2, 2, -3, 0, 0, -1},
    {-1, -3, -3, -3, -1, -3, -3, -4, -3, 4, 2, -3, 1, 0, -3, -2, -1, -3, -1, 3, -3, -3, -1},
    {-1, -2, -3, -4, -1, -2, -3, -4, -3, 2, 4, -2, 2, 0, -3, -2, -1, -2, -1, 1, -4, -3, -1},
    {-1, 2, 0, -1, -3, 1, 1, -2, -1, -3, -2, 5, -1, -3, -1, 0, -1, -3, -2, -2, 0, 1, -1},
    {-1, -1, -2, -3, -1, 0, -2, -3, -2, 1, 2, -1, 5, 0, -2, -1, -1, -1, -1, 1, -3, -1, -1},
    {-2, -3, -3, -3, -2, -3, -3, -3, -1, 0, 0, -3, 0, 6, -4, -2, -2, 1, 3, -1, -3, -3, -1},
    {-1, -2, -2, -1, -3, -1, -1, -2, -2, -3, -3, -1, -2, -4, 7, -1, -1, -4, -3, -2, -2, -1, -1},
    {1, -1, 1, 0, -1, 0, 0, 0, -1, -2, -2, 0, -1, -2, -1, 4, 1, -3, -2, -2, 0, 0, -1},
    {0, -1, 0, -1, -1, -1, -1, -2, -2, -1, -1, -1, -1, -2, -1, 1, 5, -2, -2, 0, -1, -1, -1},
    {-3, -3, -4, -4, -2, -2, -3, -2, -2, -3, -2, -3, -1, 1, -4, -3, -2, 11, 2, -3, -4, -2, -1},
    {-2, -2, -2, -3, -2, -1, -2, -3, 2, -1, -1, -2, -1, 3, -3, -2, -2, 2, 7, -1, -3, -2, -1},
    {0, -3, -3, -3, -1, -2, -2, -3, -3, 3, 1, -2, 1, -1, -2, -2, 0, -3, -1, 4, -3, -2, -1},
    {-2, -1, 4, 4, -3, 0, 1, -1, 0, -3, -4, 0, -3, -3, -2, 0, -1, -4, -3, -3, 4, 0, -1},
    {-1, 0, 0, 1, -3, 4, 4, -2, 0, -3, -3, 1, -1, -3, -1, 0, -1, -2, -2, -2, 0, 4, -1},
    {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
}};

// B, Z and X belong to no group, strong or weak, so a protein column mixing one of them with
// another residue stays blank.
constexpr std::array<std::string_view, 9> kForts = {"STA", "NEQK", "NHQK", "NDEQ", "QHRK",
                                                    "MILV", "MILF", "HY", "FYW"};
constexpr std::array<std::string_view, 11> kFaibles = {
    "CSA", "ATV", "SAG", "STNK", "STPA", "SGND", "SNDEQK", "NDEQHK", "NEQHRK", "FVLIM", "HFY"};

// One group must hold every residue: S with K fails all of kForts but fits "STNK" in kFaibles. An
// empty residus would match the first group, so the caller rules it out beforehand.
template <size_t N>
bool DansUnGroupe(std::string_view residus, const std::array<std::string_view, N>& groupes)
{
    for (auto g : groupes) {
        bool tous = true;
        for (char r : residus)
            if (g.find(r) == std::string_view::npos) {
                tous = false;
                break;
            }
        if (tous)
            return true;
    }
    return false;
}

} // namespace

// An unlisted character gets 22, the index of X, so the result always fits the table.
uint8_t CodeProteine(unsigned char c)
{
    size_t k = kProteines.find(residus::Majuscule(c));
    return k == std::string_view::npos ? uint8_t(22) : uint8_t(k);
}

// U must become T before the search, since kNucleiques has no U; both give 3.
uint8_t CodeNucleique(unsigned char c)
{
    char m = residus::Majuscule(c);
    if (m == 'U')
        m = 'T';
    size_t k = kNucleiques.find(m);
    return k == std::string_view::npos ? uint8_t(4) : uint8_t(k);
}

// Indices are not checked: both must be at most 22, as CodeProteine guarantees.
int Blosum62(uint8_t a, uint8_t b)
{
    return kBlosum62[a][b];
}

char MarqueColonne(std::string_view residus, bool proteine)
{
    if (residus.empty())
        return ' ';
    std::string normalises;
    for (char r : residus) {
        char m = residus::Majuscule(static_cast<unsigned char>(r));
        if (!proteine && m == 'U')
            m = 'T';
        normalises += m;
    }
    // N is unknown only in nucleic columns; in proteins it is a residue, and a column of N earns
    // '*'.
    const char indetermine = proteine ? 'X' : 'N';
    bool pareils = normalises.find_first_not_of(normalises[0]) == std::string::npos;
    if (pareils && normalises[0] != indetermine)
        return '*';
    // Nucleic columns must leave here, or A with T would match "STA".
    if (!proteine)
        return ' ';
    // Strong comes first because the sets overlap: H with Y also fits the weak "HFY".
    if (DansUnGroupe(normalises, kForts))
        return ':';
    if (DansUnGroupe(normalises, kFaibles))
        return '.';
    return ' ';
}

} // namespace companion::matrices
