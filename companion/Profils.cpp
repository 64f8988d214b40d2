#include "companion/Profils.h"

#include <algorithm>
#include <cmath>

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
    b.ouverture = 11;
    b.extension = 1;
    b.ouvertureFin = 3;
    b.extensionFin = 1;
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
    return b;
}

namespace {

constexpr float kMoinsInfini = -1e30f;

struct Profil {
    int colonnes = 0;
    std::vector<float> dense;       // colonnes × K: Σa f(a) S(a, b)
    std::vector<uint32_t> debut;    // colonnes + 1 offsets into code / frequence
    std::vector<uint8_t> code;
    std::vector<float> frequence;
    std::vector<float> occupation;  // weight of the rows holding a residue
};

Profil FaitProfil(const std::vector<Ligne>& lignes, const std::vector<float>& poids,
                  const Bareme& bareme)
{
    Profil p;
    const int K = bareme.K;
    p.colonnes = lignes.empty() ? 0 : int(lignes[0].size());
    p.dense.assign(size_t(p.colonnes) * K, 0.f);
    p.occupation.assign(size_t(p.colonnes), 0.f);
    p.debut.assign(size_t(p.colonnes) + 1, 0);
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
            p.code.push_back(uint8_t(a));
            p.frequence.push_back(f[a]);
            for (int b = 0; b < K; ++b)
                d[b] += f[a] * bareme.S[size_t(a) * K + b];
        }
        p.debut[c + 1] = uint32_t(p.code.size());
    }
    return p;
}

inline uint8_t Meilleur3(float m, float x, float y, float& valeur)
{
    if (m >= x && m >= y) {
        valeur = m;
        return 0;
    }
    if (x >= y) {
        valeur = x;
        return 1;
    }
    valeur = y;
    return 2;
}

