/*
 * Grows a family of sequences by simulated evolution and scores how well a given alignment
 * recovers it. Genere starts from one random root and keeps replacing a leaf with two mutated
 * children, all draws coming from one seeded generator, so adding or reordering a draw changes
 * every later one. Each residue keeps its column number through copying and mutation, and two
 * residues are homologous exactly when their numbers match. The scoring functions need nothing
 * else: they compare those numbers with the positions residues take in the alignment's rows.
 */
#include "Familles.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

namespace banc {

namespace {

// mt19937_64's output is fixed by the standard; the distributions are ours so that a seed
// gives the same family everywhere.
struct Hasard {
    std::mt19937_64 rng;
    explicit Hasard(uint64_t graine) : rng(graine) {}
    // The shift keeps 53 bits, as many as a double's mantissa holds, so the result is exact and
    // lies in [0, 1): 1 itself cannot come out.
    double U() { return double(rng() >> 11) * 0x1.0p-53; }
    // n must be above zero, since the remainder divides by it.
    size_t Entier(size_t n) { return size_t(U() * double(n)) % n; }
    // Starts at 1 and grows with probability q, which gives a mean of 1 / (1 - q) = moyenne before
    // the cap of 50. A mean of 3 gives q = 2/3; a mean of 1 gives q = 0 and so a length of 1.
    int Geometrique(double moyenne)
    {
        int k = 1;
        double q = 1 - 1 / moyenne;
        while (U() < q && k < 50)
            ++k;
        return k;
    }
    // Multiplies uniform draws until the product falls to e^-lambda or below; the number of draws
    // less one follows the Poisson law. With lambda = 0 the limit is 1, the first draw already
    // ends the loop and the result is 0.
    int Poisson(double lambda)
    {
        double l = std::exp(-lambda), p = 1;
        int k = 0;
        do {
            ++k;
            p *= U();
        } while (p > l && k < 10000);
        return k - 1;
    }
};

// The order of these letters is the index into kFond and into the rows and columns of kBlosum, so
// the three tables can only be reordered together.
constexpr const char* kAcides = "ARNDCQEGHILKMFPSTWYV";
// Background frequencies of the amino acids (the BLOSUM62 set).
constexpr double kFond[20] = {0.074, 0.052, 0.045, 0.054, 0.025, 0.034, 0.054, 0.074, 0.026, 0.068,
                              0.099, 0.058, 0.025, 0.047, 0.039, 0.057, 0.051, 0.013, 0.032, 0.073};
constexpr int kBlosum[20][20] = {
    {4, -1, -2, -2, 0, -1, -1, 0, -2, -1, -1, -1, -1, -2, -1, 1, 0, -3, -2, 0},
    {-1, 5, 0, -2, -3, 1, 0, -2, 0, -3, -2, 2, -1, -3, -2, -1, -1, -3, -2, -3},
    {-2, 0, 6, 1, -3, 0, 0, 0, 1, -3, -3, 0, -2, -3, -2, 1, 0, -4, -2, -3},
    {-2, -2, 1, 6, -3, 0, 2, -1, -1, -3, -4, -1, -3, -3, -1, 0, -1, -4, -3, -3},
    {0, -3, -3, -3, 9, -3, -4, -3, -3, -1, -1, -3, -1, -2, -3, -1, -1, -2, -2, -1},
    {-1, 1, 0, 0, -3, 5, 2, -2, 0, -3, -2, 1, 0, -3, -1, 0, -1, -2, -1, -2},
    {-1, 0, 0, 2, -4, 2, 5, -2, 0, -3, -3, 1, -2, -3, -1, 0, -1, -3, -2, -2},
    {0, -2, 0, -1, -3, -2, -2, 6, -2, -4, -4, -2, -3, -3, -2, 0, -2, -2, -3, -3},
    {-2, 0, 1, -1, -3, 0, 0, -2, 8, -3, -3, -1, -2, -1, -2, -1, -2, -2, 2, -3},
    {-1, -3, -3, -3, -1, -3, -3, -4, -3, 4, 2, -3, 1, 0, -3, -2, -1, -3, -1, 3},
    {-1, -2, -3, -4, -1, -2, -3, -4, -3, 2, 4, -2, 2, 0, -3, -2, -1, -2, -1, 1},
    {-1, 2, 0, -1, -3, 1, 1, -2, -1, -3, -2, 5, -1, -3, -1, 0, -1, -3, -2, -2},
    {-1, -1, -2, -3, -1, 0, -2, -3, -2, 1, 2, -1, 5, 0, -2, -1, -1, -1, -1, 1},
    {-2, -3, -3, -3, -2, -3, -3, -3, -1, 0, 0, -3, 0, 6, -4, -2, -2, 1, 3, -1},
    {-1, -2, -2, -1, -3, -1, -1, -2, -2, -3, -3, -1, -2, -4, 7, -1, -1, -4, -3, -2},
    {1, -1, 1, 0, -1, 0, 0, 0, -1, -2, -2, 0, -1, -2, -1, 4, 1, -3, -2, -2},
    {0, -1, 0, -1, -1, -1, -1, -2, -2, -1, -1, -1, -1, -2, -1, 1, 5, -2, -2, 0},
    {-3, -3, -4, -4, -2, -2, -3, -2, -2, -3, -2, -3, -1, 1, -4, -3, -2, 11, 2, -3},
    {-2, -2, -2, -3, -2, -1, -2, -3, 2, -1, -1, -2, -1, 3, -3, -2, -2, 2, 7, -1},
    {0, -3, -3, -3, -1, -2, -2, -3, -3, 3, 1, -2, 1, -1, -2, -2, 0, -3, -1, 4}};

struct Residu {
    // Substitutions change the letter alone; the column number stays as it was given at creation.
    char lettre;
    int colonne;
};
using Sequence = std::vector<Residu>;

class Evolution {
public:
    // Only a reference to p is kept, so the parameters must outlive this object.
    Evolution(const ParametresFamille& p) : p_(p), h_(p.graine)
    {
        // Substitution targets of each amino acid: q_b · 2^(S(a,b)/2), b ≠ a.
        for (int a = 0; a < 20; ++a) {
            double total = 0;
            for (int b = 0; b < 20; ++b)
                total += a == b ? 0 : kFond[b] * std::pow(2.0, kBlosum[a][b] / 2.0);
            // Each row becomes a running sum ending near 1, ready for one uniform draw. The entry
            // for a itself adds nothing and equals the one before it, so the first entry above the
            // draw is never a's own.
            double cumul = 0;
            for (int b = 0; b < 20; ++b) {
                cumul += a == b ? 0 : kFond[b] * std::pow(2.0, kBlosum[a][b] / 2.0) / total;
                cible_[a][b] = cumul;
            }
        }
    }

