#pragma once
// Column-by-column comparison of a line with a reference, and the counts of the reports.
#include <cstdint>
#include <string>

namespace companion {

// Rewrites ligne with its marks, one character per column against ref at the same positions:
// "-" the same residue (letter case aside, T and U alike), "_" a discontinuity in the line,
// a blank where the line holds a blank, the line's own letter where the two differ (also where
// the reference has ended or holds a blank). Type 3 compares peptide residues of three columns
// (from column 1, 4, 7 …): the mark, in one-letter form, stands in the residue's first column
// and two blanks follow it. Any other type compares character by character. ref is not changed.
void Comparer(const std::string& ref, std::string& ligne, int32_t type, bool code3);

// Counts the marks "*", ":" and "." of an identities line; returns its length in characters.
int32_t CompteConsensus(const std::string& identites, int32_t& identiques,
                        int32_t& tresRessemblants, int32_t& ressemblants);

// The line's length without its discontinuities (bases, or residues for type 3), and in
// identiques the positions equal to the reference's; the line's position i faces the
// reference's position i + decalage (the line's shift less the reference's).
int32_t CompteIdentites(const std::string& ref, const std::string& ligne, int32_t type,
                        int32_t decalage, int32_t& identiques);

} // namespace companion
