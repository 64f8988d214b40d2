#include "companion/Traduction.h"

#include <cstring>

#include "companion/Residus.h"

namespace companion {

using namespace residus;

namespace {

void Ecrit(std::string& tampon, size_t p, std::string_view texte)
{
    for (size_t i = 0; i < texte.size() && p + i < tampon.size(); ++i)
        tampon[p + i] = texte[i];
}

// Three characters at p, which the caller knows to lie inside the buffer.
void Ecrit3(std::string& tampon, size_t p, const char* groupe)
{
    std::memcpy(tampon.data() + p, groupe, 3);
}

const unsigned char* Octets(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

int CadreValide(int32_t cadre)
{
    return ((cadre % 3) + 3) % 3;
}

// Walks the open frames of one reading frame of source: for each codon inside a frame calls
// f(position, residue, first codon of the frame). Only AUG (ATG) translates as Met, so the
// residue tells the start codon.
template <class F> void PhasesOuvertes(const std::string& source, int cadre, F f)
{
    const TablesCode& t = Tables();
    const unsigned char* s = Octets(source);
    bool ouverte = false;
    for (size_t p = size_t(cadre); p + 3 <= source.size(); p += 3) {
        char aa = TraduitRapide(t, s + p);
        bool debut = false;
        if (!ouverte && aa == 'M')
            ouverte = debut = true;
        if (!ouverte)
            continue;
        f(p, aa, debut);
        if (aa == '*')
            ouverte = false;
    }
}

} // namespace

int32_t Traduire(std::string& arn, bool code3)
{
    const TablesCode& t = Tables();
    const auto& colonnes = t.colonnes[code3 ? 1 : 0];
    const size_t codons = arn.size() / 3;
    unsigned char* s = reinterpret_cast<unsigned char*>(arn.data());
    if (codons > 0) {
        // Each codon is read before the one ahead of it is written, whose fourth byte falls on
        // the next codon's first base, already read and rewritten on the next turn.
        uint32_t index = IndexCodon(t, s);
        size_t i = 0;
        for (; i + 1 < codons; ++i) {
            uint32_t suivant = IndexCodon(t, s + 3 * (i + 1));
            std::memcpy(s + 3 * i, colonnes[index].data(), 4);
            index = suivant;
        }
        std::memcpy(s + 3 * i, colonnes[index].data(), 3);
    }
    for (size_t i = 3 * codons; i < arn.size(); ++i)
        arn[i] = ' ';
    return int32_t(3 * codons);
}

int32_t TradFirst(std::string& arn, bool code3)
{
    const TablesCode& t = Tables();
    const std::string source = arn;
    const unsigned char* s = Octets(source);
    arn.assign(arn.size(), ' ');
    size_t debut = std::string::npos;
    for (size_t p = 0; p + 3 <= source.size() && debut == std::string::npos; ++p)
        if (TraduitRapide(t, s + p) == 'M')
            debut = p;
    if (debut == std::string::npos)
        return -1;
    for (size_t p = debut; p + 3 <= source.size(); p += 3) {
        char aa = TraduitRapide(t, s + p);
        Ecrit3(arn, p, GroupeDe(t, static_cast<unsigned char>(aa), code3));
        if (aa == '*')
            break;
    }
    return int32_t(debut);
}

void RechTrad(std::string& arn, bool code3, int32_t cadre)
{
    const TablesCode& t = Tables();
    const std::string source = arn;
    arn.assign(arn.size(), ' ');
    PhasesOuvertes(source, CadreValide(cadre), [&](size_t p, char aa, bool) {
        Ecrit3(arn, p, GroupeDe(t, static_cast<unsigned char>(aa), code3));
    });
}

void RechOrf(std::string& arn, int32_t cadre)
{
    const std::string source = arn;
    arn.assign(arn.size(), ' ');
    PhasesOuvertes(source, CadreValide(cadre), [&](size_t p, char aa, bool debut) {
        Ecrit3(arn, p, debut ? ">>>" : aa == '*' ? "~~~" : "===");
    });
}

void InvTrad(const std::string& peptide, std::string& sortie, bool)
{
    std::string lettres;
    for (size_t p = 0; p < peptide.size(); p += 3)
        lettres += EnUneLettre(std::string_view(peptide).substr(p, 3));
    std::string resultat;
    for (int rang = 0; rang < 6; ++rang) {
        for (char l : lettres) {
            std::string_view codon = CodonsDe(l, rang);
            resultat += codon.empty() ? "   " : std::string(codon);
        }
        resultat += '!';
    }
    resultat += '+';
    if (resultat.size() > sortie.size() && !sortie.empty()) {
        // Too short a buffer still ends with the mark the caller stops at.
        resultat.resize(sortie.size());
        resultat.back() = '+';
    }
    Ecrit(sortie, 0, resultat);
}

namespace {

void Reprend(int32_t reprise, ParcoursPhases& parcours)
{
    if (reprise != 0)
        parcours.position = 0;
}

// Counts the codons of a frame from its first one at debut: it goes on while fait_partie
// accepts the group, and a stop ends it, counted.
template <class F>
int32_t CompteCodons(const std::string& texte, size_t debut, F fait_partie, size_t& fin)
{
    int32_t codons = 0;
    size_t p = debut;
    while (p < texte.size()) {
        std::string_view g = std::string_view(texte).substr(p, 3);
        if (!fait_partie(g, p == debut))
            break;
        ++codons;
        p += 3;
        if (g == "~~~")
            break;
    }
    fin = p;
    return codons;
}

int32_t Fin(int32_t& codons, ParcoursPhases& parcours, const std::string& texte)
{
    codons = 0;
    parcours.position = texte.size();
    return -1;
}

} // namespace

int32_t CompteOrf(const std::string& marques, int32_t reprise, int32_t& codons,
                  ParcoursPhases& parcours)
{
    Reprend(reprise, parcours);
    if (parcours.position >= marques.size())
        return Fin(codons, parcours, marques);
    size_t debut = marques.find(">>>", parcours.position);
    if (debut == std::string::npos)
        return Fin(codons, parcours, marques);
    size_t fin;
    codons = CompteCodons(
        marques, debut,
        [](std::string_view g, bool premier) { return premier || g == "===" || g == "~~~"; }, fin);
    parcours.position = fin;
    return int32_t(debut);
}

int32_t CompteTrad(const std::string& ligne, int32_t reprise, int32_t& codons,
                   ParcoursPhases& parcours)
{
    Reprend(reprise, parcours);
    if (parcours.position >= ligne.size())
        return Fin(codons, parcours, ligne);
    size_t q = ligne.find_first_not_of(' ', parcours.position);
    if (q == std::string::npos)
        return Fin(codons, parcours, ligne);
    // "Met" starts at its letter, "  M" two blanks before it.
    size_t debut = q;
    if (!GroupeReconnu(std::string_view(ligne).substr(q, 3)) && q >= parcours.position + 2 &&
        ligne[q - 1] == ' ' && ligne[q - 2] == ' ')
        debut = q - 2;
    size_t fin;
    codons = CompteCodons(
        ligne, debut,
        [](std::string_view g, bool) { return g.find_first_not_of(' ') != std::string_view::npos; },
        fin);
    parcours.position = fin;
    return int32_t(debut);
}

} // namespace companion
