#include "companion/Consistance.h"

#include <algorithm>
#include <cmath>

namespace companion::multiple {

namespace {

// The sequences other than x, closest first by the weights wx, at most max of them.
void Proches(int x, int n, const float* wx, size_t max, std::vector<int>& proches)
{
    proches.clear();
    for (int z = 0; z < n; ++z)
        if (z != x)
            proches.push_back(z);
    std::stable_sort(proches.begin(), proches.end(), [&](int u, int v) { return wx[u] > wx[v]; });
    if (proches.size() > max)
        proches.resize(max);
}

// Keeps the best kParSequence values met so far in meilleurs (retenus of them), best first,
// avant(u, v) saying whether u ranks before v.
template <class T, class Avant>
inline void Retient(T* meilleurs, int& retenus, const T& nouveau, Avant avant)
{
    if (retenus == kParSequence && !avant(nouveau, meilleurs[kParSequence - 1]))
        return;
    int k = retenus < kParSequence ? retenus++ : kParSequence - 1;
    for (; k > 0 && avant(nouveau, meilleurs[k - 1]); --k)
        meilleurs[k] = meilleurs[k - 1];
    meilleurs[k] = nouveau;
}

} // namespace

Bibliotheque::Bibliotheque(const std::vector<Ligne>& sequences, const Bareme& bareme)
    : n_(int(sequences.size()))
{
    const int n = n_;
    size_t L = 0;
    double cellules = 0;
    for (int a = 0; a < n; ++a) {
        L = std::max(L, sequences[a].size());
        for (int b = a + 1; b < n; ++b)
            cellules += CellulesPaire(sequences[a].size(), sequences[b].size());
    }
    // Two sequences have no third to check each other: their library would only be their
    // banded alignment, which the step itself does better without a band.
    if (n < 3 || double(n) * n * double(L) > kBibliothequeMax ||
        cellules > kCellulesBibliothequeMax)
        return;
    identites_.assign(size_t(n) * n, {});
    if (bareme.K == 23) {
        Posterieure(sequences, bareme);
        return;
    }
    // The residue of each sequence that residue k of sequence z is matched with:
    // partenaire[z][k·n + y], -1 for none (and for z itself); the pairs' identities in poids.
    std::vector<std::vector<int32_t>> partenaire(static_cast<size_t>(n));
    for (int z = 0; z < n; ++z)
        partenaire[z].assign(sequences[z].size() * size_t(n), -1);
    std::vector<float> poids(size_t(n) * n, 0.f);
    std::vector<int32_t> ab;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            Identite id = AlignePaire(sequences[a], sequences[b], bareme, ab);
            identites_[size_t(a) * n + b] = identites_[size_t(b) * n + a] = id;
            const float w = id.paires ? float(id.identiques) / float(id.paires) : 0.f;
            poids[size_t(a) * n + b] = poids[size_t(b) * n + a] = w;
            for (size_t i = 0; i < ab.size(); ++i)
                if (ab[i] >= 0) {
                    partenaire[a][i * n + b] = ab[i];
                    partenaire[b][size_t(ab[i]) * n + a] = int32_t(i);
                }
        }
    // Extended weights of residue i of x into each sequence y: the direct match, and every
    // third sequence z matching i with k and k with a residue of y. Taken y by y, so that the
    // few residues of y a residue reaches are summed in a small list.
    std::vector<int> proches;
    struct Tiers {
        const int32_t* pz;
        const float* wz;
        float wxz;
    };
    std::vector<Tiers> tiers;
    int32_t candidat[kTiers + 1];
    std::vector<float> somme(L, 0.f);
    debut_.resize(size_t(n));
    entrees_.resize(size_t(n));
    for (int x = 0; x < n; ++x) {
        const size_t lx = sequences[x].size();
        std::vector<Entree>& entrees = entrees_[x];
        debut_[x].assign(lx + 1, 0);
        const float* wx = &poids[size_t(x) * n];
        // The third sequences: the closest to x, as many as kTiers; the farther ones add
        // little past them, for the time of the whole library.
        Proches(x, n, wx, size_t(kTiers), proches);
        for (size_t i = 0; i < lx; ++i) {
            const int32_t* px = &partenaire[x][i * n];
            // The rows the next residues will read lie far apart in memory: ask for them early.
            if (i + 2 < lx) {
                const int32_t* suivant = &partenaire[x][(i + 2) * n];
                for (int z : proches)
                    if (suivant[z] >= 0)
                        for (int o = 0; o < n; o += 16)
                            __builtin_prefetch(&partenaire[z][size_t(suivant[z]) * n + o]);
            }
            tiers.clear();
            for (int z : proches)
                if (px[z] >= 0)
                    tiers.push_back(
                        {&partenaire[z][size_t(px[z]) * n], &poids[size_t(z) * n], wx[z]});
            for (int y = 0; y < n; ++y) {
                if (y == x)
                    continue;
                // The residues of y reached, summed by position in somme (zero elsewhere).
                int compte = 0;
                auto ajoute = [&](int32_t j, float w) {
                    if (somme[j] == 0.f)
                        candidat[compte++] = j;
                    somme[j] += w;
                };
                if (px[y] >= 0)
                    ajoute(px[y], wx[y]);
                for (const Tiers& t : tiers)
                    if (t.pz[y] >= 0)
                        ajoute(t.pz[y], std::min(t.wxz, t.wz[y]));
                // Weak transitive matches beside a strong one are noise: kept from a share of
                // the best weight for that sequence, and no more than kParSequence of them.
                // Strongest first (ties by position, so that the order is always the same): the
                // few strongest by insertion, the others only cleared.
                auto avant = [&](int32_t u, int32_t v) {
                    return somme[u] > somme[v] || (somme[u] == somme[v] && u < v);
                };
                int32_t meilleurs[kParSequence];
                int retenus = 0;
                for (int c = 0; c < compte; ++c)
                    Retient(meilleurs, retenus, candidat[c], avant);
                const float plus = retenus ? somme[meilleurs[0]] : 0.f;
                for (int k = 0; k < retenus; ++k) {
                    const float w = somme[meilleurs[k]];
                    if (w > 0 && w >= plus * kSeuilRelatif)
                        entrees.push_back({y, meilleurs[k], w / float(n - 1)});
                }
                for (int c = 0; c < compte; ++c)
                    somme[candidat[c]] = 0.f;
            }
            debut_[x][i + 1] = uint32_t(entrees.size());
        }
    }
}

