#include "companion/Enzymes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sites by bit sets. A block of the sequence is read once into one bit per base for each of A,
// C, G and T (U reads as T); each position of the site reads those sets shifted back by its place
// in the site (an N position takes no part), 64 starts a word: at 100 % the starts are the AND
// of them, below it their failures are counted. Both strands come from the same sets, and only
// the starts found are marked.
constexpr size_t kDepartsParBloc = 4096;

// The set of each character, A C G T = 0 1 2 3, or 4 for a character that is no certain base.
constexpr std::array<uint8_t, 256> TableEnsembles()
{
    std::array<uint8_t, 256> t{};
    for (auto& x : t)
        x = 4;
    constexpr std::string_view kLettres = "ACGTU";
    for (size_t k = 0; k < kLettres.size(); ++k) {
        auto e = uint8_t(k < 4 ? k : 3);
        t[static_cast<unsigned char>(kLettres[k])] = e;
        t[static_cast<unsigned char>(kLettres[k] - 'A' + 'a')] = e;
    }
    return t;
}
constexpr std::array<uint8_t, 256> kEnsembles = TableEnsembles();

struct Blocs {
    size_t mots;                     // words of each set: the block, the site's overhang, one more
    std::vector<uint64_t> ensembles; // the four sets of bases, then the unions the site needs
    std::vector<uint64_t> departs;   // one bit per start of the block
    std::vector<uint64_t> plans;     // below 100 %, the counts of failures of those starts, by bit
    std::array<int, 16> unionDe{};   // set index of each mask, -1 when not built
};

// Bits 0 … longueur - 1 of the four sets from s; the rest of each set is zero.
void LitBloc(const unsigned char* s, size_t longueur, Blocs& b)
{
    uint64_t* e[4];
    for (size_t k = 0; k < 4; ++k)
        e[k] = b.ensembles.data() + k * b.mots;
    size_t w = 0;
#if defined(__SSE2__)
    const __m128i casse = _mm_set1_epi8(0x20);
    const __m128i lettres[5] = {_mm_set1_epi8('a'), _mm_set1_epi8('c'), _mm_set1_epi8('g'),
                                _mm_set1_epi8('t'), _mm_set1_epi8('u')};
    // Setting bit 0x20 folds the case, and no other byte falls on these small letters.
    for (; 64 * (w + 1) <= longueur; ++w) {
        uint64_t m[4] = {};
        for (unsigned q = 0; q < 4; ++q) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 64 * w + 16 * q));
            v = _mm_or_si128(v, casse);
            auto bits = [&](__m128i x) {
                return uint64_t(uint16_t(_mm_movemask_epi8(x))) << (16 * q);
            };
            m[0] |= bits(_mm_cmpeq_epi8(v, lettres[0]));
            m[1] |= bits(_mm_cmpeq_epi8(v, lettres[1]));
            m[2] |= bits(_mm_cmpeq_epi8(v, lettres[2]));
            m[3] |=
                bits(_mm_or_si128(_mm_cmpeq_epi8(v, lettres[3]), _mm_cmpeq_epi8(v, lettres[4])));
        }
        for (size_t k = 0; k < 4; ++k)
            e[k][w] = m[k];
    }
#endif
    for (; w < b.mots; ++w) {
        uint64_t m[5] = {};
        for (size_t k = 0; k < 64 && 64 * w + k < longueur; ++k)
            m[kEnsembles[s[64 * w + k]]] |= uint64_t(1) << k;
        for (size_t k = 0; k < 4; ++k)
            e[k][w] = m[k];
    }
}

// The sets a site's masks read: a base's own set, or the union of its bases built once a block.
void Unions(Blocs& b)
{
    for (int masque = 1; masque < 15; ++masque) {
        int u = b.unionDe[size_t(masque)];
        if (u < 4)
            continue;
        uint64_t* d = b.ensembles.data() + size_t(u) * b.mots;
        std::fill(d, d + b.mots, 0);
        for (size_t k = 0; k < 4; ++k)
            if (masque & (1 << k))
                for (size_t w = 0; w < b.mots; ++w)
                    d[w] |= b.ensembles[k * b.mots + w];
    }
}

// One position of the motif over the words of the block: bit k of word w says whether the base
// at start 64 w + k + j is one the position allows.
inline uint64_t Lit(const Blocs& b, uint8_t masque, size_t j, size_t w)
{
    const uint64_t* e = b.ensembles.data() + size_t(b.unionDe[masque]) * b.mots + j / 64 + w;
    const unsigned r = unsigned(j % 64);
    return r == 0 ? e[0] : (e[0] >> r) | (e[1] << (64 - r));
}

