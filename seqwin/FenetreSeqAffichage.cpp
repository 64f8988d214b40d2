// The sequence window's display: layout, rows, names, ruler, cursor, big cursor, scale.
#include <algorithm>
#include <cstdlib>

#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/FenetreSeq.h"
#include "seqwin/Regle.h"

namespace {

// Rounds in 64 bits, then clamps to the 16-bit range, so an oversized product stops at the limit
// instead of wrapping: 40000 gives 32767.
int32_t Entier16(double x)
{
    int64_t v = vb::Round(x);
    return int32_t(std::clamp<int64_t>(v, -32768, 32767));
}

} // namespace

// Recomputes the layout from the window's size, in an order that matters: columns, then rows, then
// the shifts and scroll ranges that depend on both, and last the rows' contents through AffLignes.
// Paste and removal of lines call it again once NbSeq has changed.
void FenetreSeq::AffForm()
{
    // The bullet is taken off while RangPointe still names the row it was drawn on; the steps
    // below may change that row, and AffCurseur, reached through AffLignes, draws it again.
    if (ModeSaisie == 0 && DerniereLigneChargee >= RangPointe) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
    forms::Label& ligne0 = Ligne(0);
    double largeurMin = 6.0 * LargeurCar + ligne0.Left() + AscVer.Width() + 200;
    if (largeurMin > Width()) {
        if (WindowState() == forms::vbMaximized)
            SetWindowState(forms::vbNormal);
        SetWidth(largeurMin);
    }
    double hauteurMin = ligne0.Top() + HauteurLigne + AscHor.Height() + ReserveBas() + 500;
    if (hauteurMin > Height()) {
        if (WindowState() == forms::vbMaximized)
            SetWindowState(forms::vbNormal);
        SetHeight(hauteurMin);
    }
    double largeur = double(vb::Round(Width() - AscVer.Width() - 200));
    largeur = double(vb::Round(largeur - ligne0.Left()));
    NbColonnes = int32_t(vb::IntDiv(largeur, LargeurCar));
    // Whole groups of UniteColonnes() are kept: room for 62 columns with a group of 3 gives 62 - 2
    // = 60. LargeurTexte comes from this reduced count, not from the window.
    NbColonnes -= NbColonnes % UniteColonnes();
    LargeurTexte = double(NbColonnes) * LargeurCar;

    AscVer.SetLeft(ligne0.Left() + LargeurTexte);
    if (GrandCurs.Visible() && GrandCurs.Left() > AscVer.Left())
        MnuGrandCurs_click();
    ligne0.SetWidth(LargeurTexte + 75);
    Regle.SetWidth(AscVer.Width() + LargeurTexte + LargeurCar + 75);
    Grad.SetWidth(Regle.Width());
    AscHor.SetWidth(LargeurTexte + 2 * p.nTwipsX);
    Fond.SetWidth(AscHor.Width());

    double hauteur = double(vb::Round(Height() - AscHor.Height() - ReserveBas() - 500));
    hauteur = double(vb::Round(hauteur - ligne0.Top()));
    // Lignes is the index of the last row, not a count: room for 10 rows gives 9. The limit to
    // NbSeq, itself the last line's index, makes it -1 in an empty window.
    t.Lignes = int32_t(vb::IntDiv(hauteur, double(vb::Round(HauteurLigne)))) - 1;
    t.Lignes = std::min(t.Lignes, t.NbSeq);
    // At the end of the lines the view is pulled up so that no empty row shows.
    if (PremiereLigne + t.Lignes > t.NbSeq) {
        // With NbSeq 19, Lignes 9 and PremiereLigne 15, the view moves back to 10; RangPointe is
        // derived again so that the same line stays pointed.
        PremiereLigne = t.NbSeq - t.Lignes;
        RangPointe = LignePointee - PremiereLigne;
    }
    AscHor.SetTop((t.Lignes + 1) * HauteurLigne + ligne0.Top() - p.nTwipsY);
    AscVer.SetHeight(AscHor.Top() - ligne0.Top() + 2 * p.nTwipsY);
    Fond.SetHeight(AscVer.Height());
    GrandCurs.SetHeight(Grad.Height() + AscVer.Height() - 2 * p.nTwipsY);

    // Has to follow the computing of NbColonnes, from which the overhang is measured, and precede
    // PosAscHor, which uses the scale and range set here.
    AjusteDecalages();
    {
        SansEvenements sans(*this);
        PosAscHor(PremiereCol);
        AscHor.SetLargeChange(std::max(NbColonnes, 1));
        AscVer.SetMin(0);
        // The largest first line that still fills the view: NbSeq 19 with Lignes 9 gives 10. When
        // all lines fit, Max equals Min and the bar is disabled.
        AscVer.SetMax(t.NbSeq - t.Lignes);
        AscVer.SetValue(PremiereLigne);
        AscVer.SetLargeChange(t.Lignes < 1 ? 1 : t.Lignes);
        AscVer.SetEnabled(AscVer.Max() != AscVer.Min());
    }
    PlaceClavier();
    if (AvecRegle())
        AffRegle(RegleTriplets);
    AffLignes();
    DerniereLigneChargee = std::max(t.Lignes, 0);
    t.Hauteur = int32_t(vb::Round(Height()));
    t.Largeur = int32_t(vb::Round(Width()));
}

