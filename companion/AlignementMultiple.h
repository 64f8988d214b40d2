#pragma once
// The progressive multiple alignment behind the Alignement class. Internal to the library.
//
//   1. distances between every pair: identity of their global alignment (affine gaps), or in
//      quick mode the share of k-mers they have in common;
//   2. a guide tree by UPGMA on those distances, and sequence weights from its branches;
//   3. profiles merged up the tree by dynamic programming with affine gaps (weighted
//      sum-of-pairs scores: BLOSUM62 for proteins, match/mismatch for nucleic acids);
//   4. outside quick mode, a second pass with distances taken from the first alignment and then
//      a refinement that realigns the two halves of each tree edge, each kept when it raises the
//      alignment's sum-of-pairs score, as long as the work budget allows.
#include <cstdint>
#include <string>
#include <vector>

namespace companion::multiple {

struct Options {
    bool proteine = false;
    bool rapide = false;
};

struct Resultat {
    int32_t longueur = -1;            // < 0: failure, see raison
    std::string raison;
    std::vector<std::string> lignes;  // in input order, '_' for gaps, residues as given
    std::string identites;            // '*', ':', '.', ' '
};

// The sequences hold residues only (the caller strips gaps and blanks).
Resultat Aligne(const std::vector<std::string>& sequences, const Options& options);

// Limits: beyond them Aligne refuses with a reason rather than exhaust time or memory.
constexpr int kSequencesMax = 500;
constexpr double kCellulesParEtapeMax = 5e7;  // one dynamic programming matrix, one byte a cell
constexpr double kCellulesTotalMax = 4e9;     // all the profile steps together

} // namespace companion::multiple