    char Tirage()
    {
        if (!p_.proteine)
            return "ACGT"[h_.Entier(4)];
        // Walks the cumulative frequencies: u = 0.1 passes A (0.074) and stops at R (0.126). The
        // final 'L' covers a sum that rounding leaves just under 1.
        double u = h_.U(), cumul = 0;
        for (int b = 0; b < 20; ++b) {
            cumul += kFond[b];
            if (u < cumul)
                return kAcides[b];
        }
        return 'L';
    }

    // Apart from the rounding case at the end, the letter returned differs from c, which Branche's
    // probabilities count on. Redrawing until it differs keeps the other letters equally likely.
    char Substitue(char c)
    {
        if (!p_.proteine) {
            char autre;
            do
                autre = "ACGT"[h_.Entier(4)];
            while (autre == c);
            return autre;
        }
        if (!p_.matrice) {
            char autre;
            do
                autre = kAcides[h_.Entier(20)];
            while (autre == c);
            return autre;
        }
        int a = int(std::string(kAcides).find(c));
        double u = h_.U();
        for (int b = 0; b < 20; ++b)
            if (u < cible_[a][b])
                return kAcides[b];
        // Reached only if rounding leaves the row's last sum at or below u; the residue then stays
        // unchanged.
        return c;
    }

    Sequence Racine()
    {
        Sequence s;
        for (int i = 0; i < p_.longueur; ++i)
            s.push_back({Tirage(), colonnes_++});
        return s;
    }

