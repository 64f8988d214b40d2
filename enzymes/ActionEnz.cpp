/*
 * Turns clicks and keys on a table of site counts into whole cells of ten columns. A screen column
 * goes through CelluleEcran, which snaps it to a cell of the pointed row, and the result is kept
 * in ColEcran, ColAncre and ColCurseur. The cursor hooks then call AffCarteEnz, which finds the
 * row's header through Blocs() and computes the map from the companion records. Rows and companion
 * records share their indexes, so they must stay in step. Scrolling by cell sets PremiereCol
 * first, then the bar with its events held, then redraws the rows.
 */
#include "enzymes/ActionEnz.h"

#include <algorithm>

#include "companion/Cartes.h"
#include "companion/Enzymes.h"
#include "core/Positions.h"
#include "enzymes/CellulesEnz.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"

namespace {

// The companion is a pointer to the vector held by Partage, not a copy, so what happens to the
// records through the table is what AffCarteEnz reads.
TableauFenetre TableauActionEnz(Partage& p)
{
    TableauFenetre t = TableauDe(p, TagFenetre::ActionEnz);
    t.Compagnon = &p.EnzActionEnz;
    return t;
}

} // namespace

ActionEnz::ActionEnz(Contexte& ctx)
    : FenetreTraitement(ctx, "ActionEnz", "Action enzymatique", "ActionEnz",
                        TableauActionEnz(ctx.partage), PresetMenus("ActionEnz"))
{
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Regle, &Grad, &DebAffich})
        c->SetVisible(false);
    // No shift box before the text column: it starts at 1920, 480 down, under the legend;
    // what frames it keeps its place beside it, and the big cursor has no ruler to cover.
    Ligne(0).Move(1920, 480, Ligne(0).Width(), Ligne(0).Height());
    Curs.SetTop(465);
    Fond.Move(1905, 470, Fond.Width(), Fond.Height());
    AscHor.SetLeft(1905);
    AscVer.SetTop(470);
    GrandCurs.SetTop(470);
    Legende.SetFontBold(true);
    Legende.Move(1920, 120, 5655, 255);
    // Width() less ScaleWidth() is what the frame takes, so the inner area comes out at 9285 by
    // 4755. This precedes the placing of the strip, which reads the inner height: 4755 - 735 puts
    // its top at 4020.
    Move(Left(), Top(), Width() + 9285 - ScaleWidth(), Height() + 4755 - ScaleHeight());
    Ecran.SetBackColor(platform::vbWindowBackground);
    Ecran.Move(0, ScaleHeight() - HauteurEcran, ScaleWidth(), HauteurEcran);
    Ecran.Paint = [this] { AffCarteEnz(); };
    FocTxt.KeyDown = [this](int& k, int s) { FocTxt_KeyDown(k, s); };
    Item("MnuDeSelect").Click = [this] { MnuDeSelect_Click(); };
}

void ActionEnz::Form_Load()
{
    Legende.SetCaption("");
    FenetreTraitement::Form_Load();
    // One click on the bar's arrow moves by a whole cell. It is set after the base's load so that
    // this value is the one that stays.
    AscHor.SetSmallChange(enzymes::LargeurCellule);
    Legende.SetCaption("");
}

// The strip stays along the bottom whatever the size.
void ActionEnz::AffForm()
{
    // The base lays everything out first; the lines below only correct the places that differ
    // here, so they must come after it.
    FenetreTraitement::AffForm();
    // The family's bars leave a pixel for the ruler's line: here the vertical bar stands one
    // pixel further right and the horizontal one right under the last row.
    AscVer.SetLeft(Ligne(0).Left() + LargeurTexte + p.nTwipsX);
    AscHor.SetTop((t.Lignes + 1) * HauteurLigne + Ligne(0).Top());
    GrandCurs.SetHeight(AscVer.Height() - p.nTwipsY);
    // In a window lower than the strip the top stops at 0 instead of going negative.
    Ecran.Move(0, std::max(0.0, ScaleHeight() - HauteurEcran), ScaleWidth(), HauteurEcran);
}

