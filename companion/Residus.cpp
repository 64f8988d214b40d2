/*
 * Converts between bases, codons and residues, carrying IUPAC ambiguity as four-bit masks that can
 * be tested bit by bit. Traduit goes from characters to masks, then to positions in kCode;
 * CodonsDe goes the other way through a list of codons per residue letter. Construit runs the
 * character-level functions over representative characters and stores their answers, so a change
 * to one of them also reaches the loops that use Tables. Both large tables are built on first use
 * and only read afterwards.
 */
#include "companion/Residus.h"

#include <array>
#include <vector>

namespace companion::residus {

namespace {

// The standard code, bases in the order T/U C A G: index 16·b1 + 4·b2 + b3.
constexpr std::string_view kCode =
    "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";
// Must keep the order IndexBase returns, because TableCodons splits an index of kCode back into
// letters with it: 35 is 2, 0, 3, hence AUG, and kCode[35] is M.
constexpr std::string_view kBasesArn = "UCAG";

struct Nom {
    char lettre;
    const char* trois;
};
// Searched in both directions, letter to name and name to letter. X has to stay in the list
// because EnTroisColonnes falls back on it.
constexpr std::array<Nom, 23> kNoms{{
    {'A', "Ala"}, {'R', "Arg"}, {'N', "Asn"}, {'D', "Asp"}, {'C', "Cys"}, {'Q', "Gln"},
    {'E', "Glu"}, {'G', "Gly"}, {'H', "His"}, {'I', "Ile"}, {'L', "Leu"}, {'K', "Lys"},
    {'M', "Met"}, {'F', "Phe"}, {'P', "Pro"}, {'S', "Ser"}, {'T', "Thr"}, {'W', "Trp"},
    {'Y', "Tyr"}, {'V', "Val"}, {'B', "Asx"}, {'Z', "Glx"}, {'X', "Xxx"},
}};

// Accepts a single base only. An ambiguous mask such as 5 (A or G) gives -1, which tells Traduit
// that the codon has to be expanded.
int IndexBase(uint8_t masqueSimple)
{
    switch (masqueSimple) {
    case 8:
        return 0; // U
    case 2:
        return 1; // C
    case 1:
        return 2; // A
    case 4:
        return 3; // G
    }
    return -1;
}

struct TableCodons {
    std::array<std::vector<std::string>, 256> parLettre;
    TableCodons()
    {
        // Ascending i fixes the rank of each codon: for L, rank 0 is UUA and rank 2 is CUU.
        for (int i = 0; i < 64; ++i) {
            std::string codon{kBasesArn[i / 16], kBasesArn[i / 4 % 4], kBasesArn[i % 4]};
            parLettre[static_cast<unsigned char>(kCode[i])].push_back(codon);
        }
        // Needs the lists of a and b already filled by the loop above. The target must differ from
        // both, or v would grow while it is being iterated. B ends up with GAU, GAC, AAU, AAC.
        auto reunit = [&](char cible, char a, char b) {
            auto& v = parLettre[static_cast<unsigned char>(cible)];
            for (char x : {a, b})
                for (auto& c : parLettre[static_cast<unsigned char>(x)])
                    v.push_back(c);
        };
        reunit('B', 'D', 'N');
        reunit('Z', 'E', 'Q');
        // One pseudo-codon each, so that a back-translation shows these residues in its first row
        // instead of blanks.
        parLettre['X'].push_back("NNN");
        parLettre['_'].push_back("___");
    }
};

const TableCodons& Codons()
{
    // CodonsDe hands out views into these strings, so the table has to last as long as the
    // program; a function static does, and is initialised once even with several threads.
    static const TableCodons table;
    return table;
}

} // namespace

namespace {

constexpr std::array<uint8_t, 256> TableMasques()
{
    std::array<uint8_t, 256> t{};
    const char* lettres = "ACGTURYSWKMBDHVN";
    // Paired with lettres by position, so both lists must change together: R, the sixth letter,
    // gets 1 | 4, A or G.
    const uint8_t masques[] = {1,         2,         4,         8,     8,     1 | 4,
                               2 | 8,     2 | 4,     1 | 8,     4 | 8, 1 | 2, 2 | 4 | 8,
                               1 | 4 | 8, 1 | 2 | 8, 1 | 2 | 4, 15};
    for (int i = 0; lettres[i]; ++i) {
        t[static_cast<unsigned char>(lettres[i])] = masques[i];
        t[static_cast<unsigned char>(lettres[i] - 'A' + 'a')] = masques[i];
    }
    return t;
}
constexpr std::array<uint8_t, 256> kMasques = TableMasques();

} // namespace

uint8_t MasqueBase(unsigned char c)
{
    return kMasques[c];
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
    // Has to come before the masks, where discontinuities count as 0 and would give X. A codon
    // mixing them with bases, such as "A-G", does end as X.
    if (EstDiscontinuite(b1) && EstDiscontinuite(b2) && EstDiscontinuite(b3))
        return '_';
    uint8_t m[3] = {MasqueBase(b1), MasqueBase(b2), MasqueBase(b3)};
    if (!m[0] || !m[1] || !m[2])
        return 'X';
    int i1 = IndexBase(m[0]), i2 = IndexBase(m[1]), i3 = IndexBase(m[2]);
    if (i1 >= 0 && i2 >= 0 && i3 >= 0)
        return kCode[16 * i1 + 4 * i2 + i3];
    // Expands the masks into plain codons and stops at the first disagreement. UUR covers UUA and
    // UUG, both L, so the result is L; RAY covers codons of N and D, so the result is X, not B. No
    // mask is 0 here, so trouve is set by the end.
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
    // The length test comes first so that the three reads stay inside the text.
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

// Each branch returns exactly three characters, which Construit relies on when it copies the
// result into a four-byte cell.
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

// Reads three characters on both sides without checking the length, so callers first make sure the
// group has a size of 3.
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
    // Also handles a group cut short by the end of a text: "M" alone still gives M. The column
    // does not matter here, unlike in GroupeReconnu.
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
    // A lone letter counts only in the third column. For "  M", CompteTrad tests the group
    // starting at the letter, "M" and what follows; refusing "M  " is what makes it step back two
    // columns.
    return seul && groupe.size() == 3 && groupe[2] == seul &&
           (LettreConnue(static_cast<unsigned char>(seul)) || seul == '_' || seul == '~');
}

namespace {

// The complementary base of the strand functions; everything that is no base stays.
char ComplementDe(char c)
{
    // Paired by position. T and U both become A, but A becomes T even in an RNA text. Ambiguity
    // letters map to the complementary set: R (A or G) to Y (C or T).
    static constexpr std::string_view kDe = "ATUGCRYKMBVDHSWN", kVers = "TAACGYRMKVBHDSWN";
    size_t k = kDe.find(Majuscule(static_cast<unsigned char>(c)));
    if (k == std::string_view::npos)
        return c;
    bool minuscule = c >= 'a' && c <= 'z';
    return minuscule ? char(kVers[k] - 'A' + 'a') : kVers[k];
}

TablesCode Construit()
{
    TablesCode t{};
    // A character of each class, for Traduit: a letter per mask, one that is no base, a blank.
    static constexpr std::string_view kRepresentants = "JACMGRSVTWYHKDBN ";
    for (int c = 0; c < 256; ++c) {
        auto u = static_cast<unsigned char>(c);
        // The discontinuity test must win, since these characters have mask 0 and would otherwise
        // share the class of unknown letters.
        t.classe[u] = EstDiscontinuite(u) ? 16 : MasqueBase(u);
        for (int code3 = 0; code3 < 2; ++code3) {
            std::string g = EnTroisColonnes(u, code3 != 0);
            std::copy(g.begin(), g.end(), t.groupes[code3][u].begin());
        }
        t.complement[u] = ComplementDe(char(u));
    }
    for (int c = 0; c < 256; ++c)
        for (int k = 0; k < 3; ++k)
            t.poids[k][size_t(c)] = uint16_t(t.classe[size_t(c)] * (k == 0   ? 289
                                                                    : k == 1 ? 17
                                                                             : 1));
    // The index matches the sum of the weights in poids: AUG has classes 1, 8 and 4, so (1 * 17 +
    // 8) * 17 + 4 = 429, and 289 + 136 + 4 = 429.
    for (int a = 0; a < 17; ++a)
        for (int b = 0; b < 17; ++b)
            for (int c = 0; c < 17; ++c) {
                auto i = size_t((a * 17 + b) * 17 + c);
                t.residu[i] = Traduit(static_cast<unsigned char>(kRepresentants[a]),
                                      static_cast<unsigned char>(kRepresentants[b]),
                                      static_cast<unsigned char>(kRepresentants[c]));
                // Copies from groupes, which the first loop must have filled for the residue
                // letters.
                for (int code3 = 0; code3 < 2; ++code3)
                    t.colonnes[code3][i] =
                        t.groupes[code3][static_cast<unsigned char>(t.residu[i])];
            }
    return t;
}

} // namespace

const TablesCode& Tables()
{
    static const TablesCode t = Construit();
    return t;
}

std::string_view CodonsDe(char lettre, int rang)
{
    auto& v = Codons().parLettre[static_cast<unsigned char>(Majuscule(lettre))];
    // A rank out of range gives an empty view, so a caller can walk the ranks without asking for
    // the count first.
    if (rang < 0 || rang >= int(v.size()))
        return {};
    return v[rang];
}

int NombreCodons(char lettre)
{
    return int(Codons().parLettre[static_cast<unsigned char>(Majuscule(lettre))].size());
}

} // namespace companion::residus
