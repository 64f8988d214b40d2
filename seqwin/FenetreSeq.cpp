// The sequence window: its design, its wiring and its life cycle.
#include "seqwin/FenetreSeq.h"

#include <functional>
#include <stdexcept>

#include "core/Tessiva1.h"
#include "platform/FileSystem.h"
#include "platform/Nombres.h"
#include "seqwin/Fermeture.h"

// Builds the window in its constructor: controls are placed, pictures loaded, menus built, then
// every handler wired, so no event can reach a half-made window. Form_Load later measures the
// font, resets the view state and runs the first layout with AffForm. The lines stay in the shared
// array behind t and are reached through LigneDe, while Form_Unload empties that array and
// switches the toolbar off. Between the two, Minut_Timer blinks the cursor and notices size
// changes.
const char* const BoutonsDocument[13] = {"ButCloseAll", "ButSave", "ButPrint", "ButCut",  "ButCopy",
                                         "ButPaste",    "ButDel",  "ButConv",  "ButComp", "ButEnz",
                                         "ButCurs",     "ButInf",  "ButDot"};

namespace {

// Must stay a fixed-pitch font: Form_Load measures one blank in it and takes that width for every
// column.
const platform::Font PoliceFixe{"FixedSys", 9};
const platform::Font PoliceRegle{"Courier New", 10.5};

} // namespace

// Takes the code as 0 to 255. A byte held in a signed char must be converted first: é is 233 and
// passes, but as -23 it would be refused.
bool CaractereImprimable(int c)
{
    // The five codes that Windows-1252 leaves undefined are no characters either.
    return c >= 32 && c <= 255 && c != 127 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 &&
           c != 0x9D;
}

FenetreSeq::FenetreSeq(Contexte& contexte, const std::string& nom, TableauFenetre tableau,
                       const VarianteMenus& menus)
    : Form(contexte.env, nom, forms::FormKind::MdiChild), ctx(contexte), p(contexte.partage),
      t(tableau), menuBulles_(menus.MenuBulles)
{
    Dessine();
    ChargeImages();
    ConstruitMenusCommuns(*this, *this, ctx, menus);
    // Item throws when the menu is missing, so this must follow ConstruitMenusCommuns, and each
    // menu variant has to contain these two items.
    Item("MnuGrandCurs").Click = [this] { MnuGrandCurs_click(); };
    Item("MnuRegle").Click = [this] { MnuRegle_Click(); };
    BrancheEdition();
    Branche();
    BrancheRangees();
}

FenetreSeq::~FenetreSeq() = default;

// The design: positions in twips, as the protected layout has them.
void FenetreSeq::Dessine()
{
    Move(0, 0, 7590, 2850);
    SetFont(PoliceFixe);
    KeyPreview = false;
    // Only row 0 is designed here. It is the pattern for the other rows, which the layout unloads
    // and rebuilds from it.
    ChoiLigne(0).Style = 1;
    ChoiLigne(0).TabStop = false;
    ChoiLigne(0).Move(120, 485, 255, 300);
    NomLigne(0).Move(360, 485, 1545, 300);
    Spin(0).Move(1890, 480, 375, 300);
    Spin(0).Min = -32768;
    Spin(0).Max = 32767;
    Decal(0).Move(2250, 485, 525, 300);
    Ligne(0).Move(2775, 495, 4395, 300);
    Ligne(0).BackStyle = 0;
    // Without this, an & in a line's text would be taken as an access-key mark and not shown,
    // shifting the columns after it.
    Ligne(0).UseMnemonic = false;
    for (forms::CheckBox* fleche : {&Monte, &Descend}) {
        fleche->Style = 1;
        fleche->TabStop = false;
    }
    Monte.Move(120, 200, 255, 300);
    Descend.Move(120, 840, 255, 300);
    NbSel.Move(600, 960, 2175, 225);
    NbSel.BackStyle = 0;
    Regle.Move(2685, 0, 5475, 255);
    Grad.Move(2655, 240, 5820, 255);
    for (forms::Label* regle : {&Regle, &Grad}) {
        regle->BackStyle = 0;
        regle->UseMnemonic = false;
    }
    DebAffich.Move(1320, 0, 607, 240);
    DebAffich.SetFont({"Courier New", 10.5, true});
    DebAffich.TabStop = false;
    // At 15 twips Curs is a thin text cursor; widened to at least LargeurCar it is the frame of a
    // selection. Minut_Timer and SelectionVisible tell the two apart by this width alone.
    Curs.Move(2760, 480, 15, 285);
    Curs.SetBorderColor(platform::vbRed);
    Curs.SetFillStyle(forms::vbFSSolid);
    Curs.SetFillColor(platform::vbHighlight);
    Curs.SetVisible(false);
    GrandCurs.Move(3000, 240, 615, 1800);
    GrandCurs.SetBorderColor(platform::vbRed);
    GrandCurs.SetVisible(false);
    Fond.Move(2760, 485, 4335, 1590);
    Fond.SetBorderStyle(0);
    Fond.SetBackStyle(1);
    Fond.SetBackColor(platform::vbWindowBackground);
    // Sends the white background behind the rows and the cursor, which lie over the same area.
    Fond.ZOrder(1);
    Puce.Move(480, 120, 180, 105);
    FocSeq.Move(0, 0, 90, 195);
    FocTxt.Move(0, 100, 90, 195);
    FocSeq.TabIndex = 0;
    AscHor.Move(2760, 2040, 4335, 240);
    // First column 1 until the first layout sets the range.
    AscHor.SetMin(-32768);
    AscHor.SetValue(-32768);
    AscVer.Move(7080, 485, 255, 1575);
    Minut.SetInterval(500);
    MinutScroll.SetInterval(50);
    MinutScroll.SetEnabled(false);
}

