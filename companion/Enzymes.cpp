#include "companion/Enzymes.h"

#include <algorithm>
#include <array>

#include "companion/Residus.h"

namespace companion {

using residus::MasqueBase;

namespace {

constexpr std::string_view kChiffres = "0123456789ABCDEFGHIJKLMNOPQRSTUV";

struct Site {
    std::vector<uint8_t> masques; // 15 for N
    int coupure = 0;              // bases before the top-strand cut
};

bool LitCle(const std::string& cle, Site& site)
{
    size_t fin = cle.find_last_not_of(' ');
    if (fin == std::string::npos)
        return false;
    size_t virgule = cle.find(',');
    if (virgule == 0 || virgule == std::string::npos || virgule > fin)
        return false;
    for (size_t i = 0; i < virgule; ++i)
        if (cle[i] < '0' || cle[i] > '9')
            return false;
    int coupure = -1;
    for (size_t i = virgule + 1; i <= fin; ++i) {
        char c = cle[i];
        if (c == '^') {
            if (coupure >= 0)
                return false;
            coupure = int(site.masques.size());
            continue;
        }
        uint8_t m = MasqueBase(static_cast<unsigned char>(c));
        if (!m || c == 'U' || c == 'u')
            return false;
        site.masques.push_back(m);
    }
    if (site.masques.empty())
        return false;
    site.coupure = coupure >= 0 ? coupure : int(site.masques.size()) / 2;
    return true;
}

uint8_t ComplementMasque(uint8_t m)
{
    // A ↔ T, C ↔ G: bit 1 ↔ 8, 2 ↔ 4.
    return uint8_t(((m & 1) << 3) | ((m & 8) >> 3) | ((m & 2) << 1) | ((m & 4) >> 1));
}

std::vector<uint8_t> ReverseComplement(const std::vector<uint8_t>& masques)
{
    std::vector<uint8_t> r(masques.rbegin(), masques.rend());
    for (auto& m : r)
        m = ComplementMasque(m);
    return r;
}

// The base a sequence character states for certain (1, 2, 4 or 8), else 0.
std::array<uint8_t, 256> TableBases()
{
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        if (residus::BaseCertaine(static_cast<unsigned char>(c)))
            t[c] = MasqueBase(static_cast<unsigned char>(c));
    return t;
}

// The marks are written straight into the caller's string, preset to "." by Enzyme: only the
// bases a site touches are read and rewritten, and the cuts are counted as they are set.
struct Recherche {
    const std::string& sequence;
    size_t n;
    std::string& marques;
    int32_t coupures = 0;
};

constexpr std::array<uint8_t, 256> TableLecture()
{
    std::array<uint8_t, 256> t{};
    for (size_t k = 0; k < kChiffres.size(); ++k)
        t[static_cast<unsigned char>(kChiffres[k])] = uint8_t(k);
    return t;
}
constexpr std::array<uint8_t, 256> kLecture = TableLecture();

void Ajoute(Recherche& r, size_t i, uint8_t bits)
{
    char& c = r.marques[i];
    uint8_t avant = kLecture[static_cast<unsigned char>(c)];
    uint8_t apres = avant | bits;
    if (apres == avant)
        return;
    r.coupures += (apres & CoupureHaut) && !(avant & CoupureHaut);
    c = kChiffres[apres];
}

void Marque(Recherche& r, size_t i, size_t m, int coupure, uint8_t debut)
{
    Ajoute(r, i, uint8_t(DansSite | debut));
    for (size_t k = 1; k < m; ++k)
        Ajoute(r, i + k, DansSite);
    size_t haut = i + size_t(coupure), bas = i + m - size_t(coupure);
    if (haut > 0 && haut < r.n)
        Ajoute(r, haut, CoupureHaut);
    if (bas > 0 && bas < r.n)
        Ajoute(r, bas, CoupureBas);
}

// Every site at 100 %: a bit-parallel scan (Shift-And) carrying the site in the low half of the
// word and its reverse complement in the high half, so both strands cost one pass. The sequence
// is read as four interleaved stretches, each begun m - 1 bases early, so that the four chains of
// shifts overlap in the processor; a stretch begun from an empty state cannot end a site before
// its own first base, and no site is seen twice.
void ChercheExact(Recherche& r, const Site& site, bool deuxBrins)
{
    const size_t m = site.masques.size();
    if (m > r.n)
        return;
    const auto inverse = ReverseComplement(site.masques);
    const auto bases = TableBases();
    std::array<uint64_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        for (size_t j = 0; j < m; ++j) {
            if (site.masques[j] == 15 || (bases[c] & site.masques[j]))
                table[c] |= uint64_t(1) << j;
            if (deuxBrins && (inverse[j] == 15 || (bases[c] & inverse[j])))
                table[c] |= uint64_t(1) << (32 + j);
        }
    }
    const uint64_t depart = deuxBrins ? (uint64_t(1) | uint64_t(1) << 32) : 1;
    const uint64_t direct = uint64_t(1) << (m - 1), envers = uint64_t(1) << (32 + m - 1);
    const unsigned char* s = reinterpret_cast<const unsigned char*>(r.sequence.data());
    auto trouve = [&](uint64_t etat, size_t i) {
        if (etat & direct)
            Marque(r, i + 1 - m, m, site.coupure, DebutSiteDirect);
        if (etat & envers)
            Marque(r, i + 1 - m, m, site.coupure, DebutSiteInverse);
    };
    constexpr size_t K = 4;
    const size_t pas = (r.n + K - 1) / K;
    size_t debut[K], fin[K];
    for (size_t k = 0; k < K; ++k) {
        size_t d = std::min(r.n, k * pas);
        debut[k] = d >= m - 1 ? d - (m - 1) : 0;
        fin[k] = std::min(r.n, (k + 1) * pas);
    }
    uint64_t etat[K] = {};
    size_t commun = r.n;
    for (size_t k = 0; k < K; ++k)
        commun = std::min(commun, fin[k] - debut[k]);
    for (size_t j = 0; j < commun; ++j) {
        uint64_t ou = 0;
        for (size_t k = 0; k < K; ++k) {
            etat[k] = ((etat[k] << 1) | depart) & table[s[debut[k] + j]];
            ou |= etat[k];
        }
        if (ou & (direct | envers)) [[unlikely]]
            for (size_t k = 0; k < K; ++k)
                trouve(etat[k], debut[k] + j);
    }
    for (size_t k = 0; k < K; ++k)
        for (size_t i = debut[k] + commun; i < fin[k]; ++i) {
            etat[k] = ((etat[k] << 1) | depart) & table[s[i]];
            if (etat[k] & (direct | envers)) [[unlikely]]
                trouve(etat[k], i);
        }
}

// Below 100 %, or a site too long for the bit-parallel scan: position by position, leaving as
// soon as too many positions have failed.
void ChercheApproche(Recherche& r, const Site& site, bool deuxBrins, int pourcent)
{
    const size_t m = site.masques.size();
    if (m > r.n)
        return;
    const auto bases = TableBases();
    int definies = 0;
    for (auto x : site.masques)
        definies += x != 15;
    // matches · 100 ≥ pourcent · definies
    const int requises = (pourcent * definies + 99) / 100;
    const int echecsPermis = definies - requises;
    std::vector<uint8_t> code(r.n);
    for (size_t i = 0; i < r.n; ++i)
        code[i] = bases[static_cast<unsigned char>(r.sequence[i])];
    auto cherche = [&](const std::vector<uint8_t>& motif, uint8_t debut) {
        for (size_t i = 0; i + m <= r.n; ++i) {
            int echecs = 0;
            for (size_t j = 0; j < m && echecs <= echecsPermis; ++j)
                if (motif[j] != 15 && !(code[i + j] & motif[j]))
                    ++echecs;
            if (echecs <= echecsPermis)
                Marque(r, i, m, site.coupure, debut);
        }
    };
    cherche(site.masques, DebutSiteDirect);
    if (deuxBrins)
        cherche(ReverseComplement(site.masques), DebutSiteInverse);
}

} // namespace

