/*
 * Answers a search in one line of a treatment, with 1-based positions and 0 for no match. For "="
 * and "#" it has the line compared again with its reference, on copies, and walks the resulting
 * marks; other text mostly goes to a case-insensitive search. The two entry points differ in
 * layout: the reference is the first line after the header in a comparison, but the second in an
 * alignment, where the identities line comes first.
 */
#include "comparison/Chercher.h"

#include <algorithm>

#include "companion/Comparaison.h"
#include "core/Genres.h"
#include "platform/Texte.h"

namespace {

// The first column of a residue at or after u.
int64_t DebutResidu(int64_t u)
{
    // Residues start at columns 1, 4, 7: u = 1 gives 1, while 2, 3 and 4 give 4.
    return (u + 1) / 3 * 3 + 1;
}

// Walks the marks of a compared line from u: "#" stops on a mark that is neither "-" nor a
// blank, "=" on "-"; 0 when the line ends first.
int64_t ParcourtMarques(const std::string& marques, const std::string& texte, int64_t u,
                        bool peptide)
{
    // A residue is judged by its first column alone, so a peptide caller must pass a u already on
    // a residue start.
    const int64_t pas = peptide ? 3 : 1;
    for (u = std::max<int64_t>(u, 1); u <= int64_t(marques.size()); u += pas) {
        const char c = marques[size_t(u - 1)];
        if (texte == "#" ? (c != '-' && c != ' ') : c == '-')
            return u;
    }
    return 0;
}

int64_t Suivant(const std::string& s, char c, int64_t o)
{
    if (o < 1)
        o = 1;
    if (o > int64_t(s.size()))
        return 0;
    const size_t k = s.find(c, size_t(o - 1));
    return k == std::string::npos ? 0 : int64_t(k) + 1;
}

int64_t PlusProche(int64_t a, int64_t b)
{
    // 0 means not found, so the maximum picks the position that exists, or 0 when neither does.
    if (a == 0 || b == 0)
        return std::max(a, b);
    return std::min(a, b);
}

bool DansTraitement(const LignesTraitement& l, int32_t i, int32_t entete)
{
    return i >= 0 && i <= l.NbSeq && size_t(i) < l.Bloc.size() && size_t(i) < l.Seq.size() &&
           l.Bloc[size_t(i)] == entete;
}

int64_t Texte(const LignesTraitement& l, int32_t i, const std::string& texte, int64_t depuis)
{
    return vb::InStrNoCase(l.Seq[size_t(i)].Sequence, texte, std::max<int64_t>(depuis, 1));
}

} // namespace

bool TexteMarque(const std::string& texte)
{
    return texte == "=" || texte == "#";
}

int64_t ChercherCompare(const LignesTraitement& l, int32_t i, const std::string& texte,
                        int64_t depuis, bool code3)
{
    const std::optional<int32_t> h = EnteteDe(l, i);
    // The header and the reference itself have nothing to be compared with, so they get the plain
    // search.
    if (!TexteMarque(texte) || !h || i <= *h + 1 || !DansTraitement(l, *h + 1, *h))
        return Texte(l, i, texte, depuis);
    const SequenceRec& ligne = l.Seq[size_t(i)];
    const SequenceRec& ref = l.Seq[size_t(*h + 1)];
    // Pads whichever line starts later so that both begin at column m. With Dec 5 for the line and
    // 2 for the reference, the line gets 3 blanks and avance is 3: a search from 1 starts at 4,
    // and a hit at 7 is returned as 4.
    const int64_t m = std::min(ligne.Dec, ref.Dec);
    const std::string r = std::string(size_t(ref.Dec - m), ' ') + ref.Sequence;
    std::string marques = std::string(size_t(ligne.Dec - m), ' ') + ligne.Sequence;
    companion::Comparer(r, marques, ligne.Type, code3);
    const int64_t avance = ligne.Dec - m;
    const bool peptide = ligne.Type == TypeProt;
    int64_t u = depuis + avance;
    if (peptide)
        u = DebutResidu(u);
    const int64_t trouve = ParcourtMarques(marques, texte, u, peptide);
    // 0 must stay "none" and not be shifted.
    return trouve == 0 ? 0 : trouve - avance;
}

int64_t ChercherAligne(const LignesTraitement& l, int32_t i, const std::string& texte,
                       int64_t depuis, bool code3)
{
    const std::optional<int32_t> h = EnteteDe(l, i);
    if (!h)
        return Texte(l, i, texte, depuis);
    const int32_t r = *h + 2;
    const bool refExiste = DansTraitement(l, r, *h);
    const SequenceRec& ligne = l.Seq[size_t(i)];
    if (TexteMarque(texte) && i > r && refExiste) {
        std::string marques = ligne.Sequence;
        companion::Comparer(l.Seq[size_t(r)].Sequence, marques, ligne.Type, code3);
        const bool peptide = ligne.Type == TypeProt;
        return ParcourtMarques(marques, texte, peptide ? DebutResidu(depuis) : depuis, peptide);
    }
    if (i != *h + 1)
        return Texte(l, i, texte, depuis);
    // The identities line is searched for its marks only.
    if (!TexteMarque(texte))
        return 0;
    // The residue step comes from the reference's type, not from that of the identities line.
    const bool peptide = refExiste && l.Seq[size_t(r)].Type == TypeProt;
    const std::string& s = ligne.Sequence;
    int64_t o = peptide ? DebutResidu(depuis) : depuis;
    // In a peptide "." answers both "=" and "#".
    if (texte == "=")
        return peptide ? PlusProche(Suivant(s, '*', o), Suivant(s, '.', o)) : Suivant(s, '*', o);
    if (!peptide)
        return Suivant(s, ' ', o);
    // Only a mark in a residue's first column counts. From o = 1 with blanks at 2 and 4, 2 is
    // refused, o becomes 4 and 4 is returned. Since o stays on residue starts, moving by 3 skips
    // no valid position.
    for (;;) {
        const int64_t e = PlusProche(Suivant(s, ' ', o), Suivant(s, '.', o));
        if (e == 0 || (e - 1) % 3 == 0)
            return e;
        o += 3;
    }
}