// From 1 + the smallest shift to the longest end less the view, at least 1; no shift changes.
void ActionEnz::AjusteDecalages()
{
    // Sums are made in 64 bits because a shift may be near the limits of 32. With rows of 300
    // characters, no shift and 80 columns, the range is 1 to 300 - 79 = 221, and columns 221 to
    // 300 fill the last view. Row 0 is read even when NbSeq is negative, so LigneDe(0) must exist
    // then too.
    int64_t minimum = LigneDe(0).Dec, maximum = 1;
    for (int32_t i = 0; i <= std::max(t.NbSeq, 0); ++i) {
        const SequenceRec& l = LigneDe(i);
        minimum = std::min<int64_t>(minimum, l.Dec);
        maximum = std::max<int64_t>(maximum, int64_t(l.Sequence.size()) + l.Dec - (NbColonnes - 1));
    }
    AscHor.SetMin(int32_t(std::clamp<int64_t>(1 + minimum, INT32_MIN, INT32_MAX)));
    // When every row is shorter than the view the maximum is raised to the minimum, so the bar's
    // range is never inverted.
    AscHor.SetMax(
        int32_t(std::clamp<int64_t>(std::max(maximum, 1 + minimum), INT32_MIN, INT32_MAX)));
}

void ActionEnz::CouleurLigne(int rang)
{
    Ligne(rang).SetForeColor(RangEstEntete(rang) ? platform::vbHighlight : platform::vbWindowText);
}

// Returns the column in the row and, on the way, sets ColEcran to the matching screen column. The
// cell is sought in the pointed row, so that row must be settled before the call.
int32_t ActionEnz::PlaceClic(double x)
{
    const enzymes::PlaceCellule c = CelluleEcran(enzymes::ColonneEcranClic(x, LargeurCar));
    ColEcran = c.colEcran;
    return c.c;
}

enzymes::PlaceCellule ActionEnz::CelluleEcran(int32_t colEcran)
{
    const SequenceRec& l = Pointee();
    return enzymes::CelluleDansLigne(colEcran, PremiereCol, l.Dec, int64_t(l.Sequence.size()));
}

// Goes from a row column to a screen column, the reverse of what CelluleDansLigne does, then
// snaps. Column 27 with PremiereCol 11 and no shift: its cell starts at 21, screen column 10,
// which gives back column 21.
enzymes::PlaceCellule ActionEnz::CelluleTenant(int32_t col)
{
    return CelluleEcran(enzymes::DebutCellule(col) - PremiereCol + Pointee().Dec);
}

// --- the map of the pointed cell ---

void ActionEnz::AffCarteEnz()
{
    // Emptied before the tests, so that every early return leaves no legend of a former cell.
    Legende.SetCaption("");
    if (ModeSaisie != 1 || Vide() || LignePointee < 0 || LignePointee > t.NbSeq)
        return;
    const int32_t i = LignePointee;
    if (EstEntete(i) || size_t(i) >= Blocs().size())
        return;
    // Blocs() gives, for a row, the index of the header row of its block; the bounds are tested
    // below before it is used on the rows and the records.
    const int32_t h = Blocs()[size_t(i)];
    const std::vector<SequenceRec>& enz = p.EnzActionEnz;
    // A row without a whole cell, or without its records, has no map.
    if (h < 0 || h > t.NbSeq || size_t(std::max(i, h)) >= enz.size() ||
        int64_t(Pointee().Sequence.size()) < enzymes::LargeurCellule)
        return;
    // Name and key are taken at the same cell number in two texts of different pitch. ColAncre 27
    // is cell 2: the name is in columns 21 to 30 of the header row, the key in characters 101 to
    // 150 of its companion.
    const enzymes::CelluleEnzyme cellule =
        enzymes::CelluleDe(LigneDe(h).Sequence, enz[size_t(h)].Sequence, ColAncre);
    // The header's companion carries the identity percentage in Dec, the field that is a shift in
    // a displayed row; it is held within 0 to 100 before use.
    const int32_t pourcent = std::clamp<int32_t>(enz[size_t(h)].Dec, 0, 100);
    const std::string& sequence = enz[size_t(i)].Sequence;
    // One mark per character of the companion sequence, all dots at first. Enzyme must run before
    // CarteEnzyme, which draws from these marks.
    std::string marques(sequence.size(), '.');
    const int32_t sites = companion::Enzyme(sequence, marques, cellule.cle, pourcent);
    companion::CarteEnzyme(marques, Ecran, 0, -1);
    Legende.SetCaption(enzymes::LegendeCarte(cellule.nom, pourcent, sites));
}

