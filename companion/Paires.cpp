// The pairwise alignments of the multiple alignment: score only for the distances, traced for
// the consistency library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "companion/Profils.h"

// The vector helpers below are inlined, never called across an ABI boundary.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace companion::multiple {

namespace {

int DemiBande(int m, int n)
{
    return std::max(64, std::max(m, n) / 8) + std::abs(m - n) / 2;
}

// The traced pairs need only their matches, not a distance's last identity: half the band
// loses nothing on families with a known alignment (0.001 of sum-of-pairs at most).
int DemiBandeTracee(int m, int n)
{
    return std::max(40, std::max(m, n) / 16) + std::abs(m - n) / 2;
}

} // namespace

double CellulesPaire(size_t m, size_t n)
{
    return double(m) * double(std::min<size_t>(n, 2 * size_t(DemiBande(int(m), int(n))) + 2));
}

Identite AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme)
{
    // Score only, no traceback: each value packs the score (high bits), the aligned pairs and
    // the identical ones (16 bits each), so the best path carries its own counts and ties go to
    // the path with more pairs, then more identities.
    const int m = int(x.size()), n = int(y.size());
    if (m >= 65535 || n >= 65535 || m == 0 || n == 0)
        return {};
    constexpr int kDecalage = 32;
    constexpr int64_t kInf = -(int64_t(1) << 60);
    auto cout = [](float c) { return int64_t(c) << kDecalage; };
    const int64_t o = cout(bareme.ouverture), e = cout(bareme.extension);
    const int64_t oF = cout(bareme.ouvertureFin), eF = cout(bareme.extensionFin);
    const int K = bareme.K;
    std::vector<int64_t> S(size_t(K) * K);
    for (int a = 0; a < K; ++a)
        for (int b = 0; b < K; ++b)
            S[size_t(a) * K + b] = (int64_t(bareme.S[size_t(a) * K + b]) << kDecalage) +
                                   (int64_t(1) << 16) + (a == b ? 1 : 0);
    std::vector<int64_t> M(size_t(n) + 1, kInf), X(size_t(n) + 1, kInf), Y(size_t(n) + 1);
    M[0] = 0;
    Y[0] = kInf;
    for (int j = 1; j <= n; ++j)
        Y[j] = -oF - (j - 1) * eF;
    int64_t* __restrict pm = M.data();
    int64_t* __restrict px = X.data();
    int64_t* __restrict py = Y.data();
    const uint8_t* __restrict ys = y.data();
    // A band around the diagonal from (0, 0) to (m, n): enough for a distance.
    const double pente = double(n) / m;
    const int demiBande = DemiBande(m, n);
    auto debutBande = [&](int i) { return std::max(1, int(std::floor(i * pente)) - demiBande); };
    auto finBande = [&](int i) { return std::min(n, int(std::ceil(i * pente)) + demiBande); };
    for (int i = 1; i <= m; ++i) {
        const int lo = debutBande(i), hi = finBande(i);
        if (i > 1)
            for (int j = finBande(i - 1) + 1; j <= hi; ++j)
                pm[j] = px[j] = py[j] = kInf;
        const int64_t* __restrict rangee = &S[size_t(x[i - 1]) * K];
        const bool derniere = i == m;
        int64_t dm = pm[lo - 1], dx = px[lo - 1], dy = py[lo - 1];
        int64_t gm = kInf, gx = lo == 1 ? -oF - (i - 1) * eF : kInf, gy = kInf;
        pm[0] = kInf;
        px[0] = -oF - (i - 1) * eF;
        py[0] = kInf;
        // Integers: max(a - o, b - o) is max(a, b) - o exactly.
        auto cellule = [&](int j, int64_t oX, int64_t eX, int64_t oY, int64_t eY) {
            const int64_t hm = pm[j], hx = px[j], hy = py[j];
            const int64_t vm = std::max(dm, std::max(dx, dy)) + rangee[ys[j - 1]];
            const int64_t vx = std::max(std::max(hm, hy) - oX, hx - eX);
            const int64_t vy = std::max(std::max(gm, gx) - oY, gy - eY);
            dm = hm;
            dx = hx;
            dy = hy;
            pm[j] = gm = vm;
            px[j] = gx = vx;
            py[j] = gy = vy;
        };
        const int dernier = hi == n ? n - 1 : hi;
        // Inside the matrix the gaps along a row cost what they cost down a column: the same
        // two values serve both, which leaves the loop enough registers.
        if (!derniere)
            for (int j = lo; j <= dernier; ++j)
                cellule(j, o, e, o, e);
        else
            for (int j = lo; j <= dernier; ++j)
                cellule(j, o, e, oF, eF);
        if (hi == n)
            cellule(n, oF, eF, derniere ? oF : o, derniere ? eF : e);
        if (lo > 1)
            pm[lo - 1] = px[lo - 1] = py[lo - 1] = kInf;
    }
    const int64_t fin = std::max(pm[n], std::max(px[n], py[n]));
    // The counts are the low bits of a value whose score may be negative.
    const int64_t bas = fin - ((fin >> kDecalage) << kDecalage);
    Identite r;
    r.paires = int((bas >> 16) & 0xFFFF);
    r.identiques = int(bas & 0xFFFF);
    return r;
}

