#pragma once
// Distances, the guide tree and the sequence weights of the alignment. Internal to the library.
#include <vector>

#include "companion/Profils.h"

namespace companion::multiple {

// n × n, row-major.
using Distances = std::vector<double>;

// Share of k-mers in common (quick mode).
Distances DistancesKmers(const std::vector<Ligne>& sequences, bool proteine);
// Identity of each pair's global alignment, corrected for multiple substitutions.
Distances DistancesAlignees(const std::vector<Ligne>& sequences, const Bareme& bareme,
                            bool proteine);
// The same from identities already counted (n × n).
Distances DistancesDesIdentites(const std::vector<Identite>& identites, int n, bool proteine);

struct Noeud {
    int gauche = -1, droite = -1; // children, -1 for a leaf
    double hauteur = 0;
    int parent = -1;
};
// Leaves 0 … n-1, then the n-1 joins in the order they were made (children before parents);
// the root is last.
struct Arbre {
    std::vector<Noeud> noeuds;
    int Racine() const { return int(noeuds.size()) - 1; }
};
Arbre Upgma(const Distances& d, int n);

// Weights from the tree's branches: a branch's length shared among the leaves below it.
std::vector<float> Poids(const Arbre& arbre, int n);

} // namespace companion::multiple
