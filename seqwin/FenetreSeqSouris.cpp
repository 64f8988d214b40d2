// The sequence window's mouse, scroll bars and row controls: selection boxes, move arrows,
// name boxes, shift boxes and spinners.
#include <stdexcept>

#include "core/Tessiva1.h"
#include "platform/Nombres.h"
#include "seqwin/FenetreSeq.h"

using namespace forms;

// --- the row texts ---

// A press on the left 55 % of a character cell puts the cursor before it, on the right 45 %
// after it: with 120 twips per column, x = 65 gives column 0 ((65 + 54) \ 120), x = 66 column 1.
int32_t FenetreSeq::ColonneSouris(double x) const
{
    return int32_t(vb::IntDiv(double(vb::Round(x + 0.45 * LargeurCar)), LargeurCar));
}

void FenetreSeq::Ligne_MouseDown(int rang, int button, int shift, double x, double)
{
    if (button != vbLeftButton || Vide())
        return;
    if (ModeSaisie == 0) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
    ModeSaisie = 1;
    RangPointe = rang;
    int32_t avant = LignePointee;
    LignePointee = PremiereLigne + rang;
    if (LignePointee != avant)
        PrepareUndo(false);
    AffClavier(true);
    int32_t position = PlaceClic(x);
    if (!(shift == vbShiftMask && LignePointee == avant))
        ColAncre = position;
    ColCurseur = position;
    AffCurseur();
    FocTxt.SetFocus();
}

// The drag works on the pointed line whatever row the mouse is over; past either edge of the
// text area the 50 ms timer scrolls one column per tick.
int32_t FenetreSeq::PlaceClic(double x)
{
    ColEcran = ColonneSouris(x);
    return PlaceDepuisEcran();
}

void FenetreSeq::Ligne_MouseMove(int, int button, int, double x, double)
{
    if (!(button & vbLeftButton) || Vide() || !GlisserPermis())
        return;
    if (x >= 0 && x <= LargeurTexte) {
        SensDefilement = 0;
        ColEcran = ColonneSouris(x);
        MinutScroll.SetEnabled(false);
    } else if (x < 0) {
        ColEcran = 0;
        SensDefilement = -1;
        MinutScroll.SetEnabled(true);
    } else {
        ColEcran = NbColonnes;
        SensDefilement = 1;
        MinutScroll.SetEnabled(true);
    }
    if (SensDefilement == 0) {
        ColCurseur = PlaceDepuisEcran();
        AffCurseur();
    }
}

void FenetreSeq::Ligne_MouseUp(int, int, int, double, double)
{
    SensDefilement = 0;
    MinutScroll.SetEnabled(false);
}

void FenetreSeq::Ligne_DblClick(int)
{
    AffGrandCurseur();
}

void FenetreSeq::MinutScroll_Timer()
{
    if (Vide())
        return;
    if (SensDefilement == 1)
        CurseurDroite(NbColonnes + 1);
    else if (SensDefilement == -1)
        CurseurGauche(-1);
    ColCurseur = PlaceDepuisEcran();
    AffCurseur();
}

// --- scroll bars ---

void FenetreSeq::AscHor_Change()
{
    if (!EvenementsActifs)
        return;
    PremiereColDepuisAscHor();
    for (int r = 0; r <= t.Lignes; ++r)
        AffLigne(r);
    if (AvecRegle())
        AffRegle(RegleTriplets);
    AffCurseur();
}

void FenetreSeq::AscHor_Scroll()
{
    PremiereCol = AscHorEnColonnes()
                      ? AscHor.Value()
                      : int32_t(vb::Round((AscHor.Value() + 32768.0) / EchelleAscHor + 1));
    for (int r = 0; r <= t.Lignes; ++r)
        AffLigne(r);
    if (AvecRegle())
        AffRegle(RegleTriplets);
    AffCurseur();
}

void FenetreSeq::AscVer_Change()
{
    if (EvenementsActifs)
        AscVer_Scroll();
}

// The pointed line stays the same and may leave the view.
void FenetreSeq::AscVer_Scroll()
{
    if (ModeSaisie == 0) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
    PremiereLigne = AscVer.Value();
    RangPointe = LignePointee - PremiereLigne;
    for (int r = 0; r <= t.Lignes; ++r)
        RedessineRang(r);
    AffCurseur();
}

// --- selection boxes ---

