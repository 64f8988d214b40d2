#include "companion/Profils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "companion/AlignementMultiple.h"
#include "companion/Matrices.h"

// Processors with 512-bit vectors get their own copy of the strips: 32 vector registers hold
// a strip's states and constants.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define TESSIVA_CLONES_512 "arch=x86-64-v4",
#endif

namespace companion::multiple {

Bareme BaremeProteines()
{
    Bareme b;
    b.K = 23;
    b.S.resize(23 * 23);
    for (uint8_t x = 0; x < 23; ++x)
        for (uint8_t y = 0; y < 23; ++y)
            b.S[x * 23 + y] = float(matrices::Blosum62(x, y));
    b.ouverture = 9;
    b.extension = 1.5f;
    b.ouvertureFin = 3;
    b.extensionFin = 1;
    b.trousInternes = 2;
    return b;
}

Bareme BaremeNucleiques()
{
    Bareme b;
    b.K = 5;
    b.S.resize(25);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            b.S[x * 5 + y] = (x == 4 || y == 4) ? -1.f : x == y ? 5.f : -4.f;
    b.ouverture = 16;
    b.extension = 3;
    b.ouvertureFin = 4;
    b.extensionFin = 3;
    b.trousInternes = 2;
    return b;
}

namespace {

constexpr float kMoinsInfini = -1e30f;

// Eight float lanes through the compiler's vector extensions (AVX2 where the processor has it,
// pairs of SSE2 registers otherwise), for the states of a row that need only the row above.
constexpr int kVoiesF = 8;
constexpr size_t kMargeF = 2 * kVoiesF; // the last group of lanes reads and writes past n
typedef float VecteurF __attribute__((vector_size(4 * kVoiesF)));
typedef int32_t MasqueF __attribute__((vector_size(4 * kVoiesF)));

// The vector helpers are inlined, never called across an ABI boundary.
#pragma GCC diagnostic ignored "-Wpsabi"

inline __attribute__((always_inline)) VecteurF ChargeF(const float* p)
{
    VecteurF v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Meilleur3 lane by lane: the same comparisons, so the same values and ranks.
inline __attribute__((always_inline)) MasqueF Meilleur3F(VecteurF m, VecteurF x, VecteurF y,
                                                         VecteurF& valeur)
{
    const MasqueF xGagne = x > m;
    const VecteurF mx = xGagne ? x : m;
    const MasqueF yGagne = y > mx;
    valeur = yGagne ? y : mx;
    return (yGagne & 2) | (~yGagne & xGagne & 1);
}

// Columns 1 … n (in groups of lanes) of the diagonal and vertical states of a row from the row
// above (mp, xp, yp) and the row's scores s; their trace ranks into tmx unless it is null.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void DiagonaleEtVerticale(int n, const float* mp, const float* xp, const float* yp,
                          const float* s, float oX, float eX, float* mc, float* xc, int32_t* tmx)
{
    for (int j = 1; j <= n; j += kVoiesF) {
        VecteurF vm, vx;
        const MasqueF tm =
            Meilleur3F(ChargeF(mp + j - 1), ChargeF(xp + j - 1), ChargeF(yp + j - 1), vm);
        const MasqueF tx =
            Meilleur3F(ChargeF(mp + j) - oX, ChargeF(xp + j) - eX, ChargeF(yp + j) - oX, vx);
        vm += ChargeF(s + j);
        std::memcpy(mc + j, &vm, sizeof vm);
        std::memcpy(xc + j, &vx, sizeof vx);
        if (tmx) {
            const MasqueF t = tm | (tx << 2);
            std::memcpy(tmx + j, &t, sizeof t);
        }
    }
}

inline __attribute__((always_inline)) VecteurF MaxF(VecteurF a, VecteurF b)
{
    return a > b ? a : b;
}

// Lanes r = 0 … 6 moved to r + 1, lane 0 taken from bas's first.
inline __attribute__((always_inline)) VecteurF Decale(VecteurF v, VecteurF bas)
{
    return __builtin_shufflevector(v, bas, 8, 0, 1, 2, 3, 4, 5, 6);
}

// A strip of rows computed together along anti-diagonals: at step t lane r holds row
// i0 + 1 + r at column t - r, so that every lane needs only the step before (its own row's cell
// on the left, the lane below's cells above and above-left): the horizontal chain moves a
// whole strip of rows at once instead of one cell at a time, and a strip of two vectors has two
// chains in flight. Each cell takes the same operations as in a row-by-row loop:
// max(a - c, b - c) is max(a, b) - c exactly, rounding being monotonic.
constexpr int kVecteursBandeMax = 2;
constexpr int kVoiesBandeMax = kVecteursBandeMax * kVoiesF;

struct Bande {
    int J = 0, n = 0;          // columns 1 … J are computed; column n's vertical gaps are
                               // end gaps
    const float *mp, *xp, *yp; // row i0
    float *mc, *xc, *yc;       // row i0 + the lanes, columns 0 … J
    // B read backwards, so that lane r of step t finds column t - r at [D - t + r],
    // D = n + kDecalageInverse:
    // its occupation, and code c's frequency at frequenceInverse[c · largeurInverse + ·].
    const float* occupationInverse;
    const float* frequenceInverse;
    size_t largeurInverse;
    const uint32_t* codesPas; // the codes of the columns the lanes of step t hold, a bit each
    bool cinqCodes;           // nucleic: codesPas holds the five codes at every step
    // By lane (L of them): code c's score against the row at dense[L·c + r]; the consistency
    // score of step t at consistance[L·t + r]; the byte of the trace at trace[L·t + r].
    const float* dense;
    const float* consistance;
    uint8_t* trace; // or null
    float interne;  // residues facing gaps inside matched columns
    // By lane: the row's occupation, its vertical gaps and those of column n, its horizontal
    // gaps (end gaps on the last row), its column 0's vertical state.
    float a[kVoiesBandeMax], oX[kVoiesBandeMax], eX[kVoiesBandeMax];
    float oXFin[kVoiesBandeMax], eXFin[kVoiesBandeMax], oY[kVoiesBandeMax], eY[kVoiesBandeMax];
    float x0[kVoiesBandeMax];
};
constexpr int kDecalageInverse = 17;

// V vectors of lanes; Codes: 0 for the codes of codesPas, else that many, every one at every
// step (nucleic profiles, whose codesPas holds them all), kept in registers.
template <int V, bool Trace, int Codes>
inline __attribute__((always_inline)) void CalculeBande(const Bande& b)
{
    constexpr int L = V * kVoiesF;
    const VecteurF inf = VecteurF{} + kMoinsInfini;
    VecteurF a[V], oXc[V], eXc[V], oXF[V], eXF[V], oYc[V], eYc[V];
    for (int v = 0; v < V; ++v) {
        a[v] = ChargeF(b.a + 8 * v);
        oXc[v] = ChargeF(b.oX + 8 * v);
        eXc[v] = ChargeF(b.eX + 8 * v);
        oXF[v] = ChargeF(b.oXFin + 8 * v);
        eXF[v] = ChargeF(b.eXFin + 8 * v);
        oYc[v] = ChargeF(b.oY + 8 * v);
        eYc[v] = ChargeF(b.eY + 8 * v);
    }
    VecteurF denseFixe[Codes > 0 ? Codes : 1][V];
    const float* frequenceFixe[Codes > 0 ? Codes : 1];
    for (int c = 0; c < Codes; ++c) {
        for (int v = 0; v < V; ++v)
            denseFixe[c][v] = ChargeF(b.dense + L * c + 8 * v);
        frequenceFixe[c] = b.frequenceInverse + size_t(c) * b.largeurInverse;
    }
    // After step t - 1, lane r's cell (its row, column t - 1 - r), and the cells above it.
    VecteurF M[V], X[V], Y[V], dM[V], dX[V], dY[V];
    for (int v = 0; v < V; ++v)
        M[v] = X[v] = Y[v] = dM[v] = dX[v] = dY[v] = inf;
    const MasqueF voie = {0, 1, 2, 3, 4, 5, 6, 7};
    auto etape = [&](int t, auto general) __attribute__((always_inline))
    {
        VecteurF hM[V], hX[V], hY[V];
        // Lane 0 of the first vector takes row i0; the others the lane below, after step t - 1.
        hM[0] = Decale(M[0], VecteurF{} + b.mp[t]);
        hX[0] = Decale(X[0], VecteurF{} + b.xp[t]);
        hY[0] = Decale(Y[0], VecteurF{} + b.yp[t]);
        for (int v = 1; v < V; ++v) {
            hM[v] = __builtin_shufflevector(M[v], M[v - 1], 15, 0, 1, 2, 3, 4, 5, 6);
            hX[v] = __builtin_shufflevector(X[v], X[v - 1], 15, 0, 1, 2, 3, 4, 5, 6);
            hY[v] = __builtin_shufflevector(Y[v], Y[v - 1], 15, 0, 1, 2, 3, 4, 5, 6);
        }
        const size_t inverse = size_t(b.n + kDecalageInverse - t);
        for (int v = 0; v < V; ++v) {
            const VecteurF occ = ChargeF(b.occupationInverse + inverse + 8 * v);
            const VecteurF oYb = oYc[v] * occ, eYb = eYc[v] * occ;
            VecteurF oX = oXc[v], eX = eXc[v];
            if constexpr (decltype(general)::value) {
                const MasqueF finale = (t - 8 * v - voie) == b.n;
                oX = finale ? oXF[v] : oX;
                eX = finale ? eXF[v] : eX;
            }
            VecteurF nM, nX, nY;
            if constexpr (Trace) {
                const MasqueF tm = Meilleur3F(dM[v], dX[v], dY[v], nM);
                const MasqueF tx = Meilleur3F(hM[v] - oX, hX[v] - eX, hY[v] - oX, nX);
                const MasqueF ty = Meilleur3F(M[v] - oYb, X[v] - oYb, Y[v] - eYb, nY);
                const MasqueF octet = tm | (tx << 2) | (ty << 4);
                uint8_t* ici = b.trace + size_t(t) * L + 8 * v;
#if defined(__SSE2__)
                auto moitie = [&](bool haute) {
                    return __m128i(haute ? __builtin_shufflevector(octet, octet, 4, 5, 6, 7)
                                         : __builtin_shufflevector(octet, octet, 0, 1, 2, 3));
                };
                const __m128i mots = _mm_packs_epi32(moitie(false), moitie(true));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(ici), _mm_packus_epi16(mots, mots));
#else
                typedef uint8_t Octets8 __attribute__((vector_size(8)));
                const Octets8 o8 = __builtin_convertvector(octet, Octets8);
                std::memcpy(ici, &o8, sizeof o8);
#endif
            } else {
                nM = MaxF(MaxF(dM[v], dX[v]), dY[v]);
                nX = MaxF(MaxF(hM[v], hY[v]) - oX, hX[v] - eX);
                nY = MaxF(MaxF(M[v], X[v]) - oYb, Y[v] - eYb);
            }
            // The score of each lane's two columns, as ScoresRangee sums it.
            VecteurF score = -b.interne * (a[v] + occ - 2 * a[v] * occ);
            if constexpr (Codes > 0)
                for (int c = 0; c < Codes; ++c)
                    score += denseFixe[c][v] * ChargeF(frequenceFixe[c] + inverse + 8 * v);
            else
                for (uint32_t codes = b.codesPas[t]; codes; codes &= codes - 1) {
                    const int c = __builtin_ctz(codes);
                    score += ChargeF(b.dense + L * c + 8 * v) *
                             ChargeF(b.frequenceInverse + size_t(c) * b.largeurInverse + inverse +
                                     8 * v);
                }
            score += ChargeF(b.consistance + size_t(t) * L + 8 * v);
            M[v] = nM + score;
            X[v] = nX;
            Y[v] = nY;
        }
        for (int v = 0; v < V; ++v) {
            dM[v] = hM[v];
            dX[v] = hX[v];
            dY[v] = hY[v];
        }
    };
    auto sortie = [&](int t) __attribute__((always_inline))
    {
        b.mc[t - (L - 1)] = M[V - 1][7];
        b.xc[t - (L - 1)] = X[V - 1][7];
        b.yc[t - (L - 1)] = Y[V - 1][7];
    };
    // Lane t enters at column 0, whose states are given.
    for (int t = 0; t < L; ++t) {
        etape(t, std::true_type{});
        const int v = t / 8;
        const MasqueF entre = voie == t % 8;
        M[v] = entre ? inf : M[v];
        X[v] = entre ? VecteurF{} + b.x0[t] : X[v];
        Y[v] = entre ? inf : Y[v];
    }
    sortie(L - 1);
    // Every lane inside the columns and none at column n.
    const int finCourante = std::min(b.J, b.n - 1);
    int t = L;
    for (; t <= finCourante; ++t) {
        etape(t, std::false_type{});
        sortie(t);
    }
    for (; t <= b.J + L - 1; ++t) {
        etape(t, std::true_type{});
        sortie(t);
    }
}

template <int V> inline __attribute__((always_inline)) void CalculeBande(const Bande& b)
{
    if (b.trace) {
        if (b.cinqCodes)
            CalculeBande<V, true, 5>(b);
        else
            CalculeBande<V, true, 0>(b);
    } else {
        if (b.cinqCodes)
            CalculeBande<V, false, 5>(b);
        else
            CalculeBande<V, false, 0>(b);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones(TESSIVA_CLONES_512 "avx2", "default")))
#endif
void BandeDeHuit(const Bande& b)
{
    CalculeBande<1>(b);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones(TESSIVA_CLONES_512 "avx2", "default")))
