// The restriction map: its design, layout, computation and drawing, the scroll bar and the map's
// mouse, the ruler, the threshold box, the menus and its life.
#include "enzymes/GrafEnz.h"

#include <algorithm>

#include "companion/Cartes.h"
#include "companion/Conversions.h"
#include "companion/Enzymes.h"
#include "core/Positions.h"
#include "core/Tessiva1.h"
#include "enzymes/Seuil.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"
#include "seqwin/FenetreSeq.h"
#include "seqwin/Fermeture.h"
#include "seqwin/MenusCommuns.h"
#include "seqwin/Regle.h"

namespace {

const platform::Font PoliceFixe{"FixedSys", 9};
const platform::Font PoliceRegle{"Courier New", 10.5, true};

} // namespace

// Gives the controls their design places and connects them. Sizes that depend on the font or the
// window are worked out later, in Form_Load and Dispose.
GrafEnz::GrafEnz(Contexte& ctx) : Form(ctx.env, "GrafEnz", forms::FormKind::MdiChild), ctx_(ctx)
{
    Tag = "GrafEnz";
    SetCaption("Carte de restriction");
    Move(0, 0, 8175, 3495);
    ListeSeq.Style = 2;
    ListeSeq.Move(480, 120, 1815, 315);
    ListeEnz.Style = 2;
    ListeEnz.Move(2520, 120, 1815, 315);
    Label1.SetCaption("% d'identités :");
    Label1.Alignment = 1;
    Label1.Move(4320, 140, 1455, 255);
    BoiteSeuil.Alignment = 2;
    BoiteSeuil.SetText("100");
    BoiteSeuil.Move(5880, 120, 495, 300);
    EcranCarte.SetBackColor(platform::vbWindowBackground);
    EcranCarte.Move(480, 600, 7095, 735);
    AscHor.Move(240, 1080, 7575, 255);
    // Until a pair is chosen there is nothing to scroll.
    AscHor.SetMin(1);
    AscHor.SetMax(1);
    Vert.SetBorderColor(platform::vbGreen);
    Vert.Move(480, 1440, 7095, 720);
    EcranSites.SetBackColor(platform::vbWindowBackground);
    EcranSites.Move(600, 1560, 6855, 495);
    for (forms::Label* regle : {&Grad, &Regle}) {
        regle->SetBackColor(platform::vbWindowBackground);
        regle->SetFont(PoliceRegle);
    }
    Grad.Move(480, 2145, 7020, 255);
    Regle.Move(510, 2400, 6975, 255);
    DebAffich.SetText("-1000");
    DebAffich.Move(120, 2760, 607, 255);
    DebAffich.SetVisible(false);
    Minut.SetInterval(500);

    // The handlers are connected after the design values are set, so none of those settings can
    // call one of them.
    ListeSeq.Click = [this] { ListeSeq_Click(); };
    ListeEnz.Click = [this] { ListeEnz_Click(); };
    // One drawing call serves both pictures, so a repaint of either redraws the two together.
    EcranCarte.Paint = [this] { AffCarte(); };
    EcranSites.Paint = [this] { AffCarte(); };
    EcranCarte.MouseDown = [this](int b, int s, double x, double y) {
        EcranCarte_MouseDown(b, s, x, y);
    };
    EcranCarte.MouseMove = [this](int b, int s, double x, double y) {
        EcranCarte_MouseMove(b, s, x, y);
    };
    AscHor.Change = [this] { AscHor_Change(); };
    AscHor.Scroll = [this] { AscHor_Scroll(); };
    Grad.Click = [this] { MnuRegle_Click(); };
    Regle.Click = [this] { MnuRegle_Click(); };
    BoiteSeuil.GotFocus = [this] { SeuilAff_GotFocus(); };
    BoiteSeuil.KeyPress = [this](int& k) { SeuilAff_KeyPress(k); };
    BoiteSeuil.LostFocus = [this] { SeuilAff_LostFocus(); };
    Minut.Tick = [this] { Minut_Timer(); };

    // The common menus must be built before FindMenu can find them; the items missing from this
    // window's preset are simply passed over.
    ConstruitMenusCommuns(*this, *this, ctx, PresetMenus("GrafEnz"));
    if (forms::Menu* m = FindMenu("MnuRegle"))
        m->Click = [this] { MnuRegle_Click(); };
    if (forms::Menu* m = FindMenu("MnuCopier"))
        m->Click = [this] { MnuCopier_Click(); };
    if (forms::Menu* m = FindMenu("MnuProteger"))
        m->Click = [m] { m->SetChecked(!m->Checked()); };
}

