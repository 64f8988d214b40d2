// The sequence window's keyboard: the input modes, line mode, text mode and the cursor movers.
#include <algorithm>
#include <utility>

#include "core/Tessiva1.h"
#include "platform/Texte.h"
#include "seqwin/FenetreSeq.h"

using namespace forms;

// --- focus and modes ---

void FenetreSeq::FocSeq_GotFocus()
{
    // The focus decides the mode: 0 here for whole lines, 1 in FocTxt_GotFocus for text. The menu
    // commands and AffCurseur choose their branch by this field.
    ModeSaisie = 0;
    int16_t oui = Vrai;
    CursSeqVisible(oui);
    AffClavier(false);
    Curs.SetVisible(false);
    CurseurAffiche = false;
    ApresFocusHorsTexte();
}

void FenetreSeq::FocSeq_LostFocus()
{
    if (ModeSaisie == 0) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
}

void FenetreSeq::FocTxt_GotFocus()
{
    ModeSaisie = 1;
    Curs.SetVisible(true);
    CurseurAffiche = true;
    AffCurseur();
    if (RangPointe > t.Lignes && !Vide()) {
        RangPointe = t.Lignes;
        LignePointee = PremiereLigne + t.Lignes;
    }
    AffClavier(true);
}

void FenetreSeq::FocTxt_LostFocus()
{
    // ModeSaisie stays at 1, so a command run after the focus has left still acts on the text.
    Curs.SetVisible(false);
    CurseurAffiche = false;
}

// A press on a button takes the focus before its handler gives it to a receiver: a receiver
// that already had it gets it again.
void FenetreSeq::FocusVers(TextBox& cible)
{
    if (cible.HasFocus()) {
        if (cible.GotFocus)
            cible.GotFocus();
    } else {
        cible.SetFocus();
    }
}

// --- line mode ---

void FenetreSeq::FocSeq_KeyDown(int& key, int shift)
{
    if (key == vbKeyF1 || shift == vbShiftMask || shift == vbAltMask)
        return;
    if (Vide()) {
        key = 0;
        return;
    }
    MontrePointee();
    if (ModeSaisie == 0) {
        // The bullet comes off the old row before RangPointe changes; AffCurseur draws it on the
        // new one, also when a move is refused below.
        int16_t non = Faux;
        CursSeqVisible(non);
    }
    if (shift != vbCtrlMask) {
        switch (key) {
        case vbKeyUp:
            LignePrecedente(RangPointe - 1);
            AffClavier(true);
            break;
        case vbKeyDown:
            LigneSuivante(RangPointe + 1);
            AffClavier(true);
            break;
        case vbKeyHome:
            // LignePointee is set before the bar moves, since the bar's change handler brings
            // RangPointe back from it. When the view is already at the top the bar would not move,
            // so the row is set directly.
            LignePointee = 0;
            if (PremiereLigne < 1)
                RangPointe = 0;
            else
                AscVer.SetValue(0);
            break;
        case vbKeyEnd:
            LignePointee = t.NbSeq;
            if (PremiereLigne + t.Lignes >= t.NbSeq)
                RangPointe = t.Lignes;
            else
                AscVer.SetValue(t.NbSeq - t.Lignes);
            break;
        default:
            break;
        }
    } else if (key == vbKeyUp || key == vbKeyDown) {
        int sens = key == vbKeyUp ? -1 : 1;
        bool auBord = sens < 0 ? LignePointee <= 0 : LignePointee >= t.NbSeq;
        if (Pointee().Selection == Faux || auBord || !DeplacementPermis(sens)) {
            AffCurseur();
            key = 0;
            return;
        }
        DeplaceLigne(sens);
    }
    LignePointee = PremiereLigne + RangPointe;
    AffCurseur();
    key = 0;
}

void FenetreSeq::MontrePointee()
{
    if (RangPointe < 0)
        AscVer.SetValue(LignePointee);
    if (RangPointe > t.Lignes)
        AscVer.SetValue(LignePointee - t.Lignes);
}

// The two records change places and the pointed line follows its own; at the edge of the view
// the view scrolls one line, otherwise only the two rows are redrawn.
void FenetreSeq::DeplaceLigne(int sens)
{
    const int32_t depart = LignePointee, autre = LignePointee + sens;
    std::swap(LigneDe(LignePointee), LigneDe(autre));
    // The companion record moves with its line, provided both indices lie inside that list; a
    // shorter list is left as it is.
    if (t.Compagnon && size_t(std::max(LignePointee, autre)) < t.Compagnon->size())
        std::swap((*t.Compagnon)[size_t(LignePointee)], (*t.Compagnon)[size_t(autre)]);
    LignePointee = autre;
    int32_t rang = RangPointe + sens;
    if (rang < 0) {
        RangPointe = 0;
        AscVer.SetValue(PremiereLigne - 1);
    } else if (rang > t.Lignes) {
        RangPointe = t.Lignes;
        AscVer.SetValue(AscVer.Value() + 1);
    } else {
        RangPointe = rang;
        RedessineRang(rang);
        RedessineRang(rang - sens);
    }
    ApresDeplacement(depart, autre);
}