#endif
void BandeDeSeize(const Bande& b)
{
    CalculeBande<2>(b);
}

struct Profil {
    int colonnes = 0;
    size_t largeur = 0;       // colonnes + 1 + kMargeF
    std::vector<float> dense; // colonnes × K: Σa f(a) S(a, b)
    // K × largeur: f(a) of column j - 1 at a · largeur + j, zero past the columns, so that a
    // row's scores are read in order.
    std::vector<float> frequence;
    std::vector<float> occupation; // weight of the rows holding a residue; zero past the columns
    // For each group of lanes (columns 8g … 8g + 7), the codes present in one of them, a bit
    // each: the others add only zeros to a row's scores.
    std::vector<uint32_t> codesGroupe;
};

constexpr int kCodesTous = 8;

Profil FaitProfil(const std::vector<Ligne>& lignes, const std::vector<float>& poids,
                  const Bareme& bareme)
{
    Profil p;
    const int K = bareme.K;
    p.colonnes = lignes.empty() ? 0 : int(lignes[0].size());
    p.largeur = size_t(p.colonnes) + 1 + kMargeF;
    p.dense.assign(size_t(p.colonnes) * K, 0.f);
    p.frequence.assign(size_t(K) * p.largeur, 0.f);
    p.occupation.assign(size_t(p.colonnes) + kMargeF, 0.f);
    p.codesGroupe.assign(size_t(p.colonnes) / kVoiesF + 2, 0);
    float total = 0;
    for (float w : poids)
        total += w;
    std::vector<float> f(static_cast<size_t>(K));
    for (int c = 0; c < p.colonnes; ++c) {
        std::fill(f.begin(), f.end(), 0.f);
        for (size_t r = 0; r < lignes.size(); ++r)
            if (lignes[r][c] != kTrou)
                f[lignes[r][c]] += total > 0 ? poids[r] / total : 1.f / float(lignes.size());
        float* d = &p.dense[size_t(c) * K];
        for (int a = 0; a < K; ++a) {
            if (f[a] <= 0)
                continue;
            p.occupation[c] += f[a];
            p.frequence[size_t(a) * p.largeur + size_t(c) + 1] = f[a];
            p.codesGroupe[size_t(c) / kVoiesF] |= uint32_t(1) << a;
            for (int b = 0; b < K; ++b)
                d[b] += f[a] * bareme.S[size_t(a) * K + b];
        }
    }
    // Nucleic acids: every code in every group, so that the loop over them always runs the
    // same count and its end is never mispredicted; an absent one adds an exact zero.
    if (K <= kCodesTous)
        std::fill(p.codesGroupe.begin(), p.codesGroupe.end(), (uint32_t(1) << K) - 1);
    return p;
}

