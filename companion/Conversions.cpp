#include "companion/Conversions.h"

#include "companion/Residus.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace companion {

using namespace residus;

namespace {

// One character replaced by another in either case, without a jump per base.
void Remplace(std::string& sequence, char de, char vers)
{
    const char deMin = char(de - 'A' + 'a'), versMin = char(vers - 'A' + 'a');
    for (char& c : sequence) {
        char x = c;
        x = x == de ? vers : x;
        x = x == deMin ? versMin : x;
        c = x;
    }
}

} // namespace

void Transcrire(std::string& sequence)
{
    Remplace(sequence, 'T', 'U');
}

void InvTranscrire(std::string& sequence)
{
    Remplace(sequence, 'U', 'T');
}

namespace {

bool EstBlanc(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

void Complement(std::string& sequence)
{
    const auto& table = Tables().complement;
    auto* s = reinterpret_cast<unsigned char*>(sequence.data());
    const size_t n = sequence.size();
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bases at a time while they are all A, C, G, T or U: their complements differ from
    // them by one constant each (A ^ T = 0x15, C ^ G = 0x04, U ^ A = 0x14) in either case, since
    // setting bit 0x20 folds the case and no other byte falls on these small letters. Any other
    // character sends its sixteen to the table.
    const __m128i casse = _mm_set1_epi8(0x20);
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i l = _mm_or_si128(v, casse);
        __m128i at = _mm_or_si128(_mm_cmpeq_epi8(l, _mm_set1_epi8('a')),
                                  _mm_cmpeq_epi8(l, _mm_set1_epi8('t')));
        __m128i u = _mm_cmpeq_epi8(l, _mm_set1_epi8('u'));
        __m128i cg = _mm_or_si128(_mm_cmpeq_epi8(l, _mm_set1_epi8('c')),
                                  _mm_cmpeq_epi8(l, _mm_set1_epi8('g')));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(at, u), cg)) != 0xFFFF) {
            for (size_t k = i; k < i + 16; ++k)
                s[k] = static_cast<unsigned char>(table[s[k]]);
            continue;
        }
        __m128i x = _mm_or_si128(_mm_and_si128(at, _mm_set1_epi8(0x15)),
                                 _mm_or_si128(_mm_and_si128(u, _mm_set1_epi8(0x14)),
                                              _mm_and_si128(cg, _mm_set1_epi8(0x04))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s + i), _mm_xor_si128(v, x));
    }
#endif
    for (; i < n; ++i)
        s[i] = static_cast<unsigned char>(table[s[i]]);
}

int32_t TypeSeq(const std::string& texte)
{
    long lettres = 0, certaines = 0, t = 0, u = 0, autres = 0;
    bool nucleique = true, proteique = true;
    for (unsigned char c : texte) {
        if (EstBlanc(c))
            continue;
        if (EstDiscontinuite(c))
            continue;
        char m = Majuscule(c);
        if (m == '*') {
            nucleique = false;
            continue;
        }
        if (m < 'A' || m > 'Z') {
            ++autres;
            continue;
        }
        ++lettres;
        if (m == 'T')
            ++t;
        if (m == 'U')
            ++u;
        if (m == 'A' || m == 'C' || m == 'G' || m == 'T' || m == 'U' || m == 'N')
            ++certaines;
        if (!MasqueBase(c))
            nucleique = false;
        if (!LettreConnue(c))
            proteique = false;
    }
    if (autres)
        return 0;
    if (!lettres)
        return -1;
    // A few IUPAC letters in a DNA are still a DNA; a protein is rarely nine tenths ACGTN.
    if (nucleique && certaines * 10 >= lettres * 9 && !(t && u))
        return u ? 2 : 1;
    return proteique ? 3 : 0;
}

int32_t ThreeToOne(std::string& texte, bool)
{
    size_t n = 0;
    for (size_t p = 0; p < texte.size(); p += 3) {
        std::string_view groupe(texte.data() + p, std::min<size_t>(3, texte.size() - p));
        // A cut group at the end that holds nothing is the end of the line, not a residue.
        if (groupe.size() < 3 && groupe.find_first_not_of(' ') == std::string_view::npos)
            break;
        texte[n++] = EnUneLettre(groupe);
    }
    for (size_t i = n; i < texte.size(); ++i)
        texte[i] = ' ';
    return int32_t(n);
}

void OneToThree(const std::string& src, std::string& dst, bool code3)
{
    const TablesCode& t = Tables();
    size_t p = 0;
    for (unsigned char c : src) {
        const char* groupe = GroupeDe(t, c, code3);
        for (size_t k = 0; k < 3; ++k) {
            if (p >= dst.size())
                return;
            dst[p++] = groupe[k];
        }
    }
}

} // namespace companion