// Null when there is no main window or it has no such toolbar; the callers test for it.
forms::Toolbar* GrafEnz::Barre() const
{
    forms::Form* principale = ctx_.env.MdiForm();
    return principale ? dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")) : nullptr;
}

const SequenceRec* GrafEnz::SequenceChoisie() const
{
    const Partage& p = ctx_.partage;
    const int s = ListeSeq.ListIndex();
    // The count and the array's size are both tested, because an emptied map has a count of -1
    // with one blank record still in the array.
    if (s < 0 || s > p.NbSeqCarte || size_t(s) >= p.SeqCarte.size())
        return nullptr;
    return &p.SeqCarte[size_t(s)];
}

// Gives access to the record itself, not a copy: SeuilAff_LostFocus writes the new threshold
// through it.
SequenceRec* GrafEnz::EnzymeChoisie()
{
    Partage& p = ctx_.partage;
    const int e = ListeEnz.ListIndex();
    if (e < 0 || e > p.NbEnzCarte || size_t(e) >= p.EnzCarte.size())
        return nullptr;
    return &p.EnzCarte[size_t(e)];
}

// --- layout ---

void GrafEnz::AffForm()
{
    // Dispose comes first because it sets NbColonnes, on which the scroll range, the ruler and the
    // map all depend. Filling the lists again restores the choices and so may already compute the
    // map.
    Dispose();
    RemplitListe(ListeSeq, ctx_.partage.SeqCarte, ctx_.partage.NbSeqCarte);
    RemplitListe(ListeEnz, ctx_.partage.EnzCarte, ctx_.partage.NbEnzCarte);
    CalculeEchelleAscHor();
    AffRegle();
    AffCarte();
    // Minut_Timer compares the window with these two sizes; if they were not updated here, it
    // would lay the window out again at every tick.
    ctx_.partage.HauteurGrafEnz = int32_t(vb::Round(Height()));
    ctx_.partage.LargeurGrafEnz = int32_t(vb::Round(Width()));
}

// Widths only: the map, the frame and the magnified view grow with the window, the view by
// whole codons.
void GrafEnz::Dispose()
{
    // The margin on one side: with the design places, 120 + 255 + 240 = 615. The least width is
    // both margins plus 15 characters, 3030 with characters of 120.
    const double m = (EcranSites.Left() - Vert.Left()) + AscHor.Height() + AscHor.Left();
    const double largeurMin = 2 * m + 15.0 * LargeurCar;
    if (largeurMin > Width()) {
        // A maximized window is brought back to normal before a size is imposed on it.
        if (WindowState() == forms::vbMaximized)
            SetWindowState(forms::vbNormal);
        SetWidth(largeurMin);
    }
    const double hauteurMin = Regle.Top() + Regle.Height() + 440;
    if (hauteurMin > Height()) {
        if (WindowState() == forms::vbMaximized)
            SetWindowState(forms::vbNormal);
        SetHeight(hauteurMin);
    }
    // Whole codons only: a width of 8400 less 1230 of margins holds 59 characters of 120, which
    // become 57. The divisor is at least 1 in case the character width is not measured yet, and
    // the view keeps at least 3 columns.
    NbColonnes = int32_t(vb::IntDiv(double(vb::Round(Width() - 2 * m)), std::max(LargeurCar, 1)));
    NbColonnes = std::max<int32_t>(NbColonnes / 3 * 3, 3);
    LargeurTexte = double(NbColonnes) * LargeurCar;
    EcranSites.SetWidth(LargeurTexte);
    EcranCarte.SetWidth(2 * (EcranSites.Left() - Vert.Left()) + LargeurTexte);
    Vert.SetWidth(EcranCarte.Width());
    AscHor.SetWidth(
        std::max(0.0, 2 * AscHor.Height() + EcranCarte.Width() - 2 * ctx_.partage.nTwipsX));
    // A click in the bar's trough moves by one full view.
    AscHor.SetLargeChange(NbColonnes);
    Regle.SetWidth(AscHor.Height() + LargeurTexte + LargeurCar + 75);
    Grad.SetWidth(Regle.Width());
}