// Rows exist for 0 … DerniereLigneChargee, row 0 always; an empty window hides row 0.
void FenetreSeq::ChangeRangees()
{
    // Row 0 is kept even when Lignes is -1, because the rows from 1 up are placed one below the
    // other starting from it.
    int32_t garder = std::max(t.Lignes, 0);
    for (int32_t r = Ligne.UBound(); r > garder; --r) {
        ChoiLigne.Unload(r);
        NomLigne.Unload(r);
        Ligne.Unload(r);
        Decal.Unload(r);
        Spin.Unload(r);
    }
    for (int32_t r = 1; r <= t.Lignes; ++r) {
        if (Ligne.Exists(r))
            continue;
        auto place = [&](forms::Control& c, forms::Control& avant) {
            c.SetTop(avant.Top() + HauteurLigne);
            c.SetVisible(true);
        };
        place(ChoiLigne.Load(r), ChoiLigne(r - 1));
        ChoiLigne(r).SetPicture({});
        place(NomLigne.Load(r), NomLigne(r - 1));
        place(Ligne.Load(r), Ligne(r - 1));
        place(Decal.Load(r), Decal(r - 1));
        place(Spin.Load(r), Spin(r - 1));
        Decal(r).SetVisible(AvecDecalages());
        Spin(r).SetVisible(AvecDecalages());
    }
    bool vide = Vide();
    for (forms::Control* c :
         {static_cast<forms::Control*>(&ChoiLigne(0)), static_cast<forms::Control*>(&NomLigne(0)),
          static_cast<forms::Control*>(&Ligne(0)), static_cast<forms::Control*>(&Decal(0)),
          static_cast<forms::Control*>(&Spin(0))})
        c->SetVisible(!vide);
    Decal(0).SetVisible(!vide && AvecDecalages());
    Spin(0).SetVisible(!vide && AvecDecalages());
}

void FenetreSeq::DetruitRangees()
{
    for (int32_t r = Ligne.UBound(); r > 0; --r) {
        ChoiLigne.Unload(r);
        NomLigne.Unload(r);
        Ligne.Unload(r);
        Decal.Unload(r);
        Spin.Unload(r);
    }
    DerniereLigneChargee = 0;
}

// Minut is disabled while rows are unloaded, loaded and filled, and enabled again at the end.
// Lignes and the width of row 0 must be set before the call, since both are read here.
void FenetreSeq::AffLignes()
{
    Minut.SetEnabled(false);
    ChangeRangees();
    Descend.SetTop((t.Lignes + 1) * HauteurLigne + Ligne(0).Top());
    NbSel.SetTop(Descend.Top() +
                 double(vb::IntDiv(vb::Round(Descend.Height() - NbSel.Height()), 2)));
    AffNbSel();
    MajFleches(Occasion::Rangees);
    for (int r = 0; r <= t.Lignes; ++r) {
        Ligne(r).SetWidth(Ligne(0).Width());
        AffLigne(r);
        AffNomLigne(r);
    }
    Fond.ZOrder(1);
    Curs.ZOrder(0);
    GrandCurs.ZOrder(0);
    AffCurseur();
    Minut.SetEnabled(true);
}

void FenetreSeq::AffNbSel()
{
    NbSel.SetCaption(LegendeNbSel() + vb::Str(int64_t(t.NbSel)) + "/" +
                     vb::CStr(int64_t(t.NbSeq) + 1) + " lignes");
}

void FenetreSeq::MajFleches(Occasion)
{
    // Moving a line needs at least two lines and a ticked pointed line. NbSeq is tested first so
    // that Pointee is not called for an empty window.
    bool actives = t.NbSeq > 0 && Pointee().Selection != Faux;
    Monte.SetEnabled(actives);
    Descend.SetEnabled(actives);
}