// A row's scores in columns 1 … n (in groups of lanes): the cost of the residues facing gaps,
// Σa fB(a) · denseA(a) over the codes in order (a zero frequency adds an exact zero, so the sum
// is the one over the residues present), then the consistency score.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void ScoresRangee(int n, float a, float interne, const float* denseA, const float* occupationB,
                  const float* frequenceB, size_t largeurB, const uint32_t* codesGroupe,
                  const float* consistance, float* score)
{
    for (int j = 1; j <= n; j += kVoiesF) {
        const VecteurF b = ChargeF(occupationB + j - 1);
        VecteurF s = -interne * (a + b - 2 * a * b);
        // The codes in order, as over all of them: an absent one would add an exact zero.
        for (uint32_t codes = codesGroupe[(j - 1) / kVoiesF]; codes; codes &= codes - 1) {
            const int c = __builtin_ctz(codes);
            s += denseA[c] * ChargeF(frequenceB + size_t(c) * largeurB + size_t(j));
        }
        s += ChargeF(consistance + j - 1);
        std::memcpy(score + j, &s, sizeof s);
    }
}

// The dynamic programming of two profiles, row by row: row i needs only row i - 1, so the
// path can be traced from the whole trace (one byte a cell) or, past a size, from rows kept
// every few rows and the trace of one stretch at a time recomputed from them. Both give the
// same path: every cell is computed by the same operations from the same values, a row alone
// or in a strip.
class Programmation {
public:
    Programmation(const Profil& A, const Profil& B, const Bareme& bareme,
                  const Consistance& consistance)
        : A_(A), B_(B), C_(consistance), ligneC_(size_t(B.colonnes) + 1 + kMargeF, 0.f),
          ligneS_(size_t(B.colonnes) + 1 + kMargeF, 0.f),
          ligneT_(size_t(B.colonnes) + 1 + kMargeF, 0), m_(A.colonnes), n_(B.colonnes),
          largeur_(size_t(n_) + 1), largeurInverse_(size_t(n_) + 6 * kVoiesF),
          occupationInverse_(largeurInverse_, 0.f),
          frequenceInverse_(size_t(bareme.K) * largeurInverse_, 0.f), codesPas_(largeurInverse_, 0),
          denseBande_(size_t(bareme.K) * kVoiesBandeMax, 0.f),
          consistanceBande_(largeurInverse_ * kVoiesBandeMax, 0.f), o_(bareme.ouverture),
          e_(bareme.extension), oF_(bareme.ouvertureFin), eF_(bareme.extensionFin),
          interne_(bareme.trousInternes * bareme.extension), K_(bareme.K)
    {
        // Lane r of step t reads B's column j = t - r at D - t + r = D - j.
        std::vector<uint32_t> codesColonne(largeur_, 0);
        for (int j = 1; j <= n_; ++j) {
            const size_t q = size_t(n_ + kDecalageInverse - j);
            occupationInverse_[q] = B_.occupation[size_t(j) - 1];
            for (int c = 0; c < K_; ++c) {
                const float f = B_.frequence[size_t(c) * B_.largeur + size_t(j)];
                frequenceInverse_[size_t(c) * largeurInverse_ + q] = f;
                if (f != 0 || K_ <= kCodesTous)
                    codesColonne[size_t(j)] |= uint32_t(1) << c;
            }
        }
        for (size_t t = 0; t < codesPas_.size(); ++t)
            for (size_t r = 0; r < kVoiesBandeMax && r <= t; ++r)
                if (t - r <= size_t(n_))
                    codesPas_[t] |= codesColonne[t - r];
    }
    int m() const { return m_; }
    int n() const { return n_; }
    size_t largeur() const { return largeur_; }