void FenetreSeq::ChoiLigne_MouseDown(int rang, int button)
{
    if (button != vbLeftButton || Vide())
        return;
    if (ModeSaisie == 0) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
    LignePointee = PremiereLigne + rang;
    RangPointe = rang;
    FocusVers(FocSeq);
    BasculeChoiLigne(rang);
    AppuiChoiLigne_ = rang;
}

void FenetreSeq::ChoiLigne_Click(int rang)
{
    if (!EvenementsActifs || Vide())
        return;
    CheckBox& boite = ChoiLigne(rang);
    if (!ParCode_ && AppuiChoiLigne_ == rang) {
        // The press toggled the box already; the click its release brings puts it back.
        AppuiChoiLigne_ = -1;
        SansEvenements sans(*this);
        boite.SetValue(boite.Value() == 1 ? 0 : 1);
        return;
    }
    AppliqueSelection(rang, boite.Value() == 1);
}

void FenetreSeq::AppliqueSelection(int rang, bool selection)
{
    SequenceRec& l = LigneDe(PremiereLigne + rang);
    l.Selection = selection ? Vrai : Faux;
    NomLigne(rang).SetBackColor(p.CouleurSelection[selection ? 0 : 1]);
    t.NbSel += selection ? 1 : -1;
    AffNbSel();
    if (rang == RangPointe)
        MajFleches(Occasion::Selection);
}

// --- move arrows ---

void FenetreSeq::Monte_MouseDown(int button)
{
    if (button != vbLeftButton || Vide())
        return;
    MonteAppuye_ = true;
    Monte.SetValue(1);
    // The focus first: its GotFocus shows the bullet, which must not stay on the row left.
    FocusVers(FocSeq);
    int16_t non = Faux;
    CursSeqVisible(non);
    MontrePointee();
    // Text mode may have pointed an unselected line since the arrows were last enabled.
    if (LignePointee > 0 && Pointee().Selection != Faux && DeplacementPermis(-1))
        DeplaceLigne(-1);
    AffCurseur();
}

void FenetreSeq::Monte_MouseUp()
{
    MonteAppuye_ = false;
    Monte.SetValue(0);
}

void FenetreSeq::Descend_MouseDown(int button)
{
    if (button != vbLeftButton || Vide())
        return;
    DescendAppuye_ = true;
    Descend.SetValue(1);
    // The focus first: its GotFocus shows the bullet, which must not stay on the row left.
    FocusVers(FocSeq);
    int16_t non = Faux;
    CursSeqVisible(non);
    MontrePointee();
    if (LignePointee < t.NbSeq && Pointee().Selection != Faux && DeplacementPermis(1))
        DeplaceLigne(1);
    AffCurseur();
}

void FenetreSeq::Descend_MouseUp()
{
    DescendAppuye_ = false;
    Descend.SetValue(0);
}

// --- name boxes ---

void FenetreSeq::NomLigne_GotFocus(int rang)
{
    RangPointe = rang;
    LignePointee = PremiereLigne + rang;
    if (Protege()) {
        FocSeq.SetFocus();
        return;
    }
    AffClavier(false);
    Curs.SetVisible(false);
    CurseurAffiche = false;
    ModeSaisie = 2;
    ApresFocusHorsTexte();
}

void FenetreSeq::NomLigne_KeyDown(int rang, int& key, int)
{
    switch (key) {
    case vbKeyUp:
        NomLigne(rang == 0 ? t.Lignes : rang - 1).SetFocus();
        key = 0;
        break;
    case vbKeyDown:
        NomLigne(rang >= t.Lignes ? 0 : rang + 1).SetFocus();
        key = 0;
        break;
    case vbKeyBack:
    case vbKeyTab:
    case vbKeyLeft:
    case vbKeyRight:
    case vbKeyDelete:
        break;
    default:
        key = 0;
        break;
    }
}

// A name has at most 25 characters, printable ones; no copy, paste or cut in a name box.
void FenetreSeq::NomLigne_KeyPress(int rang, int& key)
{
    if (key == 3 || key == 10 || key == 22 || key == 24) {
        key = 0;
        return;
    }
    if (key == vbKeyBack)
        return;
    if (key == vbKeyReturn) {
        key = 0;
        FocSeq.SetFocus();
        return;
    }
    TextBox& boite = NomLigne(rang);
    if (!CaractereImprimable(key) || (boite.Text().size() > 24 && boite.SelLength() == 0)) {
        key = 0;
        return;
    }
    if (MarqueModifications() && !Vide()) {
        SequenceRec& l = LigneDe(PremiereLigne + rang);
        l.Modifie = Vrai;
        boite.SetForeColor(p.CouleurModifie[0]);
    }
}

