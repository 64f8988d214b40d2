// The pairwise alignments of the multiple alignment: score only for the distances, traced for
// the consistency library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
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

namespace {

// Eight 32-bit lanes through the compiler's vector extensions: AVX2 where the processor has
// it (the function is compiled twice and the loader picks), pairs of SSE2 registers on any
// other x86-64, whatever the compiler makes elsewhere; the values are the same on all.
constexpr int kVoies = 8;
typedef int32_t Vecteur __attribute__((vector_size(4 * kVoies)));
typedef uint8_t Octets __attribute__((vector_size(kVoies)));
// Four 64-bit lanes, for the distances' packed values.
constexpr int kVoiesL = 4;
typedef int64_t VecteurL __attribute__((vector_size(8 * kVoiesL)));

#define TESSIVA_EN_LIGNE inline __attribute__((always_inline))

// Loads, stores and maxima of the 32-bit lanes, and of the 64-bit ones of the distances.
template <class T, class V = std::conditional_t<sizeof(T) == 8, VecteurL, Vecteur>>
TESSIVA_EN_LIGNE V Charge(const T* p)
{
    static_assert(std::is_integral_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class T, class V> TESSIVA_EN_LIGNE void Range(T* p, V v)
{
    static_assert(sizeof(T) == sizeof(v[0]));
    std::memcpy(p, &v, sizeof v);
}
template <class V> TESSIVA_EN_LIGNE V Max(V a, V b)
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

TESSIVA_EN_LIGNE VecteurL PrefixeMax(VecteurL v, int64_t plancher)
{
    const VecteurL f = VecteurL{} + plancher;
    v = Max(v, __builtin_shufflevector(v, f, 4, 0, 1, 2));
    return Max(v, __builtin_shufflevector(v, f, 4, 5, 0, 1));
}

// A row's horizontal states in columns debut … fin from its diagonal and vertical ones, by
// lanes: Z[j] = Y[j] + j·eY is the prefix maximum of max(M, X)[j - 1] - oY + j·eY, carried
// from the cell before the band by a scalar maximum. Integers, so the values are the
// cell-by-cell ones.
template <class V, class T>
TESSIVA_EN_LIGNE void Horizontaux(int debut, int fin, T oY, T eY, T inf, const T* __restrict rm,
                                  const T* __restrict rx, T* __restrict ry)
{
    constexpr int voies = int(sizeof(V) / sizeof(T));
    V colonneE;
    for (int k = 0; k < voies; ++k)
        colonneE[k] = T(debut + k) * eY;
    const T pasE = T(voies) * eY;
    T report = ry[debut - 1] + T(debut - 1) * eY;
    const T plancher = inf + T(debut - 1) * eY;
    for (int j = debut; j <= fin; j += voies) {
        const V prefixe =
            PrefixeMax(Max(Charge(rm + j - 1), Charge(rx + j - 1)) - oY + colonneE, plancher);
        Range(ry + j, Max(prefixe, V{} + report) - colonneE);
        report = std::max(report, prefixe[voies - 1]);
        colonneE += pasE;
    }
}

// The next row reads inf past this band (up to its own end, or the last group of lanes),
// where the lanes may have left values.
template <class T>
TESSIVA_EN_LIGNE void EffaceApresBande(int fin, int finSuivante, int groupe, size_t largeur, T inf,
                                       T* rm, T* rx, T* ry)
{
    const size_t jusqua = std::min(largeur, size_t(std::max(finSuivante, fin + groupe)) + 1);
    for (size_t j = size_t(fin) + 1; j < jusqua; ++j)
        rm[j] = rx[j] = ry[j] = inf;
}

} // namespace

// Integers only, so that no contraction can change a value: processors with 512-bit vectors
// get a copy of their own, whose 64-bit maximum is one instruction.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
Identite
AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme)
{
    // Score only, no traceback: each value packs the score (high bits), the aligned pairs and
    // the identical ones (16 bits each), so the best path carries its own counts and ties go to
    // the path with more pairs, then more identities. Integers, so that the lanes give exactly
    // the cell-by-cell values: a row's diagonal and vertical states by lanes from the row above,
    // then the horizontal ones from a prefix maximum (Y[j] + j·e = max over k < j of
    // max(M, X)[k] - o + (k + 1)·e).
    const int m = int(x.size()), n = int(y.size());
    if (m >= 65535 || n >= 65535 || m == 0 || n == 0)
        return {};
    constexpr int kDecalage = 32;
    constexpr int64_t kInf = -(int64_t(1) << 60);
    auto cout = [](float c) { return int64_t(c) << kDecalage; };
    const int64_t o = cout(bareme.ouverture), e = cout(bareme.extension);
    const int64_t oF = cout(bareme.ouvertureFin), eF = cout(bareme.extensionFin);
    const int K = bareme.K;
    // A band around the diagonal from (0, 0) to (m, n): enough for a distance.
    const double pente = double(n) / m;
    const int demiBande = DemiBande(m, n);
    std::vector<int> lo(size_t(m) + 2), hi(size_t(m) + 2);
    for (int i = 1; i <= m; ++i) {
        lo[i] = std::max(1, int(std::floor(i * pente)) - demiBande);
        hi[i] = std::min(n, int(std::ceil(i * pente)) + demiBande);
    }
    hi[m + 1] = n;
    // The last group of lanes reads and writes past the band.
    const size_t largeur = size_t(n) + 1 + 2 * kVoiesL;
    // y's packed scores against each residue code of x, so that a row reads them in order.
    std::vector<int64_t> profil(size_t(K) * largeur, 0);
    for (int c = 0; c < K; ++c)
        for (int j = 1; j <= n; ++j) {
            const uint8_t b = y[size_t(j) - 1];
            profil[size_t(c) * largeur + size_t(j)] =
                (int64_t(bareme.S[size_t(c) * K + b]) << kDecalage) + (int64_t(1) << 16) +
                (c == b ? 1 : 0);
        }
    std::vector<int64_t> pM(largeur, kInf), pX(largeur, kInf), pY(largeur, kInf);
    std::vector<int64_t> cM(pM), cX(pX), cY(pY);
    pM[0] = 0;
    for (int j = 1; j <= n; ++j)
        pY[size_t(j)] = -oF - (j - 1) * eF;
    for (int i = 1; i <= m; ++i) {
        const int debut = lo[i], fin = hi[i];
        const int64_t* __restrict score = &profil[size_t(x[size_t(i) - 1]) * largeur];
        const bool derniere = i == m;
        cM[0] = kInf;
        cX[0] = -oF - (i - 1) * eF;
        cY[0] = kInf;
        if (debut > 1)
            cM[size_t(debut) - 1] = cX[size_t(debut) - 1] = cY[size_t(debut) - 1] = kInf;
        const int64_t* __restrict qm = pM.data();
        const int64_t* __restrict qx = pX.data();
        const int64_t* __restrict qy = pY.data();
        int64_t* __restrict rm = cM.data();
        int64_t* __restrict rx = cX.data();
        int64_t* __restrict ry = cY.data();
        // Integers: max(a - o, b - o) is max(a, b) - o exactly.
        for (int j = debut; j <= fin; j += kVoiesL) {
            const VecteurL vm =
                Max(Max(Charge(qm + j - 1), Charge(qx + j - 1)), Charge(qy + j - 1));
            Range(rm + j, vm + Charge(score + j));
            Range(rx + j, Max(Max(Charge(qm + j), Charge(qy + j)) - o, Charge(qx + j) - e));
        }
        // Column n's vertical gaps are end gaps.
        if (fin == n)
            rx[n] = std::max(std::max(qm[n], qy[n]) - oF, qx[n] - eF);
        Horizontaux<VecteurL>(debut, fin, derniere ? oF : o, derniere ? eF : e, kInf, rm, rx, ry);
        EffaceApresBande(fin, hi[i + 1], kVoiesL, largeur, kInf, rm, rx, ry);
        std::swap(pM, cM);
        std::swap(pX, cX);
        std::swap(pY, cY);
    }
    const int64_t fin = std::max(pM[n], std::max(pX[n], pY[n]));
    // The counts are the low bits of a value whose score may be negative.
    const int64_t bas = fin - ((fin >> kDecalage) << kDecalage);
    Identite r;
    r.paires = int((bas >> 16) & 0xFFFF);
    r.identiques = int(bas & 0xFFFF);
    return r;
}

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
        Horizontaux<Vecteur>(debut, fin, oY, eY, kInf, rm, rx, ry);
        auto traceComplete = [&](int j) {
            Vecteur v;
            const Vecteur ty = Meilleur3V(Charge(rm + j - 1) - oY, Charge(rx + j - 1) - oY,
                                          Charge(ry + j - 1) - eY, v);
            return Charge(tmx + j) | (ty << 4);
        };
        for (int j = debut; j <= fin; j += kGroupe)
            Empaquette(t + j, traceComplete(j), traceComplete(j + kVoies));
        EffaceApresBande(fin, hi[i + 1], kGroupe, largeur, kInf, rm, rx, ry);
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

namespace companion::multiple {

namespace {

typedef float VecteurP __attribute__((vector_size(32)));

inline __attribute__((always_inline)) VecteurP ChargeP(const float* p)
{
    VecteurP v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The chains of a row's gap states, y_k = a_k + e·y_(k-1), eight at a time: a scan within the
// lanes (shifts by 1, 2 and 4 times e, e², e⁴), then the carry from the group before times
// e^(lane + 1). Upwards reads a and writes y up to seven columns past fin.
TESSIVA_EN_LIGNE void ChaineMontante(const float* a, float* y, int debut, int fin, float e,
                                     float report)
{
    const float e2 = e * e, e4 = e2 * e2;
    VecteurP puissance;
    float q = e;
    for (int l = 0; l < 8; ++l, q *= e)
        puissance[l] = q;
    const VecteurP zero{};
    for (int k = debut; k <= fin; k += 8) {
        VecteurP v = ChargeP(a + k);
        v += e * __builtin_shufflevector(v, zero, 8, 0, 1, 2, 3, 4, 5, 6);
        v += e2 * __builtin_shufflevector(v, zero, 8, 9, 0, 1, 2, 3, 4, 5);
        v += e4 * __builtin_shufflevector(v, zero, 8, 9, 10, 11, 0, 1, 2, 3);
        v += puissance * report;
        std::memcpy(y + k, &v, sizeof v);
        report = v[7];
    }
}

// y_j = a_j + e·y_(j+1) from fin down to debut; reads a and writes y down to seven columns
// below debut.
TESSIVA_EN_LIGNE void ChaineDescendante(const float* a, float* y, int debut, int fin, float e,
                                        float report)
{
    const float e2 = e * e, e4 = e2 * e2;
    VecteurP puissance;
    float q = e;
    for (int l = 7; l >= 0; --l, q *= e)
        puissance[l] = q;
    const VecteurP zero{};
    for (int b = fin; b >= debut; b -= 8) {
        VecteurP v = ChargeP(a + b - 7);
        v += e * __builtin_shufflevector(v, zero, 1, 2, 3, 4, 5, 6, 7, 8);
        v += e2 * __builtin_shufflevector(v, zero, 2, 3, 4, 5, 6, 7, 8, 9);
        v += e4 * __builtin_shufflevector(v, zero, 4, 5, 6, 7, 8, 9, 10, 11);
        v += puissance * report;
        std::memcpy(y + b - 7, &v, sizeof v);
        report = v[0];
    }
}

// Σ a + b + c and Σ a·b + c·d over debut … fin, by lanes.
TESSIVA_EN_LIGNE float SommeLanes(const float* a, const float* b, const float* c, int debut,
                                  int fin)
{
    VecteurP v{};
    int j = debut;
    for (; j + 7 <= fin; j += 8)
        v += ChargeP(a + j) + ChargeP(b + j) + ChargeP(c + j);
    float s = 0;
    for (int l = 0; l < 8; ++l)
        s += v[l];
    for (; j <= fin; ++j)
        s += a[j] + b[j] + c[j];
    return s;
}

TESSIVA_EN_LIGNE float SommeProduits(const float* a, const float* b, const float* c, const float* d,
                                     int debut, int fin)
{
    VecteurP v{};
    int j = debut;
    for (; j + 7 <= fin; j += 8)
        v += ChargeP(a + j) * ChargeP(b + j) + ChargeP(c + j) * ChargeP(d + j);
    float s = 0;
    for (int l = 0; l < 8; ++l)
        s += v[l];
    for (; j <= fin; ++j)
        s += a[j] * b[j] + c[j] * d[j];
    return s;
}

// Rows are scaled to a sum of one every few rows: enough for floats (a row's values change by
// less than a hundredfold), and a row's posteriors do not depend on the scales.
constexpr int kRangsParEchelle = 4;

TESSIVA_EN_LIGNE void Echelle(float* M, float* X, float* Y, int debut, int fin)
{
    const float s = SommeLanes(M, X, Y, debut, fin);
    const float inverse = s > 0 ? 1 / s : 0.f;
    // By whole groups of lanes: past fin they scale what the rows leave unread or zero.
    for (int j = debut; j <= fin; j += 8) {
        const VecteurP m = ChargeP(M + j) * inverse, x = ChargeP(X + j) * inverse,
                       y = ChargeP(Y + j) * inverse;
        std::memcpy(M + j, &m, sizeof m);
        std::memcpy(X + j, &x, sizeof x);
        std::memcpy(Y + j, &y, sizeof y);
    }
}

} // namespace

ModelePaire ModeleProteines(const Bareme& bareme)
{
    ModelePaire m;
    m.K = bareme.K;
    m.emission.resize(bareme.S.size());
    for (size_t k = 0; k < bareme.S.size(); ++k)
        m.emission[k] = std::exp(kLambdaPaire * bareme.S[k]);
    return m;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
Esperance
PosteriorsPaire(const Ligne& x, const Ligne& y, const ModelePaire& modele, Posteriors& sortie,
                float seuil, TamponsPosteriors& tampons)
{
    // Forward and backward over the band in odds (emissions over the background), each row
    // scaled to a sum of one so that nothing underflows. Every path consumes x's residue i in
    // exactly one cell of row i, a match or an x-gap: the sum of F·B over those cells of a row
    // is the probability of all paths, whatever the scales of the two rows.
    const int m = int(x.size()), n = int(y.size());
#if defined(__SSE2__)
    // Far from the path the odds fall below the normal floats: as zeros they cost nothing and
    // change no posterior that counts, as subnormals each operation costs a hundredfold.
    struct SansSousNormaux {
        unsigned avant = _mm_getcsr();
        SansSousNormaux() { _mm_setcsr(avant | 0x8040); }
        ~SansSousNormaux() { _mm_setcsr(avant); }
    } sansSousNormaux;
#endif
    sortie.debut.assign(size_t(m) + 1, 0);
    sortie.position.clear();
    sortie.probabilite.clear();
    Esperance r;
    if (m == 0 || n == 0)
        return r;
    const float d = modele.ouverture, e = modele.extension;
    const float mm = 1 - 2 * d, gm = 1 - e;
    const int K = modele.K;
    const double pente = double(n) / m;
    const int demiBande = DemiBandeTracee(m, n);
    std::vector<int>& lo = tampons.lo;
    std::vector<int>& hi = tampons.hi;
    lo.resize(size_t(m) + 1);
    hi.resize(size_t(m) + 2);
    size_t largeur = 0;
    lo[0] = 0;
    hi[0] = std::min(n, demiBande);
    for (int i = 1; i <= m; ++i) {
        lo[i] = std::max(1, int(std::floor(i * pente)) - demiBande);
        hi[i] = std::min(n, int(std::ceil(i * pente)) + demiBande);
        if (lo[i] == 1)
            lo[i] = 0; // column 0 holds the x-gaps before y's first residue
    }
    hi[size_t(m) + 1] = n;
    for (int i = 0; i <= m; ++i)
        largeur = std::max(largeur, size_t(hi[i] - lo[i] + 1));
    // y's emissions against each residue code, so that a row reads them in order, and 1 where
    // y's residue is c, for the expected identities: kept while y and the model stay the same.
    std::vector<float>& profil = tampons.profil;
    std::vector<float>& identite = tampons.identite;
    if (tampons.y != y || tampons.emission != modele.emission) {
        tampons.y = y;
        tampons.emission = modele.emission;
        // Room past the last row for the lanes of a group that ends beyond the band.
        profil.assign(size_t(K) * (size_t(n) + 2) + 16, 0.f);
        identite.assign(profil.size(), 0.f);
        for (int c = 0; c < K; ++c)
            for (int j = 1; j <= n; ++j) {
                profil[size_t(c) * (size_t(n) + 2) + size_t(j)] =
                    modele.emission[size_t(c) * K + y[j - 1]];
                identite[size_t(c) * (size_t(n) + 2) + size_t(j)] = y[j - 1] == c ? 1.f : 0.f;
            }
    }
    // The forward match and x-gap states of every row, banded (row i from column lo[i]): every
    // value read is written first.
    std::vector<float>& FM = tampons.FM;
    std::vector<float>& FX = tampons.FX;
    FM.resize(size_t(m + 1) * largeur + 8);
    FX.resize(size_t(m + 1) * largeur + 8);
    auto& pM = tampons.pM;
    auto& pX = tampons.pX;
    auto& pY = tampons.pY;
    auto& cM = tampons.cM;
    auto& cX = tampons.cX;
    auto& cY = tampons.cY;
    for (auto* v : {&pM, &pX, &pY, &cM, &cX, &cY})
        v->assign(size_t(n) + 2 + 16, 0.f);
    auto& chaine = tampons.chaine;
    auto& chaineY = tampons.chaineY;
    auto& zeros = tampons.zeros;
    for (auto* v : {&chaine, &chaineY, &zeros})
        v->assign(size_t(n) + 2 + 32, 0.f);
    // By whole groups of lanes too: past a row's end they write into the next row's place,
    // which that row then fills, or into the room left after the last.
    // (The rows are read through pointers held here: a copy of bytes may write anywhere, so
    // a vector's own would be read again after each.)
    auto garde = [&](int i) {
        float* fm = &FM[size_t(i) * largeur];
        float* fx = &FX[size_t(i) * largeur];
        const float* sm = cM.data() + lo[i];
        const float* sx = cX.data() + lo[i];
        const int largeurRangee = hi[i] - lo[i] + 1;
        for (int k = 0; k < largeurRangee; k += 8) {
            std::memcpy(fm + k, sm + k, 32);
            std::memcpy(fx + k, sx + k, 32);
        }
    };
    cM[0] = 1;
    for (int j = 1; j <= hi[0]; ++j)
        cY[j] = d * cM[j - 1] + e * cY[j - 1];
    Echelle(cM.data(), cX.data(), cY.data(), 0, hi[0]);
    garde(0);
    for (int i = 1; i <= m; ++i) {
        std::swap(pM, cM);
        std::swap(pX, cX);
        std::swap(pY, cY);
        const int debut = lo[i], fin = hi[i];
        const float* __restrict s = &profil[size_t(x[i - 1]) * (size_t(n) + 2)];
        int j = debut;
        if (debut == 0) {
            cM[0] = 0;
            cY[0] = 0;
            cX[0] = d * pM[0] + e * pX[0];
            j = 1;
        } else {
            cM[debut - 1] = cX[debut - 1] = cY[debut - 1] = 0;
        }
        // By whole groups of lanes: what they leave past the band is cleared below. The links
        // of the y-gap chain come from the matches shifted by one, the first from the zero
        // left before the band.
        chaine[size_t(j)] = d * cM[j - 1];
        {
            const float *aM = pM.data(), *aX = pX.data(), *aY = pY.data();
            float *hm = cM.data(), *hx = cX.data(), *liens = chaine.data();
            for (int k = j; k <= fin; k += 8) {
                const VecteurP v =
                    ChargeP(s + k) *
                    (mm * ChargeP(aM + k - 1) + gm * (ChargeP(aX + k - 1) + ChargeP(aY + k - 1)));
                const VecteurP h = d * ChargeP(aM + k) + e * ChargeP(aX + k);
                const VecteurP lien = d * v;
                std::memcpy(hm + k, &v, sizeof v);
                std::memcpy(hx + k, &h, sizeof h);
                std::memcpy(liens + k + 1, &lien, sizeof lien);
            }
        }
        ChaineMontante(chaine.data(), cY.data(), j, fin, e, cY[j - 1]);
        // The next row reads past this band, where the lanes have left values.
        for (int k = fin + 1; k <= fin + 8; ++k)
            cM[k] = cX[k] = cY[k] = 0;
        if (i % kRangsParEchelle == 0)
            Echelle(cM.data(), cX.data(), cY.data(), debut, fin);
        garde(i);
    }
    // Backward, row by row from the end, each row's posteriors as soon as it is known.
    for (auto* v : {&pM, &pX, &pY, &cM, &cX, &cY})
        std::fill(v->begin(), v->end(), 0.f);
    std::vector<float>& em = tampons.em;
    em.assign(size_t(n) + 2 + 16, 0.f);
    using Retenu = TamponsPosteriors::Retenu;
    std::vector<Retenu>& retenus = tampons.retenus;
    retenus.clear();
    const VecteurP seuilV = VecteurP{} + seuil;
    for (int i = m; i >= 1; --i) {
        const int debut = lo[i], fin = hi[i];
        cM[fin + 1] = cX[fin + 1] = cY[fin + 1] = 0;
        // x's residue i + 1 against y's j + 1, and the match there (none in the last row, nor
        // in column n: column n + 1 is zero in the emissions and past the band), then the
        // x-gap state and the links of the y-gap chain. By whole groups of lanes: past the band
        // they leave values that the next row does not read, but for column fin + 1, cleared.
        float* a = chaine.data() + 8;
        {
            const float* s = i < m ? &profil[size_t(x[i]) * (size_t(n) + 2)] : zeros.data();
            const float *bM = pM.data(), *bX = pX.data();
            float *ej = em.data(), *hx = cX.data();
            for (int j = debut; j <= fin; j += 8) {
                const VecteurP v = ChargeP(s + j + 1) * ChargeP(bM + j + 1);
                const VecteurP h = gm * v + e * ChargeP(bX + j);
                const VecteurP lien = gm * v;
                std::memcpy(ej + j, &v, sizeof v);
                std::memcpy(hx + j, &h, sizeof h);
                std::memcpy(a + j, &lien, sizeof lien);
            }
        }
        // The last row ends in every state at column n.
        if (i == m)
            a[n] = 1;
        ChaineDescendante(a, chaineY.data() + 8, debut, fin, e, 0.f);
        {
            const float *chaineYs = chaineY.data() + 8, *ej = em.data(), *bX = pX.data();
            float *hy = cY.data(), *hm = cM.data();
            for (int j = debut; j <= fin; j += 8)
                std::memcpy(hy + j, chaineYs + j, 32);
            hy[fin + 1] = 0;
            for (int j = debut; j <= fin; j += 8) {
                const VecteurP v =
                    mm * ChargeP(ej + j) + d * ChargeP(bX + j) + d * ChargeP(hy + j + 1);
                std::memcpy(hm + j, &v, sizeof v);
            }
        }
        cM[fin + 1] = cX[fin + 1] = 0;
        if (i == m)
            cM[n] = cX[n] = 1;
        // The row's scale, then its posteriors from the forward row kept.
        if ((m - i) % kRangsParEchelle == 0)
            Echelle(cM.data(), cX.data(), cY.data(), debut, fin);
        const float* fm = &FM[size_t(i) * largeur] - debut;
        const float* fx = &FX[size_t(i) * largeur] - debut;
        const float z = SommeProduits(fm, cM.data(), fx, cX.data(), debut, fin);
        const float facteur = z > 0 ? 1 / z : 0.f;
        const uint8_t xi = x[i - 1];
        const int premier = std::max(1, debut);
        const float* __restrict bm = cM.data();
        const float* __restrict id = &identite[size_t(xi) * (size_t(n) + 2)];
        // The posteriors, their sums by lanes (as SommeLanes and SommeProduits add them), and
        // the few cells that pass: eight tested at once, the groups without one skipped.
        VecteurP somme{}, sommeId{};
        int j = premier;
        for (; j + 7 <= fin; j += 8) {
            const VecteurP q = ChargeP(fm + j) * ChargeP(bm + j) * facteur;
            somme += q;
            sommeId += q * ChargeP(id + j);
            const auto passe = q >= seuilV;
            uint64_t mots[4];
            static_assert(sizeof mots == sizeof passe);
            std::memcpy(mots, &passe, sizeof mots);
            if (!(mots[0] | mots[1] | mots[2] | mots[3]))
                continue;
            for (int l = 0; l < 8; ++l)
                if (q[l] >= seuil)
                    retenus.push_back({i - 1, j + l - 1, q[l]});
        }
        float paires = 0, identiques = 0;
        for (int l = 0; l < 8; ++l) {
            paires += somme[l];
            identiques += sommeId[l];
        }
        for (; j <= fin; ++j) {
            const float q = fm[j] * bm[j] * facteur;
            paires += q;
            identiques += q * id[j];
            if (q >= seuil)
                retenus.push_back({i - 1, j - 1, q});
        }
        r.paires += paires;
        r.identiques += identiques;
        std::swap(pM, cM);
        std::swap(pX, cX);
        std::swap(pY, cY);
    }
    // Rows came last first: counted, then placed in order.
    for (const Retenu& k : retenus)
        ++sortie.debut[size_t(k.i) + 1];
    for (int i = 0; i < m; ++i)
        sortie.debut[size_t(i) + 1] += sortie.debut[size_t(i)];
    sortie.position.resize(retenus.size());
    sortie.probabilite.resize(retenus.size());
    std::vector<uint32_t> place(sortie.debut.begin(), sortie.debut.end() - 1);
    for (const Retenu& k : retenus) {
        const uint32_t q = place[size_t(k.i)]++;
        sortie.position[q] = k.j;
        sortie.probabilite[q] = k.p;
    }
    return r;
}

Esperance PosteriorsPaire(const Ligne& x, const Ligne& y, const ModelePaire& modele,
                          Posteriors& sortie, float seuil)
{
    TamponsPosteriors tampons;
    return PosteriorsPaire(x, y, modele, sortie, seuil, tampons);
}

} // namespace companion::multiple