// The list is filled again from its array, item i carrying i; its choice is kept when it still
// has an element, and choosing it again computes the map.
void GrafEnz::RemplitListe(forms::ComboBox& liste, const std::vector<SequenceRec>& elements,
                           int32_t dernier)
{
    const int choix = liste.ListIndex();
    // The handler is taken off while the list is emptied and filled, so no map is computed from a
    // half-filled list. It must be back before SetListIndex, whose click computes the map.
    std::function<void()> click = std::move(liste.Click);
    liste.Clear();
    for (int32_t i = 0; i <= dernier && size_t(i) < elements.size(); ++i) {
        liste.AddItem(elements[size_t(i)].Titre);
        liste.SetItemData(liste.NewIndex(), i);
    }
    liste.Click = std::move(click);
    // When the former index is past the new end, the list is left without a choice.
    if (choix >= 0 && choix < liste.ListCount())
        liste.SetListIndex(choix);
}

// --- computation and drawing ---

void GrafEnz::CalculeCarte()
{
    // Takes the chosen pair into the working copies, marks the sites, then sets the scroll range
    // and draws. Nothing is touched until both lists have a valid choice.
    if (!DeuxChoix())
        return;
    const SequenceRec* sequence = SequenceChoisie();
    SequenceRec* enzyme = EnzymeChoisie();
    if (!sequence || !enzyme)
        return;
    SiteCourant = enzyme->Sequence;
    // A threshold read from a file may lie anywhere: the map uses it within 0 … 100.
    SeuilCourant = std::clamp<int32_t>(enzyme->Dec, 0, 100);
    SeqCourante = sequence->Sequence;
    // The complement is made in place, so it starts as a copy of the sequence and keeps the same
    // positions for drawing.
    BrinComplementaire = SeqCourante;
    companion::Complement(BrinComplementaire);
    // One mark per base, all dots, so a former map leaves no trace and carte_ has the length of
    // SeqCourante.
    carte_.assign(SeqCourante.size(), '.');
    nbre_ = companion::Enzyme(SeqCourante, carte_, SiteCourant, SeuilCourant);
    // The range depends on the length of SeqCourante, so it follows the assignment and comes
    // before the drawing, which needs a PremiereCol in range.
    CalculeEchelleAscHor();
    AffCarte();
    BoiteSeuil.SetText(vb::Str(int64_t(SeuilCourant)));
}

void GrafEnz::AffCarte()
{
    // Without a valid pair both pictures are emptied, so that no former map stays on screen.
    if (!DeuxChoix() || !SequenceChoisie() || !EnzymeChoisie()) {
        EcranCarte.Cls();
        EcranSites.Cls();
        return;
    }
    const int64_t longueur = int64_t(SeqCourante.size());
    // A sequence shorter than the view gives fewer columns: 40 bases in a view of 57 give 40, and
    // an empty one gives 0. The drawing takes its start from 0, hence PremiereCol - 1.
    int64_t nombre = NbColonnes;
    if (int64_t(PremiereCol) + NbColonnes - 1 > longueur)
        nombre = longueur - PremiereCol + 1;
    companion::SitesEnzyme(SeqCourante, BrinComplementaire, EcranSites, carte_, EcranCarte,
                           PremiereCol - 1, int32_t(std::max<int64_t>(nombre, 0)));
}

