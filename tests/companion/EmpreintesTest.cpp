// Fingerprints of what the translation, reading-frame, strand and enzyme functions write, on
// inputs regenerated from fixed seeds: random DNA with IUPAC letters, gaps and stray
// characters, in capitals, small letters and both, every length modulo 3. The expected values
// were recorded from a plain, per-base implementation; a faster one must give the same bytes.
#include <gtest/gtest.h>

#include <fstream>

#include "companion/Conversions.h"
#include "companion/Enzymes.h"
#include "companion/Traduction.h"

using namespace companion;

namespace {

// One SplitMix64 step: the state moves on by a fixed increment and a mixed copy of it is returned.
// Unsigned arithmetic wraps modulo 2^64, so a seed gives the same draws everywhere. Changing a
// constant or a shift alters the generated DNA, and with it the recorded values.
uint64_t Melange(uint64_t& etat)
{
    uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Running 64-bit FNV-1a hash. Each byte is XORed in before the multiplication, so the order of the
// pieces matters as much as their content.
struct Empreinte {
    uint64_t h = 0xCBF29CE484222325ull;
    void Ajoute(std::string_view s)
    {
        // As a signed char, 0xE9 would be sign-extended to 64 bits before the XOR and give another
        // hash.
        for (unsigned char c : s)
            h = (h ^ c) * 0x100000001B3ull;
        // Without this mark the pieces "ab" and "c" would hash like "a" and "bc".
        h = (h ^ 0xFF) * 0x100000001B3ull; // end of a piece
    }
    // Hashing the decimal text keeps the result independent of byte order.
    void Ajoute(int64_t v) { Ajoute(std::to_string(v)); }
};

enum Casse { Capitales, Minuscules, Melangees };

// Mostly certain bases, so that start codons and stops occur, then IUPAC letters, U beside T,
// discontinuities and characters no base reads.
std::string Adn(size_t n, Casse casse, uint64_t graine)
{
    static constexpr std::string_view kIupac = "RYSWKMBDHVNU";
    static constexpr std::string_view kAutres = "-_ .*X9\xE9";
    std::string s(n, 'A');
    for (auto& c : s) {
        // One draw serves the whole character: x % 100 chooses the group, 84 % plain bases, 11 %
        // IUPAC and 5 % others, the bits from 8 up choose the letter, and bit 20 the case when
        // both are mixed. A remainder of 90, for example, takes a letter from kIupac.
        uint64_t x = Melange(graine);
        uint64_t tirage = x % 100;
        c = tirage < 84   ? "ACGT"[(x >> 8) % 4]
            : tirage < 95 ? kIupac[(x >> 8) % kIupac.size()]
                          : kAutres[(x >> 8) % kAutres.size()];
        bool petite = casse == Minuscules || (casse == Melangees && (x >> 20) % 2);
        if (petite && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return s;
}

// Neighbouring lengths give the three remainders modulo 3 at several sizes. The order is that of
// the recorded table: 20 lengths in 3 cases make its 60 values.
constexpr size_t kLongueurs[] = {0,  1,  2,   3,   4,   5,   7,    8,    30,   31,
                                 32, 33, 301, 302, 303, 304, 2400, 2401, 2402, 2403};

uint64_t EmpreinteTraductions(const std::string& adn)
{
    Empreinte e;
    for (auto brin : {&Transcrire, &InvTranscrire, &Complement}) {
        std::string s = adn;
        brin(s);
        e.Ajoute(s);
    }
    std::string arn = adn;
    Transcrire(arn);
    // The cast gives both pointers the type const std::string*, since a braced list must deduce a
    // single element type.
    for (const std::string* source : {&adn, const_cast<const std::string*>(&arn)})
        for (bool code3 : {true, false}) {
            // Traduire and TradFirst rewrite t, so it is reset from the source before each of
            // them. The returned value is hashed first, then the text.
            std::string t = *source;
            e.Ajoute(Traduire(t, code3));
            e.Ajoute(t);
            t = *source;
            e.Ajoute(TradFirst(t, code3));
            e.Ajoute(t);
            std::string trois(3 * source->size(), '.');
            OneToThree(*source, trois, code3);
            e.Ajoute(trois);
            for (int32_t cadre = -1; cadre <= 3; ++cadre) {
                std::string r = *source;
                RechTrad(r, code3, cadre);
                e.Ajoute(r);
                ParcoursPhases parcours;
                int32_t codons = 0;
                // -1 starts the walk, 0 continues it through parcours, and a negative result ends
                // it. Position and codon count are packed into one number: 12 and 34 give 1200034.
                for (int32_t p = CompteTrad(r, -1, codons, parcours); p >= 0;
                     p = CompteTrad(r, 0, codons, parcours))
                    e.Ajoute(int64_t(p) * 100000 + codons);
                // RechOrf takes no code3, so running it for both values would only hash the same
                // bytes twice.
                if (code3 && source == &arn) {
                    std::string m = *source;
                    RechOrf(m, cadre);
                    e.Ajoute(m);
                    ParcoursPhases po;
                    for (int32_t p = CompteOrf(m, -1, codons, po); p >= 0;
                         p = CompteOrf(m, 0, codons, po))
                        e.Ajoute(int64_t(p) * 100000 + codons);
                }
            }
            std::string peptide = *source;
            Traduire(peptide, code3);
            // At most 90 characters go back through InvTrad, which makes the buffer at most 550
            // long. Dots left in it are hashed too, so the extent of the writing counts.
            peptide.resize(std::min<size_t>(peptide.size(), 90));
            std::string inverse(6 * peptide.size() + 10, '.');
            InvTrad(peptide, inverse, code3);
            e.Ajoute(inverse);
        }
    return e.h;
}

// The supplied list, then keys the list lacks: cuts at both edges, N and IUPAC inside, a site
// longer than a machine word, a site of one base, malformed keys.
std::vector<std::string> Cles()
{
    std::vector<std::string> cles;
    // The path is made by joining literals, so TESSIVA_DATA must be a string literal. If the file
    // does not open, the loop ends at once and only the keys written below remain.
    std::ifstream f(TESSIVA_DATA "/rsites.txt", std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (ligne.empty() || ligne[0] == ';')
            continue;
        size_t v1 = ligne.find(','), v2 = ligne.find(',', v1 + 1);
        // Drops the middle field: "6,EcoRI,G^AATTC" becomes "6,G^AATTC". The line must hold two
        // commas, because substr throws when v2 is npos.
        cles.push_back(ligne.substr(0, v1) + ligne.substr(v2));
    }
    for (const char* c :
         {"4,^GATC", "4,CATG^", "6,GAATTC", "5,CCWGG", "11,GCNNNNN^NNGC", "7,CCTNAGG  ", "6,RGATCY",
          "5,GGTGA", "1,A", "2,^NN", "40,ACGTNNNNNNACGTNNNNNNACGTNNNNNNACGTNN^NNNN", "6,G^AATTCC",
          "x,GAATTC", "6,", "6,GAAUTC", "6,GA^AT^TC", ""})
        cles.push_back(c);
    return cles;
}

uint64_t EmpreinteEnzymes(const std::string& adn, const std::vector<std::string>& cles)
{
    Empreinte e;
    // Below 100 % every 23rd key is kept, and also the last 20, which include the 17 written out
    // in Cles.
    for (size_t k = 0; k < cles.size(); ++k)
        for (int32_t pourcent : {100, 80, 50}) {
            // The whole list at 100 %, a sample of it below.
            if (pourcent != 100 && k % 23 != 0 && k + 20 < cles.size())
                continue;
            // Filled with '?', so that a mark left unwritten shows in the hash.
            std::string marques(adn.size(), '?');
            e.Ajoute(Enzyme(adn, marques, cles[k], pourcent));
            e.Ajoute(marques);
        }
    return e.h;
}

// Recorded from the per-base implementation, in the order of kLongueurs, each length in
// capitals, small letters and both.
constexpr uint64_t kTraductions[] = {
    0x3D53C97B0F57C2B3ull, 0x3D53C97B0F57C2B3ull, 0x3D53C97B0F57C2B3ull, 0x28A4CAC417FAB49Cull,
    0x166FDD5F16DDC830ull, 0x3C7D2353DA1B9DB3ull, 0xD5F40EB5B03A6336ull, 0xEC36A920027A251Eull,
    0xC0CEE24D33C43A78ull, 0x3BFEA2FDD22795E6ull, 0xD8AB3B75CEECF724ull, 0x8AD2F1561144C25Aull,
    0xA85E8F9A8AC57CA1ull, 0x9F715D8FB5376799ull, 0xE528D07AFE4324C3ull, 0x38A15525AB1BD8ECull,
    0xD01C03475722F7F3ull, 0xE8D9A538A22B0704ull, 0x1ABC1BC4F5B2D594ull, 0x43EF593F78C2BE8Aull,
    0x886CB2319B113239ull, 0xABE95D72B2A0875Cull, 0x1268079E75198E2Cull, 0x9A4E468D62642D9Bull,
    0x1BD90D4151C3FF5Bull, 0x71EA4340609470A1ull, 0xD011D435212F04D6ull, 0xD67C9404B6E1D28Eull,
    0x676133E37E1DA6C8ull, 0x38B12F79E0AF6DA5ull, 0x652FDA0913B14D01ull, 0x99C789A0F31B9251ull,
    0x7171F921CFAACBD0ull, 0xE238B77ABFD97596ull, 0xBEE8209DD51A6932ull, 0x725E3B7C71362BE2ull,
    0xD36EECCF7B0D2A6Aull, 0x19E07360F17DA5B9ull, 0x866E2119D9D281B6ull, 0xB2929A2EB838E2E8ull,
    0x62893B15398EBE87ull, 0x2CA39DBC5FBAC149ull, 0xEBBAA4D7E2CA8CB8ull, 0x31A6ABA35CF42418ull,
    0x5109B9FBFEF3AE45ull, 0xF439A3233DF52FD2ull, 0xE5DBC3FD241C3C3Aull, 0xD70CFE2FF8A2C710ull,
    0x1E8563D381A464D6ull, 0x9A51DCE082B7A11Dull, 0xD9B2AC84BE471B8Aull, 0x57B77D6739557C22ull,
    0x97CFC3061E3479ECull, 0x933E721B09DBC2A3ull, 0x9898BAC35747B371ull, 0x236F7C0FBBB8F2D5ull,
    0x8335A731374DBD40ull, 0x956AF69BEE129E99ull, 0xEDF6C805AED1B286ull, 0xAC6E12F2198A0FE9ull,
};
// Five lengths in three cases, in the loop order of the enzyme test. The first three are equal
// because length 0 gives the same empty DNA whatever the case.
constexpr uint64_t kEnzymes[] = {
    0x32D82C7EA8DCA5E5ull, 0x32D82C7EA8DCA5E5ull, 0x32D82C7EA8DCA5E5ull, 0x17F1784784EF085Dull,
    0x2D64AE76BBB3F06Dull, 0x29D6982D05A764B6ull, 0x02A0AB8636C3DFB3ull, 0x63CD666FB2348C9Cull,
    0x824F90DAB7A38C49ull, 0x1641813B321E161Full, 0x3563D6875E16889Cull, 0x4C73B7A3D5BA1C1Eull,
    0x75D2D720ADE0F0A0ull, 0x20CF7D5EC649E248ull, 0xFAAAC828F46DFE59ull,
};

TEST(Empreintes, TraductionsPhasesEtBrinsInchangees)
{
    size_t i = 0;
    for (size_t n : kLongueurs)
        for (Casse c : {Capitales, Minuscules, Melangees}) {
            // The seed depends on length and case: 2403 bases in mixed case use 2403002. Another
            // formula would invalidate the table.
            std::string adn = Adn(n, c, 1000 * n + c);
            uint64_t h = EmpreinteTraductions(adn);
            // Keeps a longer kLongueurs from reading past the table; the count after the loops
            // then reports the mismatch.
            if (i < std::size(kTraductions)) {
                EXPECT_EQ(h, kTraductions[i]) << "longueur " << n << ", casse " << c;
            }
            ++i;
        }
    EXPECT_EQ(i, std::size(kTraductions));
}

TEST(Empreintes, MarquesDesEnzymesInchangees)
{
    const auto cles = Cles();
    // Stops here when the supplied list was not read, before each fingerprint fails for that
    // reason.
    ASSERT_GT(cles.size(), 500u);
    size_t i = 0;
    // 0 and 5 are shorter than a six-base site; 3000 to 3002 give the three remainders modulo 3.
    for (size_t n : {size_t(0), size_t(5), size_t(3000), size_t(3001), size_t(3002)})
        for (Casse c : {Capitales, Minuscules, Melangees}) {
            std::string adn = Adn(n, c, 77 * n + c + 1);
            uint64_t h = EmpreinteEnzymes(adn, cles);
            if (i < std::size(kEnzymes)) {
                EXPECT_EQ(h, kEnzymes[i]) << "longueur " << n << ", casse " << c;
            }
            ++i;
        }
    EXPECT_EQ(i, std::size(kEnzymes));
}

} // namespace