// The visible slice: d is the character of the line at the first column shown; the shift
// shows as leading blanks. With Dec 3 at PremiereCol 1 and 6 columns, "ACGT" shows
// "   ACG" (d = -2: three blanks, then the first d + 6 - 1 = 3 characters).
std::string FenetreSeq::TexteLigne(int rang)
{
    const SequenceRec& l = LigneDe(PremiereLigne + rang);
    // Computed in 64 bits so that the subtraction cannot overflow. With PremiereCol 5 and Dec 2, d
    // is 3 and the slice starts at the third character.
    int64_t d = int64_t(PremiereCol) - l.Dec;
    if (d >= 1)
        return vb::Mid(l.Sequence, d, NbColonnes);
    if (d + NbColonnes - 1 > 0)
        return vb::Space(1 - d) + vb::Left(l.Sequence, d + NbColonnes - 1);
    // The line begins right of the view: Dec 10, PremiereCol 1 and 6 columns give d = -9 and -9 +
    // 6 - 1 = -4, so the row is blank.
    return vb::Space(NbColonnes);
}

void FenetreSeq::AffLigne(int rang)
{
    if (!Ligne.Exists(rang))
        return;
    Ligne(rang).SetCaption(TexteLigne(rang));
    CouleurLigne(rang);
    AffBulle(Ligne(rang));
}

void FenetreSeq::AffNomLigne(int rang)
{
    if (!NomLigne.Exists(rang))
        return;
    const SequenceRec& l = LigneDe(PremiereLigne + rang);
    Decal(rang).SetText(vb::CStr(l.Dec));
    forms::TextBox& nom = NomLigne(rang);
    nom.SetText(l.Titre);
    nom.SetBackColor(p.CouleurSelection[l.Selection != Faux ? 0 : 1]);
    nom.SetForeColor(p.CouleurModifie[l.Modifie != Faux ? 0 : 1]);
    SansEvenements sans(*this);
    ChoiLigne(rang).SetValue(EnZeroUn(l.Selection));
}

void FenetreSeq::AffRegle(int mode)
{
    bool triplets = mode != 0;
    TextesRegle textes = CalculeRegle(PremiereCol, NbColonnes, triplets);
    Grad.SetCaption(textes.Grad);
    Regle.SetCaption(textes.Regle);
    platform::Color couleur = triplets ? platform::vbHighlight : platform::vbWindowText;
    Grad.SetForeColor(couleur);
    Regle.SetForeColor(couleur);
    ApresAffRegle(couleur);
    // The tooltip text depends on RegleTriplets, not on mode, so a caller has to store the new
    // state in that field first, as MnuRegle_Click does.
    AffBulle(Regle);
    AffBulle(Grad);
}

void FenetreSeq::AffCurseur()
{
    forms::Form* active = ctx.env.ActiveForm();
    bool estActive = active && active->Tag == Tag;
    // With more than six forms open, a window that is not active leaves its cursor as it is and
    // skips the ApresCurseur hook too.
    if (ctx.env.Forms().size() > 6 && !estActive)
        return;
    if (ModeSaisie == 1 && Vide()) {
        // No line, no cursor: the text mode of an empty window shows nothing.
        Curs.SetVisible(false);
        CurseurAffiche = false;
    } else if (ModeSaisie == 1) {
        Curs.SetVisible(false);
        LongSelection = std::abs(ColCurseur - ColAncre);
        double droite = OrigineX + LargeurTexte;
        // Left end of the selection on screen, whichever way it was extended. Position 5 with
        // PremiereCol 1 and Dec 2 lies 6 columns right of OrigineX.
        double x = OrigineX + double(LargeurCar) * (int64_t(std::min(ColAncre, ColCurseur)) -
                                                    PremiereCol + Pointee().Dec);
        double w = double(LongSelection + ColonnesCadre()) * LargeurCar;
        bool visible;
        if (x < OrigineX) {
            // The part left of the text area is cut off the width: starting 300 before OrigineX
            // with a width of 500 leaves 200. A remainder of exactly 0 still shows, as a cursor on
            // the edge.
            w -= OrigineX - x;
            visible = w >= 0;
            if (!visible)
                w = 0;
            x = OrigineX;
        } else if (x == droite) {
            // A cursor standing just after the last column would fall outside the text area; it is
            // moved in by nTwipsX, and the clipping below limits its width to that.
            x = droite - p.nTwipsX;
            visible = true;
        } else if (x > droite) {
            x = droite;
            w = 0;
            visible = false;
        } else {
            visible = true;
        }
        // A pointed row out of view hides the cursor but does not stop the placing below:
        // AffGrandCurseur takes its left edge and width from Curs.
        if (!PointeeAEcran())
            visible = false;
        if (x + w > droite)
            w = std::max(0.0, droite - x);
        Curs.Move(x, RangPointe * HauteurLigne + t.HautCurseur, w, Curs.Height());
        if (w >= LargeurCar) {
            Curs.SetDrawMode(platform::vbMergeNotPen);
            Curs.SetBorderColor(platform::vbHighlight);
        } else {
            Curs.SetDrawMode(platform::vbCopyPen);
            Curs.SetBorderColor(platform::vbRed);
        }
        Curs.SetVisible(visible);
        CurseurAffiche = visible;
        Curs.Refresh();
    } else if (ModeSaisie == 0) {
        if ((PuceSiActiveSeulement() && !estActive) || !PointeeAEcran() ||
            !ChoiLigne.Exists(RangPointe))
            return;
        ChoiLigne(RangPointe).SetPicture(Puce.Picture());
        ChoiLigne(RangPointe).Refresh();
        MajFleches(Occasion::Curseur);
    }
    ApresCurseur();
}