void FenetreSeq::NomLigne_LostFocus(int rang)
{
    TextBox& boite = NomLigne(rang);
    boite.SetSelStart(0);
    if (Vide())
        return;
    // What typing did not mark (a name only shortened, a pasted one) is marked here.
    SequenceRec& l = LigneDe(PremiereLigne + rang);
    std::string nom = TexteSurUneLigne(boite.Text());
    if (nom != boite.Text())
        boite.SetText(nom);
    if (nom != l.Titre && MarqueModifications()) {
        l.Modifie = Vrai;
        boite.SetForeColor(p.CouleurModifie[0]);
    }
    l.Titre = nom;
}

// --- shift boxes and spinners ---

void FenetreSeq::Decal_GotFocus(int rang)
{
    if (!DecalagesSaisissables())
        return;
    RangPointe = rang;
    LignePointee = PremiereLigne + rang;
    AffClavier(false);
    Curs.SetVisible(false);
    CurseurAffiche = false;
    TextBox& boite = Decal(rang);
    boite.SetSelStart(0);
    boite.SetSelLength(10);
    ModeSaisie = 2;
}

void FenetreSeq::Decal_KeyDown(int rang, int& key, int)
{
    if (!DecalagesSaisissables())
        return;
    if (key == vbKeyUp) {
        DecalVoisin(rang, -1).SetFocus();
        key = 0;
    } else if (key == vbKeyDown) {
        DecalVoisin(rang, 1).SetFocus();
        key = 0;
    }
}

TextBox& FenetreSeq::DecalVoisin(int rang, int sens)
{
    if (sens < 0)
        return Decal(rang == 0 ? t.Lignes : rang - 1);
    return Decal(rang >= t.Lignes ? 0 : rang + 1);
}

std::optional<int32_t> FenetreSeq::LitDecalage(const std::string& texte) const
{
    try {
        return ValTexte(texte, '.');
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void FenetreSeq::Decal_KeyPress(int rang, int& key)
{
    if (!DecalagesSaisissables()) {
        key = 0;
        return;
    }
    TextBox& boite = Decal(rang);
    if (key == '+' || key == '-' || (key >= '0' && key <= '9')) {
        if (boite.Text().size() > 5 && boite.SelLength() == 0)
            key = 0;
    } else if (key == vbKeyReturn) {
        key = 0;
        FocTxt.SetFocus();
    } else if (key != vbKeyBack && key != '.') {
        key = 0;
    }
}

void FenetreSeq::Decal_LostFocus(int rang)
{
    if (!DecalagesSaisissables())
        return;
    TextBox& boite = Decal(rang);
    boite.SetSelStart(0);
    if (Vide())
        return;
    const int32_t i = PremiereLigne + rang;
    SequenceRec& l = LigneDe(i);
    const std::optional<int32_t> valeur = LitDecalage(boite.Text());
    if (!valeur) {
        ctx.services.ui.MsgBox("Valeur incorrecte !", platform::vbExclamation, TitreDecalage());
        boite.SetText(vb::CStr(l.Dec));
        return;
    }
    l.Dec = ArrondiDecalage(i, *valeur);
    AjusteDecalages();
    boite.SetText(vb::CStr(l.Dec));
    AffLigne(rang);
    ApresDecalage(rang, i);
}

void FenetreSeq::Spin_UpClick(int rang)
{
    Decale(rang, 1);
}

void FenetreSeq::Spin_DownClick(int rang)
{
    Decale(rang, -1);
}

// The cursor stays on its character when its own line moves.
void FenetreSeq::Decale(int rang, int sens)
{
    if (Vide() || !SpinnersActifs())
        return;
    const int32_t i = PremiereLigne + rang;
    SequenceRec& l = LigneDe(i);
    int32_t pas = sens * PasDecalage(l);
    l.Dec += pas;
    if (rang == RangPointe)
        ColEcran += pas;
    AjusteDecalages();
    Decal(rang).SetText(vb::CStr(l.Dec));
    AffLigne(rang);
    AffCurseur();
    ApresDecalage(rang, i);
}