    struct Rangee {
        std::vector<float> M, X, Y;
        // Past the row, room for the last group of lanes.
        explicit Rangee(size_t largeur)
            : M(largeur + kMargeF), X(largeur + kMargeF), Y(largeur + kMargeF)
        {
        }
    };

    void Premiere(Rangee& r, uint8_t* trace) const
    {
        std::fill(r.M.begin(), r.M.end(), kMoinsInfini);
        std::fill(r.X.begin(), r.X.end(), kMoinsInfini);
        r.M[0] = 0;
        r.Y[0] = kMoinsInfini;
        trace[0] = 0;
        for (int j = 1; j <= n_; ++j) {
            const float b = B_.occupation[j - 1];
            const float ouvre = (j == 1 ? 0.f : kMoinsInfini) - oF_ * b;
            const float etend = (j == 1 ? kMoinsInfini : r.Y[j - 1]) - eF_ * b;
            r.Y[j] = std::max(ouvre, etend);
            trace[j] = uint8_t((etend > ouvre ? 2 : 0) << 4);
        }
    }

    // Rows i0 + 1 … i0 + L (L = kVoiesF or kVoiesBandeMax lanes, all the rows ≤ m) into c
    // from row i0 in p, columns 0 … J (L ≤ J ≤ n); their trace into bloc, (J + L) · L bytes,
    // unless it is null: the byte of row i0 + 1 + r, column j at bloc[L·j + (L + 1)·r].
    void Bande(int L, int i0, int J, const Rangee& p, Rangee& c, uint8_t* bloc) const
    {
        struct Bande b;
        b.J = J;
        b.n = n_;
        uint8_t colonne0[kVoiesBandeMax];
        float x0 = p.X[0];
        float* __restrict consistance = consistanceBande_.data();
        const size_t l = size_t(L);
        for (int r = 0; r < L; ++r) {
            const int i = i0 + 1 + r;
            const float a = A_.occupation[i - 1];
            b.a[r] = a;
            for (int k = 0; k < K_; ++k)
                denseBande_[l * size_t(k) + size_t(r)] = A_.dense[size_t(i - 1) * K_ + size_t(k)];
            // Column j of row r at step j + r.
            if (!C_.Vide())
                for (uint32_t k = C_.debut[i - 1]; k < C_.debut[i]; ++k)
                    consistance[(size_t(C_.colonne[k]) + 1 + size_t(r)) * l + size_t(r)] =
                        C_.valeur[k];
            b.oX[r] = o_ * a;
            b.eX[r] = e_ * a;
            b.oXFin[r] = oF_ * a;
            b.eXFin[r] = eF_ * a;
            const bool derniere = i == m_;
            b.oY[r] = derniere ? oF_ : o_;
            b.eY[r] = derniere ? eF_ : e_;
            const float ouvre = (i == 1 ? 0.f : kMoinsInfini) - oF_ * a, etend = x0 - eF_ * a;
            b.x0[r] = x0 = std::max(ouvre, etend);
            colonne0[r] = uint8_t((etend > ouvre ? 1 : 0) << 2);
        }
        b.interne = interne_;
        b.frequenceInverse = frequenceInverse_.data();
        b.largeurInverse = largeurInverse_;
        b.codesPas = codesPas_.data();
        static_assert(kCodesTous >= 5, "the nucleic codes are all in codesPas");
        b.cinqCodes = K_ == 5;
        b.dense = denseBande_.data();
        b.consistance = consistance;
        b.occupationInverse = occupationInverse_.data();
        b.mp = p.M.data();
        b.xp = p.X.data();
        b.yp = p.Y.data();
        b.mc = c.M.data();
        b.xc = c.X.data();
        b.yc = c.Y.data();
        b.trace = bloc;
        if (L == kVoiesBandeMax)
            BandeDeSeize(b);
        else
            BandeDeHuit(b);
        for (int r = 0; bloc && r < L; ++r)
            bloc[size_t(L + 1) * size_t(r)] = colonne0[r];
        if (!C_.Vide())
            for (int r = 0; r < L; ++r)
                for (uint32_t k = C_.debut[i0 + r]; k < C_.debut[i0 + r + 1]; ++k)
                    consistance[(size_t(C_.colonne[k]) + 1 + size_t(r)) * l + size_t(r)] = 0.f;
    }