namespace {

// Eight 32-bit lanes through the compiler's vector extensions: AVX2 where the processor has
// it (the function is compiled twice and the loader picks), pairs of SSE2 registers on any
// other x86-64, whatever the compiler makes elsewhere; the values are the same on all.
constexpr int kVoies = 8;
typedef int32_t Vecteur __attribute__((vector_size(4 * kVoies)));
typedef uint8_t Octets __attribute__((vector_size(kVoies)));

#define TESSIVA_EN_LIGNE inline __attribute__((always_inline))

TESSIVA_EN_LIGNE Vecteur Charge(const int32_t* p)
{
    Vecteur v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
TESSIVA_EN_LIGNE void Range(int32_t* p, Vecteur v)
{
    std::memcpy(p, &v, sizeof v);
}
TESSIVA_EN_LIGNE Vecteur Max(Vecteur a, Vecteur b)
{
    return a > b ? a : b;
}

// The vector form of Meilleur3: the best of three and its rank, ties to the earlier one.
TESSIVA_EN_LIGNE Vecteur Meilleur3V(Vecteur m, Vecteur x, Vecteur y, Vecteur& valeur)
{
    const Vecteur xGagne = x > m; // -1 or 0 in each lane
    const Vecteur mx = xGagne ? x : m;
    const Vecteur yGagne = y > mx;
    valeur = yGagne ? y : mx;
    return (yGagne & 2) | (~yGagne & xGagne & 1);
}

// The prefix maximum of the lanes: lane k becomes the maximum of lanes 0 … k.
TESSIVA_EN_LIGNE Vecteur PrefixeMax(Vecteur v, int32_t plancher)
{
    const Vecteur f = Vecteur{} + plancher;
    v = Max(v, __builtin_shufflevector(v, f, 8, 0, 1, 2, 3, 4, 5, 6));
    v = Max(v, __builtin_shufflevector(v, f, 8, 9, 0, 1, 2, 3, 4, 5));
    return Max(v, __builtin_shufflevector(v, f, 8, 9, 10, 11, 0, 1, 2, 3));
}

// Sixteen lanes of values under 256 packed to bytes: three packs with SSE2, the same bytes by
// conversion elsewhere.
TESSIVA_EN_LIGNE void Empaquette(uint8_t* p, Vecteur a, Vecteur b)
{
#if defined(__SSE2__)
    auto moitie = [](Vecteur v, bool haute) {
        return __m128i(haute ? __builtin_shufflevector(v, v, 4, 5, 6, 7)
                             : __builtin_shufflevector(v, v, 0, 1, 2, 3));
    };
    const __m128i bas = _mm_packs_epi32(moitie(a, false), moitie(a, true));
    const __m128i haut = _mm_packs_epi32(moitie(b, false), moitie(b, true));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(bas, haut));
#else
    const Octets oa = __builtin_convertvector(a, Octets), ob = __builtin_convertvector(b, Octets);
    std::memcpy(p, &oa, sizeof oa);
    std::memcpy(p + sizeof oa, &ob, sizeof ob);
#endif
}

} // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
Identite
AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme,
            std::vector<int32_t>& correspondances)
{
    // A band around the diagonal, with a byte of trace a cell; the costs doubled to
    // integers (the half-units of the scales stay exact). A row takes three passes over its
    // band, eight cells at a time: the diagonal and vertical states need only the row
    // above; the horizontal gaps, a chain along the row, come from a prefix maximum
    // (Y[j] + j·e = max over k < j of max(M, X)[k] - o + (k + 1)·e); then their trace.
    const int m = int(x.size()), n = int(y.size());
    correspondances.assign(size_t(m), -1);
    if (m == 0 || n == 0)
        return {};
    auto entier = [](float c) { return int32_t(std::lround(2 * c)); };
    const int32_t o = entier(bareme.ouverture), e = entier(bareme.extension);
    const int32_t oF = entier(bareme.ouvertureFin), eF = entier(bareme.extensionFin);
    const int K = bareme.K;
    constexpr int32_t kInf = -(int32_t(1) << 29);
    const double pente = double(n) / m;
    const int demiBande = DemiBandeTracee(m, n);
    auto debutBande = [&](int i) { return std::max(1, int(std::floor(i * pente)) - demiBande); };
    auto finBande = [&](int i) { return std::min(n, int(std::ceil(i * pente)) + demiBande); };
    std::vector<int> lo(size_t(m) + 2), hi(size_t(m) + 2);
    size_t largeurMax = 0;
    for (int i = 1; i <= m; ++i) {
        lo[i] = debutBande(i);
        hi[i] = finBande(i);
        largeurMax = std::max(largeurMax, size_t(hi[i] - lo[i] + 1));
    }
    hi[m + 1] = n;
    // Room for the last group of lanes past the band, whose values are never read.
    constexpr int kGroupe = 2 * kVoies;
    const size_t largeur = size_t(n) + 1 + 2 * kGroupe;
    largeurMax += kGroupe;
    // y's scores against each residue code, so that a row reads its scores in order.
    std::vector<int32_t> S(bareme.S.size());
    for (size_t k = 0; k < S.size(); ++k)
        S[k] = entier(bareme.S[k]);
    std::vector<int32_t> profil(size_t(K) * largeur, 0);
    for (int c = 0; c < K; ++c)
        for (int j = 1; j <= n; ++j)
            profil[size_t(c) * largeur + j] = S[size_t(c) * K + y[j - 1]];
    std::vector<int32_t> traceMX(largeur, 0);
    // Every cell the path reads is written first: no need to clear the trace.
    auto trace = std::make_unique_for_overwrite<uint8_t[]>(size_t(m + 1) * largeurMax);
    std::vector<int32_t> pM(largeur, kInf), pX(largeur, kInf), pY(largeur, kInf);
    std::vector<int32_t> cM(pM), cX(pX), cY(pY);
    pM[0] = 0;
    for (int j = 1; j <= n; ++j)
        pY[j] = -oF - (j - 1) * eF;
    for (size_t j = size_t(hi[1]) + 1; j < largeur; ++j)
        pM[j] = pX[j] = pY[j] = kInf;
    const Vecteur rang = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 1; i <= m; ++i) {
        const int debut = lo[i], fin = hi[i];
        const int32_t* __restrict score = &profil[size_t(x[i - 1]) * largeur];
        const bool derniere = i == m;
        cM[0] = kInf;
        cX[0] = -oF - (i - 1) * eF;
        cY[0] = kInf;
        if (debut > 1)
            cM[debut - 1] = cX[debut - 1] = cY[debut - 1] = kInf;
        uint8_t* __restrict t = &trace[size_t(i) * largeurMax] - debut;
        const int32_t* __restrict qm = pM.data();
        const int32_t* __restrict qx = pX.data();
        const int32_t* __restrict qy = pY.data();
        int32_t* __restrict rm = cM.data();
        int32_t* __restrict rx = cX.data();
        int32_t* __restrict ry = cY.data();
        int32_t* __restrict tmx = traceMX.data();
        const int32_t oY = derniere ? oF : o, eY = derniere ? eF : e;
        for (int j = debut; j <= fin; j += kVoies) {
            Vecteur vm, vx;
            const Vecteur tm =
                Meilleur3V(Charge(qm + j - 1), Charge(qx + j - 1), Charge(qy + j - 1), vm);
            const Vecteur tx =
                Meilleur3V(Charge(qm + j) - o, Charge(qx + j) - e, Charge(qy + j) - o, vx);
            Range(rm + j, vm + Charge(score + j));
            Range(rx + j, vx);
            Range(tmx + j, tm | (tx << 2));
        }
        // Column n's vertical gaps are end gaps.
        if (fin == n) {
            int32_t vx;
            const uint8_t tx = Meilleur3(qm[n] - oF, qx[n] - eF, qy[n] - oF, vx);
            rx[n] = vx;
            tmx[n] = (tmx[n] & 3) | (tx << 2);
        }
        // Z[j] = Y[j] + j·eY, carried from the cell before the band.
        int32_t report = ry[debut - 1] + (debut - 1) * eY;
        const int32_t plancher = kInf + (debut - 1) * eY;
        for (int j = debut; j <= fin; j += kVoies) {
            const Vecteur colonne = rang + j;
            const Vecteur h = Max(Charge(rm + j - 1), Charge(rx + j - 1)) - oY + colonne * eY;
            const Vecteur z = Max(PrefixeMax(h, plancher), Vecteur{} + report);
            Range(ry + j, z - colonne * eY);
            report = z[kVoies - 1];
        }
        auto traceComplete = [&](int j) {
            Vecteur v;
            const Vecteur ty = Meilleur3V(Charge(rm + j - 1) - oY, Charge(rx + j - 1) - oY,
                                          Charge(ry + j - 1) - eY, v);
            return Charge(tmx + j) | (ty << 4);
        };
        for (int j = debut; j <= fin; j += kGroupe)
            Empaquette(t + j, traceComplete(j), traceComplete(j + kVoies));
        // The next row reads kInf past this band, where the lanes may have left values.
        const size_t effaceJusqua =
            std::min(largeur, size_t(std::max(hi[i + 1], fin + kGroupe)) + 1);
        for (size_t j = size_t(fin) + 1; j < effaceJusqua; ++j)
            rm[j] = rx[j] = ry[j] = kInf;
        std::swap(pM, cM);
        std::swap(pX, cX);
        std::swap(pY, cY);
    }
    int32_t fin;
    uint8_t etat = Meilleur3(pM[n], pX[n], pY[n], fin);
    Identite r;
    int i = m, j = n;
    while (i > 0 && j > 0) {
        const uint8_t t = trace[size_t(i) * largeurMax + size_t(j - lo[i])];
        if (etat == 0) {
            correspondances[i - 1] = j - 1;
            ++r.paires;
            r.identiques += x[i - 1] == y[j - 1];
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
    return r;
}

} // namespace companion::multiple
