#include "companion/Conversions.h"

#include "companion/Residus.h"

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
    for (char& c : sequence)
        c = table[static_cast<unsigned char>(c)];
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
    size_t p = 0;
    for (unsigned char c : src) {
        std::string groupe = EnTroisColonnes(c, code3);
        for (char g : groupe) {
            if (p >= dst.size())
                return;
            dst[p++] = g;
        }
    }
}

} // namespace companion