// The starts of the block where every position of the motif reads an allowed base.
void DepartsExacts(const std::vector<uint8_t>& motif, size_t nb, Blocs& b)
{
    uint64_t* d = b.departs.data();
    std::fill(d, d + nb, ~uint64_t(0));
    for (size_t j = 0; j < motif.size(); ++j) {
        if (motif[j] == 15)
            continue;
        const uint64_t* e = b.ensembles.data() + size_t(b.unionDe[motif[j]]) * b.mots + j / 64;
        const unsigned r = unsigned(j % 64);
        if (r == 0)
            for (size_t w = 0; w < nb; ++w)
                d[w] &= e[w];
        else
            for (size_t w = 0; w < nb; ++w)
                d[w] &= (e[w] >> r) | (e[w + 1] << (64 - r));
    }
}

// The starts of the block where at most echecs of the motif's specified positions fail. The
// failures of 64 starts are counted at once in bit planes (plane k holds bit k of each count),
// one position added as a one-bit number, then every count is compared with echecs from its
// highest bit down: a start fails where its count first has a 1 where echecs has a 0.
void DepartsApproches(const std::vector<uint8_t>& motif, int echecs, size_t nb, Blocs& b)
{
    const size_t plans = b.plans.size() / b.departs.size();
    uint64_t* p = b.plans.data();
    std::fill(p, p + plans * nb, 0);
    for (size_t j = 0; j < motif.size(); ++j) {
        if (motif[j] == 15)
            continue;
        for (size_t w = 0; w < nb; ++w) {
            uint64_t retenue = ~Lit(b, motif[j], j, w);
            for (size_t k = 0; k < plans && retenue; ++k) {
                uint64_t& plan = p[k * nb + w];
                const uint64_t suivante = plan & retenue;
                plan ^= retenue;
                retenue = suivante;
            }
        }
    }
    for (size_t w = 0; w < nb; ++w) {
        uint64_t egal = ~uint64_t(0), plus = 0;
        for (size_t k = plans; k-- > 0;) {
            const uint64_t plan = p[k * nb + w];
            if ((echecs >> k) & 1) {
                egal &= plan;
            } else {
                plus |= egal & plan;
                egal &= ~plan;
            }
        }
        b.departs[w] = ~plus;
    }
}

void Departs(const std::vector<uint8_t>& motif, int echecs, size_t departs, Blocs& b)
{
    const size_t nb = (departs + 63) / 64;
    if (echecs == 0)
        DepartsExacts(motif, nb, b);
    else
        DepartsApproches(motif, echecs, nb, b);
    if (departs % 64)
        b.departs[nb - 1] &= (uint64_t(1) << (departs % 64)) - 1;
}

// Every site where at most echecs of its specified positions fail, on one or both strands.
void Cherche(Recherche& r, const Site& site, bool deuxBrins, int echecs)
{
    const size_t m = site.masques.size();
    if (m > r.n)
        return;
    const auto inverse = ReverseComplement(site.masques);
    // Blocks no larger than the sequence needs, so that a short one costs little.
    const size_t total = r.n - m + 1, parBloc = std::min(kDepartsParBloc, total);
    Blocs b;
    b.mots = (parBloc + m - 1 + 63) / 64 + 1;
    b.unionDe.fill(-1);
    for (size_t k = 0; k < 4; ++k)
        b.unionDe[size_t(1) << k] = int(k);
    int ensembles = 4;
    for (const auto* motif : {&site.masques, &inverse})
        for (uint8_t x : *motif)
            if (b.unionDe[x] < 0 && x != 15)
                b.unionDe[x] = ensembles++;
    b.ensembles.assign(size_t(ensembles) * b.mots, 0);
    b.departs.assign((parBloc + 63) / 64, 0);
    // A count of failures needs as many planes as the bits of the number of specified positions.
    const auto definies =
        unsigned(m - size_t(std::count(site.masques.begin(), site.masques.end(), 15)));
    if (echecs > 0)
        b.plans.assign(size_t(std::bit_width(definies)) * b.departs.size(), 0);
    const auto* s = reinterpret_cast<const unsigned char*>(r.sequence.data());
    for (size_t p0 = 0; p0 < total; p0 += kDepartsParBloc) {
        const size_t departs = std::min(kDepartsParBloc, total - p0);
        LitBloc(s + p0, departs + m - 1, b);
        Unions(b);
        for (int brin = 0; brin < (deuxBrins ? 2 : 1); ++brin) {
            Departs(brin ? inverse : site.masques, echecs, departs, b);
            const uint8_t debut = brin ? DebutSiteInverse : DebutSiteDirect;
            for (size_t w = 0; w < (departs + 63) / 64; ++w)
                for (uint64_t x = b.departs[w]; x; x &= x - 1)
                    Marque(r, p0 + 64 * w + size_t(__builtin_ctzll(x)), m, site.coupure, debut);
        }
    }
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
    // A site is found where matches · 100 ≥ pourcent · specified positions: at most that many
    // of them may fail, every one when pourcent is 0.
    const int definies =
        int(site.masques.size()) - int(std::count(site.masques.begin(), site.masques.end(), 15));
    const int requises = (pourcent * definies + 99) / 100;
    Cherche(r, site, deuxBrins, definies - requises);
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
