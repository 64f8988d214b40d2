/*
 * Aligns several sequences by building a tree from their pairwise distances and merging profiles
 * from its leaves to its root. Aligne refuses inputs that are too few, too many or too long before
 * doing any costly work, then turns letters into codes, picks the source of the distances, and
 * derives the tree and the sequence weights from them. Progressif walks the tree on the code rows
 * alone, with a Travail carrying the shared inputs. Sorties then lays the original letters over
 * the resulting gap pattern and marks the conserved columns. A failure comes back as a Resultat
 * with length -1 and a sentence, never as an exception thrown here.
 */
#include "companion/AlignementMultiple.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "companion/ArbreGuide.h"
#include "companion/Consistance.h"
#include "companion/Matrices.h"
#include "companion/Profils.h"

namespace companion::multiple {

namespace {

std::string Nombre(double x)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.0f", x);
    return tampon;
}

// What every merge step shares. The sequences and the scoring table are held by reference and the
// library by pointer, so all three must outlive this object; a null library means that the merges
// use profile scores alone.
struct Travail {
    const std::vector<Ligne>& sequences;
    const Bareme& bareme;
    std::vector<float> poids;
    double cellulesTraceComplete;
    const Bibliotheque* bibliotheque = nullptr;
    float echelle = 0;
};

// Weights in the order of membres, which is also the order of the rows in that node's profile;
// Fusionne and Scores receive both lists and pair them by index.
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
    // Leaf i of the tree is sequence i, so each leaf starts as a profile of one ungapped row.
    for (int i = 0; i < n; ++i) {
        membres[i] = {i};
        lignes[i] = {t.sequences[i]};
    }
    // Children are stored before their parents, so one forward pass finds both profiles ready at
    // each join.
    for (size_t x = size_t(n); x < arbre.noeuds.size(); ++x) {
        int g = arbre.noeuds[x].gauche, d = arbre.noeuds[x].droite;
        const std::vector<float> pg = PoidsDe(membres[g], t.poids),
                                 pd = PoidsDe(membres[d], t.poids);
        const Consistance c = t.bibliotheque
                                  ? t.bibliotheque->Scores(lignes[g], membres[g], pg, lignes[d],
                                                           membres[d], pd, t.echelle)
                                  : Consistance{};
        if (!Fusionne(lignes[g], pg, lignes[d], pd, t.bareme, lignes[x], t.cellulesTraceComplete,
                      c))
            return false;
        // Left members then right members, matching the order of the rows in the merged profile;
        // another order here would give rows to the wrong sequences at the end.
        membres[x] = membres[g];
        membres[x].insert(membres[x].end(), membres[d].begin(), membres[d].end());
        // A node has one parent, so its rows are not read again; dropping them keeps memory near
        // one copy of the alignment.
        lignes[g].clear();
        lignes[d].clear();
    }
    const int racine = arbre.Racine();
    resultat.assign(size_t(n), {});
    // Row k of the root belongs to sequence membres[racine][k]: with members 0, 2, 1, row 1 goes
    // to resultat[2].
    for (size_t k = 0; k < membres[racine].size(); ++k)
        resultat[membres[racine][k]] = std::move(lignes[racine][k]);
    return true;
}

Resultat Echec(std::string raison)
{
    Resultat r;
    r.longueur = -1;
    r.raison = std::move(raison);
    return r;
}

// Needs rows of one common length, each with as many codes outside gaps as its sequence has
// letters, because k moves on at each of them. "ACG" over the pattern code, gap, code, code gives
// "A_CG".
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
    // A column with a gap keeps its blank, since colonne then holds fewer letters than there are
    // rows.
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

const char* const kNoteDistancesKmers =
    "Les séquences sont trop nombreuses ou trop longues pour que toutes leurs paires soient "
    "alignées : l'arbre guide a été construit sur des distances de k-mers, comme en mode rapide.";