// Operations of the path: 0 both columns, 1 A's column against a gap, 2 B's against a gap.
std::vector<uint8_t> Chemin(const Profil& A, const Profil& B, const Bareme& bareme)
{
    const int m = A.colonnes, n = B.colonnes;
    const size_t largeur = size_t(n) + 1;
    std::vector<uint8_t> trace((size_t(m) + 1) * largeur, 0);
    std::vector<float> Mp(largeur), Xp(largeur), Yp(largeur), Mc(largeur), Xc(largeur),
        Yc(largeur);
    const float o = bareme.ouverture, e = bareme.extension;
    const float oF = bareme.ouvertureFin, eF = bareme.extensionFin;
    const float interne = bareme.trousInternes * e;
    const int K = bareme.K;

    Mp[0] = 0;
    Xp[0] = Yp[0] = kMoinsInfini;
    for (int j = 1; j <= n; ++j) {
        float b = B.occupation[j - 1];
        Mp[j] = Xp[j] = kMoinsInfini;
        float ouvre = Mp[j - 1] - oF * b, etend = Yp[j - 1] - eF * b;
        Yp[j] = std::max(ouvre, etend);
        trace[j] = uint8_t((etend > ouvre ? 2 : 0) << 4);
    }
    for (int i = 1; i <= m; ++i) {
        const float a = A.occupation[i - 1];
        const float* dense = &A.dense[size_t(i - 1) * K];
        uint8_t* ligne = &trace[size_t(i) * largeur];
        {
            float ouvre = (i == 1 ? Mp[0] : kMoinsInfini) - oF * a, etend = Xp[0] - eF * a;
            Xc[0] = std::max(ouvre, etend);
            Mc[0] = Yc[0] = kMoinsInfini;
            ligne[0] = uint8_t((etend > ouvre ? 1 : 0) << 2);
        }
        const bool derniere = i == m;
        for (int j = 1; j <= n; ++j) {
            const float b = B.occupation[j - 1];
            float s = -interne * (a + b - 2 * a * b);
            for (uint32_t k = B.debut[j - 1]; k < B.debut[j]; ++k)
                s += dense[B.code[k]] * B.frequence[k];
            float meilleur;
            uint8_t tm = Meilleur3(Mp[j - 1], Xp[j - 1], Yp[j - 1], meilleur);
            Mc[j] = meilleur + s;

            const float oX = (j == n ? oF : o) * a, eX = (j == n ? eF : e) * a;
            float vx;
            uint8_t tx = Meilleur3(Mp[j] - oX, Xp[j] - eX, Yp[j] - oX, vx);
            Xc[j] = vx;

            const float oY = (derniere ? oF : o) * b, eY = (derniere ? eF : e) * b;
            float vy;
            uint8_t ty = Meilleur3(Mc[j - 1] - oY, Xc[j - 1] - oY, Yc[j - 1] - eY, vy);
            Yc[j] = vy;
            ligne[j] = uint8_t(tm | (tx << 2) | (ty << 4));
        }
        std::swap(Mp, Mc);
        std::swap(Xp, Xc);
        std::swap(Yp, Yc);
    }

    float fin;
    uint8_t etat = Meilleur3(Mp[n], Xp[n], Yp[n], fin);
    std::vector<uint8_t> ops;
    ops.reserve(size_t(m) + n);
    int i = m, j = n;
    while (i > 0 || j > 0) {
        uint8_t t = trace[size_t(i) * largeur + j];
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

} // namespace

bool Fusionne(const std::vector<Ligne>& a, const std::vector<float>& poidsA,
              const std::vector<Ligne>& b, const std::vector<float>& poidsB, const Bareme& bareme,
              std::vector<Ligne>& sortie)
{
    const size_t m = a.empty() ? 0 : a[0].size(), n = b.empty() ? 0 : b[0].size();
    if (double(m) * double(n) > kCellulesParEtapeMax)
        return false;
    // The inner loop walks B's residues: B is the group with fewer rows.
    const bool echange = b.size() > a.size();
    Profil PA = FaitProfil(echange ? b : a, echange ? poidsB : poidsA, bareme);
    Profil PB = FaitProfil(echange ? a : b, echange ? poidsA : poidsB, bareme);
    std::vector<uint8_t> ops = Chemin(PA, PB, bareme);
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

Identite AlignePaire(const Ligne& x, const Ligne& y, const Bareme& bareme,
                     std::vector<uint8_t>& memoire)
{
    // Integer scores: the tables hold whole numbers.
    const int m = int(x.size()), n = int(y.size());
    const size_t largeur = size_t(n) + 1;
    memoire.resize((size_t(m) + 1) * largeur);
    constexpr int kInf = -(1 << 28);
    const int o = int(bareme.ouverture), e = int(bareme.extension);
    const int oF = int(bareme.ouvertureFin), eF = int(bareme.extensionFin);
    const int K = bareme.K;
    std::vector<int> S(bareme.S.begin(), bareme.S.end());
    std::vector<int> Mp(largeur), Xp(largeur), Yp(largeur), Mc(largeur), Xc(largeur), Yc(largeur);
    Mp[0] = 0;
    Xp[0] = Yp[0] = kInf;
    for (int j = 1; j <= n; ++j) {
        Mp[j] = Xp[j] = kInf;
        Yp[j] = j == 1 ? -oF : Yp[j - 1] - eF;
        memoire[j] = uint8_t((j == 1 ? 0 : 2) << 4);
    }
    for (int i = 1; i <= m; ++i) {
        uint8_t* ligne = &memoire[size_t(i) * largeur];
        Xc[0] = i == 1 ? -oF : Xp[0] - eF;
        Mc[0] = Yc[0] = kInf;
        ligne[0] = uint8_t((i == 1 ? 0 : 1) << 2);
        const int* rangee = &S[size_t(x[i - 1]) * K];
        const bool derniere = i == m;
        for (int j = 1; j <= n; ++j) {
            int mm = Mp[j - 1], mx = Xp[j - 1], my = Yp[j - 1];
            uint8_t tm = (mm >= mx && mm >= my) ? 0 : (mx >= my ? 1 : 2);
            Mc[j] = std::max(mm, std::max(mx, my)) + rangee[y[j - 1]];
            const int oX = j == n ? oF : o, eX = j == n ? eF : e;
            int x1 = Mp[j] - oX, x2 = Xp[j] - eX, x3 = Yp[j] - oX;
            uint8_t tx = (x1 >= x2 && x1 >= x3) ? 0 : (x2 >= x3 ? 1 : 2);
            Xc[j] = std::max(x1, std::max(x2, x3));
            const int oY = derniere ? oF : o, eY = derniere ? eF : e;
            int y1 = Mc[j - 1] - oY, y2 = Xc[j - 1] - oY, y3 = Yc[j - 1] - eY;
            uint8_t ty = (y1 >= y2 && y1 >= y3) ? 0 : (y2 >= y3 ? 1 : 2);
            Yc[j] = std::max(y1, std::max(y2, y3));
            ligne[j] = uint8_t(tm | (tx << 2) | (ty << 4));
        }
        std::swap(Mp, Mc);
        std::swap(Xp, Xc);
        std::swap(Yp, Yc);
    }
    uint8_t etat = (Mp[n] >= Xp[n] && Mp[n] >= Yp[n]) ? 0 : (Xp[n] >= Yp[n] ? 1 : 2);
    Identite r;
    int i = m, j = n;
    while (i > 0 || j > 0) {
        uint8_t t = memoire[size_t(i) * largeur + j];
        if (etat == 0) {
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

double ScoreSommePaires(const std::vector<Ligne>& lignes, const std::vector<float>& poids,
                        const Bareme& bareme)
{
    double total = 0;
    const size_t L = lignes.empty() ? 0 : lignes[0].size();
    for (size_t s = 0; s < lignes.size(); ++s)
        for (size_t t = s + 1; t < lignes.size(); ++t) {
            const Ligne &u = lignes[s], &v = lignes[t];
            size_t premierU = 0, dernierU = 0, premierV = 0, dernierV = 0;
            bool vuU = false, vuV = false;
            for (size_t c = 0; c < L; ++c) {
                if (u[c] != kTrou) {
                    if (!vuU)
                        premierU = c;
                    dernierU = c;
                    vuU = true;
                }
                if (v[c] != kTrou) {
                    if (!vuV)
                        premierV = c;
                    dernierV = c;
                    vuV = true;
                }
            }
            double score = 0;
            int precedent = -1;  // 0 match, 1 gap in v, 2 gap in u
            for (size_t c = 0; c < L; ++c) {
                bool ru = u[c] != kTrou, rv = v[c] != kTrou;
                if (!ru && !rv)
                    continue;
                if (ru && rv) {
                    score += bareme.S_(u[c], v[c]);
                    precedent = 0;
                    continue;
                }
                int genre = ru ? 1 : 2;
                bool fin = ru ? (!vuV || c < premierV || c > dernierV)
                              : (!vuU || c < premierU || c > dernierU);
                if (genre == precedent)
                    score -= fin ? bareme.extensionFin : bareme.extension;
                else
                    score -= fin ? bareme.ouvertureFin : bareme.ouverture;
                precedent = genre;
            }
            total += double(poids[s]) * poids[t] * score;
        }
    return total;
}

void RetireColonnesVides(std::vector<Ligne>& lignes)
{
    if (lignes.empty())
        return;
    const size_t L = lignes[0].size();
    std::vector<bool> garde(L, false);
    for (auto& l : lignes)
        for (size_t c = 0; c < L; ++c)
            garde[c] = garde[c] || l[c] != kTrou;
    for (auto& l : lignes) {
        size_t k = 0;
        for (size_t c = 0; c < L; ++c)
            if (garde[c])
                l[k++] = l[c];
        l.resize(k);
    }
}

} // namespace companion::multiple
