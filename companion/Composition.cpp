#include "companion/Composition.h"

#include <cmath>
#include <string_view>

#include "companion/Residus.h"

namespace companion {

using namespace residus;

void ComposBases(const std::string& sequence, int32_t& a, int32_t& t, int32_t& u, int32_t& g,
                 int32_t& c, int32_t& n)
{
    a = t = u = g = c = n = 0;
    for (unsigned char x : sequence) {
        switch (Majuscule(x)) {
        case 'A': ++a; break;
        case 'T': ++t; break;
        case 'U': ++u; break;
        case 'G': ++g; break;
        case 'C': ++c; break;
        default:
            if (MasqueBase(x))  // N and the IUPAC letters of two or three bases
                ++n;
        }
    }
}

namespace {

constexpr std::string_view kLettres = "ACDEFGHIKLMNPQRSTVWY";
// Average residue masses (daltons) of the twenty amino acids in the order of kLettres, and of
// water, as the public tables of average isotopic masses give them.
constexpr double kMasses[20] = {71.0788,  103.1388, 115.0886, 129.1155, 147.1766,
                                57.0519,  137.1411, 113.1594, 128.1741, 113.1594,
                                131.1926, 114.1038, 97.1167,  128.1307, 156.1875,
                                87.0782,  101.1051, 99.1326,  186.2132, 163.1760};
constexpr double kEau = 18.01528;

} // namespace

int32_t ComposPM(const std::string& peptide, bool, std::array<int32_t, 20>& comptes, int32_t& x)
{
    comptes.fill(0);
    x = 0;
    double masse = 0;
    bool residu = false;
    for (size_t p = 0; p < peptide.size(); p += 3) {
        char l = EnUneLettre(std::string_view(peptide).substr(p, 3));
        if (l == ' ' || l == '_' || l == '*')
            continue;
        residu = true;
        size_t k = kLettres.find(l);
        if (k == std::string_view::npos) {
            ++x;
            continue;
        }
        ++comptes[k];
        masse += kMasses[k];
    }
    if (!residu)
        return 0;
    return int32_t(std::lround((masse + kEau) * 10));
}

} // namespace companion