// --- text mode, by cells ---

void ActionEnz::FocTxt_KeyDown(int& key, int shift)
{
    using namespace forms;
    // With Alt alone, or in an empty table, the key is left as it is; the paths through the switch
    // set it to 0 to mark it as used.
    if (shift == vbAltMask || Vide())
        return;
    if (shift == vbCtrlMask && GrandCurs.Visible()) {
        AffGrandCurseur();
        return;
    }
    if (shift != vbShiftMask)
        MontreCurseur();
    const int64_t longueur = int64_t(Pointee().Sequence.size());
    const int32_t dec = Pointee().Dec;
    switch (key) {
    case vbKeyEnd:
        // Aims one column past the end and lets CelluleEcran come back to the last cell. With 300
        // characters, no shift and 80 columns, the bar goes to 221 and ColEcran to 80; once
        // PremiereCol has followed, that is column 301, brought back to 291, screen column 70.
        ColEcran = int32_t(longueur + 1 + dec - PremiereCol);
        if (ColEcran > NbColonnes) {
            AscHor.SetValue(int32_t(longueur + 1 + dec - NbColonnes));
            ColEcran = NbColonnes;
        }
        break;
    case vbKeyHome:
        // A negative screen column means the row's start is scrolled off to the left: from
        // PremiereCol 21 it is -20, so the bar goes back to the first column and the cursor to 0.
        ColEcran = 1 + dec - PremiereCol;
        if (ColEcran < 0) {
            AscHor.SetValue(1 + dec);
            ColEcran = 0;
        }
        break;
    case vbKeyLeft:
        CelluleGauche(ColEcran - enzymes::LargeurCellule);
        break;
    case vbKeyRight:
        CelluleDroite(ColEcran + enzymes::LargeurCellule);
        break;
    case vbKeyUp:
        LignePrecedente(RangPointe - 1);
        break;
    case vbKeyDown:
        LigneSuivante(RangPointe + 1);
        break;
    default:
        key = 0;
        return;
    }
    // The row is settled before the cell, because the snap depends on the row's length and shift:
    // coming from a longer row, the cursor falls back to the last cell of the new one.
    LignePointee = PremiereLigne + RangPointe;
    const enzymes::PlaceCellule c = CelluleEcran(ColEcran);
    ColEcran = c.colEcran;
    // Anchor and cursor get the same column, which is why no key here can extend a selection.
    ColAncre = ColCurseur = c.c;
    AffCurseur();
    key = 0;
}

void ActionEnz::RedessineRangees()
{
    for (int r = 0; r <= t.Lignes; ++r)
        AffLigne(r);
}

// Inside the view only ColEcran moves. At the right edge it stays put and the view slides by ten
// columns under it: with 80 columns, going right from 70 asks for 80, and the cell that comes in
// stands at 70 again.
void ActionEnz::CelluleDroite(int32_t col)
{
    if (col + enzymes::LargeurCellule <= NbColonnes) {
        ColEcran = col;
        return;
    }
    const SequenceRec& l = Pointee();
    // Refuses the step when the next cell would not be whole. With col 80, PremiereCol 1 and no
    // shift, the cell ends at column 90: a row of 90 characters lets it in, one of 89 does not.
    if (int64_t(col) + PremiereCol - l.Dec + enzymes::LargeurCellule >
        int64_t(l.Sequence.size()) + 1)
        return;
    PremiereCol = std::min(PremiereCol + enzymes::LargeurCellule, AscHor.Max());
    {
        // PremiereCol is already right and the rows are redrawn below, so the bar must not answer
        // with its own scrolling. The block ends the hold before the redraw.
        SansEvenements sans(*this);
        AscHor.SetValue(PremiereCol);
    }
    RedessineRangees();
}