void Bibliotheque::Posterieure(const std::vector<Ligne>& sequences, const Bareme& bareme)
{
    const int n = n_;
    size_t L = 0;
    for (auto& s : sequences)
        L = std::max(L, s.size());
    const ModelePaire modele = ModeleProteines(bareme);
    // Each pair's posteriors, by residue of its first sequence, a < b. By b, so that b's
    // emissions are built once for all its pairs.
    std::vector<Posteriors> P(size_t(n) * n);
    std::vector<float> poids(size_t(n) * n, 0.f);
    {
        TamponsPosteriors tampons;
        for (int b = 1; b < n; ++b)
            for (int a = 0; a < b; ++a) {
                const Esperance esp =
                    PosteriorsPaire(sequences[a], sequences[b], modele, P[size_t(a) * n + b],
                                    kSeuilPosterieur, tampons);
                // The expected counts make better guide trees here than one alignment's.
                Identite id;
                id.paires = int(std::lround(esp.paires));
                id.identiques = int(std::lround(esp.identiques));
                identites_[size_t(a) * n + b] = identites_[size_t(b) * n + a] = id;
                const float w = id.paires ? float(id.identiques) / float(id.paires) : 0.f;
                poids[size_t(a) * n + b] = poids[size_t(b) * n + a] = w;
            }
    }
    // A residue of one sequence as one cell, sequence << decalage | position: the index of its
    // sum. Within the library's limit (n² · L, n at least 3) every cell is below 2 · n · L, at
    // most two thirds of that limit.
    int decalage = 0;
    while ((size_t(1) << decalage) < L)
        ++decalage;
    const uint32_t masque = (uint32_t(1) << decalage) - 1;
    static_assert(2 * kBibliothequeMax / 3 < 4294967296.0);
    // Each residue's posteriors into every other sequence in one list, (cell, probability) by
    // sequence, then by position: a relay through it then reads memory in order. Filled from
    // each pair read in order, the pairs where z comes second read through their transposition.
    struct Vers {
        uint32_t cellule;
        float p;
    };
    std::vector<std::vector<uint32_t>> debutVers(static_cast<size_t>(n));
    std::vector<std::vector<Vers>> vers(static_cast<size_t>(n));
    std::vector<uint32_t> place;
    for (int z = 0; z < n; ++z) {
        const size_t lz = sequences[z].size();
        std::vector<uint32_t>& debut = debutVers[z];
        debut.assign(lz + 1, 0);
        for (int y = 0; y < z; ++y)
            for (int32_t k : P[size_t(y) * n + z].position)
                ++debut[size_t(k) + 1];
        for (int y = z + 1; y < n; ++y) {
            const std::vector<uint32_t>& d = P[size_t(z) * n + y].debut;
            for (size_t k = 0; k < lz; ++k)
                debut[k + 1] += d[k + 1] - d[k];
        }
        for (size_t k = 0; k < lz; ++k)
            debut[k + 1] += debut[k];
        vers[z].resize(debut[lz]);
        Vers* v = vers[z].data();
        place.assign(debut.begin(), debut.end() - 1);
        for (int y = 0; y < z; ++y) {
            const Posteriors& pyz = P[size_t(y) * n + z];
            const uint32_t haut = uint32_t(y) << decalage;
            for (size_t i = 0; i + 1 < pyz.debut.size(); ++i)
                for (uint32_t q = pyz.debut[i]; q < pyz.debut[i + 1]; ++q)
                    v[place[size_t(pyz.position[q])]++] = {haut | uint32_t(i), pyz.probabilite[q]};
        }
        for (int y = z + 1; y < n; ++y) {
            const Posteriors& pzy = P[size_t(z) * n + y];
            const uint32_t haut = uint32_t(y) << decalage;
            for (size_t k = 0; k < lz; ++k)
                for (uint32_t q = pzy.debut[k]; q < pzy.debut[k + 1]; ++q)
                    v[place[k]++] = {haut | uint32_t(pzy.position[q]), pzy.probabilite[q]};
        }
        // The pairs of z and an earlier sequence are read for the last time.
        for (int y = 0; y < z; ++y)
            P[size_t(y) * n + z] = Posteriors{};
    }
    P.clear();
    P.shrink_to_fit();
    // The consistency transformation: P'(x, y) = (2·P(x, y) + Σz P(x, z)·P(z, y)) / (2 + T)
    // over the T closest third sequences z of x (y left out).
    std::vector<int> proches;
    std::vector<char> estProche(static_cast<size_t>(n));
    std::vector<float> somme(size_t(n) << decalage, 0.f);
    struct Relais {
        const Vers *debut, *fin;
    };
    std::vector<Relais> relais;
    struct Candidat {
        int32_t position;
        float w;
    };
    std::vector<Candidat> meilleursY(size_t(n) * kParSequence);
    std::vector<int> retenusY(static_cast<size_t>(n), 0);
    const size_t tiersMax = size_t(kTiersPosterieurs);
    debut_.resize(size_t(n));
    entrees_.resize(size_t(n));
    std::vector<Entree> tamponEntrees;
    for (int x = 0; x < n; ++x) {
        const size_t lx = sequences[x].size();
        // Built in one buffer kept from sequence to sequence, then stored at its size: no
        // copies as it grows, no memory held past it.
        std::vector<Entree>& entrees = tamponEntrees;
        entrees.clear();
        debut_[x].assign(lx + 1, 0);
        const float* wx = &poids[size_t(x) * n];
        Proches(x, n, wx, tiersMax, proches);
        std::fill(estProche.begin(), estProche.end(), 0);
        for (int z : proches)
            estProche[size_t(z)] = 1;
        // No sum under this gives a kept weight, whatever the sequence's divisor (2 + T, or
        // 1 + T for a third sequence): with a margin of a thousandth, the test of the weight
        // itself still decides every sum near the limit.
        const float plancher = kSeuilPosterieur * float(1 + proches.size()) * 0.999f;
        for (size_t i = 0; i < lx; ++i) {
            // The relays of each direct entry, none when it does not relay.
            const Vers* direct = vers[x].data() + debutVers[x][i];
            const size_t directs = debutVers[x][i + 1] - debutVers[x][i];
            relais.resize(directs);
            for (size_t q = 0; q < directs; ++q) {
                const Vers& r = direct[q];
                const uint32_t z = r.cellule >> decalage;
                if (estProche[z] && r.p >= kSeuilRelais) {
                    const uint32_t k = r.cellule & masque;
                    const Vers* v = vers[z].data();
                    relais[q] = {v + debutVers[z][k], v + debutVers[z][k + 1]};
                } else {
                    relais[q] = {nullptr, nullptr};
                }
            }
            // The entries into x itself add to a cell never read (x's own row stays zero
            // otherwise): cheaper than a test for each.
            float* __restrict sommes = somme.data();
            for (size_t q = 0; q < directs; ++q) {
                sommes[direct[q].cellule] += 2.f * direct[q].p;
                const float facteur = direct[q].p;
                for (const Vers* t = relais[q].debut; t != relais[q].fin; ++t)
                    sommes[t->cellule] += facteur * t->p;
            }
            // Each sequence's strongest, ties to the first position, whatever the order the
            // residues were reached in: the same entries read again, each sum cleared as it is
            // read (so a cell reached twice counts once), the many too small to be kept going no
            // further.
            auto retient = [&](uint32_t cellule) {
                const float w = sommes[cellule];
                sommes[cellule] = 0.f;
                if (w < plancher)
                    return;
                const uint32_t y = cellule >> decalage;
                Candidat* meilleurs = &meilleursY[size_t(y) * kParSequence];
                int& retenus = retenusY[y];
                const Candidat nouveau{int32_t(cellule & masque), w};
                auto avant = [](const Candidat& u, const Candidat& v) {
                    return u.w > v.w || (u.w == v.w && u.position < v.position);
                };
                Retient(meilleurs, retenus, nouveau, avant);
            };
            for (size_t q = 0; q < directs; ++q) {
                retient(direct[q].cellule);
                for (const Vers* t = relais[q].debut; t != relais[q].fin; ++t)
                    retient(t->cellule);
            }
            for (int y = 0; y < n; ++y) {
                if (!retenusY[size_t(y)] || y == x) {
                    retenusY[size_t(y)] = 0;
                    continue;
                }
                const float diviseur = float(2 + proches.size() - estProche[size_t(y)]);
                const Candidat* meilleurs = &meilleursY[size_t(y) * kParSequence];
                for (int k = 0; k < retenusY[size_t(y)]; ++k) {
                    const float w = meilleurs[k].w / diviseur;
                    if (w >= kSeuilPosterieur)
                        entrees.push_back({y, meilleurs[k].position, w});
                }
                retenusY[size_t(y)] = 0;
            }
            debut_[x][i + 1] = uint32_t(entrees.size());
        }
        entrees_[x].assign(entrees.begin(), entrees.end());
    }
}