// The last first column that still fills the view: 1 when the whole sequence fits.
int32_t GrafEnz::DerniereColonne() const
{
    // 1000 bases and 57 columns give 944, and columns 944 to 1000 fill the view.
    return int32_t(std::max<int64_t>(int64_t(SeqCourante.size()) - NbColonnes + 1, 1));
}

// The scroll bar holds the first column itself. A shorter sequence brings the first column back
// into range before anything is drawn.
void GrafEnz::CalculeEchelleAscHor()
{
    if (!DeuxChoix() || !SequenceChoisie())
        return;
    const int32_t derniere = DerniereColonne();
    // Remembered before the correction, since the ruler needs redrawing only when the first column
    // really moved.
    const bool ramene = PremiereCol > derniere;
    if (ramene)
        PremiereCol = derniere;
    // Changing the bounds or the value may make the bar report a change; with the flag down
    // AscHor_Change ignores it, and the caller draws once at the end.
    EvenementsActifs = false;
    AscHor.SetMin(1);
    AscHor.SetMax(derniere);
    PosAscHor(PremiereCol);
    EvenementsActifs = true;
    if (ramene)
        MontreRegle();
}

void GrafEnz::PosAscHor(int32_t col)
{
    AscHor.SetValue(col);
}

void GrafEnz::AscHor_Change()
{
    if (!EvenementsActifs)
        return;
    PremiereCol = std::max(AscHor.Value(), 1);
    MontreRegle();
    AffCarte();
}

// Follows the thumb while it is being dragged, before the final change is reported. It draws
// without consulting EvenementsActifs.
void GrafEnz::AscHor_Scroll()
{
    PremiereCol = std::max(AscHor.Value(), 1);
    AffRegle();
    AffCarte();
}

void GrafEnz::MontreRegle()
{
    // The two labels are refreshed at once, so the ruler is up to date before the map is drawn.
    AffRegle();
    Regle.Refresh();
    Grad.Refresh();
}

// --- the map's mouse ---

// The map spans its box less 2.5 % on each side: position p of L stands at
// 0.025 W + 0.95 W × p / L, and the clicked position comes to the middle of the view.
// L = 1000, 99 columns, W = 10000: a click at x = 5000 is position 500, first column 450
// (451 once a drag snaps it to 5).
int32_t GrafEnz::ColonneCliquee(double x, bool glisse) const
{
    const double w = EcranCarte.ScaleWidth();
    const double longueur = double(SeqCourante.size());
    // A box with no width can't be divided by; the position is then 1, and the lower bound below
    // gives the first column.
    int64_t p = w > 0 ? vb::Round((x - 0.025 * w) / (0.95 * w) * longueur) : 1;
    // Takes off half a view to centre the position: 500 - 49.5 is 450.5, rounded to the even 450.
    p = vb::Round(double(p) - NbColonnes * 0.5);
    if (glisse) {
        // A drag lands on a multiple of the step plus 1. In triplets 452 becomes 150 × 3 + 1 =
        // 451, so the view starts on a codon counted from the first base.
        const int pas = RegleTriplets != 0 ? 3 : 5;
        p = int64_t(vb::IntDiv(double(p), pas)) * pas + 1;
    }
    // The upper bound comes after the snap, so the last view is full even if it starts off the
    // step. The lower bound comes last and wins for a sequence shorter than the view, where the
    // upper one is below 1.
    const int64_t derniere = int64_t(SeqCourante.size()) - (NbColonnes - 1);
    if (p > derniere)
        p = derniere;
    if (p < 1)
        p = 1;
    return int32_t(p);
}

// Moves the view to a column already in range. The bar is set with the flag down, otherwise its
// change would draw the ruler and the map a second time.
void GrafEnz::PlaceColonne(int32_t colonne)
{
    PremiereCol = colonne;
    EvenementsActifs = false;
    PosAscHor(PremiereCol);
    EvenementsActifs = true;
    MontreRegle();
    AffCarte();
}

