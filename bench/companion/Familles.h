#pragma once
// Families of sequences evolved along a random tree from a random ancestor, with substitutions,
// insertions and deletions, so that their true alignment is known: every residue carries the
// number of the ancestral or inserted position it descends from. Seeded and deterministic.
#include <cstdint>
#include <string>
#include <vector>

namespace banc {

struct Famille {
    std::vector<std::string> noms;
    std::vector<std::string> sequences;     // residues only
    std::vector<std::vector<int>> colonnes; // the true column of each residue
};

struct ParametresFamille {
    bool proteine = false;
    int sequences = 16;
    int longueur = 1500;
    double divergence = 0.1;  // substitutions per site on a branch, on average
    double indels = 0.05;     // indel events per substitution
    double longueurIndel = 3; // mean length, geometric
    uint64_t graine = 1;
    // Protein substitutions drawn from BLOSUM62's target frequencies, or uniformly among the 19
    // other amino acids (nucleic acids are always uniform).
    bool matrice = true;
};

Famille Genere(const ParametresFamille& p);

// Sum-of-pairs accuracy: the share of the residue pairs of the true alignment that the
// alignment given (rows in the family's order, any gap character) puts in one column.
double SommeDesPaires(const Famille& f, const std::vector<std::string>& alignement);

// Total-column score: the share of the true alignment's columns (two residues or more) that
// the alignment given reproduces exactly, with no other residue in the column.
double ColonnesExactes(const Famille& f, const std::vector<std::string>& alignement);

// Mean identity of the pairs in the true alignment, for describing a family.
double IdentiteMoyenne(const Famille& f);

} // namespace banc