void FenetreSeq::BrancheEdition()
{
    // Wires an item only if this window's menu variant has it; a missing one is skipped silently,
    // unlike with Item.
    auto branche = [this](const char* nom, std::function<void()> action) {
        if (forms::Menu* m = FindMenu(nom))
            m->Click = std::move(action);
    };
    branche("MnuEdition", [this] { MnuEdition_Click(); });
    branche("MnuCouper", [this] { MnuCouper_Click(); });
    branche("MnuCopier", [this] { MnuCopier_Click(); });
    branche("MnuColler", [this] { MnuColler_Click(); });
    branche("MnuEffacer", [this] { MnuEffacer_Click(); });
    branche("MnuSelectTout", [this] { MnuSelectTout_Click(); });
    branche("MnuDeSelect", [this] { MnuDeSelect_Click(); });
    branche("MnuRechercher", [this] { MnuRechercher_Click(); });
}

void FenetreSeq::ChargeImages()
{
    std::string dossier = platform::JoinPath(p.sPathAppli, "images");
    // A picture that fails to load becomes an empty one, so a missing image file does not stop the
    // window from opening.
    auto image = [&](const char* nom) {
        auto r = ctx.services.pictures.Load(platform::JoinPath(dossier, nom));
        return r.ok() ? r.value() : platform::Picture{};
    };
    Puce.SetPicture(image("Puce.png"));
    Monte.SetPicture(image("Monte.png"));
    Monte.DisabledPicture = image("Monte_inactif.png");
    Descend.SetPicture(image("Descend.png"));
    Descend.DisabledPicture = image("Descend_inactif.png");
}

void FenetreSeq::Branche()
{
    FocSeq.GotFocus = [this] { FocSeq_GotFocus(); };
    FocSeq.LostFocus = [this] { FocSeq_LostFocus(); };
    // The key codes travel by reference through these lambdas, so a handler can change or cancel
    // the key for its caller.
    FocSeq.KeyDown = [this](int& k, int s) { FocSeq_KeyDown(k, s); };
    FocSeq.KeyPress = [this](int& k) { FocSeq_KeyPress(k); };
    FocTxt.GotFocus = [this] { FocTxt_GotFocus(); };
    FocTxt.LostFocus = [this] { FocTxt_LostFocus(); };
    FocTxt.KeyDown = [this](int& k, int s) { FocTxt_KeyDown(k, s); };
    FocTxt.KeyPress = [this](int& k) { FocTxt_KeyPress(k); };
    AscHor.Change = [this] { AscHor_Change(); };
    AscHor.Scroll = [this] { AscHor_Scroll(); };
    AscVer.Change = [this] { AscVer_Change(); };
    AscVer.Scroll = [this] { AscVer_Scroll(); };
    Monte.MouseDown = [this](int b, int, double, double) { Monte_MouseDown(b); };
    Monte.MouseUp = [this](int, int, double, double) { Monte_MouseUp(); };
    Descend.MouseDown = [this](int b, int, double, double) { Descend_MouseDown(b); };
    Descend.MouseUp = [this](int, int, double, double) { Descend_MouseUp(); };
    // The arrows only look pressed while the button is held: the click that the release
    // brings must not leave them down.
    Monte.Click = [this] {
        if (!MonteAppuye_)
            Monte.SetValue(0);
    };
    Descend.Click = [this] {
        if (!DescendAppuye_)
            Descend.SetValue(0);
    };
    Grad.Click = [this] { MnuRegle_Click(); };
    Regle.Click = [this] { MnuRegle_Click(); };
    Minut.Tick = [this] { Minut_Timer(); };
    MinutScroll.Tick = [this] { MinutScroll_Timer(); };
}