void ActionEnz::CelluleGauche(int32_t col)
{
    if (col >= 0) {
        ColEcran = col;
        return;
    }
    // The cell to the left must start at column 1 or later: from PremiereCol 11 and screen column
    // 0, col is -10 and gives 1, which is allowed; from PremiereCol 1 it gives -9.
    if (int64_t(PremiereCol) + col - Pointee().Dec < 1)
        return;
    PremiereCol = std::max(PremiereCol - enzymes::LargeurCellule, AscHor.Min());
    {
        SansEvenements sans(*this);
        AscHor.SetValue(PremiereCol);
    }
    RedessineRangees();
}

// The found text stays selected; the keys go on from the cell that holds its start.
void ActionEnz::ApresTrouve()
{
    ColEcran = CelluleTenant(ColAncre).colEcran;
}

void ActionEnz::MnuDeSelect_Click()
{
    // Outside text mode there is no cell to return to, and the base's command does the work.
    if (ModeSaisie != 1 || Vide()) {
        FenetreSeq::MnuDeSelect_Click();
        return;
    }
    const enzymes::PlaceCellule c = CelluleTenant(ColCurseur);
    ColEcran = c.colEcran;
    ColAncre = ColCurseur = c.c;
    AffCurseur();
}

// --- menus ---

EtatEdition ActionEnz::PolitiqueEdition()
{
    // Only what is set here departs from the defaults of EtatEdition; a ModeSaisie other than 0
    // and 1 gets those defaults alone.
    EtatEdition e;
    if (ModeSaisie == 0) {
        e.Effacer = t.NbSel != 0;
        e.SelectTout = e.DeSelect = true;
    } else if (ModeSaisie == 1) {
        e.Rechercher = true;
    }
    return e;
}

std::string ActionEnz::QuestionEffacerLignes() const
{
    return "Effacer la sélection dans " + Caption() + " ?";
}

// In text mode the pointed cell: its row and its first column, packed.
void ActionEnz::MnuInfoSel_Click()
{
    // The packed row counts from 1, the plain one does not: row index 4 at column 21 is sent as
    // the pair 5 and 21 in text mode, as 4 otherwise.
    const int64_t position =
        ModeSaisie == 1 ? EmballePosition(int64_t(LignePointee) + 1, ColAncre) : LignePointee;
    Commandes::InfoSel(ctx, *this, position);
}

// Asked once, whatever closes the window; nothing is offered to save.
void ActionEnz::Form_QueryUnload(int& cancel, int)
{
    // The first modified row settles the matter: the question is put and the loop is left whatever
    // the answer.
    for (int32_t i = 0; i <= t.NbSeq; ++i)
        if (LigneDe(i).Modifie != Faux) {
            if (ctx.services.ui.MsgBox(
                    "Fermer la fenêtre de " + Caption() +
                        " ? \n\nAttention, elle contient des données non sauvegardées !",
                    platform::vbExclamation | platform::vbOKCancel, "Fermer") != platform::vbOK)
                cancel = 1;
            return;
        }
}

std::optional<std::string> ActionEnz::TexteBulle(const forms::Control& c)
{
    // Four letters are enough to tell the controls apart. A row's text depends on the table row it
    // shows at the moment, PremiereLigne plus its index, so it changes with scrolling.
    const std::string debut = vb::Left(c.Name(), 4);
    if (debut == "Lign") {
        DerniereBulle = c.Index();
        return EstEntete(PremiereLigne + c.Index()) ? "Nom de l'enzyme" : "Nombre de sites";
    }
    if (debut == "Ecra")
        return "Carte de restriction correspondant à la sélection";
    if (debut == "Mont")
        return "Remonte la ligne pointée et sélectionnée";
    if (debut == "Desc")
        return "Descend la ligne pointée et sélectionnée";
    if (debut == "Choi")
        return "Bouton de sélection";
    return std::nullopt;
}

// The lambda keeps ctx by reference, so ctx must outlive the registry.
void EnregistreActionEnz(Contexte& ctx)
{
    ctx.fenetres.Enregistre("ActionEnz", [&ctx] { return std::make_unique<ActionEnz>(ctx); });
}