void GrafEnz::EcranCarte_MouseDown(int button, int shift, double x, double y)
{
    if (button != forms::vbLeftButton || !DeuxChoix() || !SequenceChoisie())
        return;
    PlaceColonne(ColonneCliquee(x, false));
    // The focus goes to the bar, so the arrow keys go on from the clicked place.
    AscHor.SetFocus();
}

void GrafEnz::EcranCarte_MouseMove(int button, int shift, double x, double y)
{
    if (button != forms::vbLeftButton || !DeuxChoix() || !SequenceChoisie())
        return;
    PlaceColonne(ColonneCliquee(x, true));
}

// --- the ruler ---

void GrafEnz::AffRegle()
{
    // The texts depend on the first column, the number of columns and the mode, so this runs again
    // whenever one of them changes. The tooltips follow because they name the mode in force.
    const bool triplets = RegleTriplets != 0;
    TextesRegle textes = CalculeRegle(PremiereCol, NbColonnes, triplets);
    Grad.SetCaption(textes.Grad);
    Regle.SetCaption(textes.Regle);
    const platform::Color couleur = triplets ? platform::vbHighlight : platform::vbWindowText;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Grad, &Regle, &DebAffich})
        c->SetForeColor(couleur);
    // Tooltips switched off stay off.
    if (ctx_.partage.BullesAide) {
        AffBulle(Grad);
        AffBulle(Regle);
    }
}

// Switches between the two rulers without moving the view. The first column is rewritten in the
// new unit: for PremiereCol 451 the box gets 450 in bases and 150 in triplets.
void GrafEnz::MnuRegle_Click()
{
    forms::Menu* item = FindMenu("MnuRegle");
    if (RegleTriplets != 0) {
        DebAffich.SetText(vb::CStr(int64_t(PremiereCol) - 1));
        RegleTriplets = 0;
        AscHor.SetSmallChange(1);
    } else {
        DebAffich.SetText(vb::CStr((int64_t(PremiereCol) - 1) / 3));
        RegleTriplets = 1;
        // Steps of 3 keep the first column in the same reading frame.
        AscHor.SetSmallChange(3);
    }
    if (item)
        item->SetChecked(RegleTriplets != 0);
    AffRegle();
}

// --- the threshold box ---

void GrafEnz::SeuilAff_GotFocus()
{
    // A single character gets the caret after it, so typing adds to it; a longer text is selected
    // whole, so typing replaces it.
    if (BoiteSeuil.Text().size() == 1) {
        BoiteSeuil.SetSelStart(1);
        return;
    }
    BoiteSeuil.SetSelStart(0);
    BoiteSeuil.SetSelLength(10);
}

void GrafEnz::SeuilAff_KeyPress(int& keyAscii)
{
    // The key is swallowed and the focus moved away; the loss of focus then reads and applies the
    // value, so Return and a click elsewhere take the same path.
    if (keyAscii == forms::vbKeyReturn) {
        keyAscii = 0;
        AscHor.SetFocus();
        return;
    }
    enzymes::FiltreToucheSeuil(keyAscii, BoiteSeuil.Text(), BoiteSeuil.SelLength(), 4);
}

// A whole number from 0 to 100 becomes the chosen enzyme's threshold; with no enzyme chosen
// there is nothing to change, and the box shows the threshold in force again.
void GrafEnz::SeuilAff_LostFocus()
{
    BoiteSeuil.SetSelStart(0);
    int valeur = 0;
    // A refused entry changes no threshold and stays in the box, where it can be corrected.
    if (!enzymes::LitSeuil(BoiteSeuil.Text(), valeur)) {
        ctx_.services.ui.MsgBox("Valeur incorrecte !", platform::vbExclamation, "Seuil");
        return;
    }
    SequenceRec* enzyme = EnzymeChoisie();
    if (!enzyme) {
        BoiteSeuil.SetText(vb::Str(int64_t(SeuilCourant)));
        return;
    }
    // Written in the record of EnzCarte, so the value returns when this enzyme is chosen again.
    // With no sequence chosen, CalculeCarte leaves at once but the threshold is kept.
    enzyme->Dec = valeur;
    CalculeCarte();
}

