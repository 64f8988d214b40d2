/*
 * Computes the text of a visible row and the tooltip for a line's role, keeping nothing between
 * calls. EnteteDe finds the header, the reference is then found by its place after it, and Marques
 * compares the two slices through the companion library. A line without a reference, such as a
 * header, is simply cut to the view. Indexes and header entries are checked on the way, so an
 * incomplete treatment gives plain rows rather than a bad read.
 */
#include "comparison/Rangees.h"

#include "companion/Comparaison.h"
#include "platform/Texte.h"

namespace {

const SequenceRec* LigneA(const LignesTraitement& l, int32_t i)
{
    if (i < 0 || i > l.NbSeq || size_t(i) >= l.Seq.size())
        return nullptr;
    return &l.Seq[size_t(i)];
}

int32_t BlocA(const LignesTraitement& l, int32_t i)
{
    return i >= 0 && size_t(i) < l.Bloc.size() ? l.Bloc[size_t(i)] : -1;
}

// The reference r of row i, when both lie in one treatment headed at h.
bool MemeTraitement(const LignesTraitement& l, int32_t h, int32_t r, int32_t i)
{
    // r < i leaves the reference itself, and whatever stands before it, without a reference.
    return r > h && r < i && LigneA(l, r) && BlocA(l, r) == h;
}

// The comparison of the row's slice with the reference's, both behind `decalage` blanks that
// put the row's residues on characters 1, 4, 7 …; the blanks are dropped after.
std::string Marques(const SequenceRec& ligne, const SequenceRec& reference, Colonnes c,
                    int32_t decalage, bool code3)
{
    // Both texts get the same blanks so that their columns stay aligned, and Comparer writes its
    // result into rangee. With 2 blanks the visible part starts at character 3. The slices run
    // three characters past the view, so a residue cut by its right edge is still compared whole.
    std::string rangee = vb::Space(decalage) + Tranche(ligne, c);
    std::string ref = vb::Space(decalage) + Tranche(reference, c);
    companion::Comparer(ref, rangee, ligne.Type, code3);
    return vb::Mid(rangee, int64_t(decalage) + 1, c.NbColonnes);
}

} // namespace

std::string Tranche(const SequenceRec& ligne, Colonnes c)
{
    const int64_t n = c.NbColonnes;
    // d is the position in the sequence, from 1, that falls in the first column: column 10 with a
    // shift of 3 gives 7.
    const int64_t d = int64_t(c.PremiereCol) - ligne.Dec;
    if (d >= 1)
        return vb::Mid(ligne.Sequence, d, n + 3);
    // The sequence starts inside the view: column 1 with a shift of 4 gives d = -3, so 4 blanks
    // come first and n - 1 characters follow, n + 3 in all.
    if (d + n - 1 >= 1)
        return vb::Space(1 - d) + vb::Left(ligne.Sequence, d + n + 2);
    return vb::Space(n + 3);
}

std::optional<int32_t> EnteteDe(const LignesTraitement& l, int32_t i)
{
    const int32_t h = BlocA(l, i);
    // A header must stand at or before its line and carry its own index; anything else counts as
    // no treatment.
    if (!LigneA(l, i) || h < 0 || h > i || BlocA(l, h) != h)
        return std::nullopt;
    return h;
}

int32_t DecalageResiduCompare(int32_t premiereCol, int32_t dec)
{
    // Column 5 with a shift of 1 gives 1 + 2 = 3 blanks: residues start at columns 2, 5, 8, so the
    // one at column 5 lands on character 4. The outer % 3 keeps the second term between 0 and 2
    // for negative shifts too.
    return (premiereCol - 1) % 3 + (3 - dec % 3) % 3;
}

int32_t DecalageResiduAligne(int32_t premiereCol)
{
    // Lines are taken as unshifted: from column 3, 2 blanks put the residue of column 4 on
    // character 4.
    return (premiereCol - 1) % 3;
}

std::optional<int32_t> ReferenceCompare(const LignesTraitement& l, int32_t i)
{
    std::optional<int32_t> h = EnteteDe(l, i);
    if (!h || !MemeTraitement(l, *h, *h + 1, i))
        return std::nullopt;
    return *h + 1;
}

std::optional<int32_t> ReferenceAligne(const LignesTraitement& l, int32_t i)
{
    std::optional<int32_t> h = EnteteDe(l, i);
    if (!h || i <= *h + 1 || l.Seq[size_t(i)].Type < TypeADN)
        return std::nullopt;
    // A negative type at h + 1 is the identities line, which pushes the reference to h + 2. LigneA
    // cannot return null here, since h + 1 lies before i, which EnteteDe has checked.
    const int32_t r = LigneA(l, *h + 1)->Type < 0 ? *h + 2 : *h + 1;
    if (!MemeTraitement(l, *h, r, i))
        return std::nullopt;
    return r;
}

std::string RangeeCompare(const LignesTraitement& l, int32_t i, Colonnes c, bool code3)
{
    const SequenceRec* ligne = LigneA(l, i);
    if (!ligne)
        return "";
    std::optional<int32_t> r = ReferenceCompare(l, i);
    // Tranche may return up to three characters more than the view, so they are cut off here.
    if (!r)
        return vb::Left(Tranche(*ligne, c), c.NbColonnes);
    const int32_t a =
        ligne->Type == TypeProt ? DecalageResiduCompare(c.PremiereCol, ligne->Dec) : 0;
    return Marques(*ligne, l.Seq[size_t(*r)], c, a, code3);
}

std::string RangeeAligne(const LignesTraitement& l, int32_t i, Colonnes c, bool code3)
{
    const SequenceRec* ligne = LigneA(l, i);
    if (!ligne)
        return "";
    std::optional<int32_t> r = ReferenceAligne(l, i);
    if (!r)
        return vb::Left(Tranche(*ligne, c), c.NbColonnes);
    const int32_t a = ligne->Type == TypeProt ? DecalageResiduAligne(c.PremiereCol) : 0;
    return Marques(*ligne, l.Seq[size_t(*r)], c, a, code3);
}

std::string BulleCompare(const LignesTraitement& l, int32_t i)
{
    const SequenceRec* ligne = LigneA(l, i);
    if (!ligne || ligne->Type == TypeTexte)
        return "Description du traitement";
    std::optional<int32_t> h = EnteteDe(l, i);
    return h && i == *h + 1 ? "Séquence de référence" : "Séquence comparée à la référence";
}

std::string BulleAligne(const LignesTraitement& l, int32_t i)
{
    const SequenceRec* ligne = LigneA(l, i);
    // Tested first so that the identities line is not taken for one of the aligned sequences.
    if (ligne && ligne->Type < 0)
        return "Identités";
    if (!ligne || ligne->Type == TypeTexte)
        return "Description du traitement";
    std::optional<int32_t> h = EnteteDe(l, i);
    return h && i == *h + 2 ? "Séquence de référence" : "Séquence alignée à la référence";
}