    // Row i (1 … m) into c from row i - 1 in p, columns 0 … J; its trace into ligne, unless
    // Trace is false (the values are the same: the trace only records which of the three won).
    // The cells of columns up to J need nothing right of J.
    template <bool Trace = true>
    void Suivante(int i, const Rangee& p, Rangee& c, uint8_t* ligne, int J) const
    {
        const float a = A_.occupation[i - 1];
        const float* dense = &A_.dense[size_t(i - 1) * K_];
        float gaucheM = kMoinsInfini, gaucheY = kMoinsInfini, gaucheX;
        {
            float ouvre = (i == 1 ? 0.f : kMoinsInfini) - oF_ * a, etend = p.X[0] - eF_ * a;
            gaucheX = std::max(ouvre, etend);
            if constexpr (Trace)
                ligne[0] = uint8_t((etend > ouvre ? 1 : 0) << 2);
        }
        c.M[0] = gaucheM;
        c.X[0] = gaucheX;
        c.Y[0] = gaucheY;
        const bool derniere = i == m_;
        const float oY_ = derniere ? oF_ : o_, eY_ = derniere ? eF_ : e_;
        const float interne = interne_;
        // Raw pointers: the byte stores of the trace could alias the vectors' own members.
        const float* __restrict mp = p.M.data();
        const float* __restrict xp = p.X.data();
        const float* __restrict yp = p.Y.data();
        float* __restrict mc = c.M.data();
        float* __restrict xc = c.X.data();
        float* __restrict yc = c.Y.data();
        const float* __restrict occB = B_.occupation.data();
        // Row i's consistency scores, spread over B's columns for the loop and cleared after.
        float* __restrict consistance = ligneC_.data();
        if (!C_.Vide())
            for (uint32_t k = C_.debut[i - 1]; k < C_.debut[i]; ++k)
                consistance[C_.colonne[k]] = C_.valeur[k];
        // Three passes: the scores of the row; its diagonal and vertical states, which need
        // only the row above, by lanes; the horizontal ones, a chain along the row. Each value
        // is the one a cell-by-cell loop gives, from the same operations in the same order.
        float* __restrict score = ligneS_.data();
        ScoresRangee(J, a, interne, dense, occB, B_.frequence.data(), B_.largeur,
                     B_.codesGroupe.data(), consistance, score);
        int32_t* __restrict rangs = ligneT_.data();
        DiagonaleEtVerticale(J, mp, xp, yp, score, o_ * a, e_ * a, mc, xc, Trace ? rangs : nullptr);
        // Column n's vertical gaps are end gaps.
        if (J == n_ && n_ > 0) {
            float x_;
            const uint8_t tx = Meilleur3(mp[n_] - oF_ * a, xp[n_] - eF_ * a, yp[n_] - oF_ * a, x_);
            xc[n_] = x_;
            rangs[n_] = (rangs[n_] & 3) | (tx << 2);
        }
        for (int j = 1; j <= J; ++j) {
            const float b = occB[j - 1];
            const float oY = oY_ * b, eY = eY_ * b;
            float y_;
            if constexpr (Trace) {
                const uint8_t ty = Meilleur3(gaucheM - oY, gaucheX - oY, gaucheY - eY, y_);
                ligne[j] = uint8_t(rangs[j] | (ty << 4));
            } else {
                y_ = std::max(std::max(gaucheM - oY, gaucheX - oY), gaucheY - eY);
            }
            yc[j] = gaucheY = y_;
            gaucheM = mc[j];
            gaucheX = xc[j];
        }
        if (!C_.Vide())
            for (uint32_t k = C_.debut[i - 1]; k < C_.debut[i]; ++k)
                consistance[C_.colonne[k]] = 0.f;
    }

private:
    const Profil& A_;
    const Profil& B_;
    const Consistance& C_;
    mutable std::vector<float> ligneC_;
    mutable std::vector<float> ligneS_;   // the row's scores
    mutable std::vector<int32_t> ligneT_; // the row's diagonal and vertical trace ranks
    const int m_, n_;
    const size_t largeur_, largeurInverse_;
    std::vector<float> occupationInverse_, frequenceInverse_; // B backwards, for the strips
    std::vector<uint32_t> codesPas_;
    mutable std::vector<float> denseBande_, consistanceBande_;
    const float o_, e_, oF_, eF_, interne_;
    const int K_;
};