uint8_t LitMarque(char c)
{
    size_t k = kChiffres.find(c);
    return k == std::string_view::npos ? 0 : uint8_t(k);
}

char EcritMarque(uint8_t bits)
{
    return bits ? kChiffres[bits & 31] : '.';
}

int32_t Enzyme(const std::string& sequence, std::string& marques, const std::string& cle,
               int32_t pourcent)
{
    const size_t n = std::min(sequence.size(), marques.size());
    std::fill(marques.begin(), marques.end(), '.');
    Site site;
    if (!LitCle(cle, site) || n == 0)
        return 0;
    pourcent = std::clamp(pourcent, 0, 100);
    Recherche r{sequence, n, marques};
    const bool deuxBrins = ReverseComplement(site.masques) != site.masques;
    if (pourcent == 100 && site.masques.size() <= 32)
        ChercheExact(r, site, deuxBrins);
    else
        ChercheApproche(r, site, deuxBrins, pourcent);
    return r.coupures;
}

namespace {

void Decoupe(const std::string& marques, ParcoursFragments& p)
{
    p.fragments.clear();
    p.suivant = 0;
    p.pret = true;
    int32_t debut = 0;
    for (size_t i = 1; i < marques.size(); ++i)
        if (LitMarque(marques[i]) & CoupureHaut) {
            p.fragments.push_back({debut, int32_t(i) - 1});
            debut = int32_t(i);
        }
    p.fragments.push_back({debut, int32_t(marques.size()) - 1});
}

int32_t Suivant(int32_t& debut, int32_t& fin, ParcoursFragments& p)
{
    if (p.suivant >= p.fragments.size()) {
        debut = fin = -1;
        return 0;
    }
    const auto& f = p.fragments[p.suivant++];
    debut = f.debut;
    fin = f.fin;
    int32_t longueur = f.fin - f.debut + 1;
    return p.suivant == p.fragments.size() ? -longueur : longueur;
}

} // namespace

int32_t CompteEnz(const std::string& marques, int32_t reprise, int32_t& debut, int32_t& fin,
                  ParcoursFragments& parcours)
{
    if (reprise != 0 || !parcours.pret)
        Decoupe(marques, parcours);
    return Suivant(debut, fin, parcours);
}

int32_t CompteEnzAvecTri(const std::string& marques, int32_t reprise, int32_t& debut, int32_t& fin,
                         ParcoursFragments& parcours)
{
    if (reprise != 0 || !parcours.pret) {
        Decoupe(marques, parcours);
        std::stable_sort(
            parcours.fragments.begin(), parcours.fragments.end(),
            [](const auto& a, const auto& b) { return a.fin - a.debut > b.fin - b.debut; });
    }
    return Suivant(debut, fin, parcours);
}

} // namespace companion
