#pragma once
// Profiles and the dynamic programming of the alignment. Internal to the library.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace companion::multiple {

constexpr uint8_t kTrou = 255;      // a gap in an aligned row
using Ligne = std::vector<uint8_t>; // residue codes (Matrices.h) and kTrou

// The best of three with its rank; ties go to the earlier one. Written to compile without
// branches: the choice depends on the data and would be mispredicted.
template <class T> inline uint8_t Meilleur3(T m, T x, T y, T& valeur)
{
    const unsigned xGagne = x > m;
    const T mx = std::max(m, x);
    const unsigned yGagne = y > mx;
    valeur = std::max(mx, y);
    // 2 when y wins, else 1 when x does: arithmetic, so that no jump is left to mispredict.
    return uint8_t(xGagne + yGagne * (2 - xGagne));
}

struct Bareme {
    int K = 0;                                // residue codes 0 … K-1
    std::vector<float> S;                     // K × K substitution scores
    float ouverture = 0, extension = 0;       // a gap's first position, each further one
    float ouvertureFin = 0, extensionFin = 0; // the same at either end of a sequence
    // Residues facing gaps inside two matched columns cost this share of an extension.
    float trousInternes = 1;
    float S_(uint8_t a, uint8_t b) const { return S[size_t(a) * K + b]; }
};
Bareme BaremeProteines();
Bareme BaremeNucleiques();

// Scores added to the substitution score of two columns: for each column of A, B's columns and
// their values, sparse. Empty when there are none.
struct Consistance {
    std::vector<uint32_t> debut; // A's columns + 1 offsets, or empty
    std::vector<uint32_t> colonne;
    std::vector<float> valeur;
    bool Vide() const { return debut.empty(); }
    Consistance Transposee(size_t colonnesB) const;
};

// Aligns group A (rows, and weights that the profile normalises) with group B and returns the
// merged rows, A's first. Up to cellulesTraceComplete cells the path is traced from the whole
// trace; past it the last rows keep that many cells of trace and the others are traced in linear
// space (rows kept at intervals, stretches recomputed as far as the path's column); the path is
// the same. Rows are computed sixteen or eight at a time along anti-diagonals where they fit,
// one at a time elsewhere, with the same values. False when even that would pass
// kMemoireEtapeMax.
bool Fusionne(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
              const std::vector<Ligne>& b, const std::vector<float>& poidsB, const Bareme& bareme,
              std::vector<Ligne>& sortie, double cellulesTraceComplete,
              const Consistance& consistance = {});
// The trace of a step (rows 0 … m, columns 0 … J) and its last row's states, computed one row
// at a time or by strips of rows, with or without the trace: for the tests that compare them.
struct Etape {
    std::vector<uint8_t> trace; // (m + 1) × (J + 1), empty without it
    std::vector<float> M, X, Y; // row m, columns 0 … J
};
Etape CalculeEtape(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
                   const std::vector<Ligne>& b, const std::vector<float>& poidsB,
                   const Bareme& bareme, const Consistance& consistance, int J, bool parBandes,
                   bool avecTrace);
// Bytes the path of an m × n step takes, for profiles of that many residue codes.
double MemoireChemin(size_t m, size_t n, double cellulesTraceComplete, int codes = 5);

// Global alignment of two sequences (no gaps in them), in a band around the diagonal wide
// enough for a distance: the aligned pairs and the identical ones.
struct Identite {
    int paires = 0, identiques = 0;
};
Identite AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme);
// The same alignment traced: for each residue of x, the residue of y it is matched with or -1.
Identite AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme,
                     std::vector<int32_t>& correspondances);
// The cells that alignment goes through.
double CellulesPaire(size_t m, size_t n);

// A pair HMM (a match state and a gap state in each sequence) for the posteriors of the
// consistency library: emissions exp(λ·S) over the background, S the substitution scores in
// half-bits. λ a little above BLOSUM62's own (ln 2 / 2) and the gap probabilities were tuned on
// families with a known alignment.
constexpr float kLambdaPaire = 0.37f;
constexpr float kOuverturePaire = 0.025f, kExtensionPaire = 0.8f;
struct ModelePaire {
    int K = 0;
    std::vector<float> emission; // K × K
    float ouverture = kOuverturePaire, extension = kExtensionPaire;
};
ModelePaire ModeleProteines(const Bareme& bareme);
// For each residue i of x, the residues j of y and the probability that x·i and y·j are matched
// (in the band of the traced pairs), for those of at least seuil; by residue of x.
struct Posteriors {
    std::vector<uint32_t> debut; // x's residues + 1 offsets
    std::vector<int32_t> position;
    std::vector<float> probabilite;
};
// The expected number of matched pairs and of identical ones, over all the posteriors.
struct Esperance {
    double paires = 0, identiques = 0;
};
Esperance PosteriorsPaire(const Ligne& x, const Ligne& y, const ModelePaire& modele,
                          Posteriors& sortie, float seuil);
// The working rows of that computation, kept from one pair to the next by a caller that
// computes many (the allocations and the page faults cost as much as a short pair), and y's
// emissions by residue code while y stays the same sequence. The results do not depend on them.
struct TamponsPosteriors {
    std::vector<float> FM, FX, pM, pX, pY, cM, cX, cY, chaine, chaineY, zeros, em;
    std::vector<float> profil, identite; // for the sequence in y
    Ligne y;
    std::vector<float> emission;
    std::vector<int> lo, hi;
    struct Retenu {
        int32_t i, j;
        float p;
    };
    std::vector<Retenu> retenus;
};
Esperance PosteriorsPaire(const Ligne& x, const Ligne& y, const ModelePaire& modele,
                          Posteriors& sortie, float seuil, TamponsPosteriors& tampons);

} // namespace companion::multiple