void FenetreSeq::BrancheRangees()
{
    ChoiLigne.Wire([this](forms::CheckBox& c, int i) {
        c.MouseDown = [this, i](int b, int, double, double) { ChoiLigne_MouseDown(i, b); };
        c.Click = [this, i] { ChoiLigne_Click(i); };
    });
    NomLigne.Wire([this](forms::TextBox& c, int i) {
        c.GotFocus = [this, i] { NomLigne_GotFocus(i); };
        c.LostFocus = [this, i] { NomLigne_LostFocus(i); };
        c.KeyDown = [this, i](int& k, int s) { NomLigne_KeyDown(i, k, s); };
        c.KeyPress = [this, i](int& k) { NomLigne_KeyPress(i, k); };
    });
    Decal.Wire([this](forms::TextBox& c, int i) {
        c.GotFocus = [this, i] { Decal_GotFocus(i); };
        c.LostFocus = [this, i] { Decal_LostFocus(i); };
        c.KeyDown = [this, i](int& k, int s) { Decal_KeyDown(i, k, s); };
        c.KeyPress = [this, i](int& k) { Decal_KeyPress(i, k); };
    });
    Spin.Wire([this](forms::UpDown& c, int i) {
        c.UpClick = [this, i] { Spin_UpClick(i); };
        c.DownClick = [this, i] { Spin_DownClick(i); };
    });
    Ligne.Wire([this](forms::Label& c, int i) {
        c.MouseDown = [this, i](int b, int s, double x, double y) {
            Ligne_MouseDown(i, b, s, x, y);
        };
        c.MouseMove = [this, i](int b, int s, double x, double y) {
            Ligne_MouseMove(i, b, s, x, y);
        };
        c.MouseUp = [this, i](int b, int s, double x, double y) { Ligne_MouseUp(i, b, s, x, y); };
        c.DblClick = [this, i] { Ligne_DblClick(i); };
    });
}

// The reference points into the shared vector, so it must not be kept across anything that resizes
// it. On an empty array, index 0 yields a blank record and index 1 throws.
SequenceRec& FenetreSeq::LigneDe(int32_t i)
{
    // The array keeps at least one element. An index outside it is a fault of the caller: it is
    // refused rather than answered with line 0, which an edit would then change.
    if (t.Seq.empty())
        t.Seq.resize(1);
    if (i < 0 || size_t(i) >= t.Seq.size())
        throw std::out_of_range(Name() + " : la ligne " + std::to_string(i) + " n'existe pas.");
    return t.Seq[size_t(i)];
}

// The check mark is itself the state; a window without this menu item counts as unprotected.
bool FenetreSeq::Protege() const
{
    forms::Menu* m = FindMenu("MnuProteger");
    return m && m->Checked();
}

forms::Menu& FenetreSeq::Item(const std::string& nom) const
{
    forms::Menu* m = FindMenu(nom);
    if (!m)
        throw std::logic_error("La fenêtre " + Name() + " n'a pas de menu " + nom);
    return *m;
}

// Null when there is no main window or it has no toolbar named Barre, so callers test the result
// before use.
forms::Toolbar* FenetreSeq::Barre() const
{
    forms::Form* principale = ctx.env.MdiForm();
    return principale ? dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")) : nullptr;
}

bool FenetreSeq::PointeeAEcran() const
{
    return LignePointee >= PremiereLigne && LignePointee <= PremiereLigne + t.Lignes;
}

void FenetreSeq::MnuImprime_Click()
{
    Commandes::Imprime(ctx, *this, LignePointee, int16_t(RegleTriplets));
}

// --- life cycle ---

