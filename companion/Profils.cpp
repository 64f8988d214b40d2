#include "companion/Profils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "companion/AlignementMultiple.h"
#include "companion/Matrices.h"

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
// same path: every row is computed by the same code from the same values.
class Programmation {
public:
    Programmation(const Profil& A, const Profil& B, const Bareme& bareme,
                  const Consistance& consistance)
        : A_(A), B_(B), C_(consistance), ligneC_(size_t(B.colonnes) + 1 + kMargeF, 0.f),
          ligneS_(size_t(B.colonnes) + 1 + kMargeF, 0.f),
          ligneT_(size_t(B.colonnes) + 1 + kMargeF, 0), m_(A.colonnes), n_(B.colonnes),
          largeur_(size_t(n_) + 1), o_(bareme.ouverture), e_(bareme.extension),
          oF_(bareme.ouvertureFin), eF_(bareme.extensionFin),
          interne_(bareme.trousInternes * bareme.extension), K_(bareme.K)
    {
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

    // Row i (1 … m) into c from row i - 1 in p; its trace into ligne, unless Trace is false
    // (the values are the same: the trace only records which of the three won).
    template <bool Trace = true>
    void Suivante(int i, const Rangee& p, Rangee& c, uint8_t* ligne) const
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
        ScoresRangee(n_, a, interne, dense, occB, B_.frequence.data(), B_.largeur,
                     B_.codesGroupe.data(), consistance, score);
        int32_t* __restrict rangs = ligneT_.data();
        DiagonaleEtVerticale(n_, mp, xp, yp, score, o_ * a, e_ * a, mc, xc,
                             Trace ? rangs : nullptr);
        // Column n's vertical gaps are end gaps.
        if (n_ > 0) {
            float x_;
            const uint8_t tx = Meilleur3(mp[n_] - oF_ * a, xp[n_] - eF_ * a, yp[n_] - oF_ * a, x_);
            xc[n_] = x_;
            rangs[n_] = (rangs[n_] & 3) | (tx << 2);
        }
        for (int j = 1; j <= n_; ++j) {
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
    const size_t largeur_;
    const float o_, e_, oF_, eF_, interne_;
    const int K_;
};

// From the end state back to (0, 0); trace(i) gives row i's trace.
template <class Trace> std::vector<uint8_t> Remonte(int m, int n, uint8_t etat, Trace trace)
{
    std::vector<uint8_t> ops;
    ops.reserve(size_t(m) + size_t(n));
    int i = m, j = n;
    while (i > 0 || j > 0) {
        uint8_t t = trace(i)[j];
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

} // namespace

double MemoireChemin(size_t m, size_t n, double cellulesTraceComplete)
{
    const double largeur = double(n) + 1;
    if (double(m) * double(n) <= cellulesTraceComplete)
        return (double(m) + 1) * largeur + 6 * 4 * largeur;
    const double gardees = std::min(double(m), std::floor(cellulesTraceComplete / largeur));
    const double pas = double(PasDesReprises(int(double(m) - gardees)));
    return gardees * largeur + ((double(m) - gardees) / pas + 2) * 3 * 4 * largeur + pas * largeur +
           6 * 4 * largeur;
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

    if (double(m) * double(n) <= cellulesTraceComplete) {
        std::vector<uint8_t> trace((size_t(m) + 1) * largeur, 0);
        dp.Premiere(p, trace.data());
        for (int i = 1; i <= m; ++i) {
            dp.Suivante(i, p, c, &trace[size_t(i) * largeur]);
            std::swap(p, c);
        }
        return Remonte(m, n, fin(p), [&](int i) { return &trace[size_t(i) * largeur]; });
    }

    // The last rows, as many as the whole trace's size allows, keep their trace from the first
    // pass. Above them rows 0, pas, 2·pas … are kept, and stretch k (rows k·pas + 1 …
    // (k + 1)·pas) is recomputed from its row when the path reaches it.
    const int gardees =
        int(std::min(double(m), std::floor(cellulesTraceComplete / double(largeur))));
    const int limite = m - gardees;
    const size_t pas = PasDesReprises(limite);
    std::vector<Programmation::Rangee> reprises;
    std::vector<uint8_t> tracePremiere(largeur), garde(size_t(gardees) * largeur);
    auto ligneGardee = [&](int i) { return &garde[size_t(i - limite - 1) * largeur]; };
    dp.Premiere(p, tracePremiere.data());
    reprises.push_back(p);
    for (int i = 1; i <= m; ++i) {
        if (i <= limite)
            dp.Suivante<false>(i, p, c, nullptr);
        else
            dp.Suivante(i, p, c, ligneGardee(i));
        std::swap(p, c);
        if (size_t(i) % pas == 0 && i < limite)
            reprises.push_back(p);
    }
    const uint8_t etat = fin(p);
    std::vector<uint8_t> troncon(limite > 0 ? pas * largeur : 0);
    size_t tronconCharge = SIZE_MAX;
    return Remonte(m, n, etat, [&](int i) -> const uint8_t* {
        if (i == 0)
            return tracePremiere.data();
        if (i > limite)
            return ligneGardee(i);
        const size_t k = size_t(i - 1) / pas;
        if (k != tronconCharge) {
            p = reprises[k];
            const int dernier = std::min(limite, int((k + 1) * pas));
            for (int r = int(k * pas) + 1; r <= dernier; ++r) {
                dp.Suivante(r, p, c, &troncon[(size_t(r) - 1 - k * pas) * largeur]);
                std::swap(p, c);
            }
            tronconCharge = k;
        }
        return &troncon[(size_t(i) - 1 - k * pas) * largeur];
    });
}

} // namespace

bool Fusionne(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
              const std::vector<Ligne>& b, const std::vector<float>& poidsB, const Bareme& bareme,
              std::vector<Ligne>& sortie, double cellulesTraceComplete,
              const Consistance& consistance)
{
    const size_t m = a.empty() ? 0 : a[0].size(), n = b.empty() ? 0 : b[0].size();
    // The inner loop walks B's residues: B is the group with fewer rows.
    const bool echange = b.size() > a.size();
    if (MemoireChemin(echange ? n : m, echange ? m : n, cellulesTraceComplete) > kMemoireEtapeMax)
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