// From the end state back to (0, 0); trace(i, j) gives the byte of cell (i, j), asked for
// rows from m down and, within a row, for columns from its highest down.
template <class Trace> std::vector<uint8_t> Remonte(int m, int n, uint8_t etat, Trace trace)
{
    std::vector<uint8_t> ops;
    ops.reserve(size_t(m) + size_t(n));
    int i = m, j = n;
    while (i > 0 || j > 0) {
        const uint8_t t = trace(i, j);
        ops.push_back(etat);
        if (etat == 0) {
            etat = t & 3;
            --i;
            --j;
        } else if (etat == 1) {
            etat = (t >> 2) & 3;
            --i;
        } else {
            etat = (t >> 4) & 3;
            --j;
        }
    }
    std::reverse(ops.begin(), ops.end());
    return ops;
}

// Rows kept, and rows a stretch holds, for a matrix of m rows traced by stretches.
size_t PasDesReprises(int m)
{
    return std::max<size_t>(1, size_t(std::sqrt(12.0 * std::max(m, 1))));
}

// The trace of rows computed one at a time or by strips: the byte of row i, column j at
// octets[debut[i] + j · pas[i]].
class TraceDesRangees {
public:
    // Rows premiere … premiere + rangees - 1 of up to colonnes columns each.
    void Prepare(int premiere, int rangees, size_t colonnes)
    {
        premiere_ = premiere;
        debut_.assign(size_t(std::max(rangees, 0)), 0);
        pas_.assign(debut_.size(), 1);
        // A strip of L rows takes L - 1 columns more than its rows would.
        const size_t taille = debut_.size() * (colonnes + kVoiesBandeMax - 1);
        if (taille > capacite_) {
            octets_ = std::make_unique_for_overwrite<uint8_t[]>(taille);
            capacite_ = taille;
        }
        taille_ = 0;
    }
    uint8_t* Rangee(int i, size_t colonnes)
    {
        debut_[size_t(i - premiere_)] = taille_;
        uint8_t* r = octets_.get() + taille_;
        taille_ += colonnes;
        return r;
    }
    // Rows i0 + 1 … i0 + L, as Programmation::Bande writes them.
    uint8_t* Bande(int L, int i0, size_t colonnes)
    {
        for (int r = 0; r < L; ++r) {
            const size_t k = size_t(i0 + 1 + r - premiere_);
            debut_[k] = taille_ + size_t((L + 1) * r);
            pas_[k] = uint8_t(L);
        }
        uint8_t* r = octets_.get() + taille_;
        taille_ += (colonnes + size_t(L) - 1) * size_t(L);
        return r;
    }
    uint8_t operator()(int i, int j) const
    {
        const size_t k = size_t(i - premiere_);
        return octets_[debut_[k] + size_t(j) * pas_[k]];
    }

private:
    int premiere_ = 0;
    std::vector<size_t> debut_;
    std::vector<uint8_t> pas_;
    std::unique_ptr<uint8_t[]> octets_;
    size_t capacite_ = 0, taille_ = 0;
};