void FenetreSeq::Form_Load()
{
    if (forms::Toolbar* barre = Barre())
        barre->SetButtonEnabled("ButClas", true);
    if (forms::Form* principale = ctx.env.MdiForm())
        if (forms::Menu* tiroir = principale->FindMenu("MnuTiroir"))
            tiroir->SetEnabled(true);
    // Rounded exactly as in Minut_Timer, which compares against these values; a different rounding
    // there would trigger a layout on every tick.
    t.Hauteur = int32_t(vb::Round(Height()));
    t.Largeur = int32_t(vb::Round(Width()));
    SetFont(PoliceFixe);
    Ligne(0).SetFont(PoliceFixe);
    Regle.SetFont(PoliceRegle);
    Grad.SetFont(PoliceRegle);
    // Has to come after SetFont, since the width is measured in the form's current font.
    LargeurCar = int32_t(vb::Round(ctx.services.metrics.TextWidth(GetFont(), " ")));
    // The ruler starts one column left of the graduation: with Grad at 2655 and a column of 120
    // twips, at 2535.
    Regle.SetLeft(Grad.Left() - LargeurCar);
    // The pitch is slightly less than the label height, so neighbouring rows overlap: a height of
    // 300 less 15 gives 285.
    HauteurLigne = Ligne(0).Height() - p.nTwipsY;
    t.HautCurseur = Curs.Top();
    Curs.SetHeight(HauteurLigne);
    OrigineX = Ligne(0).Left();
    // Lines and rows count from 0, text columns from 1. Anchor and cursor both start at column 1,
    // which means no selection.
    RangPointe = LignePointee = PremiereLigne = ColEcran = 0;
    ColAncre = ColCurseur = PremiereCol = 1;
    t.NbSel = 0;
    EvenementsActifs = true;
    PrepareChargement();
    // Moved above the visible area rather than hidden, because FocSeq and FocTxt must still be
    // able to take the focus. FocSeq, 195 high, then ends at -105.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&FocTxt, &FocSeq, &Puce})
        c->SetTop(-300);
    ModeSaisie = 2;
    // No value and false both give ruler mode 0 and a scroll step of 1, but only false also clears
    // the check mark.
    const std::optional<bool> regle = RegleAuChargement();
    RegleTriplets = regle.value_or(false) ? 1 : 0;
    AscHor.SetSmallChange(RegleTriplets == 1 ? 3 : 1);
    if (regle)
        Item("MnuRegle").SetChecked(*regle);
    DerniereLigneChargee = 0;
    // The first layout relies on the fonts, measures and view state set above, so new initial
    // values belong before this call.
    AffForm();
    AffClavier(true);
    TexteCherche.clear();
    t.Ouvert = true;
    // AffToolTips takes its argument by reference, hence the named variable.
    int16_t bulles = p.BullesAide ? Vrai : Faux;
    AffToolTips(bulles);
    Item(menuBulles_).SetChecked(p.BullesAide);
    DerniereBulle = -1;
    Form_Activate();
}

void FenetreSeq::Form_Activate()
{
    ActiveBoutons(ctx, Tag.empty() ? Name() : Tag);
}

void FenetreSeq::Form_Deactivate()
{
    Curs.SetVisible(false);
    // Clearing the flag as well as hiding the shape matters: otherwise the next tick of
    // Minut_Timer would show the cursor again in an inactive window.
    CurseurAffiche = false;
    if (ModeSaisie == 0) {
        int16_t non = Faux;
        CursSeqVisible(non);
    }
}

void FenetreSeq::Form_Click()
{
    FocSeq.SetFocus();
}

void FenetreSeq::Form_QueryUnload(int& cancel, int)
{
    auto modifiee = [this] {
        // NbSeq is the last line's index, so the bound is inclusive, and an empty window (-1)
        // skips the loop and counts as unmodified.
        for (int32_t i = 0; i <= t.NbSeq; ++i)
            if (LigneDe(i).Modifie != Faux)
                return true;
        return false;
    };
    // The test and the save are handed over as callbacks; a false answer sets cancel, which keeps
    // the window open with its lines untouched.
    if (!AccepteFermeture(ctx, Caption(), modifiee, [this] { MnuEnregistrer_Click(); }))
        cancel = 1;
}

void FenetreSeq::Form_Unload(int&)
{
    t.NbSeq = -1;
    // One blank record stays behind, keeping the rule that the array has at least one element,
    // while NbSeq at -1 marks it as empty. Bloc, when present, is reset to the same length.
    t.Seq.assign(1, SequenceRec{});
    if (t.Bloc)
        t.Bloc->assign(1, 0);
    if (forms::Toolbar* barre = Barre())
        for (const char* cle : BoutonsDocument)
            barre->SetButtonEnabled(cle, false);
    t.Ouvert = false;
    // ButClas is not among BoutonsDocument, so the loop leaves it alone; its state depends on
    // ClasseurActif, asked once Ouvert is cleared.
    if (forms::Toolbar* barre = Barre())
        barre->SetButtonEnabled("ButClas", ClasseurActif(ctx));
}

void FenetreSeq::Minut_Timer()
{
    // Only the thin cursor blinks; a selection is at least one column wide and stays steadily lit.
    if (Curs.Width() < LargeurCar && CurseurAffiche)
        Curs.SetVisible(!Curs.Visible());
    // Resizing is found by polling, so a new layout may lag by up to one timer interval. A
    // minimized window is skipped, as its size says nothing about the layout.
    if (WindowState() != forms::vbMinimized &&
        (int32_t(vb::Round(Height())) != t.Hauteur || int32_t(vb::Round(Width())) != t.Largeur))
        AffForm();
}

TableauFenetre TableauEditeur(Partage& p)
{
    return TableauDe(p, TagFenetre::Editeur);
}
