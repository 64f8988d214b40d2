#include "companion/AlignementMultiple.h"

#include <algorithm>
#include <cstdio>

#include "companion/ArbreGuide.h"
#include "companion/Matrices.h"
#include "companion/Profils.h"

namespace companion::multiple {

namespace {

// Pairwise alignments for the distances stop being worth their time past this many cells;
// the k-mer distances then stand in for them.
constexpr double kCellulesDistancesMax = 6e8;
// Work allowed to the second pass and the refinement, in matrix cells.
constexpr double kCellulesAffinageMax = 1.2e8;

std::string Nombre(double x)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.0f", x);
    return tampon;
}

struct Travail {
    const std::vector<Ligne>& sequences;
    const Bareme& bareme;
    std::vector<float> poids;
    double cellules = 0;
};

std::vector<float> PoidsDe(const std::vector<int>& membres, const std::vector<float>& poids)
{
    std::vector<float> p;
    for (int m : membres)
        p.push_back(poids[m]);
    return p;
}

// Merges the profiles up the tree; rows come back in input order.
bool Progressif(Travail& t, const Arbre& arbre, std::vector<Ligne>& resultat)
{
    const int n = int(t.sequences.size());
    std::vector<std::vector<int>> membres(arbre.noeuds.size());
    std::vector<std::vector<Ligne>> lignes(arbre.noeuds.size());
    for (int i = 0; i < n; ++i) {
        membres[i] = {i};
        lignes[i] = {t.sequences[i]};
    }
    for (size_t x = size_t(n); x < arbre.noeuds.size(); ++x) {
        int g = arbre.noeuds[x].gauche, d = arbre.noeuds[x].droite;
        t.cellules += double(lignes[g][0].size()) * double(lignes[d][0].size());
        if (!Fusionne(lignes[g], PoidsDe(membres[g], t.poids), lignes[d],
                      PoidsDe(membres[d], t.poids), t.bareme, lignes[x]))
            return false;
        membres[x] = membres[g];
        membres[x].insert(membres[x].end(), membres[d].begin(), membres[d].end());
        lignes[g].clear();
        lignes[d].clear();
    }
    const int racine = arbre.Racine();
    resultat.assign(size_t(n), {});
    for (size_t k = 0; k < membres[racine].size(); ++k)
        resultat[membres[racine][k]] = std::move(lignes[racine][k]);
    return true;
}

// Realigns the leaves under one node against all the others.
bool Partage(Travail& t, const std::vector<int>& dedans, std::vector<Ligne>& lignes)
{
    const int n = int(lignes.size());
    std::vector<bool> estDedans(size_t(n), false);
    for (int i : dedans)
        estDedans[i] = true;
    std::vector<int> a, b;
    std::vector<Ligne> la, lb;
    for (int i = 0; i < n; ++i) {
        (estDedans[i] ? a : b).push_back(i);
        (estDedans[i] ? la : lb).push_back(lignes[i]);
    }
    if (a.empty() || b.empty())
        return false;
    RetireColonnesVides(la);
    RetireColonnesVides(lb);
    t.cellules += double(la[0].size()) * double(lb[0].size());
    std::vector<Ligne> fusion;
    if (!Fusionne(la, PoidsDe(a, t.poids), lb, PoidsDe(b, t.poids), t.bareme, fusion))
        return false;
    std::vector<Ligne> nouvelles(static_cast<size_t>(n));
    for (size_t k = 0; k < a.size(); ++k)
        nouvelles[a[k]] = std::move(fusion[k]);
    for (size_t k = 0; k < b.size(); ++k)
        nouvelles[b[k]] = std::move(fusion[a.size() + k]);
    if (ScoreSommePaires(nouvelles, t.poids, t.bareme) <=
        ScoreSommePaires(lignes, t.poids, t.bareme) + 1e-6)
        return false;
    lignes = std::move(nouvelles);
    return true;
}

void Affine(Travail& t, const Arbre& arbre, std::vector<Ligne>& lignes, double coutEtape)
{
    const double plafond = t.cellules + kCellulesAffinageMax;
    for (int passe = 0; passe < 2; ++passe) {
        bool change = false;
        for (int x = arbre.Racine() - 1; x >= 0; --x) {
            if (t.cellules + coutEtape > plafond)
                return;
            change = Partage(t, arbre.Feuilles(x), lignes) || change;
        }
        if (!change)
            return;
    }
}

bool MemeArbre(const Arbre& a, const Arbre& b)
{
    for (size_t x = a.noeuds.size() / 2 + 1; x < a.noeuds.size(); ++x) {
        auto fa = a.Feuilles(int(x)), fb = b.Feuilles(int(x));
        std::sort(fa.begin(), fa.end());
        std::sort(fb.begin(), fb.end());
        if (fa != fb)
            return false;
    }
    return true;
}

Resultat Echec(std::string raison)
{
    Resultat r;
    r.longueur = -1;
    r.raison = std::move(raison);
    return r;
}

void Sorties(const std::vector<std::string>& sequences, const std::vector<Ligne>& lignes,
             bool proteine, Resultat& r)
{
    const size_t L = lignes[0].size();
    r.longueur = int32_t(L);
    r.lignes.assign(sequences.size(), std::string(L, '_'));
    for (size_t s = 0; s < sequences.size(); ++s) {
        size_t k = 0;
        for (size_t c = 0; c < L; ++c)
            if (lignes[s][c] != kTrou)
                r.lignes[s][c] = sequences[s][k++];
    }
    r.identites.assign(L, ' ');
    std::string colonne;
    for (size_t c = 0; c < L; ++c) {
        colonne.clear();
        for (auto& l : r.lignes)
            if (l[c] != '_')
                colonne += l[c];
        if (colonne.size() == r.lignes.size())
            r.identites[c] = matrices::MarqueColonne(colonne, proteine);
    }
}

} // namespace

