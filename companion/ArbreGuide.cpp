/*
 * Measures how far apart the sequences are and turns that into the guide tree and the sequence
 * weights. One of three functions fills a symmetric matrix with a zero diagonal, from shared
 * k-mers, from fresh pair alignments or from identities already counted. Upgma joins the closest
 * clusters until one is left, appending a node for each join, and Poids reads the branch lengths
 * off the finished tree. Both rely on leaves keeping the sequence indices and on children coming
 * before parents.
 */
#include "companion/ArbreGuide.h"

#include <algorithm>
#include <cmath>

namespace companion::multiple {

namespace {

// Distance from the share p of differing positions: Kimura's correction for proteins,
// Jukes and Cantor's for nucleic acids; saturated pairs get a large finite distance.
double Corrige(double p, bool proteine)
{
    if (proteine) {
        double x = 1 - p - 0.2 * p * p;
        // The floor of 0.05 keeps the logarithm defined and caps the distance near 3.0. A share of
        // 0.5 gives x = 0.45 and a distance of about 0.80.
        return x > 0.05 ? -std::log(x) : -std::log(0.05);
    }
    double x = 1 - 4.0 / 3.0 * p;
    // Here the cap is about 2.25 and applies from p = 0.7125 upwards; at p = 1 x would be
    // negative. A share of 0.3 gives x = 0.6 and about 0.38.
    return x > 0.05 ? -0.75 * std::log(x) : -0.75 * std::log(0.05);
}

// Each window of k codes becomes one number in the given base, and codes past the last digit are
// folded onto it. With base 21, codes 1, 2, 3 give 1 × 441 + 2 × 21 + 3 = 486. Repeats are kept
// and the list is sorted, as Communs requires.
std::vector<uint32_t> Kmers(const Ligne& s, int k, int base)
{
    std::vector<uint32_t> v;
    // Also protects the unsigned subtraction in the reserve below, which would wrap for a sequence
    // shorter than k.
    if (int(s.size()) < k)
        return v;
    v.reserve(s.size() - k + 1);
    for (size_t i = 0; i + k <= s.size(); ++i) {
        uint32_t code = 0;
        for (int j = 0; j < k; ++j)
            code = code * uint32_t(base) + std::min<uint32_t>(s[i + j], uint32_t(base - 1));
        v.push_back(code);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Walks two sorted lists together and uses up one entry from each at a match, so a repeated k-mer
// counts as often as it occurs in both: 5, 5, 7 against 5, 7, 7 gives 2.
size_t Communs(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    size_t i = 0, j = 0, c = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] < b[j])
            ++i;
        else if (b[j] < a[i])
            ++j;
        else {
            ++c;
            ++i;
            ++j;
        }
    }
    return c;
}

} // namespace

Distances DistancesKmers(const std::vector<Ligne>& sequences, bool proteine)
{
    const int n = int(sequences.size());
    const int k = proteine ? 3 : 6;
    const int base = proteine ? 21 : 5; // X and N share the last code
    std::vector<std::vector<uint32_t>> kmers;
    for (auto& s : sequences)
        kmers.push_back(Kmers(s, k, base));
    Distances d(size_t(n) * n, 0.0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // Dividing by the shorter list gives distance 0 to a sequence wholly contained in a
            // longer one. A sequence with no k-mer shares nothing and lies at distance 1 from the
            // others.
            size_t plusCourt = std::min(kmers[a].size(), kmers[b].size());
            double f = plusCourt ? double(Communs(kmers[a], kmers[b])) / double(plusCourt) : 0;
            double v = 1 - f;
            d[size_t(a) * n + b] = d[size_t(b) * n + a] = v;
        }
    return d;
}

Distances DistancesAlignees(const std::vector<Ligne>& sequences, const Bareme& bareme,
                            bool proteine)
{
    const int n = int(sequences.size());
    Distances d(size_t(n) * n, 0.0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            Identite id = AlignePaire(sequences[a], sequences[b], bareme);
            // A pair with no residues facing each other counts as wholly different, which Corrige
            // turns into its largest distance.
            double p = id.paires ? 1 - double(id.identiques) / id.paires : 1;
            d[size_t(a) * n + b] = d[size_t(b) * n + a] = Corrige(p, proteine);
        }
    return d;
}

