/*
 * Turns the contents of the calling window into queued print work: a builder picks its lines,
 * works out a common left edge where they are to be shifted, opens a job with NouveauTravail, then
 * appends the lines with Ajoute. That order matters, because Ajoute counts each line on the last
 * job of the queue. NbTravauxImpr and NbLignesImpr hold the last index used, -1 for an empty
 * queue, and not a count. The builders that return bool decide whether there is anything to print
 * before they open a job, so false leaves the queue untouched.
 */
#include "printing/ConstructeursImpr.h"

#include <algorithm>
#include <limits>

#include "companion/Comparaison.h"

namespace {

// Opens a job at the end of the queue; its lines are appended after it.
TravailImprRec& NouveauTravail(Partage& p, const std::string& titre, int32_t decBase, int16_t genre,
                               int32_t debut, int32_t fin)
{
    // The counter is the index of the last job, so it is raised first and the table grown to reach
    // it: from -1, the first job lands at index 0. The slot is then overwritten with a blank
    // record, so that no value of an earlier job, NbLignes included, carries over.
    ++p.NbTravauxImpr;
    AgranditTableau(p.TravauxImpr, p.NbTravauxImpr);
    TravailImprRec& t = p.TravauxImpr[size_t(p.NbTravauxImpr)];
    t = TravailImprRec{};
    t.Titre = titre;
    t.EntetePerso = p.sEntetePerso;
    t.DecBase = decBase;
    t.Genre = genre;
    t.VersFichier = p.iVersFichier;
    t.Debut = debut;
    t.Fin = fin;
    return t;
}

// Needs an open job: with NbTravauxImpr at -1 the line count would be written outside the table.
// Returns the index of the new line.
int32_t Ajoute(Partage& p, SequenceRec ligne)
{
    ++p.NbLignesImpr;
    AgranditTableau(p.LignesImpr, p.NbLignesImpr);
    p.LignesImpr[size_t(p.NbLignesImpr)] = std::move(ligne);
    ++p.TravauxImpr[size_t(p.NbTravauxImpr)].NbLignes;
    return p.NbLignesImpr;
}

// Pads the text so that lines keep their relative offsets on paper: a Dec of 7 against a base of 3
// gives four spaces, a Dec below the base none. Dec itself is unchanged in the copy.
SequenceRec Decale(const SequenceRec& l, int32_t decBase)
{
    SequenceRec c = l;
    c.Sequence = std::string(size_t(std::max(l.Dec - decBase, 0)), ' ') + l.Sequence;
    return c;
}

// The mark is carried by Titre, not by Sequence, and the line counts in the job's NbLignes like
// the others.
void Separateur(Partage& p)
{
    SequenceRec s;
    s.Titre.assign(1, '/');
    Ajoute(p, std::move(s));
}

bool EstEntete(const std::vector<int16_t>& bloc, int32_t i)
{
    return size_t(i) < bloc.size() && bloc[size_t(i)] == i;
}

int32_t Entete(const std::vector<int16_t>& bloc, int32_t i)
{
    return size_t(i) < bloc.size() ? bloc[size_t(i)] : 0;
}

// Shifted copies of a block's lines against a private copy of the block's own reference: a
// line is never compared with a print line of another block or job.
class Blocs {
public:
    // One base serves the reference and the lines compared with it, so their columns stay matched
    // after the shift.
    Blocs(Partage& p, int32_t decBase, int16_t distance)
        : p_(p), decBase_(decBase), distance_(distance)
    {
    }
    void Ligne(const std::vector<SequenceRec>& seq, const std::vector<int16_t>& bloc, int32_t i,
               bool imprimee = true)
    {
        // Entering another block drops the old reference. bloc_ starts at -1 so that block 0 also
        // counts as a new one.
        const int32_t h = Entete(bloc, i);
        if (h != bloc_) {
            bloc_ = h;
            aReference_ = false;
        }
        SequenceRec c = Decale(seq[size_t(i)], decBase_);
        if (distance_ > 0 && i - h == distance_) {
            reference_ = c.Sequence;
            aReference_ = true;
        } else if (distance_ > 0 && i - h > distance_ && aReference_) {
            // Must run before c is moved into the queue below; after the move c no longer holds
            // the line.
            companion::Comparer(reference_, c.Sequence, c.Type, p_.CodeTroisLettres);
        }
        if (imprimee)
            Ajoute(p_, std::move(c));
    }

private:
    Partage& p_;
    int32_t decBase_;
    int16_t distance_;
    int32_t bloc_ = -1;
    bool aReference_ = false;
    std::string reference_;
};

} // namespace

