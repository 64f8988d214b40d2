#pragma once
// The progressive multiple alignment behind the Alignement class. Internal to the library.
//
//   1. distances between every pair: identity of their global alignment (affine gaps), or in
//      quick mode the share of k-mers they have in common;
//   2. a guide tree by UPGMA on those distances, and sequence weights from its branches;
//   3. profiles merged up the tree by dynamic programming with affine gaps (weighted
//      sum-of-pairs scores: BLOSUM62 for proteins, match/mismatch for nucleic acids; gaps
//      cost in proportion to the residues they face, cheaper at the ends of the sequences);
//      in the normal mode, within the limits of Consistance.h, the pairs' alignments (for
//      proteins their match posteriors, whose expected identities then give the distances)
//      make a library of matched residues and each step adds what it says of two columns.
// A second pass on distances taken from the first alignment, and a tree-edge refinement kept
// when it raised the sum-of-pairs score (or, with consistency, the library's score of the
// alignment), were tried and left out: on families with a known alignment neither made it
// more accurate.
#include <cstdint>
#include <string>
#include <vector>

namespace companion::multiple {

// Limits: beyond them Aligne refuses with a reason rather than exhaust time or memory. Both are
// checked on the sequences before any work: the two longest (grown by a tenth for their gaps)
// against one step's share, and all the profile steps together, about ten seconds. Memory is no
// limit of its own: past kCellulesTraceComplete cells (one byte each) a step keeps that much of
// its trace and recomputes the rest from rows kept at intervals, each stretch only as far as
// the path's column: four whole mitochondria align in about 45 MB and a second and a half;
// kMemoireEtapeMax only guards against a profile grown far past its sequences.
constexpr int kSequencesMax = 500;
constexpr double kCellulesTotalMax = 1.5e9;
constexpr double kCellulesParEtapeMax = kCellulesTotalMax;
constexpr double kCellulesTraceComplete = 2e7;
constexpr double kMemoireEtapeMax = 1.5e8;

struct Options {
    bool proteine = false;
    bool rapide = false;
    // Steps past this many cells trace in linear space; tests lower it to compare the ways.
    double cellulesTraceComplete = kCellulesTraceComplete;
};

// How the guide tree's distances were taken.
enum class SourceDistances { Alignees, Kmers };

struct Resultat {
    int32_t longueur = -1; // < 0: failure, see raison
    std::string raison;
    SourceDistances distances = SourceDistances::Alignees;
    std::string note;                // why the normal mode took k-mer distances, else empty
    std::vector<std::string> lignes; // in input order, '_' for gaps, residues as given
    std::string identites;           // '*', ':', '.', ' '
};

// The sequences hold residues only (the caller strips gaps and blanks).
Resultat Aligne(const std::vector<std::string>& sequences, const Options& options);

// The rule of the distances: the normal mode aligns every pair (banded) while all those
// alignments together stay within kCellulesDistancesMax cells, about a second; past it the
// quick mode's k-mer distances stand in, and the result's note says so. The quick mode always
// takes k-mers.
constexpr double kCellulesDistancesMax = 5e8;
SourceDistances ChoixDistances(const std::vector<size_t>& longueurs, bool rapide);
extern const char* const kNoteDistancesKmers;

} // namespace companion::multiple