Distances DistancesDesIdentites(const std::vector<Identite>& identites, int n, bool proteine)
{
    Distances d(size_t(n) * n, 0.0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // Only entries with a < b are read, so the lower half and the diagonal of identites
            // need not be filled.
            const Identite& id = identites[size_t(a) * n + b];
            double p = id.paires ? 1 - double(id.identiques) / id.paires : 1;
            d[size_t(a) * n + b] = d[size_t(b) * n + a] = Corrige(p, proteine);
        }
    return d;
}

// Clusters live in slots 0 to n - 1: noeudDe gives the tree node a slot holds, or -1 once it has
// been absorbed. A join reuses slot a and retires slot b, so the matrix never grows. Every join
// rescans the active pairs, which makes the time cubic in n.
Arbre Upgma(const Distances& d, int n)
{
    Arbre arbre;
    arbre.noeuds.resize(size_t(n));
    std::vector<int> actif(static_cast<size_t>(n)), taille(static_cast<size_t>(n), 1);
    for (int i = 0; i < n; ++i)
        actif[i] = i;
    std::vector<double> m(d); // distances between active clusters, indexed by slot
    std::vector<int> noeudDe(actif);
    int restants = n;
    while (restants > 1) {
        // Closest pair; ties go to the lowest slots so the tree is always the same.
        int a = -1, b = -1;
        double meilleur = 0;
        for (int i = 0; i < n; ++i) {
            if (noeudDe[i] < 0)
                continue;
            for (int j = i + 1; j < n; ++j) {
                if (noeudDe[j] < 0)
                    continue;
                double v = m[size_t(i) * n + j];
                if (a < 0 || v < meilleur) {
                    meilleur = v;
                    a = i;
                    b = j;
                }
            }
        }
        Noeud nouveau;
        nouveau.gauche = noeudDe[a];
        nouveau.droite = noeudDe[b];
        // The maximum keeps a parent at least as high as its children even after rounding, so
        // Poids never meets a negative branch.
        nouveau.hauteur = std::max({meilleur / 2, arbre.noeuds[nouveau.gauche].hauteur,
                                    arbre.noeuds[nouveau.droite].hauteur});
        int indice = int(arbre.noeuds.size());
        arbre.noeuds[nouveau.gauche].parent = indice;
        arbre.noeuds[nouveau.droite].parent = indice;
        arbre.noeuds.push_back(nouveau);
        for (int k = 0; k < n; ++k) {
            if (noeudDe[k] < 0 || k == a || k == b)
                continue;
            // The mean is weighted by cluster size, so each original sequence counts equally:
            // sizes 2 and 1 at distances 0.3 and 0.6 give 0.4. The sizes must still be those from
            // before the join, hence their update after this loop.
            double v = (m[size_t(a) * n + k] * taille[a] + m[size_t(b) * n + k] * taille[b]) /
                       (taille[a] + taille[b]);
            m[size_t(a) * n + k] = m[size_t(k) * n + a] = v;
        }
        taille[a] += taille[b];
        noeudDe[a] = indice;
        noeudDe[b] = -1;
        --restants;
    }
    return arbre;
}

// If leaves 0 and 1 join at height 0.1 and leaf 2 joins them at 0.3, leaves 0 and 1 each get 0.1 +
// 0.2 / 2 = 0.2 and leaf 2 gets 0.3, so close relatives do not dominate a profile.
std::vector<float> Poids(const Arbre& arbre, int n)
{
    std::vector<int> feuillesSous(arbre.noeuds.size(), 0);
    for (size_t x = 0; x < arbre.noeuds.size(); ++x)
        if (arbre.noeuds[x].gauche < 0)
            feuillesSous[x] = 1;
        else
            feuillesSous[x] =
                feuillesSous[arbre.noeuds[x].gauche] + feuillesSous[arbre.noeuds[x].droite];
    std::vector<float> poids(size_t(n), 0.f);
    // The sum serves twice below: to detect a tree without branch lengths, and to set a floor of a
    // thousandth of it, so that no sequence drops out of the scores.
    float total = 0;
    for (int f = 0; f < n; ++f) {
        double w = 0;
        for (int x = f; arbre.noeuds[x].parent >= 0; x = arbre.noeuds[x].parent) {
            double branche = arbre.noeuds[arbre.noeuds[x].parent].hauteur - arbre.noeuds[x].hauteur;
            w += branche / feuillesSous[x];
        }
        poids[f] = float(w);
        total += poids[f];
    }
    // Identical sequences have no branch length: equal weights then.
    if (total <= 1e-9f)
        std::fill(poids.begin(), poids.end(), 1.f);
    else
        for (auto& w : poids)
            w = std::max(w, total * 1e-3f);
    return poids;
}

} // namespace companion::multiple
