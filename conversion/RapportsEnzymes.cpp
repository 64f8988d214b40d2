// The reports on enzyme cuts: the fragment tables, the restriction map's pair and the
// enzyme-action rows and cells.
#include <algorithm>
#include <cstdlib>

#include "conversion/Rapports.h"
#include "core/Positions.h"
#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

const std::string FL = "\r\n";
const std::string Separation = " -------------------------------------------";
const std::string Egal = " ==============================";

// Takes the number of fragments, not of cuts: zero cuts make one fragment, which gets the fixed
// wording.
std::string Compte(int64_t fragments)
{
    return fragments > 1 ? vb::Str(fragments) + " fragments :" : " 1 fragment (pas de coupure) :";
}

} // namespace

void Rapports::AffFragments(const std::string& marques, int32_t n)
{
    sInfos += Compte(n) + FL;
    sInfos += Egal + FL + "      Long.     Début      Fin " + FL +
              "      bases      base      base" + FL + Egal + FL;
    companion::ParcoursFragments parcours;
    int32_t debut = 0, fin = 0;
    // The first call passes the number of fragments and the later ones 0, which continues the walk
    // held in parcours.
    int32_t r = c_.CompteEnzAvecTri(marques, n, debut, fin, parcours);
    // At most one fragment per base: the walk ends even on a faulty iterator.
    for (size_t tours = 0;; ++tours) {
        // A result below 1 marks the last fragment, and its magnitude is still a length. The row
        // is therefore written before the loop ends: results 120, 80, -50 give three rows, the
        // last showing 50.
        const bool dernier = r < 1 || tours > marques.size();
        sInfos += " " + CadreDroite(std::llabs(int64_t(r))) + CadreDroite(int64_t(debut) + 1) +
                  CadreDroite(int64_t(fin) + 1);
        if (dernier)
            return;
        sInfos += FL;
        r = c_.CompteEnzAvecTri(marques, 0, debut, fin, parcours);
    }
}

void Rapports::InfoCarteEnz(int64_t s, int64_t e, const std::string& marques, int32_t nbre,
                            const std::string& seuil)
{
    // Both lines are looked up before anything is written, so a bad index throws with the report
    // and the comment untouched.
    const SequenceRec& seq = LigneRapport(p_.SeqCarte, p_.NbSeqCarte, s);
    const SequenceRec& enz = LigneRapport(p_.EnzCarte, p_.NbEnzCarte, e);
    // The comment is composed from two titles and a stored comment, so it is shown read only.
    LectureSeule = true;
    Commentaire = "Action de " + enz.Titre + " sur " + seq.Titre + " : " + seq.Commentaire;
    sInfos += seq.Titre + FL + FL;
    // The threshold comes as text and is joined directly to "avec", so seuil must bring its own
    // leading space.
    sInfos += "Coupure par " + enz.Titre + " avec" + seuil + " % d'identités." + FL + FL;
    sInfos += " sites : " + enz.Sequence + FL + FL;
    // The map supplies a number of cuts, and n cuts leave n + 1 fragments.
    sInfos += Compte(int64_t(nbre) + 1) + FL;
    sInfos += Egal + FL + "      Début      Fin      Long." + FL +
              "       base      base     bases" + FL + Egal + FL;
    companion::ParcoursFragments parcours;
    int32_t debut = 0, fin = 0;
    // This walk is started by -1, unlike the sorted one in AffFragments, which needs the fragment
    // count. Its rows put the length last, and the final row also gets a line end.
    int32_t r = c_.CompteEnz(marques, -1, debut, fin, parcours);
    for (size_t tours = 0;; ++tours) {
        const bool dernier = r < 1 || tours > marques.size();
        sInfos += " " + CadreDroite(int64_t(debut) + 1) + CadreDroite(int64_t(fin) + 1) +
                  CadreDroite(std::llabs(int64_t(r))) + FL;
        if (dernier)
            return;
        r = c_.CompteEnz(marques, 0, debut, fin, parcours);
    }
}

// The enzyme of the header's cell from column c: its name among the header's 10-column cells,
// its site among the companion's 50-column ones, the identity threshold of the whole header.
Rapports::Cellule Rapports::CelluleDe(int64_t entete, int64_t c) const
{
    const SequenceRec& noms = LigneRapport(p_.SeqActionEnz, p_.NbSeqActionEnz, entete);
    const SequenceRec& sites = LigneRapport(p_.EnzActionEnz, p_.NbSeqActionEnz, entete);
    Cellule cellule;
    cellule.nom = vb::Trim(vb::Mid(noms.Sequence, c, 10));
    // Sites take five times the width of names: the cell at column 11 reads its name from 11 to 20
    // and its sites from 51 to 100. The column given must be the start of a cell, or both slices
    // would straddle two enzymes.
    cellule.site50 = vb::Mid(sites.Sequence, 5 * (c - 1) + 1, 50);
    // The trimmed copy is for display; the 50-column text is kept as it is because Fragments
    // passes that one to the search.
    cellule.site = vb::Trim(cellule.site50);
    cellule.pourcent = int16_t(sites.Dec);
    return cellule;
}