Consistance Bibliotheque::Scores(const std::vector<Ligne>& a, const std::vector<int>& membresA,
                                 const std::vector<float>& poidsA, const std::vector<Ligne>& b,
                                 const std::vector<int>& membresB, const std::vector<float>& poidsB,
                                 float echelle) const
{
    Consistance c;
    if (Vide() || a.empty() || b.empty())
        return c;
    const size_t m = a[0].size(), nb = b[0].size();
    auto normalise = [](const std::vector<float>& p) {
        float total = 0;
        for (float w : p)
            total += w;
        std::vector<float> r(p.size());
        for (size_t k = 0; k < p.size(); ++k)
            r[k] = total > 0 ? p[k] / total : 1.f / float(p.size());
        return r;
    };
    const std::vector<float> wa = normalise(poidsA), wb = normalise(poidsB);
    // For each sequence of B, its rank in b, and the column of each of its residues.
    std::vector<int> rangB(size_t(n_), -1);
    std::vector<std::vector<uint32_t>> colonneB(b.size());
    for (size_t r = 0; r < b.size(); ++r) {
        rangB[membresB[r]] = int(r);
        for (size_t col = 0; col < nb; ++col)
            if (b[r][col] != kTrou)
                colonneB[r].push_back(uint32_t(col));
    }
    std::vector<float> ligne(nb, 0.f);
    std::vector<uint32_t> touches;
    std::vector<uint32_t> position(a.size(), 0);
    c.debut.assign(m + 1, 0);
    for (size_t col = 0; col < m; ++col) {
        touches.clear();
        for (size_t r = 0; r < a.size(); ++r) {
            if (a[r][col] == kTrou)
                continue;
            const int s = membresA[r];
            const uint32_t p = position[r]++;
            for (const Entree* e = Debut(s, int(p)); e != Fin(s, int(p)); ++e) {
                const int rb = rangB[e->sequence];
                if (rb < 0)
                    continue;
                const uint32_t cb = colonneB[size_t(rb)][size_t(e->position)];
                if (ligne[cb] == 0.f)
                    touches.push_back(cb);
                ligne[cb] += wa[r] * wb[size_t(rb)] * e->poids;
            }
        }
        if (touches.empty()) {
            c.debut[col + 1] = uint32_t(c.colonne.size());
            continue;
        }
        // In column order: B's columns reached lie near one another, so a scan of the row
        // between the first and the last costs less than sorting them, unless they are few.
        const auto [premier, dernier] = std::minmax_element(touches.begin(), touches.end());
        const uint32_t debutB = *premier, finB = *dernier;
        if (finB - debutB < 4 * touches.size()) {
            for (uint32_t t = debutB; t <= finB; ++t)
                if (ligne[t] != 0.f) {
                    c.colonne.push_back(t);
                    c.valeur.push_back(echelle * ligne[t]);
                    ligne[t] = 0.f;
                }
        } else {
            std::sort(touches.begin(), touches.end());
            touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
            for (uint32_t t : touches) {
                if (ligne[t] != 0.f) {
                    c.colonne.push_back(t);
                    c.valeur.push_back(echelle * ligne[t]);
                }
                ligne[t] = 0.f;
            }
        }
        c.debut[col + 1] = uint32_t(c.colonne.size());
    }
    return c;
}

} // namespace companion::multiple
