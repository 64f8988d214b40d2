#pragma once
// Consistency of the multiple alignment. Internal to the library.
//
// Nucleic acids: every pair is aligned (banded, traced) and each pair of residues it matches
// weighs the pair's identity; a third sequence z adds min(w(x·i, z·k), w(z·k, y·j)) when it
// matches both. Proteins: each pair's match posteriors under a pair HMM (Profils.h), in the same
// band, transformed through the closest third sequences, P'(x, y) = (2·P(x, y) + Σz P(x, z)·
// P(z, y)) / (2 + T); the pairs' expected identities give the distances. Profile steps then add
// to the substitution score of two columns the weighted library weight of the residue pairs
// they would put together, so that a step keeps what the other sequences say about the pairs
// and not only what the two profiles see.
// Tried on families with a known alignment and left out, none beyond their noise: a fuller
// library (every match past the share, a band twice as wide, every third sequence), other
// weights (the identity squared, its root, equal weights, equal sequence weights in the steps,
// less for a match beside a gap), a second alignment of each pair with other gap costs. Pair
// gap costs of 11 and 1 raised the divergent families by a few thousandths and lowered the
// most divergent classroom ones by more.
// For time, tried and left out: the posteriors' band at 32 or 24 instead of 40 (a fifth
// faster, 0.03 of sum-of-pairs lost on the most divergent uniform family), the backward rows
// cut to where the forward ones hold a thousandth of their best (little is cut: the forward
// odds spread wide), relays only through posteriors of 0.1 (no steady gain), the sums that
// reach the floor listed as they are added (more work than reading the entries again).
#include <cstdint>
#include <vector>

#include "companion/Profils.h"

namespace companion::multiple {

// Past these sizes the library is not built and the steps score by substitutions alone: the
// matched residues of every pair are kept (sequences² × length) and all pairs are traced.
constexpr double kBibliothequeMax = 4e6;
constexpr double kCellulesBibliothequeMax = 3e8;
// Third sequences per sequence, and the share of the best weight from which a residue's
// transitive matches into one sequence are kept.
constexpr int kTiers = 24;
constexpr float kSeuilRelatif = 0.3f;
// The residues of one sequence a residue keeps, the strongest: this bounds the library at
// kParSequence × sequences² × length entries (a whole alignment of 50 × 800 peaks near 90 MB),
// and on families with a known alignment more of them add nothing.
constexpr int kParSequence = 4;
// The weight of the consistency scores beside the substitution scores (tuned on families with
// a known alignment; the proteins' library weighs probabilities).
constexpr float kEchelleProteines = 200;
// Proteins: the posteriors kept (pairs and library), those that relay through a third
// sequence, and the third sequences of each: lower shares and more sequences cost time for
// nothing on families with a known alignment.
constexpr float kSeuilPosterieur = 0.05f;
constexpr float kSeuilRelais = 0.2f;
constexpr int kTiersPosterieurs = 12;
constexpr float kEchelleNucleiques = 40;

class Bibliotheque {
public:
    // Empty (Vide) for fewer than three sequences, or when the sizes pass the limits above.
    Bibliotheque(const std::vector<Ligne>& sequences, const Bareme& bareme);
    bool Vide() const { return debut_.empty(); }

    struct Entree {
        int32_t sequence, position;
        float poids;
    };
    // The residues of other sequences that residue p of sequence s is matched with.
    const Entree* Debut(int s, int p) const { return entrees_[s].data() + debut_[s][p]; }
    const Entree* Fin(int s, int p) const { return entrees_[s].data() + debut_[s][size_t(p) + 1]; }

    // The consistency scores of the columns of rows a (sequences membresA) against those of
    // rows b, times echelle, for the dynamic programming.
    Consistance Scores(const std::vector<Ligne>& a, const std::vector<int>& membresA,
                       const std::vector<float>& poidsA, const std::vector<Ligne>& b,
                       const std::vector<int>& membresB, const std::vector<float>& poidsB,
                       float echelle) const;

    // Each pair's aligned and identical residues, n × n: the guide tree's distances then.
    const std::vector<Identite>& Identites() const { return identites_; }

private:
    // Proteins: the library of the pairs' match posteriors, consistency-transformed.
    void Posterieure(const std::vector<Ligne>& sequences, const Bareme& bareme);
    int n_ = 0;
    std::vector<Identite> identites_;
    std::vector<std::vector<uint32_t>> debut_;
    std::vector<std::vector<Entree>> entrees_; // by sequence
};

} // namespace companion::multiple