// The line's own Dec is the base, so it is queued without padding.
void ImprSeqPointee(Partage& p, int32_t debut, int32_t fin, const SequenceRec& ligne, int16_t genre)
{
    NouveauTravail(p, "Séquence de l'éditeur", ligne.Dec, genre, debut, fin);
    Ajoute(p, ligne);
}

bool ImprSeqSel(Partage& p, int32_t debut, int32_t fin, int16_t genre)
{
    if (p.NbSeqEditeur < 0)
        return false;
    int32_t decBase = p.SeqEditeur[0].Dec;
    bool une = false;
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
        if (p.SeqEditeur[size_t(i)].Selection != 0) {
            une = true;
            decBase = std::min(decBase, p.SeqEditeur[size_t(i)].Dec);
        }
    if (!une)
        return false;
    NouveauTravail(p, "Séquences de l'éditeur", decBase, genre, debut, fin);
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
        if (p.SeqEditeur[size_t(i)].Selection != 0)
            Ajoute(p, Decale(p.SeqEditeur[size_t(i)], decBase));
    return true;
}

void ImprSeqToutes(Partage& p, int32_t debut, int32_t fin, int16_t genre)
{
    int32_t decBase = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
        decBase = std::min(decBase, p.SeqEditeur[size_t(i)].Dec);
    // No line lowered the starting maximum, so the base is set to 0; a job without lines is still
    // queued.
    if (p.NbSeqEditeur < 0)
        decBase = 0;
    NouveauTravail(p, "Fenêtre de l'éditeur", decBase, genre, debut, fin);
    for (int32_t i = 0; i <= p.NbSeqEditeur; ++i)
        Ajoute(p, Decale(p.SeqEditeur[size_t(i)], decBase));
}

bool ImprTraitPointe(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                     int32_t nbSeq, const std::vector<int16_t>& bloc, int16_t genre,
                     int16_t distance)
{
    if (p.iCourant < 0 || p.iCourant > nbSeq)
        return false;
    // iCourant may stand on any line of the block, header included; h brings both cases to the
    // same block.
    const int32_t h = Entete(bloc, p.iCourant);
    int32_t decBase = std::numeric_limits<int32_t>::max();
    bool une = false;
    for (int32_t i = 0; i <= nbSeq; ++i)
        if (Entete(bloc, i) == h && i != h) {
            une = true;
            decBase = std::min(decBase, seq[size_t(i)].Dec);
        }
    // A header with no line after it: nothing to print.
    if (!une)
        return false;
    // The header's text serves as the job title, which is why the header is left out of the lines.
    NouveauTravail(p, seq[size_t(h)].Sequence, decBase, genre, debut, fin);
    Blocs blocs(p, decBase, distance);
    for (int32_t i = 0; i <= nbSeq; ++i)
        if (Entete(bloc, i) == h && i != h)
            blocs.Ligne(seq, bloc, i);
    return true;
}

