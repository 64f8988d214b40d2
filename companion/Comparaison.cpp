/*
 * Compares an aligned line with a reference, either by rewriting the line so that only its
 * differences stay readable or by counting matches. Comparer picks the handling from the type:
 * type 3 works on groups of three characters, the others on single characters. Both ways overwrite
 * the line in place without changing its length, so columns stay aligned. CompteIdentites applies
 * similar matching rules without altering the line, and CompteConsensus tallies the marks of an
 * identity line.
 */
#include "companion/Comparaison.h"

#include "companion/Residus.h"

namespace companion {

using namespace residus;

namespace {

// Letters compared without regard to case, T and U alike.
char Normalise(unsigned char c)
{
    char m = Majuscule(c);
    return m == 'U' ? 'T' : m;
}

// An empty group also counts as blank, which covers a position past the end of the reference.
bool EstGroupeBlanc(std::string_view g)
{
    return g.find_first_not_of(' ') == std::string_view::npos;
}

// Blanks are allowed beside gap marks, as in "  _", so a wholly blank group has to be ruled out
// first.
bool EstGroupeDiscontinu(std::string_view g)
{
    return !EstGroupeBlanc(g) && g.find_first_not_of(" _-") == std::string_view::npos;
}

// The sizes must agree, so a group cut short at the end of a line does not match a full one, and a
// blank group matches nothing, not even another blank.
bool MemeGroupe(std::string_view a, std::string_view b)
{
    if (a.size() != b.size() || EstGroupeBlanc(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Majuscule(a[i]) != Majuscule(b[i]))
            return false;
    return true;
}

std::string_view Groupe(const std::string& texte, size_t p)
{
    if (p >= texte.size())
        return {};
    return std::string_view(texte).substr(p, 3);
}

// Against "MetAla", the line "Met___" becomes "-  _  ". The group is a view into the line being
// rewritten, so its mark must be settled before any character is overwritten.
void ComparerResidus(const std::string& ref, std::string& ligne)
{
    for (size_t p = 0; p < ligne.size(); p += 3) {
        std::string_view g = Groupe(ligne, p);
        char marque;
        if (EstGroupeBlanc(g))
            marque = ' ';
        else if (EstGroupeDiscontinu(g))
            marque = '_';
        else if (MemeGroupe(g, Groupe(ref, p)))
            marque = '-';
        else
            marque = GroupeReconnu(g) ? EnUneLettre(g) : 'X';
        for (size_t i = 0; i < g.size(); ++i)
            ligne[p + i] = i == 0 ? marque : ' ';
    }
}

void ComparerCaracteres(const std::string& ref, std::string& ligne, bool sequence)
{
    for (size_t i = 0; i < ligne.size(); ++i) {
        unsigned char l = ligne[i];
        if (l == ' ')
            continue;
        // The result uses "-" for an identity, so a dash standing for a gap in types 1 and 2 must
        // become "_" first. Against "ACGT", "AC-A" gives "--_A".
        if (l == '_' || (sequence && l == '-')) {
            ligne[i] = '_';
            continue;
        }
        // Characters beyond the end of the reference, or facing a blank in it, stay as they are.
        if (i < ref.size() && ref[i] != ' ' && Normalise(ref[i]) == Normalise(l))
            ligne[i] = '-';
    }
}

bool EstResidu(std::string_view g)
{
    return !EstGroupeBlanc(g) && !EstGroupeDiscontinu(g);
}

} // namespace

void Comparer(const std::string& ref, std::string& ligne, int32_t type, bool)
{
    if (type == 3)
        ComparerResidus(ref, ligne);
    else
        ComparerCaracteres(ref, ligne, type == 1 || type == 2);
}

int32_t CompteConsensus(const std::string& identites, int32_t& identiques,
                        int32_t& tresRessemblants, int32_t& ressemblants)
{
    identiques = tresRessemblants = ressemblants = 0;
    for (char c : identites) {
        identiques += c == '*';
        tresRessemblants += c == ':';
        ressemblants += c == '.';
    }
    return int32_t(identites.size());
}

// Returns the residues of the line and puts into identiques those equal to the reference decalage
// characters further on, also counted in characters for type 3. "CGA" against "ACGT" with a shift
// of 1 returns 3 and counts 2.
int32_t CompteIdentites(const std::string& ref, const std::string& ligne, int32_t type,
                        int32_t decalage, int32_t& identiques)
{
    identiques = 0;
    int32_t longueur = 0;
    const size_t pas = type == 3 ? 3 : 1;
    for (size_t i = 0; i < ligne.size(); i += pas) {
        std::string_view g = std::string_view(ligne).substr(i, pas);
        if (!EstResidu(g))
            continue;
        ++longueur;
        int64_t j = int64_t(i) + decalage;
        // A residue that falls outside the reference is already in the returned length and cannot
        // be identical.
        if (j < 0 || j >= int64_t(ref.size()))
            continue;
        std::string_view r = std::string_view(ref).substr(size_t(j), pas);
        // For single characters g is known to be a residue, so a gap or blank in the reference
        // cannot equal it.
        if (pas == 1 ? Normalise(r[0]) == Normalise(g[0]) : (EstResidu(r) && MemeGroupe(r, g)))
            ++identiques;
    }
    return longueur;
}

} // namespace companion