// --- tooltips ---

void GrafEnz::AffToolTips(int16_t& aff)
{
    // A copy of the list is walked, so the loop does not depend on the form's own list staying
    // unchanged.
    for (forms::Control* c : std::vector<forms::Control*>(Controls())) {
        if (!c->HasToolTip())
            continue;
        if (aff != 0)
            AffBulle(*c);
        else
            c->SetToolTipText("");
    }
}

void GrafEnz::AffBulle(forms::Control& c)
{
    // Ten letters are the length of the longest names compared here. A name that is not listed
    // keeps the tooltip it has.
    const std::string nom = vb::Left(c.Name(), 10);
    const char* texte = nullptr;
    if (nom == "EcranCarte")
        texte = "Carte de restriction";
    else if (nom == "EcranSites")
        texte = "Loupe sur la portion de séquence encadrée";
    else if (nom == "ListeSeq")
        texte = "Choisir la séquence";
    else if (nom == "ListeEnz")
        texte = "Choisir l'enzyme";
    else if (nom == "DebAffich")
        texte = "Choisir la position initiale";
    else if (nom == "Grad" || nom == "Regle")
        texte = RegleTriplets != 0 ? "Règle en triplets ; cliquer pour changer de règle"
                                   : "Règle à pas de 1 ; cliquer pour changer de règle";
    else if (nom == "SeuilAff")
        texte = "Modifier le pourcentage d'identités";
    if (texte)
        c.SetToolTipText(texte);
}

// --- menus ---

void GrafEnz::MnuBanque_click()
{
    Commandes::Banque(ctx_, *this);
}

void GrafEnz::MnuThemes_click()
{
    Commandes::Themes(ctx_, *this);
}

void GrafEnz::MnuProgrammes_Click()
{
    Commandes::Programmes(ctx_, *this);
}

void GrafEnz::MnuCodeGen_Click()
{
    Commandes::CodeGen(ctx_);
}

// The save dialog and the binder name the map after its chosen sequence, the first when none
// is chosen.
void GrafEnz::MnuTiroir_Click()
{
    Commandes::Tiroir(ctx_, *this, std::max(ListeSeq.ListIndex(), 0));
}

void GrafEnz::MnuEnregistrer_Click()
{
    Commandes::Enregistrer(ctx_, *this, std::max(ListeSeq.ListIndex(), 0));
}

void GrafEnz::MnuInfoSel_Click()
{
    // The two list indexes are packed as they stand, sequence first; either is -1 when nothing is
    // chosen.
    Commandes::InfoSel(ctx_, *this, EmballePosition(ListeSeq.ListIndex(), ListeEnz.ListIndex()));
}

void GrafEnz::MnuCopier_Click()
{
    Partage& p = ctx_.partage;
    // A count of -1 with one blank record is how the shared arrays say they are empty, here that
    // no rows are copied.
    p.NbLignesCopiees = -1;
    p.LignesCopiees.assign(1, SequenceRec{});
}

// --- life ---