// Follows Curs, so AffCurseur has to place that one first. The width is one column, or three while
// the ruler menu is checked, widened to the selection if that is larger and cut at the right edge
// of the text.
void FenetreSeq::AffGrandCurseur()
{
    if (!GrandCurs.Visible())
        return;
    double largeur = Item("MnuRegle").Checked() ? 3.0 * LargeurCar : double(LargeurCar);
    largeur = std::max(largeur, Curs.Width());
    double gauche = Curs.Left();
    double droite = OrigineX + LargeurTexte;
    if (gauche + largeur > droite)
        largeur = droite - gauche;
    GrandCurs.Move(gauche, GrandCurs.Top(), std::max(0.0, largeur), GrandCurs.Height());
}

void FenetreSeq::MnuGrandCurs_click()
{
    if (ModeSaisie != 1)
        return;
    GrandCurs.SetVisible(!GrandCurs.Visible());
    AffGrandCurseur();
    forms::Menu& item = Item("MnuGrandCurs");
    item.SetChecked(!item.Checked());
}

void FenetreSeq::MnuRegle_Click()
{
    AvantBasculeRegle();
    forms::Menu& item = Item("MnuRegle");
    if (RegleTriplets == 1) {
        RegleTriplets = 0;
        item.SetChecked(false);
        AscHor.SetSmallChange(1);
    } else {
        RegleTriplets = 1;
        item.SetChecked(true);
        AscHor.SetSmallChange(3);
    }
    AffRegle(RegleTriplets);
}

// The smallest shift goes back to 0 and the horizontal range covers the longest overhang v
// (measured on the shifts as they were): one scroll unit per column while v + 11 fits in
// 65535, a stretched scale beyond.
void FenetreSeq::AjusteDecalages()
{
    const bool decalages = EtendueSurDecalages();
    // The search starts from the first line's own shift, not from 0, so shifts that are all
    // positive come down too: 2, 5, 3 become 0, 3, 1, while -2, 0 become 0, 2.
    int32_t m = decalages ? LigneDe(0).Dec : 0;
    int64_t v = 1;
    for (int32_t i = 0; i <= std::max(t.NbSeq, 0); ++i) {
        const SequenceRec& l = LigneDe(i);
        const int64_t dec = decalages ? l.Dec : 0;
        if (decalages)
            m = std::min(m, l.Dec);
        // 100 characters shifted by 5 in 60 columns give 100 + 5 - 59 = 46, the first column at
        // which the line's last character stands in the last column shown.
        v = std::max(v, int64_t(l.Sequence.size()) + dec - (NbColonnes - 1));
    }
    if (m != 0) {
        for (int32_t i = 0; i <= std::max(t.NbSeq, 0); ++i)
            LigneDe(i).Dec -= m;
        // The screen column moves with the text, so that PremiereCol + ColEcran - Dec still yields
        // the same position in the line.
        ColEcran -= m;
        for (int r = 0; r <= t.Lignes; ++r) {
            AffLigne(r);
            if (Decal.Exists(r))
                Decal(r).SetText(vb::CStr(LigneDe(PremiereLigne + r).Dec));
        }
    }
    // An overhang of 46 gives 57 units at scale 1; one of 131059 gives 131070 units, hence scale
    // 0.5 and a maximum of 32767.
    EchelleAscHor = std::min(1.0, 65535.0 / double(v + 11));
    AscHor.SetMin(-32768);
    AscHor.SetMax(Entier16(double(v + 11) * EchelleAscHor - 32768));
}

