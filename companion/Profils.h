#pragma once
// Profiles and the dynamic programming of the alignment. Internal to the library.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace companion::multiple {

constexpr uint8_t kTrou = 255;      // a gap in an aligned row
using Ligne = std::vector<uint8_t>; // residue codes (Matrices.h) and kTrou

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

// Aligns group A (rows, and weights that the profile normalises) with group B and returns the
// merged rows, A's first. Up to cellulesTraceComplete cells the path is traced from the whole
// trace; past it the last rows keep that many cells of trace and the others are traced in linear
// space (rows kept at intervals, stretches recomputed); the path is the same. False when even
// that would pass kMemoireEtapeMax.
bool Fusionne(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
              const std::vector<Ligne>& b, const std::vector<float>& poidsB, const Bareme& bareme,
              std::vector<Ligne>& sortie, double cellulesTraceComplete);
// Bytes the path of an m × n step takes.
double MemoireChemin(size_t m, size_t n, double cellulesTraceComplete);

// Global alignment of two sequences (no gaps in them), in a band around the diagonal wide
// enough for a distance: the aligned pairs and the identical ones.
struct Identite {
    int paires = 0, identiques = 0;
};
Identite AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme);
// The cells that alignment goes through.
double CellulesPaire(size_t m, size_t n);

} // namespace companion::multiple