void GrafEnz::Form_Load()
{
    Partage& p = ctx_.partage;
    if (forms::Toolbar* barre = Barre())
        barre->SetButtonEnabled("ButClas", true);
    if (forms::Form* principale = ctx_.env.MdiForm())
        if (forms::Menu* tiroir = principale->FindMenu("MnuTiroir"))
            tiroir->SetEnabled(true);
    p.HauteurGrafEnz = int32_t(vb::Round(Height()));
    p.LargeurGrafEnz = int32_t(vb::Round(Width()));
    SetFont(PoliceFixe);
    EcranSites.SetFont(PoliceFixe);
    Regle.SetFont(PoliceRegle);
    Grad.SetFont(PoliceRegle);
    // Every column is taken to be as wide as one space, which holds because the font set just
    // above has a fixed pitch.
    LargeurCar = int32_t(vb::Round(ctx_.services.metrics.TextWidth(GetFont(), " ")));
    PremiereCol = 1;
    PosAscHor(1);
    DebAffich.SetLeft(Grad.Left() - LargeurCar);
    // The figures stand one character to the left of the graduation.
    Regle.SetLeft(Grad.Left() - LargeurCar);
    EvenementsActifs = true;
    // The window opens with the ruler of the open editor, in triplets if its menu item is ticked;
    // with no editor open, or no such item, it starts in steps of 1.
    forms::Form* editeur = p.EditeurOuvert ? ctx_.fenetres.Charge("Editeur") : nullptr;
    forms::Menu* regleEditeur = editeur ? editeur->FindMenu("MnuRegle") : nullptr;
    const bool triplets = regleEditeur && regleEditeur->Checked();
    if (forms::Menu* m = FindMenu("MnuRegle"))
        m->SetChecked(triplets);
    RegleTriplets = triplets ? 1 : 0;
    AscHor.SetSmallChange(triplets ? 3 : 1);
    AffForm();
    p.GrafEnzOuvert = true;
    int16_t bulles = p.BullesAide ? Vrai : Faux;
    AffToolTips(bulles);
    if (forms::Menu* m = FindMenu("MnuBulleGraf"))
        m->SetChecked(p.BullesAide);
    Form_Activate();
}

void GrafEnz::Form_Activate()
{
    ActiveBoutons(ctx_, Tag);
}

// The layout follows the window by comparison at each tick, every 500 ms, not by a resize event. A
// minimized window is passed over, since its size says nothing of the layout.
void GrafEnz::Minut_Timer()
{
    const Partage& p = ctx_.partage;
    if (WindowState() != forms::vbMinimized && (int32_t(vb::Round(Height())) != p.HauteurGrafEnz ||
                                                int32_t(vb::Round(Width())) != p.LargeurGrafEnz))
        AffForm();
}

// Only the sequences count: a threshold changed in an enzyme's record does not by itself make the
// map modified.
bool GrafEnz::Modifiee() const
{
    const Partage& p = ctx_.partage;
    for (int32_t i = 0; i <= p.NbSeqCarte && size_t(i) < p.SeqCarte.size(); ++i)
        if (p.SeqCarte[size_t(i)].Modifie != Faux)
            return true;
    return false;
}

void GrafEnz::Form_QueryUnload(int& cancel, int)
{
    // The test and the saving are passed as functions, so each runs only if the closing needs it.
    // A refusal sets cancel, and the window stays.
    if (!AccepteFermeture(
            ctx_, Caption(), [this] { return Modifiee(); }, [this] { MnuEnregistrer_Click(); }))
        cancel = 1;
}

void GrafEnz::Form_Unload(int&)
{
    Partage& p = ctx_.partage;
    // The shared arrays go back to their empty state, a count of -1 and one blank record, so the
    // next map starts without these sequences and enzymes.
    p.NbSeqCarte = -1;
    p.SeqCarte.assign(1, SequenceRec{});
    p.NbEnzCarte = -1;
    p.EnzCarte.assign(1, SequenceRec{});
    forms::Toolbar* barre = Barre();
    if (barre)
        for (const char* cle : BoutonsDocument)
            barre->SetButtonEnabled(cle, false);
    p.GrafEnzOuvert = false;
    // Set after the loop over the document buttons, so that this state is the one that stays
    // whatever the loop did.
    if (barre)
        barre->SetButtonEnabled("ButClas", ClasseurActif(ctx_));
}

// A new window is made each time the maker is called; it works on the same ctx, held by reference.
void EnregistreGrafEnz(Contexte& ctx)
{
    ctx.fenetres.Enregistre("GrafEnz", [&ctx] { return std::make_unique<GrafEnz>(ctx); });
}
