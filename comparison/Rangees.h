#pragma once
// What a row of the comparison and alignment windows shows: the visible slice of a line and,
// after its treatment's reference, the library's comparison of that slice with the
// reference's, made afresh at each repaint over the visible columns only; and the role that
// names a row in its tooltip. Nothing is stored, nothing written back into the lines.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SequenceRec.h"

// A window's lines: the records, the header index of each, the last index.
struct LignesTraitement {
    const std::vector<SequenceRec>& Seq;
    const std::vector<int16_t>& Bloc;
    int32_t NbSeq;
};

// The columns a row shows: from PremiereCol (1-based), NbColonnes of them.
struct Colonnes {
    int32_t PremiereCol = 1;
    int32_t NbColonnes = 6;
};

// The line's characters from column PremiereCol on, NbColonnes + 3 of them so that a residue
// cut by the right edge reaches the comparison whole; its shift shows as leading blanks. With
// Dec 2, PremiereCol 1 and 6 columns, "GCGT" gives "  GCGT" (d = -1: two blanks, then the
// first d + 6 + 2 = 7 characters, fewer where the text ends).
std::string Tranche(const SequenceRec& ligne, Colonnes c);

// The header of line i's treatment: a line at or before i that heads its own block; nothing
// for a line whose header index is no header (a damaged file).
std::optional<int32_t> EnteteDe(const LignesTraitement& l, int32_t i);

// The blanks put before both slices of a peptide row so that the comparison sees whole
// residues: in the comparison ((PremiereCol - 1) Mod 3) + ((3 - (Dec Mod 3)) Mod 3), Mod with
// the dividend's sign (0 to 4); in the alignment, whose lines have no shift,
// (PremiereCol - 1) Mod 3.
int32_t DecalageResiduCompare(int32_t premiereCol, int32_t dec);
int32_t DecalageResiduAligne(int32_t premiereCol);

// The reference that line i is compared with, or nothing when the row shows its slice as it
// is. Compare: H + 1, for every later line of the treatment. Aligne: H + 2 when H + 1 is an
// identities line, else H + 1, for the later lines of type 1, 2 or 3.
std::optional<int32_t> ReferenceCompare(const LignesTraitement& l, int32_t i);
std::optional<int32_t> ReferenceAligne(const LignesTraitement& l, int32_t i);

// The text of row i: its slice, or the marks of its comparison with the reference.
std::string RangeeCompare(const LignesTraitement& l, int32_t i, Colonnes c, bool code3);
std::string RangeeAligne(const LignesTraitement& l, int32_t i, Colonnes c, bool code3);

// The tooltip of row i by its role in its treatment.
std::string BulleCompare(const LignesTraitement& l, int32_t i);
std::string BulleAligne(const LignesTraitement& l, int32_t i);