    // Takes the parent by value and returns the mutated copy. Substitutions come first, so
    // residues inserted on this branch are not substituted on it.
    Sequence Branche(Sequence s, double t)
    {
        // Chance that a site shows a change after t substitutions per site. For nucleic acids this
        // is the Jukes-Cantor formula, which allows for changes that return to the first base: t =
        // 0.1 gives about 0.094, against 0.095 for proteins.
        const double proba = p_.proteine ? 1 - std::exp(-t) : 0.75 * (1 - std::exp(-4 * t / 3));
        for (auto& r : s)
            if (h_.U() < proba)
                r.lettre = Substitue(r.lettre);
        // The mean is set by the length before any indel: the default 0.05 · 0.1 · 1500 gives 7.5
        // events.
        int evenements = h_.Poisson(p_.indels * t * double(s.size()));
        for (int e = 0; e < evenements; ++e) {
            int longueur = h_.Geometrique(p_.longueurIndel);
            // One more than the size, so that an insertion can also go after the last residue; it
            // also keeps the argument above zero when the sequence has become empty.
            size_t position = h_.Entier(s.size() + 1);
            if (h_.U() < 0.5) {
                Sequence ajout;
                // Inserted residues take new column numbers, so they align only with their own
                // descendants, never with an insertion made at the same place on another branch.
                for (int k = 0; k < longueur; ++k)
                    ajout.push_back({Tirage(), colonnes_++});
                s.insert(s.begin() + long(position), ajout.begin(), ajout.end());
            } else if (!s.empty()) {
                // A deletion running past the end is cut short, and one starting at the end
                // removes nothing.
                size_t fin = std::min(s.size(), position + size_t(longueur));
                s.erase(s.begin() + long(std::min(position, s.size())), s.begin() + long(fin));
            }
        }
        return s;
    }