SourceDistances ChoixDistances(const std::vector<size_t>& longueurs, bool rapide)
{
    if (rapide)
        return SourceDistances::Kmers;
    // Summed as a double because the cells of many long pairs can pass the integer range. The
    // comparison is strict, so a total exactly at the limit still aligns the pairs.
    double cellules = 0;
    for (size_t a = 0; a < longueurs.size(); ++a)
        for (size_t b = a + 1; b < longueurs.size(); ++b)
            cellules += CellulesPaire(longueurs[a], longueurs[b]);
    return cellules > kCellulesDistancesMax ? SourceDistances::Kmers : SourceDistances::Alignees;
}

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
    // Reverse iterators sort in descending order, leaving the two longest in front. Only this list
    // of lengths is reordered; codes stays in input order. The test for n below 2 above guarantees
    // that both entries exist.
    std::sort(longueurs.rbegin(), longueurs.rend());
    if (longueurs[0] == 0)
        return Echec("Les séquences à aligner sont vides.");
    // Profiles grow with their gaps: allow for a tenth more.
    const double etape = longueurs[0] * longueurs[1] * 1.21;
    // The factor 1.21 is 1.1 squared, a tenth more on each side. Two sequences of 30000 give
    // 1.089e9 cells and pass; two of 40000 give 1.936e9 and are refused. The message inverts the
    // same formula, so it must change with it.
    if (etape > kCellulesParEtapeMax)
        return Echec("Les séquences sont trop longues pour être alignées (" + Nombre(longueurs[0]) +
                     " et " + Nombre(longueurs[1]) +
                     " positions) : l'alignement traite au plus l'équivalent de deux séquences "
                     "de " +
                     Nombre(std::floor(std::sqrt(kCellulesParEtapeMax / 1.21))) + " positions.");
    // A tree of n leaves has n - 1 merges, each charged at the cost of the longest pair. Ten
    // sequences of 12000 come to about 1.57e9 cells and are refused, while nine come to about
    // 1.39e9 and pass.
    if (etape * (n - 1) > kCellulesTotalMax)
        return Echec("L'alignement de " + Nombre(n) +
                     " séquences de cette longueur demanderait "
                     "trop de temps ; alignez-en moins à la fois.");

    const Bareme bareme = options.proteine ? BaremeProteines() : BaremeNucleiques();
    std::vector<size_t> tailles;
    for (auto& c : codes)
        tailles.push_back(c.size());
    const SourceDistances choix = ChoixDistances(tailles, options.rapide);
    // Within its limits the library's traced pairs give the distances too.
    std::optional<Bibliotheque> bibliotheque;
    // An empty library is dropped at once, so that the optional alone decides both where the
    // distances come from and whether the merges use consistency.
    if (choix == SourceDistances::Alignees) {
        bibliotheque.emplace(codes, bareme);
        if (bibliotheque->Vide())
            bibliotheque.reset();
    }
    Distances d = choix == SourceDistances::Kmers ? DistancesKmers(codes, options.proteine)
                  : bibliotheque
                      ? DistancesDesIdentites(bibliotheque->Identites(), n, options.proteine)
                      : DistancesAlignees(codes, bareme, options.proteine);
    Arbre arbre = Upgma(d, n);
    Travail t{codes, bareme, Poids(arbre, n), options.cellulesTraceComplete};
    if (bibliotheque) {
        // Points into the local optional, which must not be reset or refilled until Progressif has
        // returned.
        t.bibliotheque = &*bibliotheque;
        t.echelle = options.proteine ? kEchelleProteines : kEchelleNucleiques;
    }
    std::vector<Ligne> lignes;
    if (!Progressif(t, arbre, lignes))
        return Echec("Les séquences alignées dépassent la taille que l'alignement peut traiter.");

    Resultat r;
    Sorties(sequences, lignes, options.proteine, r);
    r.distances = choix;
    // The note is only for callers who did not ask for k-mers; in quick mode they are the expected
    // choice.
    if (choix == SourceDistances::Kmers && !options.rapide)
        r.note = kNoteDistancesKmers;
    return r;
}

} // namespace companion::multiple