void FenetreSeq::RedessineRang(int rang)
{
    if (!Ligne.Exists(rang))
        return;
    AffLigne(rang);
    AffNomLigne(rang);
    NomLigne(rang).Refresh();
    ChoiLigne(rang).Refresh();
    Ligne(rang).Refresh();
}

void FenetreSeq::FocSeq_KeyPress(int& key)
{
    if ((key == vbKeyReturn || key == vbKeySpace) && !Vide() && RangVisible(RangPointe) &&
        ChoiLigne.Exists(RangPointe))
        BasculeChoiLigne(RangPointe);
    key = 0;
}

void FenetreSeq::BasculeChoiLigne(int rang)
{
    // ParCode_ is true just while the box changes, which marks the change as made by code and not
    // by a click.
    ParCode_ = true;
    ChoiLigne(rang).SetValue(ChoiLigne(rang).Value() == 1 ? 0 : 1);
    ParCode_ = false;
}

// --- text mode ---

void FenetreSeq::FocTxt_KeyDown(int& key, int shift)
{
    if (key == vbKeyF1 || shift == vbAltMask)
        return;
    if (Vide()) {
        key = 0;
        return;
    }
    if (key == vbKeyF3 && !TexteCherche.empty()) {
        ChercheSuivant();
        key = 0;
        return;
    }
    if (shift == vbCtrlMask) {
        AffGrandCurseur();
        return;
    }
    bool etendre = shift == vbShiftMask;
    // Without Shift the view first returns to the cursor, because the moves below start from
    // ColEcran. An extension goes on from the present screen column without scrolling back.
    if (!etendre)
        MontreCurseur();
    if ((key >= vbKeyA && key <= vbKeyA + 25) || key == vbKeyBack || key == vbKeyDelete) {
        SaisieTouche(key);
        key = 0;
        return;
    }
    const SequenceRec& l = Pointee();
    int32_t pas = TroisColonnes(l) ? 3 : 1;
    switch (key) {
    case vbKeyHome:
        // The movers take screen columns, not text positions. With Dec 2 and PremiereCol 1,
        // position 1 lies at column 2; End on 10 characters asks for column 12, which is position
        // 11.
        CurseurGauche(l.Dec - PremiereCol + 1);
        break;
    case vbKeyEnd:
        CurseurDroite(int32_t(l.Sequence.size()) - PremiereCol + 1 + l.Dec);
        break;
    case vbKeyLeft:
        CurseurGauche(ColEcran - pas);
        break;
    case vbKeyRight:
        CurseurDroite(ColEcran + pas);
        break;
    case vbKeyUp:
    case vbKeyDown:
        etendre = false;
        if (key == vbKeyUp)
            LignePrecedente(RangPointe - 1);
        else
            LigneSuivante(RangPointe + 1);
        PrepareUndo(false);
        AffClavier(true);
        break;
    default:
        key = 0;
        return;
    }
    PlaceCurseurTexte(etendre);
    key = 0;
}

// The movers change the view and ColEcran; the text position is derived from them here, so this
// has to run after them. Without extension the anchor follows the cursor and the selection
// collapses.
void FenetreSeq::PlaceCurseurTexte(bool etendre)
{
    LignePointee = PremiereLigne + RangPointe;
    int32_t position = PlaceDepuisEcran();
    if (!etendre)
        ColAncre = position;
    ColCurseur = position;
    AffCurseur();
}

// Typing goes into text lines only; any key but a printable character changes nothing.
void FenetreSeq::FocTxt_KeyPress(int& key)
{
    int c = key;
    key = 0;
    if (Vide())
        return;
    SequenceRec& l = Pointee();
    if (!AccepteFrappe(l))
        return;
    if (CaractereImprimable(c)) {
        EffaceSelection();
        // Taken after EffaceSelection, which moves the cursor to the selection's start. Positions
        // count from 1: cursor 3 inserts at index 2 and ends at 4. A cursor beyond the end inserts
        // at the end.
        size_t a = std::min(size_t(std::max(ColCurseur, 1) - 1), l.Sequence.size());
        l.Sequence.insert(a, 1, char(c));
        ColCurseur = int32_t(a) + 2;
        if (MarqueModifications())
            l.Modifie = Vrai;
    }
    AffLigne(RangPointe);
    if (NomLigne.Exists(RangPointe) && MarqueModifications())
        NomLigne(RangPointe).SetForeColor(p.CouleurModifie[l.Modifie != Faux ? 0 : 1]);
    // The new length has to enter the scroll range before CurseurDroite, which may scroll to keep
    // the cursor in view.
    AjusteDecalages();
    CurseurDroite(ColCurseur - PremiereCol + l.Dec);
    ColAncre = ColCurseur;
    AffCurseur();
}

bool FenetreSeq::AccepteFrappe(const SequenceRec& l) const
{
    return l.Type == TypeTexte && !Protege();
}