void Rapports::Coupure(const Cellule& c)
{
    sInfos += "Coupure par " + c.nom + " avec" + vb::Str(int64_t(c.pourcent)) + " % d'identités." +
              FL + FL;
    sInfos += " sites : " + c.site + FL + FL;
}

void Rapports::Fragments(const std::string& sequence, const Cellule& c)
{
    // The marks need one character per base before the call, which writes the cuts into them and
    // returns their number.
    std::string marques(sequence.size(), '.');
    const int32_t n = c_.Enzyme(sequence, marques, c.site50, c.pourcent);
    AffFragments(marques, n + 1);
}

void Rapports::InfoActionEnz(int64_t position)
{
    if (PositionCellule(position)) {
        const PositionDouble d = DeballePosition(position);
        // A packed cell counts rows from 1, so the row index is one less; a Haut of 0 gives -1,
        // which LigneRapport refuses.
        ActionEnzCellule(d.Haut - 1, d.Bas);
    } else {
        ActionEnzLigne(position);
    }
}

void Rapports::ActionEnzCellule(int64_t rang, int64_t colonne)
{
    LectureSeule = true;
    const SequenceRec& ligne = LigneRapport(p_.SeqActionEnz, p_.NbSeqActionEnz, rang);
    const int64_t h = EnteteRapport(p_.BlocActionEnz, rang);
    // A column left inside a cell (by a search) is read from its cell's start.
    const Cellule c = CelluleDe(h, DebutCellule(colonne));
    // On a row under the header, one sequence is cut by one enzyme. The title comes from the
    // displayed row, the bases and the comment from the row of the same index in EnzActionEnz.
    if (h != rang) {
        const SequenceRec& analysee = LigneRapport(p_.EnzActionEnz, p_.NbSeqActionEnz, rang);
        Commentaire = "Action de " + c.nom + " sur " + ligne.Titre + " : " + analysee.Commentaire;
        sInfos += ligne.Titre + FL + FL;
        Coupure(c);
        Fragments(analysee.Sequence, c);
        sInfos += FL;
        return;
    }
    // On the header row the enzyme is applied to each sequence of the block in turn, and their
    // comments are joined into one behind the shared opening.
    Commentaire = "Action de " + c.nom + " sur : ";
    Coupure(c);
    // The loop reads three arrays at the same index, so the shortest bounds it along with
    // NbSeqActionEnz.
    const size_t taille =
        std::min({p_.SeqActionEnz.size(), p_.EnzActionEnz.size(), p_.BlocActionEnz.size()});
    for (int64_t r = rang + 1;
         r <= p_.NbSeqActionEnz && size_t(r) < taille && p_.BlocActionEnz[size_t(r)] == rang; ++r) {
        const SequenceRec& analysee = p_.EnzActionEnz[size_t(r)];
        Commentaire += " * " + analysee.Titre + " : " + analysee.Commentaire + "  ";
        sInfos += "* " + p_.SeqActionEnz[size_t(r)].Titre + FL + FL;
        Fragments(analysee.Sequence, c);
        sInfos += FL + FL + Separation + FL + FL;
    }
}

void Rapports::ActionEnzLigne(int64_t rang)
{
    const SequenceRec& ligne = LigneRapport(p_.SeqActionEnz, p_.NbSeqActionEnz, rang);
    const int64_t h = EnteteRapport(p_.BlocActionEnz, rang);
    // A whole row shows its own stored comment, and LectureSeule is left as it was, where a cell
    // sets it.
    Commentaire = ligne.Commentaire;
    const bool entete = h == rang;
    // Null for a header, which has no sequence to cut; the pointer is followed only in the branch
    // for the other rows.
    const SequenceRec* analysee =
        entete ? nullptr : &LigneRapport(p_.EnzActionEnz, p_.NbSeqActionEnz, rang);
    if (!entete)
        sInfos += ligne.Titre + FL + FL;
    const int64_t longueur = int64_t(ligne.Sequence.size());
    // The first cell is taken as soon as the row has text; a later one needs at least seven
    // characters from its start. A length of 27 gives cells at 1, 11 and 21, while 26 stops after
    // 11.
    for (int64_t c = 1; c == 1 ? longueur > 0 : c < longueur - 5; c += 10) {
        const Cellule cellule = CelluleDe(h, c);
        if (entete) {
            sInfos += "Enzyme " + cellule.nom + FL + FL + " sites : " + cellule.site + FL + FL;
        } else {
            Coupure(cellule);
            Fragments(analysee->Sequence, cellule);
            sInfos += FL + FL;
        }
        sInfos += Separation + FL + FL;
    }
}