bool ImprTraitSel(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                  int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre,
                  int16_t genre, int16_t distance)
{
    if (nbSeq < 0)
        return false;
    int32_t decBase = seq[0].Dec;
    bool une = false;
    // Selected headers do not count here: a selection made of headers alone queues nothing and
    // returns false.
    for (int32_t i = 0; i <= nbSeq; ++i)
        if (seq[size_t(i)].Selection != 0 && !EstEntete(bloc, i)) {
            une = true;
            decBase = std::min(decBase, seq[size_t(i)].Dec);
        }
    if (!une)
        return false;
    NouveauTravail(p, titre, decBase, genre, debut, fin);
    Blocs blocs(p, decBase, distance);
    for (int32_t i = 0; i <= nbSeq; ++i) {
        const bool choisie = seq[size_t(i)].Selection != 0;
        if (EstEntete(bloc, i)) {
            if (choisie)
                Separateur(p);
        } else if (choisie || (distance > 0 && i - Entete(bloc, i) == distance)) {
            // An unselected reference is still compared with, but not printed.
            blocs.Ligne(seq, bloc, i, choisie);
        }
    }
    return true;
}

void ImprTraitTous(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                   int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre,
                   int16_t genre, int16_t distance)
{
    // Headers take part in this base, unlike in ImprTraitPointe. An empty window gets 0 and a job
    // without lines.
    int32_t decBase = nbSeq < 0 ? 0 : std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i <= nbSeq; ++i)
        decBase = std::min(decBase, seq[size_t(i)].Dec);
    NouveauTravail(p, titre, decBase, genre, debut, fin);
    Blocs blocs(p, decBase, distance);
    for (int32_t i = 0; i <= nbSeq; ++i) {
        if (EstEntete(bloc, i))
            Separateur(p);
        else
            blocs.Ligne(seq, bloc, i);
    }
}

void ImprEnzPointe(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                   int32_t nbSeq, const std::vector<int16_t>& bloc)
{
    if (p.iCourant < 0 || p.iCourant > nbSeq)
        return;
    NouveauTravail(p, "Nombre de sites", 0, GenreEnzymes, debut, fin);
    // The header is kept here, and the lines are queued as they stand, without shift or
    // comparison.
    const int32_t h = Entete(bloc, p.iCourant);
    for (int32_t i = 0; i <= nbSeq; ++i)
        if (Entete(bloc, i) == h)
            Ajoute(p, seq[size_t(i)]);
}

bool ImprEnzSel(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre)
{
    bool une = false;
    // A selected header is enough here, since headers are printed in this window.
    for (int32_t i = 0; i <= nbSeq; ++i)
        une = une || seq[size_t(i)].Selection != 0;
    if (!une)
        return false;
    NouveauTravail(p, titre, 0, GenreEnzymes, debut, fin);
    for (int32_t i = 0; i <= nbSeq; ++i) {
        if (seq[size_t(i)].Selection == 0)
            continue;
        // The separator comes before the header line, which is then queued as well.
        if (EstEntete(bloc, i))
            Separateur(p);
        Ajoute(p, seq[size_t(i)]);
    }
    return true;
}

void ImprEnzTous(Partage& p, int32_t debut, int32_t fin, const std::vector<SequenceRec>& seq,
                 int32_t nbSeq, const std::vector<int16_t>& bloc, const std::string& titre)
{
    NouveauTravail(p, titre, 0, GenreEnzymes, debut, fin);
    for (int32_t i = 0; i <= nbSeq; ++i) {
        if (EstEntete(bloc, i))
            Separateur(p);
        Ajoute(p, seq[size_t(i)]);
    }
}

bool ImprInfos(Partage& p, const std::string& titre, const std::string& rapport)
{
    if (rapport.empty())
        return false;
    // The whole report travels as a single print line, its line breaks inside Sequence; the range
    // is left at 0, 0.
    NouveauTravail(p, titre, 0, GenreTexte, 0, 0);
    SequenceRec l;
    l.Sequence = rapport;
    Ajoute(p, std::move(l));
    return true;
}

void ImprInfosComment(Partage& p, const std::string& titre, const std::string& rapport,
                      const std::string& commentaire)
{
    NouveauTravail(p, titre, 0, GenreTexte, 0, 0);
    SequenceRec l;
    // Neither text is tested for being empty, so both headings are queued in any case.
    l.Sequence =
        "Informations :\r\n\r\n" + rapport + "\r\n\r\nCommentaires :\r\n\r\n" + commentaire;
    Ajoute(p, std::move(l));
}