    // Spreads branch lengths evenly from 0.3 to 1.7 times the divergence, whose mean is the
    // divergence itself.
    double Longueur() { return p_.divergence * (0.3 + 1.4 * h_.U()); }
    Hasard& hasard() { return h_; }

private:
    const ParametresFamille& p_;
    Hasard h_;
    double cible_[20][20];
    int colonnes_ = 0;
};

} // namespace

Famille Genere(const ParametresFamille& p)
{
    Evolution e(p);
    // A random tree grown by splitting a leaf at a time (Yule).
    std::vector<Sequence> feuilles{e.Racine()};
    while (int(feuilles.size()) < p.sequences) {
        size_t k = e.hasard().Entier(feuilles.size());
        // A copy, because both children descend from the parent and the first one overwrites its
        // slot.
        Sequence parent = feuilles[k];
        feuilles[k] = e.Branche(parent, e.Longueur());
        feuilles.push_back(e.Branche(parent, e.Longueur()));
    }
    Famille f;
    for (size_t i = 0; i < feuilles.size(); ++i) {
        f.noms.push_back(std::string("s").append(std::to_string(i)));
        std::string lettres;
        std::vector<int> colonnes;
        for (auto& r : feuilles[i]) {
            lettres += r.lettre;
            colonnes.push_back(r.colonne);
        }
        f.sequences.push_back(lettres);
        f.colonnes.push_back(colonnes);
    }
    return f;
}

namespace {

bool EstResidu(char c)
{
    return c != '-' && c != '_' && c != '.' && c != ' ';
}

// For each row, the index of the residue each column holds (-1 for a gap).
std::vector<std::vector<int>> Indices(const std::vector<std::string>& alignement)
{
    std::vector<std::vector<int>> r;
    for (auto& ligne : alignement) {
        std::vector<int> v;
        // Counts residues only: "A-CG" gives 0, -1, 1, 2.
        int k = 0;
        for (char c : ligne)
            v.push_back(EstResidu(c) ? k++ : -1);
        r.push_back(v);
    }
    return r;
}

} // namespace

double ColonnesExactes(const Famille& f, const std::vector<std::string>& alignement)
{
    // A row count that differs from the family's scores 0 at once, since rows are matched by
    // position.
    auto indices = Indices(alignement);
    if (indices.size() != f.sequences.size())
        return 0;
    // The column of the alignment each residue stands in, and how many residues each holds.
    std::vector<std::vector<int>> colonneDe(f.sequences.size());
    std::unordered_map<int, int> occupees;
    for (size_t s = 0; s < indices.size(); ++s) {
        colonneDe[s].assign(f.sequences[s].size(), -1);
        for (size_t c = 0; c < indices[s].size(); ++c)
            if (indices[s][c] >= 0 && size_t(indices[s][c]) < colonneDe[s].size()) {
                colonneDe[s][size_t(indices[s][c])] = int(c);
                ++occupees[int(c)];
            }
    }
    struct Vraie {
        // -2 means no residue seen yet; -1 is already taken by a residue the alignment lacks.
        int taille = 0, colonne = -2;
        bool bonne = true;
    };
    std::unordered_map<int, Vraie> vraies;
    for (size_t s = 0; s < f.colonnes.size(); ++s)
        for (size_t k = 0; k < f.colonnes[s].size(); ++k) {
            Vraie& v = vraies[f.colonnes[s][k]];
            int c = colonneDe[s][k];
            if (v.colonne == -2)
                v.colonne = c;
            v.bonne = v.bonne && c >= 0 && c == v.colonne;
            ++v.taille;
        }
    double total = 0, bonnes = 0;
    for (auto& [colonne, v] : vraies) {
        if (v.taille < 2)
            continue;
        ++total;
        // Equal counts rule out strangers: a true column of 3 residues standing together in a
        // column that holds 4 is not counted.
        bonnes += v.bonne && occupees[v.colonne] == v.taille;
    }
    return total ? bonnes / total : 0;
}

double SommeDesPaires(const Famille& f, const std::vector<std::string>& alignement)
{
    auto indices = Indices(alignement);
    const size_t n = f.sequences.size();
    double vraies = 0, trouvees = 0;
    for (size_t x = 0; x < n; ++x)
        for (size_t y = x + 1; y < n; ++y) {
            std::unordered_map<int, int> dansY;
            for (size_t j = 0; j < f.colonnes[y].size(); ++j)
                dansY[f.colonnes[y][j]] = int(j);
            // Every column number the two sequences share is one true pair: {0, 1, 2} and {0, 2,
            // 7} make two.
            for (int c : f.colonnes[x])
                vraies += dansY.count(c);
            const size_t L = std::min(indices[x].size(), indices[y].size());
            for (size_t c = 0; c < L; ++c) {
                int i = indices[x][c], j = indices[y][c];
                if (i < 0 || j < 0 || i >= int(f.colonnes[x].size()) ||
                    j >= int(f.colonnes[y].size()))
                    continue;
                trouvees += f.colonnes[x][i] == f.colonnes[y][j];
            }
        }
    // With no true pair to find, as for a single sequence, the score is 1, where ColonnesExactes
    // gives 0.
    return vraies > 0 ? trouvees / vraies : 1;
}

double IdentiteMoyenne(const Famille& f)
{
    const size_t n = f.sequences.size();
    double somme = 0;
    int paires = 0;
    for (size_t x = 0; x < n; ++x)
        for (size_t y = x + 1; y < n; ++y) {
            std::unordered_map<int, int> dansY;
            for (size_t j = 0; j < f.colonnes[y].size(); ++j)
                dansY[f.colonnes[y][j]] = int(j);
            int alignes = 0, identiques = 0;
            for (size_t i = 0; i < f.colonnes[x].size(); ++i) {
                auto it = dansY.find(f.colonnes[x][i]);
                if (it == dansY.end())
                    continue;
                ++alignes;
                identiques += f.sequences[x][i] == f.sequences[y][size_t(it->second)];
            }
            if (alignes) {
                // Each pair weighs the same whatever its length: 90 of 100 and 5 of 10 average to
                // 0.7. Pairs sharing no column are left out.
                somme += double(identiques) / alignes;
                ++paires;
            }
        }
    return paires ? somme / paires : 1;
}

} // namespace banc
