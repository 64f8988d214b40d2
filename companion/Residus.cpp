#include "companion/Residus.h"

#include <array>
#include <vector>

namespace companion::residus {

namespace {

// The standard code, bases in the order T/U C A G: index 16·b1 + 4·b2 + b3.
constexpr std::string_view kCode = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
constexpr std::string_view kBasesArn = "UCAG";

struct Nom {
    char lettre;
    const char* trois;
};
constexpr std::array<Nom, 23> kNoms{{
    {'A', "Ala"}, {'R', "Arg"}, {'N', "Asn"}, {'D', "Asp"}, {'C', "Cys"}, {'Q', "Gln"},
    {'E', "Glu"}, {'G', "Gly"}, {'H', "His"}, {'I', "Ile"}, {'L', "Leu"}, {'K', "Lys"},
    {'M', "Met"}, {'F', "Phe"}, {'P', "Pro"}, {'S', "Ser"}, {'T', "Thr"}, {'W', "Trp"},
    {'Y', "Tyr"}, {'V', "Val"}, {'B', "Asx"}, {'Z', "Glx"}, {'X', "Xxx"},
}};

int IndexBase(uint8_t masqueSimple)
{
    switch (masqueSimple) {
    case 8: return 0;  // U
    case 2: return 1;  // C
    case 1: return 2;  // A
    case 4: return 3;  // G
    }
    return -1;
}

struct TableCodons {
    std::array<std::vector<std::string>, 256> parLettre;
    TableCodons()
    {
        for (int i = 0; i < 64; ++i) {
            std::string codon{kBasesArn[i / 16], kBasesArn[i / 4 % 4], kBasesArn[i % 4]};
            parLettre[static_cast<unsigned char>(kCode[i])].push_back(codon);
        }
        auto reunit = [&](char cible, char a, char b) {
            auto& v = parLettre[static_cast<unsigned char>(cible)];
            for (char x : {a, b})
                for (auto& c : parLettre[static_cast<unsigned char>(x)])
                    v.push_back(c);
        };
        reunit('B', 'D', 'N');
        reunit('Z', 'E', 'Q');
        parLettre['X'].push_back("NNN");
        parLettre['_'].push_back("___");
    }
};

const TableCodons& Codons()
{
    static const TableCodons table;
    return table;
}

} // namespace

uint8_t MasqueBase(unsigned char c)
{
    switch (c) {
    case 'A': case 'a': return 1;
    case 'C': case 'c': return 2;
    case 'G': case 'g': return 4;
    case 'T': case 't': case 'U': case 'u': return 8;
    case 'R': case 'r': return 1 | 4;
    case 'Y': case 'y': return 2 | 8;
    case 'S': case 's': return 2 | 4;
    case 'W': case 'w': return 1 | 8;
    case 'K': case 'k': return 4 | 8;
    case 'M': case 'm': return 1 | 2;
    case 'B': case 'b': return 2 | 4 | 8;
    case 'D': case 'd': return 1 | 4 | 8;
    case 'H': case 'h': return 1 | 2 | 8;
    case 'V': case 'v': return 1 | 2 | 4;
    case 'N': case 'n': return 15;
    }
    return 0;
}

bool BaseCertaine(unsigned char c)
{
    uint8_t m = MasqueBase(c);
    return m == 1 || m == 2 || m == 4 || m == 8;
}

bool EstDiscontinuite(unsigned char c)
{
    return c == ' ' || c == '_' || c == '-' || c == '.';
}

char Majuscule(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : char(c);
}

char Traduit(unsigned char b1, unsigned char b2, unsigned char b3)
{
    if (EstDiscontinuite(b1) && EstDiscontinuite(b2) && EstDiscontinuite(b3))
        return '_';
    uint8_t m[3] = {MasqueBase(b1), MasqueBase(b2), MasqueBase(b3)};
    if (!m[0] || !m[1] || !m[2])
        return 'X';
    char trouve = 0;
    for (int x = 1; x <= 8; x <<= 1)
        for (int y = 1; y <= 8; y <<= 1)
            for (int z = 1; z <= 8; z <<= 1) {
                if (!(m[0] & x) || !(m[1] & y) || !(m[2] & z))
                    continue;
                char aa = kCode[16 * IndexBase(uint8_t(x)) + 4 * IndexBase(uint8_t(y)) +
                                IndexBase(uint8_t(z))];
                if (trouve && trouve != aa)
                    return 'X';
                trouve = aa;
            }
    return trouve;
}

bool EstCodonStart(std::string_view texte, size_t p)
{
    return p + 3 <= texte.size() && Majuscule(texte[p]) == 'A' &&
           (Majuscule(texte[p + 1]) == 'U' || Majuscule(texte[p + 1]) == 'T') &&
           Majuscule(texte[p + 2]) == 'G';
}

bool LettreConnue(unsigned char c)
{
    char l = Majuscule(c);
    for (auto& n : kNoms)
        if (n.lettre == l)
            return true;
    return false;
}

std::string EnTroisColonnes(unsigned char lettre, bool code3)
{
    char l = Majuscule(lettre);
    if (l == ' ')
        return "   ";
    if (l == '*' || l == '~')
        return "~~~";
    if (l == '_' || l == '-' || l == '.')
        return code3 ? "___" : "  _";
    if (!LettreConnue(l))
        l = 'X';
    if (!code3)
        return std::string("  ") + l;
    for (auto& n : kNoms)
        if (n.lettre == l)
            return n.trois;
    return "Xxx";
}

namespace {

bool EgalSansCasse(std::string_view a, const char* b)
{
    for (size_t i = 0; i < 3; ++i)
        if (Majuscule(a[i]) != Majuscule(b[i]))
            return false;
    return true;
}

// A single character among blanks ("  M", " M ", "M  ").
char SeulCaractere(std::string_view g)
{
    char seul = 0;
    for (char c : g) {
        if (c == ' ')
            continue;
        if (seul)
            return 0;
        seul = c;
    }
    return seul;
}

} // namespace

char EnUneLettre(std::string_view groupe)
{
    if (groupe.find_first_not_of(' ') == std::string_view::npos)
        return ' ';
    if (groupe.size() == 3) {
        for (auto& n : kNoms)
            if (EgalSansCasse(groupe, n.trois))
                return n.lettre;
        if (groupe == "~~~")
            return '*';
        if (groupe == "___" || groupe == "---")
            return '_';
    }
    char seul = SeulCaractere(groupe);
    if (seul == '~' || seul == '*')
        return '*';
    if (seul == '_' || seul == '-')
        return '_';
    if (seul && LettreConnue(static_cast<unsigned char>(seul)))
        return Majuscule(seul);
    return 'X';
}

bool GroupeReconnu(std::string_view groupe)
{
    if (groupe.size() == 3) {
        for (auto& n : kNoms)
            if (EgalSansCasse(groupe, n.trois))
                return true;
        if (groupe == "~~~" || groupe == "___")
            return true;
    }
    char seul = SeulCaractere(groupe);
    return seul && groupe.size() == 3 && groupe[2] == seul &&
           (LettreConnue(static_cast<unsigned char>(seul)) || seul == '_' || seul == '~');
}

std::string_view CodonsDe(char lettre, int rang)
{
    auto& v = Codons().parLettre[static_cast<unsigned char>(Majuscule(lettre))];
    if (rang < 0 || rang >= int(v.size()))
        return {};
    return v[rang];
}

int NombreCodons(char lettre)
{
    return int(Codons().parLettre[static_cast<unsigned char>(Majuscule(lettre))].size());
}

} // namespace companion::residus