void FenetreSeq::EffaceSelection()
{
    if (ColAncre == ColCurseur)
        return;
    SequenceRec& l = Pointee();
    int32_t a = std::min(ColAncre, ColCurseur), b = std::max(ColAncre, ColCurseur);
    // The character at b is kept, as the selection ends just before it: anchor 2 and cursor 4 in
    // "ACGT" leave "A" + "T", with both ends at 2.
    l.Sequence = vb::Left(l.Sequence, a - 1) + vb::Mid(l.Sequence, b);
    ColAncre = ColCurseur = a;
}

// --- placing the cursor from the screen column ---

// Positions run from 1 to the end (length + 1). On a three-column line the position snaps to
// a residue boundary, (p \ 3) * 3 + 1: 1 and 2 give 1, 3, 4 and 5 give 4; a line whose length
// is not a multiple of 3 keeps the cursor at its end, never past it.
int32_t FenetreSeq::PlaceDepuisEcran()
{
    const SequenceRec& l = Pointee();
    int64_t fin = int64_t(l.Sequence.size()) + 1;
    int64_t position = int64_t(PremiereCol) + ColEcran - l.Dec;
    // Whenever the position is corrected, ColEcran is corrected with it, so that the cursor is
    // drawn where the text position says.
    if (position < 1) {
        position = 1;
        ColEcran = l.Dec - PremiereCol + 1;
    }
    if (position > fin) {
        position = fin;
        ColEcran = int32_t(fin - PremiereCol + l.Dec);
    }
    if (TroisColonnes(l)) {
        // On a line of 5 characters, position 6 would snap to 7; the minimum keeps it at the end,
        // 6.
        position = std::min(position / 3 * 3 + 1, fin);
        ColEcran = int32_t(position - PremiereCol + l.Dec);
    }
    return int32_t(position);
}

// --- cursor movers ---

void FenetreSeq::CurseurDroite(int32_t col)
{
    const SequenceRec& l = Pointee();
    if (col > NbColonnes && int64_t(col) + PremiereCol - l.Dec <= int64_t(l.Sequence.size()) + 1) {
        // The view moves just enough to put the cursor at the right edge: 60 columns, PremiereCol
        // 1 and col 61 give first column 2. The test above refuses to scroll for a position past
        // the line's end; the column is then simply limited to NbColonnes.
        PremiereCol = BornePremiereCol(col + PremiereCol - NbColonnes);
        {
            SansEvenements sans(*this);
            PosAscHor(PremiereCol);
        }
        for (int r = 0; r <= t.Lignes; ++r)
            AffLigne(r);
    }
    ColEcran = std::min(col, NbColonnes);
    AffRegle(RegleTriplets);
}

void FenetreSeq::CurseurGauche(int32_t col)
{
    if (col < 0) {
        // A negative column asks to scroll by that amount: PremiereCol 10 and col -1 give 9, with
        // the cursor at column 0. If that would pass the line's start the view stays, and
        // PlaceDepuisEcran settles the position at 1.
        if (int64_t(PremiereCol) + col - Pointee().Dec > 0) {
            PremiereCol = BornePremiereCol(PremiereCol + col);
            {
                SansEvenements sans(*this);
                PosAscHor(PremiereCol);
            }
            for (int r = 0; r <= t.Lignes; ++r)
                AffLigne(r);
        }
        ColEcran = 0;
    } else {
        ColEcran = col;
    }
    AffRegle(RegleTriplets);
}

// The scroll bars' change handlers redraw and bring ColEcran and RangPointe back.
void FenetreSeq::MontreCurseur()
{
    int32_t dec = Pointee().Dec;
    // A cursor hidden on the left returns at column 0, one hidden on the right at column
    // NbColonnes: position 80 without shift in 60 columns needs first column 20.
    if (ColEcran < 0)
        PosAscHor(ColCurseur + dec);
    if (ColEcran > NbColonnes)
        PosAscHor(ColCurseur + dec - NbColonnes);
    if (RangPointe < 0)
        AscVer.SetValue(LignePointee);
    if (RangPointe > t.Lignes)
        AscVer.SetValue(LignePointee - t.Lignes);
}

void FenetreSeq::LigneSuivante(int32_t rang)
{
    if (rang <= t.Lignes) {
        RangPointe = rang;
        return;
    }
    ++PremiereLigne;
    if (PremiereLigne + t.Lignes <= t.NbSeq) {
        // LignePointee is set before the bar so that the change handler finds the new line. At the
        // last line the step made above is undone instead, and the pointed row stays.
        LignePointee = PremiereLigne + t.Lignes;
        AscVer.SetValue(PremiereLigne);
    } else {
        PremiereLigne = t.NbSeq - t.Lignes;
    }
}

void FenetreSeq::LignePrecedente(int32_t rang)
{
    if (rang >= 0) {
        RangPointe = rang;
        return;
    }
    --PremiereLigne;
    if (PremiereLigne < 0) {
        PremiereLigne = 0;
        return;
    }
    LignePointee = PremiereLigne;
    AscVer.SetValue(PremiereLigne);
}