// Rows debut + 1 … fin from row debut in p, left in p; columns 0 … J; by strips while they
// fit, and their trace into trace unless it is null.
void Rangees(const Programmation& dp, int debut, int fin, int J, Programmation::Rangee& p,
             Programmation::Rangee& c, TraceDesRangees* trace)
{
    int i = debut;
    for (int L : {kVoiesBandeMax, kVoiesF})
        for (; J >= L && fin - i >= L; i += L) {
            dp.Bande(L, i, J, p, c, trace ? trace->Bande(L, i, size_t(J) + 1) : nullptr);
            std::swap(p, c);
        }
    for (; i < fin; ++i) {
        if (trace)
            dp.Suivante<true>(i + 1, p, c, trace->Rangee(i + 1, size_t(J) + 1), J);
        else
            dp.Suivante<false>(i + 1, p, c, nullptr, J);
        std::swap(p, c);
    }
}

} // namespace

double MemoireChemin(size_t m, size_t n, double cellulesTraceComplete, int codes)
{
    // The rows' states and scores, B backwards and a strip's consistency scores.
    const double largeur = double(n) + 1,
                 rangees = (6 + 1 + codes + kVoiesBandeMax) * 4 * (largeur + 6 * kVoiesF);
    if (double(m) * double(n) <= cellulesTraceComplete)
        return (double(m) + 1) * (largeur + kVoiesBandeMax) + rangees;
    const double gardees = std::min(double(m), std::floor(cellulesTraceComplete / largeur));
    const double pas = double(PasDesReprises(int(double(m) - gardees)));
    return gardees * (largeur + kVoiesBandeMax) +
           ((double(m) - gardees) / pas + 2) * 3 * 4 * largeur + pas * (largeur + kVoiesBandeMax) +
           rangees;
}

namespace {

// Operations of the path: 0 both columns, 1 A's column against a gap, 2 B's against a gap.
std::vector<uint8_t> Chemin(const Profil& A, const Profil& B, const Bareme& bareme,
                            double cellulesTraceComplete, const Consistance& consistance)
{
    const Programmation dp(A, B, bareme, consistance);
    const int m = dp.m(), n = dp.n();
    const size_t largeur = dp.largeur();
    Programmation::Rangee p(largeur), c(largeur);
    auto fin = [&](const Programmation::Rangee& r) {
        float valeur;
        return Meilleur3(r.M[n], r.X[n], r.Y[n], valeur);
    };
    std::vector<uint8_t> premiere(largeur);
    dp.Premiere(p, premiere.data());

    if (double(m) * double(n) <= cellulesTraceComplete) {
        TraceDesRangees trace;
        trace.Prepare(1, m, largeur);
        Rangees(dp, 0, m, n, p, c, &trace);
        return Remonte(m, n, fin(p), [&](int i, int j) { return i ? trace(i, j) : premiere[j]; });
    }

    // The last rows, as many as the whole trace's size allows, keep their trace from the first
    // pass. Above them rows 0, pas, 2·pas … are kept, and stretch k (rows k·pas + 1 …
    // (k + 1)·pas) is recomputed from its row when the path reaches it, only as far as the
    // path's column there: no cell left of it needs one right of it.
    const int gardees =
        int(std::min(double(m), std::floor(cellulesTraceComplete / double(largeur))));
    const int limite = m - gardees;
    const int pas = int(PasDesReprises(limite));
    std::vector<Programmation::Rangee> reprises{p};
    for (int debut = 0; debut < limite; debut += pas) {
        const int dernier = std::min(limite, debut + pas);
        Rangees(dp, debut, dernier, n, p, c, nullptr);
        if (dernier < limite)
            reprises.push_back(p);
    }
    TraceDesRangees garde, troncon;
    garde.Prepare(limite + 1, gardees, largeur);
    Rangees(dp, limite, m, n, p, c, &garde);
    const uint8_t etat = fin(p);
    int tronconCharge = -1;
    return Remonte(m, n, etat, [&](int i, int j) -> uint8_t {
        if (i == 0)
            return premiere[j];
        if (i > limite)
            return garde(i, j);
        const int k = (i - 1) / pas;
        if (k != tronconCharge) {
            p = reprises[k];
            const int debut = k * pas, dernier = std::min(limite, debut + pas);
            troncon.Prepare(debut + 1, dernier - debut, size_t(j) + 1);
            Rangees(dp, debut, dernier, j, p, c, &troncon);
            tronconCharge = k;
        }
        return troncon(i, j);
    });
}

} // namespace