// A value the range cannot hold is brought inside it, and the first column follows the value
// through the change path, so that PremiereCol never lies beyond the scroll range.
void FenetreSeq::PosAscHor(int32_t col)
{
    if (AscHorEnColonnes()) {
        AscHor.SetValue(col);
        if (!EvenementsActifs)
            PremiereColDepuisAscHor();
        return;
    }
    // Column 1 is the bar's minimum. At scale 0.5 column 101 gives 50 - 32768 = -32718, which
    // PremiereColDepuisAscHor turns back into 101.
    int32_t demande = Entier16((double(col) - 1) * EchelleAscHor - 32768);
    int avant = AscHor.Value();
    AscHor.SetValue(demande);
    if (AscHor.Value() == demande)
        return;
    // The bar did not keep the value asked for. Without events the first column is read back
    // directly; with them, a bar still at its former value has nothing to signal, so the change
    // handler is called by hand.
    if (!EvenementsActifs)
        PremiereColDepuisAscHor();
    else if (AscHor.Value() == avant)
        AscHor_Change();
}

void FenetreSeq::PremiereColDepuisAscHor()
{
    PremiereCol = AscHorEnColonnes()
                      ? AscHor.Value()
                      : int32_t(vb::Round((AscHor.Value() + 32768.0) / EchelleAscHor + 1));
    // The cursor keeps its place in the text while the view moves, so the result may be negative
    // or exceed NbColonnes; MontreCurseur handles both cases.
    ColEcran = ColCurseur - PremiereCol + Pointee().Dec;
}

void FenetreSeq::CursSeqVisible(int16_t& vis)
{
    if (RangPointe < 0 || RangPointe > t.Lignes || !ChoiLigne.Exists(RangPointe))
        return;
    ChoiLigne(RangPointe).SetPicture(vis != Faux ? Puce.Picture() : platform::Picture{});
}

void FenetreSeq::AffToolTips(int16_t& aff)
{
    for (forms::Control* c : std::vector<forms::Control*>(Controls())) {
        if (!c->HasToolTip())
            continue;
        if (aff != Faux)
            AffBulle(*c);
        else
            c->SetToolTipText("");
    }
}

void FenetreSeq::AffBulle(forms::Control& c)
{
    if (!c.HasToolTip())
        return;
    // No text means that the present tooltip stays; emptying it is left to AffToolTips.
    if (std::optional<std::string> texte = TexteBulle(c))
        c.SetToolTipText(*texte);
}

std::optional<std::string> FenetreSeq::TexteBulle(const forms::Control& c)
{
    // A control is recognized by the first four letters of its name, so a new control that shares
    // them gets the same text. For row controls, Index plus PremiereLigne gives the line; a
    // request for a text row is also recorded in DerniereBulle.
    std::string debut = vb::Left(c.Name(), 4);
    if (debut == "Lign") {
        DerniereBulle = c.Index();
        return BulleLigne(PremiereLigne + c.Index());
    }
    if (debut == "Grad" || debut == "Regl")
        return RegleTriplets != 0 ? "Règle en triplets ; cliquer pour changer de règle"
                                  : "Règle à pas de 1 ; cliquer pour changer de règle";
    if (debut == "Mont")
        return "Remonte la ligne pointée et sélectionnée";
    if (debut == "Desc")
        return "Descend la ligne pointée et sélectionnée";
    if (debut == "Spin")
        return "Décaler la séquence";
    if (debut == "Deca")
        return "Décalage de la séquence";
    if (debut == "DebA")
        return "Choisir la position initiale";
    if (debut == "Choi")
        return "Bouton de sélection";
    if (debut == "NomL")
        return BulleNom(LigneDe(PremiereLigne + c.Index()));
    return std::nullopt;
}

std::optional<std::string> FenetreSeq::BulleLigne(int32_t i)
{
    switch (LigneDe(i).Type) {
    case TypeTexte:
        return "Ligne de commentaire";
    case TypeADN:
        return "Séquence nucléotidique d'ADN";
    case TypeARN:
        return "Séquence nucléotidique d'ARN";
    case TypeProt:
        return "Séquence peptidique";
    default:
        return std::nullopt;
    }
}

std::string FenetreSeq::BulleNom(const SequenceRec&) const
{
    return "Nom et type de la séquence";
}