Resultat Aligne(const std::vector<std::string>& sequences, const Options& options)
{
    const int n = int(sequences.size());
    if (n < 2)
        return Echec("Il faut au moins deux séquences pour un alignement.");
    if (n > kSequencesMax)
        return Echec("L'alignement est limité à " + Nombre(kSequencesMax) + " séquences.");
    std::vector<Ligne> codes(static_cast<size_t>(n));
    std::vector<double> longueurs;
    for (int i = 0; i < n; ++i) {
        for (unsigned char c : sequences[i])
            codes[i].push_back(options.proteine ? matrices::CodeProteine(c)
                                                : matrices::CodeNucleique(c));
        longueurs.push_back(double(codes[i].size()));
    }
    std::sort(longueurs.rbegin(), longueurs.rend());
    if (longueurs[0] == 0)
        return Echec("Les séquences à aligner sont vides.");
    // Profiles grow with their gaps: allow for a tenth more.
    const double etape = longueurs[0] * longueurs[1] * 1.21;
    if (etape > kCellulesParEtapeMax)
        return Echec("Les séquences sont trop longues pour être alignées : " +
                     Nombre(longueurs[0]) + " et " + Nombre(longueurs[1]) +
                     " positions, quand le produit des deux plus longues est limité à " +
                     Nombre(kCellulesParEtapeMax) + ".");
    if (etape * (n - 1) > kCellulesTotalMax)
        return Echec("L'alignement de " + Nombre(n) + " séquences de cette longueur demanderait "
                     "trop de temps ; alignez-en moins à la fois.");

    const Bareme bareme = options.proteine ? BaremeProteines() : BaremeNucleiques();
    double paires = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            paires += double(codes[a].size()) * double(codes[b].size());
    Distances d = options.rapide || paires > kCellulesDistancesMax
                      ? DistancesKmers(codes, options.proteine)
                      : DistancesAlignees(codes, bareme, options.proteine);
    Arbre arbre = Upgma(d, n);
    Travail t{codes, bareme, Poids(arbre, n)};
    std::vector<Ligne> lignes;
    const std::string tropGrand = "Les séquences alignées dépassent la taille que l'alignement "
                                  "peut traiter.";
    if (!Progressif(t, arbre, lignes))
        return Echec(tropGrand);

    if (!options.rapide) {
        Arbre second = Upgma(DistancesDepuisAlignement(lignes, options.proteine), n);
        if (!MemeArbre(arbre, second) && t.cellules * 2 < t.cellules + kCellulesAffinageMax) {
            Travail t2{codes, bareme, Poids(second, n), t.cellules};
            std::vector<Ligne> autres;
            if (Progressif(t2, second, autres) &&
                ScoreSommePaires(autres, t2.poids, bareme) >
                    ScoreSommePaires(lignes, t2.poids, bareme)) {
                lignes = std::move(autres);
                arbre = second;
                t.poids = t2.poids;
            }
            t.cellules = t2.cellules;
        }
        Affine(t, arbre, lignes, double(lignes[0].size()) * double(lignes[0].size()) / 2);
    }
    Resultat r;
    Sorties(sequences, lignes, options.proteine, r);
    return r;
}

} // namespace companion::multiple