Etape CalculeEtape(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
                   const std::vector<Ligne>& b, const std::vector<float>& poidsB,
                   const Bareme& bareme, const Consistance& consistance, int J, bool parBandes,
                   bool avecTrace)
{
    const Profil PA = FaitProfil(a, poidsA, bareme), PB = FaitProfil(b, poidsB, bareme);
    const Programmation dp(PA, PB, bareme, consistance);
    const int m = dp.m();
    const size_t colonnes = size_t(J) + 1;
    Programmation::Rangee p(dp.largeur()), c(dp.largeur());
    std::vector<uint8_t> premiere(dp.largeur());
    dp.Premiere(p, premiere.data());
    Etape e;
    if (avecTrace)
        e.trace.assign(premiere.begin(), premiere.begin() + std::ptrdiff_t(colonnes));
    if (parBandes) {
        TraceDesRangees trace;
        trace.Prepare(1, m, colonnes);
        Rangees(dp, 0, m, J, p, c, avecTrace ? &trace : nullptr);
        for (int i = 1; avecTrace && i <= m; ++i)
            for (int j = 0; j <= J; ++j)
                e.trace.push_back(trace(i, j));
    } else {
        std::vector<uint8_t> ligne(dp.largeur());
        for (int i = 1; i <= m; ++i) {
            if (avecTrace) {
                dp.Suivante<true>(i, p, c, ligne.data(), J);
                e.trace.insert(e.trace.end(), ligne.begin(),
                               ligne.begin() + std::ptrdiff_t(colonnes));
            } else {
                dp.Suivante<false>(i, p, c, nullptr, J);
            }
            std::swap(p, c);
        }
    }
    e.M.assign(p.M.begin(), p.M.begin() + std::ptrdiff_t(colonnes));
    e.X.assign(p.X.begin(), p.X.begin() + std::ptrdiff_t(colonnes));
    e.Y.assign(p.Y.begin(), p.Y.begin() + std::ptrdiff_t(colonnes));
    return e;
}

bool Fusionne(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
              const std::vector<Ligne>& b, const std::vector<float>& poidsB, const Bareme& bareme,
              std::vector<Ligne>& sortie, double cellulesTraceComplete,
              const Consistance& consistance)
{
    const size_t m = a.empty() ? 0 : a[0].size(), n = b.empty() ? 0 : b[0].size();
    // The inner loop walks B's residues: B is the group with fewer rows.
    const bool echange = b.size() > a.size();
    if (MemoireChemin(echange ? n : m, echange ? m : n, cellulesTraceComplete, bareme.K) >
        kMemoireEtapeMax)
        return false;
    Profil PA = FaitProfil(echange ? b : a, echange ? poidsB : poidsA, bareme);
    Profil PB = FaitProfil(echange ? a : b, echange ? poidsA : poidsB, bareme);
    std::vector<uint8_t> ops =
        echange && !consistance.Vide()
            ? Chemin(PA, PB, bareme, cellulesTraceComplete, consistance.Transposee(n))
            : Chemin(PA, PB, bareme, cellulesTraceComplete, consistance);
    if (echange)
        for (auto& op : ops)
            op = op == 1 ? 2 : op == 2 ? 1 : 0;

    sortie.clear();
    auto recopie = [&](const Ligne& ligne, uint8_t saute) {
        Ligne r;
        r.reserve(ops.size());
        size_t k = 0;
        for (uint8_t op : ops)
            r.push_back(op == saute ? kTrou : ligne[k++]);
        sortie.push_back(std::move(r));
    };
    for (auto& l : a)
        recopie(l, 2);
    for (auto& l : b)
        recopie(l, 1);
    return true;
}

Consistance Consistance::Transposee(size_t colonnesB) const
{
    Consistance t;
    if (Vide())
        return t;
    const size_t lignes = debut.size() - 1;
    t.debut.assign(colonnesB + 1, 0);
    for (uint32_t c : colonne)
        ++t.debut[c + 1];
    for (size_t j = 0; j < colonnesB; ++j)
        t.debut[j + 1] += t.debut[j];
    t.colonne.resize(colonne.size());
    t.valeur.resize(valeur.size());
    std::vector<uint32_t> place(t.debut.begin(), t.debut.end() - 1);
    for (size_t i = 0; i < lignes; ++i)
        for (uint32_t k = debut[i]; k < debut[i + 1]; ++k) {
            const uint32_t r = place[colonne[k]]++;
            t.colonne[r] = uint32_t(i);
            t.valeur[r] = valeur[k];
        }
    return t;
}

} // namespace companion::multiple
