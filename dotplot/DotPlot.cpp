// The dot-plot window: slot, set-up, layout and life.
#include "dotplot/DotPlot.h"

#include <algorithm>

#include "core/Genres.h"
#include "core/Partage.h"
#include "core/Tessiva1.h"
#include "dotplot/ErreurDotPlot.h"
#include "platform/FileSystem.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/forms/Keys.h"
#include "seqwin/MenusCommuns.h"

namespace {

// Keys of the toolbar buttons that Form_Unload disables when the window closes.
const char* const BoutonsDocument[13] = {"ButCloseAll", "ButSave", "ButPrint", "ButCut",  "ButCopy",
                                         "ButPaste",    "ButDel",  "ButConv",  "ButComp", "ButEnz",
                                         "ButDot",      "ButCurs", "ButInf"};

} // namespace

// Prepares the controls and connects their handlers, but makes none of the plot's objects:
// Form_Load does that later, so handlers that can run earlier test SubMatvisP.
DotPlot::DotPlot(Contexte& ctx) : Form(ctx.env, "DotPlot", forms::FormKind::MdiChild), ctx_(ctx)
{
    Tag = "DotPlot";
    TexteAttente.SetCaption("Calculs en cours, veuillez patienter...");
    TexteAttente.SetFontName("Arial");
    TexteAttente.Move(1200, 1200, 4500, 300);
    CheckLoupeCtl.Style = 1;
    CheckLoupeCtl.Move(0, 360, 492, 420);
    // Index 4 is the middle of the three-by-three compass, the place PlaceControles gives to
    // EtatRosace.
    for (int i = 1; i <= 8; ++i)
        if (i != 4)
            Rosace.Load(i);
    Rosace.Wire(
        [this](forms::CommandButton& b, int i) { b.Click = [this, i] { Rosace_Click(i); }; });
    ChargeImages();
    Slider1.Orientation = 1; // before its widget is made
    for (const char* n : {"1", "2", "3", "4"})
        ComboNbPas.AddItem(n);
    ComboNbPas.Style = 2;
    OptUnite.SetCaption("U");
    OptDayhoff.SetCaption("D");
    CommandOK.SetCaption("OK");
    TextSeuil.MaxLength = 5;
    TextTaille.MaxLength = 5;
    HScroll1Ctl.Move(0, 0, 1500, 255);
    VScroll1Ctl.Move(0, 0, 255, 1500);
    // These stay hidden until LoadFile has built the plot and placed them.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Slider1, &HScroll1Ctl, &VScroll1Ctl, &EtatRosace, &Text1, &ComboNbPas, &OptUnite,
             &OptDayhoff, &TextTaille, &TextSeuil, &CommandOK})
        c->SetVisible(false);
    Rosace.ForEach([](forms::CommandButton& b, int) { b.SetVisible(false); });

    ComboNbPas.Click = [this] { ComboNbPas_Click(); };
    // Form_Resize empties the caption before it rebuilds the plot, so when LoadFile ticks an
    // option there, this handler does not score the matrix a second time.
    OptUnite.Click = [this] {
        if (!Caption().empty() && SubMatvisP)
            SetParam(int16_t(SubMatvisP->TailleFenêtreDeCalcul()), 1);
        if (Text1.Visible())
            Text1.SetFocus();
    };
    OptDayhoff.Click = [this] {
        if (!Caption().empty() && SubMatvisP)
            SetParam(int16_t(SubMatvisP->TailleFenêtreDeCalcul()), 2);
        if (Text1.Visible())
            Text1.SetFocus();
    };
    CommandOK.Click = [this] { CommandOK_Click(); };
    // Setting the key to 0 drops it, so the boxes accept digits and the backspace key. Pasted text
    // does not go through this filter, and Valeur16 limits the value when it is read.
    auto chiffres = [](int& k) {
        if (k != forms::vbKeyBack && (k < '0' || k > '9'))
            k = 0;
    };
    TextSeuil.KeyPress = chiffres;
    TextTaille.KeyPress = chiffres;
    TextSeuil.Validate = [this](int& cancel) {
        if (TextSeuil.Text().empty())
            cancel = 1;
    };
    TextTaille.Validate = [this](int& cancel) { ValideTaille(cancel); };
    // Repeats the check when the focus has left the box, and takes the focus back if the length is
    // refused.
    TextTaille.LostFocus = [this] {
        int cancel = 0;
        ValideTaille(cancel);
        if (cancel)
            TextTaille.SetFocus();
    };
    HScroll1Ctl.Change = [this] { HScroll1_Change(); };
    VScroll1Ctl.Change = [this] { VScroll1_Change(); };
    // The bars hand the focus straight to Text1, whose KeyDown passes keys on to Form_KeyDown; the
    // keyboard thus keeps driving the plot after a click on a bar.
    HScroll1Ctl.GotFocus = [this] { Text1.SetFocus(); };
    VScroll1Ctl.GotFocus = [this] { Text1.SetFocus(); };
    CheckLoupeCtl.Click = [this] { CheckLoupe_Click(); };
    Slider1.Scroll = [this] { Slider1_Scroll(); };
    Slider1.Change = [this] { Slider1_Change(); };
    Text1.KeyDown = [this](int& k, int shift) {
        if (k != forms::vbKeyF1)
            Form_KeyDown(k, shift);
    };
    Text1.GotFocus = [this] {
        // Without a used width the plot has not been laid out yet, and there is no crosshair to
        // draw.
        if (!SubMatvisP || !SubMatvisP->ZoneUtile().LargeurUtilisée())
            return;
        CCible& c = SubMatvisP->cible();
        // ShowMe is called once with the old frame state and once with the new one, so the state
        // must change between the two calls.
        c.ShowMe();
        c.SetCadreVisible(true);
        c.ShowMe();
    };
    Text1.LostFocus = [this] {
        if (!SubMatvisP || !SubMatvisP->ZoneUtile().LargeurUtilisée())
            return;
        CCible& c = SubMatvisP->cible();
        c.ShowMe();
        c.SetCadreVisible(false);
        c.ShowMe();
    };
    KeyPreview = false;
    ConstruitMenusCommuns(*this, *this, ctx, PresetMenus("DotPlot"));
    if (forms::Menu* m = FindMenu("MnuCopier"))
        m->Click = [this] { MnuCopier_Click(); };
    if (forms::Menu* m = FindMenu("MnuInfoSel"))
        m->Click = [] {};
    if (forms::Menu* m = FindMenu("MnuInformations"))
        m->SetVisible(true);
    if (forms::Menu* m = FindMenu("MnuTiroir"))
        m->SetVisible(true);
    if (forms::Menu* m = FindMenu("MnuFermer"))
        m->SetVisible(true);
    if (forms::Menu* m = FindMenu("MnuFermerTout"))
        m->SetVisible(true);
}

DotPlot::~DotPlot() = default;

// The compass arrows, the magnifier key and the magnifier's pointer; a picture missing leaves
// its button plain.
void DotPlot::ChargeImages()
{
    const std::string dossier = platform::JoinPath(ctx_.partage.sPathAppli, "images");
    auto image = [&](const std::string& nom) {
        auto r = ctx_.services.pictures.Load(platform::JoinPath(dossier, nom));
        return r.ok() ? r.value() : platform::Picture{};
    };
    Rosace.ForEach([&](forms::CommandButton& b, int i) {
        // Style 1 is the graphical style, which a Visual Basic button needs to show a picture.
        b.Style = 1;
        b.SetPicture(image("Rosace" + std::to_string(i) + ".png"));
    });
    CheckLoupeCtl.SetPicture(image("Loupe.png"));
    SetMouseIcon(image("Loupe_pointeur.png"));
}

// The slot travels as text in the Tag, which Nouveau writes before it loads the window.
int32_t DotPlot::Slot() const
{
    return int32_t(vb::Val(CheckLoupeCtl.Tag));
}

// Returns null when there is no main window or it has no toolbar of that name, so callers must
// test the result.
forms::Toolbar* DotPlot::Barre() const
{
    forms::Form* principale = ctx_.env.MdiForm();
    return principale ? dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")) : nullptr;
}

void DotPlot::CreeObjets()
{
    // Made first because its construction can throw; the other objects are then not made, and the
    // null pointer tells Nouveau that the load failed.
    SubMatvisP = std::make_unique<CSubMatVis>(ctx_.partage, ctx_.services.fs);
    CHG = std::make_unique<CGraduation>();
    CVG = std::make_unique<CGraduation>();
    LégendeP = std::make_unique<CLégende>(*this);
    PrésentationSéquencesP = std::make_unique<CPrésentationSéquences>(*this);
}

void DotPlot::Form_Load()
{
    SetMousePointer(forms::vbHourglass);
    GraphiquePret = false;
    // A missing data.day leaves the objects unmade; the opener tells the user.
    try {
        CreeObjets();
    } catch (const ErreurDotPlot&) {
        SubMatvisP.reset();
    }
    // The layout code reads ScaleWidth and ScaleHeight as pixels, so this mode must be set before
    // LoadFile runs.
    SetScaleMode(forms::vbPixels);
    SetAutoRedraw(true);
    ModeLoupe = false;
    int16_t aff = ctx_.partage.BullesAide ? -1 : 0;
    AffToolTips(aff);
    if (forms::Menu* m = FindMenu("MnuBulleDot"))
        m->SetChecked(aff != 0);
    Form_Activate();
}

void DotPlot::Form_Activate()
{
    ActiveBoutons(ctx_, "DotPlot");
}

// Frees the slot first, then turns the document buttons off. GraphiquePret falls before the
// objects go, so the handlers that test it no longer reach for them.
void DotPlot::Form_Unload(int&)
{
    TableSlots(ctx_.partage, TagFenetre::DotPlot).Libere(Slot());
    if (forms::Toolbar* barre = Barre()) {
        for (const char* cle : BoutonsDocument)
            barre->SetButtonEnabled(cle, false);
        barre->SetButtonEnabled("ButClas", ClasseurActif(ctx_));
    }
    GraphiquePret = false;
    // The objects go in the reverse order of CreeObjets, with the sub-matrix that the others
    // describe last.
    PrésentationSéquencesP.reset();
    LégendeP.reset();
    CVG.reset();
    CHG.reset();
    SubMatvisP.reset(); // deletes the residue files
}

// Builds the whole plot for the window's slot: it settles the scoring length, initialises the
// objects, sets the controls to match, draws, and only then marks the plot as ready.
void DotPlot::LoadFile(const std::string& matrice, int16_t nWin, int16_t nSeuil,
                       const std::string& pro)
{
    // A set-up that fails leaves no window: the slot and the residue files go with it.
    try {
        // Form_Resize destroys the objects before calling this, so they may have to be made again.
        if (!SubMatvisP)
            CreeObjets();
        const int pointeur = MousePointer();
        SetMousePointer(forms::vbHourglass);
        // An even length is raised by one so that the window has a middle residue: 10 becomes 11.
        if (nWin % 2 == 0)
            ++nWin;
        Partage& p = ctx_.partage;
        const int32_t slot = Slot();
        const SequenceRec& s1 = p.SeqDotPlot1.at(size_t(slot));
        const SequenceRec& s2 = p.SeqDotPlot2.at(size_t(slot));
        // The scorer and the legend take the length the box will show.
        int32_t plusCourte = int32_t(std::min(s1.Sequence.size(), s2.Sequence.size()));
        // The limit fits in 16 bits and is odd like the window length: a shorter sequence of 146
        // gives 145. An empty sequence gives −1, which the test below leaves out.
        TailleFenetreMax = int16_t(std::min<int32_t>(plusCourte, 32767));
        if (TailleFenetreMax % 2 == 0)
            --TailleFenetreMax;
        if (TailleFenetreMax >= 1 && nWin > TailleFenetreMax)
            nWin = TailleFenetreMax;

        // The legend comes first because its least width can widen the window, and the sub-matrix
        // should be laid out in the final width.
        LégendeP->Initialize(*this, matrice, nWin, nSeuil);
        const int32_t w = LégendeP->MinSize();
        const double tppX = ctx_.env.TwipsPerPixelX();
        if (ScaleWidth() < w) {
            // The shortfall is in pixels while Width is in twips, hence the factor.
            SetWidth(Width() + (w - ScaleWidth()) * tppX);
            MinwidthV = double(vb::Round(Width()));
        }
        SubMatvisP->Initialize(*this, matrice, nWin, nSeuil);
        ComboNbPas.SetListIndex(3);
        CSubMatVis& s = *SubMatvisP;
        // Starts the legend on the first cell with a full scoring window: with FirstCol 2, scale 4
        // and origin 1, this is position 5.
        LégendeP->SetPosition((s.FirstCol - 1) * s.Ech() + s.PremCar(1),
                              (s.FirstLgn - 1) * s.Ech() + s.PremCar(2));
        PrésentationSéquencesP->Initialize(*this);
        // Half a cell side, rounded down: 3 for a side of 8 and 0 for a side of 2.
        const int32_t h = (s.PasEntrePixels() - 1) / 2;
        const CZoneUtile& z = s.ZoneUtile();
        // The axis is as long as the used width in pixels and covers NbCol × Ech positions,
        // starting at iMin.
        CHG->Initialize(*this, z.DX() + z.Marge(), z.DY(), h, z.LargeurUtilisée(), 0,
                        "MS Sans Serif", 6, s.iMin, s.NbCol * s.Ech(), 5);
        CVG->Initialize(*this, z.DX(), z.DY() + z.Marge(), h, z.HauteurUtilisée(), 1,
                        "MS Sans Serif", 6, s.jMin, s.NbLgn * s.Ech(), 5);
        if (p.NomsMatrices.size() > 0 && matrice == p.NomsMatrices[0])
            OptUnite.SetValue(true);
        if (p.NomsMatrices.size() > 1 && matrice == p.NomsMatrices[1])
            OptDayhoff.SetValue(true);

        Slider1.SetMin(-2);
        Slider1.SetVisible(true);
        // The slider ends at the largest scale. When one position already has its own cell, the
        // end depends on the side instead: 1 for 2 pixels, 0 for 3 and −1 for larger ones. At 8
        // pixels there is nothing left to enlarge, so the slider is hidden.
        if (s.EchMax != 1)
            Slider1.SetMax(s.EchMax);
        else if (s.PasEntrePixels() == 2)
            Slider1.SetMax(1);
        else if (s.PasEntrePixels() == 3)
            Slider1.SetMax(0);
        else {
            Slider1.SetMax(-1);
            if (s.PasEntrePixels() == 8)
                Slider1.SetVisible(false);
        }
        Slider1.SetValue(Slider1.Max());
        DerniereEchelle = int16_t(Slider1.Max());

        TextSeuil.SetText(std::to_string(nSeuil));
        TextTaille.SetText(std::to_string(std::min<int32_t>(nWin, TailleFenetreMax)));
        // Pairs that are not proteins can use the unit matrix only.
        if (pro != "PRO") {
            OptDayhoff.SetEnabled(false);
            OptUnite.SetValue(true);
        }
        if (Slider1.Visible())
            Layout();
        else
            Loupe(8);
        PlaceControles();
        for (forms::Control* c : std::initializer_list<forms::Control*>{
                 &OptUnite, &OptDayhoff, &ComboNbPas, &TextSeuil, &TextTaille, &HScroll1Ctl,
                 &VScroll1Ctl, &EtatRosace, &Text1, &CommandOK})
            c->SetVisible(true);
        Rosace.ForEach([](forms::CommandButton& b, int) { b.SetVisible(true); });
        // Follows the loop that shows the controls, since a hidden control cannot take the focus
        // in Visual Basic.
        Text1.SetFocus();
        SetCaption("Dotplot " + vb::Trim(s1.Titre) + " " + vb::Trim(s2.Titre));
        SetMousePointer(pointeur);
        // Set last, because Réinitialise, CommandOK_Click and the rebuild in Form_Resize test it
        // before they touch the plot.
        GraphiquePret = true;
    } catch (...) {
        // Unload runs Form_Unload, which releases the objects and the slot; the error then goes on
        // to the caller, which must not use the plot any more.
        Unload();
        throw;
    }
}

void DotPlot::PlaceControles()
{
    // A column of 492 twips on the left, which the plot leaves free (CheckLoupe's width).
    const double c = 164, y0 = 1200;
    // Column and row come from the remainder and quotient by 3: button 5 goes to column 2, row 1,
    // at 328 and 1364 twips. Three columns of 164 fill the 492.
    for (int i = 0; i <= 8; ++i)
        if (i != 4)
            Rosace(i).Move((i % 3) * c, y0 + (i / 3) * c, c, c);
    EtatRosace.Move(c, y0 + c, c, c);
    // The slider fills the space between the compass and OptUnite with a gap of 45 twips at each
    // end: it runs from 1737 to 2705.
    Slider1.Move(0, y0 + 3 * c + 45, 492, 2750 - (y0 + 3 * c + 90));
    ComboNbPas.Move(0, 840, 492, 315);
    OptUnite.Move(0, 2750, 492, 195);
    OptDayhoff.Move(0, 3000, 492, 195);
    TextTaille.Move(0, 3240, 492, 285);
    TextSeuil.Move(0, 3560, 492, 285);
    CommandOK.Move(0, 3880, 492, 315);
    // Text1 sits just below the window's bottom edge: it counts as visible and can hold the focus
    // for the keyboard, but the user does not see it.
    Text1.Move(0, Height() + 10, 225, 225);
}

// Brings the scroll bars in line with the current view and redraws everything. It scores nothing,
// so the grid must be up to date.
void DotPlot::Layout()
{
    if (!SubMatvisP)
        return;
    CSubMatVis& s = *SubMatvisP;
    auto place = [&](forms::ScrollBar& barre, int axe, int32_t n, int32_t premier) {
        const int32_t ech = s.Ech(), pc = s.PremCar(axe);
        // At the largest scale with 2-pixel cells the plot shows all it can, so there is nothing
        // to scroll.
        barre.SetEnabled(ech != s.EchMax || s.PasEntrePixels() != 2);
        const bool susp = defilementSuspendu_;
        // The bars' values change here to follow the view, not to move it. The former flag is put
        // back at the end instead of being cleared, so a caller that had already suspended
        // scrolling keeps it suspended.
        defilementSuspendu_ = true;
        barre.SetMin(pc);
        barre.SetLargeChange(std::max(1, n * ech));
        // In the ordinary case, with 1000 positions, scale 4, origin 1 and 200 cells, t is 1001
        // and the largest start 201: the last screen then ends at position 1000.
        const int32_t t = s.PasEntrePixels() == 8
                              ? (n - 1) / 2 + s.LS(axe) - s.DemiTaillefenêtreDeCalcul + 2
                              : (s.LS(axe) / ech) * ech + pc;
        int32_t max = std::max(pc, t - n * ech);
        // Lowers the end to the origin plus a multiple of the scale, so that the last start stays
        // aligned with the cells. The loop stops at pc at the latest.
        while ((max - pc) % ech != 0)
            --max;
        barre.SetMax(max);
        barre.SetSmallChange(ech);
        // The value comes after both limits, so that it is not judged against those of the
        // previous view.
        barre.SetValue(premier);
        defilementSuspendu_ = susp;
    };
    place(VScroll1Ctl, 2, s.NbLgn, s.jMin);
    place(HScroll1Ctl, 1, s.NbCol, s.iMin);
    s.ShowIn(*this);
    PrésentationSéquencesP->ShowMe();
    CHG->Refresh();
    CVG->Refresh();
}

// Fits a ready plot to a new window size. The sub-matrix comes first, since the legend and the
// rest follow the layout it has just computed.
void DotPlot::Réinitialise()
{
    if (!GraphiquePret)
        return;
    const int pointeur = MousePointer();
    SetMousePointer(forms::vbHourglass);
    CSubMatVis& s = *SubMatvisP;
    s.RéInitialize(*this);
    LégendeP->SetPos(int32_t(ScaleHeight()) - LégendeP->Height);
    SuitGrille();
    SetMousePointer(pointeur);
}

void DotPlot::Form_Resize()
{
    // A minimised window keeps its plot, but its state is still recorded at the end, so restoring
    // it counts as a change of state and rebuilds the plot.
    if (WindowState() != forms::vbMinimized) {
        if (WindowState() != etatPrecedent_ && GraphiquePret) {
            // A new window state starts the plot again from the defaults.
            DerniereEchelle = int16_t(Slider1.Value());
            HScroll1Ctl.SetVisible(false);
            VScroll1Ctl.SetVisible(false);
            // Lowered before the objects go, because LoadFile can resize the window and so bring
            // control back here while they are missing.
            GraphiquePret = false;
            PrésentationSéquencesP.reset();
            LégendeP.reset();
            CVG.reset();
            CHG.reset();
            SubMatvisP.reset();
            Cls();
            SetCaption("");
            Partage& p = ctx_.partage;
            const bool prot = p.SeqDotPlot1.at(size_t(Slot())).Type == TypeProt;
            // Recorded before LoadFile for the same reason: a resize during the rebuild must not
            // look like another change of state.
            etatPrecedent_ = int16_t(WindowState());
            try {
                // The rebuild starts with the first matrix, a window length of 9 and a threshold
                // of 8.
                LoadFile(p.NomsMatrices.empty() ? "Unité" : p.NomsMatrices[0], 9, 8,
                         prot ? "PRO" : "NUC");
            } catch (const ErreurDotPlot& e) {
                ctx_.services.ui.MsgBox(std::to_string(e.Number()) + "-" + e.Description() +
                                            " (Form_Resize)",
                                        platform::vbCritical, "Tessiva");
                // LoadFile has already unloaded the window, so nothing more of it may be touched.
                return;
            }
            // Gives the chosen number of steps to the new legend and sub-matrix and paints them.
            ComboNbPas_Click();
        }
        if (LégendeP && GraphiquePret)
            LégendeP->ShowMe();
    }
    etatPrecedent_ = int16_t(WindowState());
    Text1.SetTop(Height() + 10);
}

// --- parameters ---

void DotPlot::ComboNbPas_Click()
{
    // The list index is −1 while nothing is chosen. Index 0 stands for one step, hence the + 1
    // below.
    if (!SubMatvisP || ComboNbPas.ListIndex() < 0)
        return;
    const int32_t n = ComboNbPas.ListIndex() + 1;
    LégendeP->SetNbPas(n);
    LégendeP->ShowMe();
    // The number of steps only affects the colours picked by ShowIn, so painting is enough and no
    // score is computed again.
    SubMatvisP->SetNbPas(n);
    SubMatvisP->ShowIn(*this);
    if (Text1.Visible())
        Text1.SetFocus();
}

// Applies a window length and a matrix, numbered from 1, then scores and redraws the view. An even
// length is raised to the next odd one, as in LoadFile.
void DotPlot::SetParam(int16_t tailleFenetre, int16_t matrice)
{
    const int pointeur = MousePointer();
    SetMousePointer(forms::vbHourglass);
    if (tailleFenetre % 2 == 0)
        ++tailleFenetre;
    CSubMatVis& s = *SubMatvisP;
    s.SetParam(tailleFenetre, matrice);
    // The crosshair is known by its pixel, so its position is computed after the scoring, for the
    // legend.
    int32_t x = s.cible().X(), y = s.cible().Y();
    s.PixelsEnPosition(x, y);
    const auto& noms = ctx_.partage.NomsMatrices;
    // The matrix number starts at 1 and the names at 0. A number without a name gives an empty
    // text instead of reading past the list.
    LégendeP->SetParam(tailleFenetre,
                       size_t(matrice - 1) < noms.size() ? noms[size_t(matrice - 1)] : "", x, y);
    CHG->SetLongueurAxe(s.ZoneUtile().LargeurUtilisée());
    CVG->SetLongueurAxe(s.ZoneUtile().HauteurUtilisée());
    PrésentationSéquencesP->ShowMe();
    s.ShowIn(*this);
    SetMousePointer(pointeur);
}

// A new threshold needs painting but no scoring, since ShowIn compares the stored scores with it.
// The legend takes the value read back from the sub-matrix, so both show the same one.
void DotPlot::Seuil(int16_t nSeuil)
{
    SubMatvisP->SetSeuil(nSeuil);
    LégendeP->SetSeuil(SubMatvisP->Seuil());
    PrésentationSéquencesP->ShowMe();
    SubMatvisP->ShowIn(*this);
}

namespace {
int32_t Valeur16(const std::string& texte)
{
    // The limit is applied to the double before the conversion: 99999, which the five-character
    // boxes allow, becomes 32767 and fits the 16-bit parameters.
    return int32_t(std::min(vb::Val(texte), 32767.0));
}
} // namespace

// Sets cancel to 1 when the length is missing or too large, and leaves it unchanged otherwise, so
// callers must start from 0.
void DotPlot::ValideTaille(int& cancel)
{
    if (TextTaille.Text().empty()) {
        cancel = 1;
        return;
    }
    int32_t v = Valeur16(TextTaille.Text());
    // An even length is corrected in the box itself, so the user sees the value that will be used:
    // 12 becomes 13. This comes before the limit is tested, so 146 becomes 147 and is refused when
    // the limit is 145.
    if (v % 2 == 0 && v < 32767) {
        ++v;
        TextTaille.SetText(std::to_string(v));
    }
    const int32_t borne =
        std::min<int32_t>(PrésentationSéquencesP ? PrésentationSéquencesP->NbCar : TailleFenetreMax,
                          TailleFenetreMax);
    if (v > borne) {
        ctx_.services.ui.MsgBox("Fenêtre de calcul trop grande.", platform::vbOKOnly, "Erreur !");
        cancel = 1;
    }
}

void DotPlot::CommandOK_Click()
{
    if (!SubMatvisP || !GraphiquePret)
        return;
    // The boxes are checked here too: a click on OK must not apply a length the box refuses
    // (911 on a 146-residue pair would put the crosshair's limits outside the plot).
    int refus = 0;
    TextSeuil.Validate(refus);
    if (refus) {
        TextSeuil.SetFocus();
        return;
    }
    ValideTaille(refus);
    if (refus) {
        TextTaille.SetFocus();
        return;
    }
    CSubMatVis& s = *SubMatvisP;
    const int32_t seuil = Valeur16(TextSeuil.Text()), taille = Valeur16(TextTaille.Text());
    // Unchanged values cost no scoring; the focus still goes back to Text1.
    if (seuil != s.Seuil() || taille != s.TailleFenêtreDeCalcul()) {
        const int pointeur = MousePointer();
        SetMousePointer(forms::vbHourglass);
        s.SetSeuil(seuil);
        LégendeP->SetSeuil(s.Seuil());
        // The legend's position goes inside both lines at once, so that the scoring window
        // fits around it; a pair too short for that cannot loop.
        const int32_t h = taille / 2;
        for (int axe = 1; axe <= 2; ++axe) {
            // For a length of 9, h is 4, so on a line of 146 the position must lie between 5 and
            // 142. The max keeps the range from being empty on a short line.
            const int32_t bas = h + 1, haut = std::max(bas, s.LS(axe) - h);
            for (int essais = 0; essais < 4 * s.LS(axe) + 4; ++essais) {
                const int32_t v = axe == 1 ? LégendeP->X() : LégendeP->Y();
                if (v >= bas && v <= haut)
                    break;
                // The move goes through the arrow-key handler, so the legend, the crosshair and
                // the view change together as they do for the user.
                int k = axe == 1 ? (v < bas ? forms::vbKeyRight : forms::vbKeyLeft)
                                 : (v < bas ? forms::vbKeyDown : forms::vbKeyUp);
                const int avant = v;
                Form_KeyDown(k, 0);
                const int32_t apres = axe == 1 ? LégendeP->X() : LégendeP->Y();
                // A key that no longer moves the position would repeat for nothing, so the loop
                // ends; the count of tries limits it as well.
                if (apres == avant)
                    break;
            }
        }
        const int16_t m = OptUnite.Value() ? 1 : 2;
        s.SetParam(taille, m);
        const auto& noms = ctx_.partage.NomsMatrices;
        LégendeP->SetParam(taille, size_t(m - 1) < noms.size() ? noms[size_t(m - 1)] : "", -1, -1);
        // The view may have scrolled during the key moves, so the bars are set again along with
        // the drawing.
        Layout();
        SetMousePointer(pointeur);
    }
    Text1.SetFocus();
}

// --- outputs ---

void DotPlot::MnuBanque_click()
{
    Commandes::Banque(ctx_, *this);
}
void DotPlot::MnuThemes_click()
{
    Commandes::Themes(ctx_, *this);
}
void DotPlot::MnuProgrammes_Click()
{
    Commandes::Programmes(ctx_, *this);
}
void DotPlot::MnuCodeGen_Click()
{
    Commandes::CodeGen(ctx_);
}
void DotPlot::MnuTiroir_Click()
{
    Commandes::Tiroir(ctx_, *this, Slot());
}
void DotPlot::MnuEnregistrer_Click()
{
    Commandes::Enregistrer(ctx_, *this, Slot());
}
void DotPlot::MnuImprime_Click()
{
    Imprimer();
}

platform::Picture DotPlot::Image() const
{
    // The picture counts pixels, its drawing twips: the drawing replays at its own size.
    const double tppX = ctx_.env.TwipsPerPixelX(), tppY = ctx_.env.TwipsPerPixelY();
    // Works on a copy, so giving it a size in twips leaves the window's own drawing unchanged.
    auto dessin = std::make_shared<platform::Drawing>(Drawing());
    dessin->Largeur = ScaleWidth() * tppX;
    dessin->Hauteur = ScaleHeight() * tppY;
    platform::Picture image;
    image.Largeur = int(vb::Round(ScaleWidth()));
    image.Hauteur = int(vb::Round(ScaleHeight()));
    image.Dessin = dessin;
    return image;
}

// Shrinks the picture to the page without enlarging it, keeps its proportions and centres it. A
// 2000 × 1000 picture on a 1000 × 1500 page becomes 1000 × 500, placed at x = 0 and y = 500. The
// width must not be zero, since the ratio divides by it.
DotPlot::Cadre DotPlot::CadreImpression(double w, double h, double pw, double ph)
{
    // In doubles: a wide window must not overflow 16 bits on its way to the page.
    const double r = h / w, fw = w / pw, fh = h / ph;
    // The side that overflows the page by the larger factor sets the reduction, so the other side
    // fits too.
    if (fw > 1 && (fh <= 1 || fw >= fh)) {
        w = pw;
        h = r * w;
    } else if (fh > 1) {
        h = ph;
        w = h / r;
    }
    w = double(vb::Round(w));
    h = double(vb::Round(h));
    return {double(int64_t(vb::Round(pw - w)) / 2), double(int64_t(vb::Round(ph - h)) / 2), w, h};
}

void DotPlot::Imprimer()
{
    platform::PrinterSettings reglages;
    if (!ctx_.services.ui.ShowPrinter(reglages))
        return; // cancelled: nothing printed, nothing said
    forms::Form* principale = ctx_.env.MdiForm();
    if (principale)
        principale->SetMousePointer(forms::vbHourglass);
    platform::Printer& imprimante = ctx_.services.printer;
    std::string erreur;
    // Keeps the text of the latest failure without stopping, so EndDocument is still called after
    // a failed page and the user gets a single message at the end.
    auto retiens = [&erreur](const platform::Status& s) {
        if (!s.ok())
            erreur = s.error().Text;
    };
    retiens(imprimante.BeginDocument(reglages, Caption()));
    const platform::Picture image = Image();
    const Cadre c = CadreImpression(image.Dessin->Largeur, image.Dessin->Hauteur,
                                    imprimante.PageWidth(), imprimante.PageHeight());
    platform::Drawing page;
    page.Largeur = imprimante.PageWidth();
    page.Hauteur = imprimante.PageHeight();
    page.Fond = platform::vbWhite;
    page.Commandes.push_back(
        platform::ImageCmd{c.x, c.y, c.w, c.h, std::make_shared<platform::Picture>(image)});
    retiens(imprimante.PrintPage(page));
    retiens(imprimante.EndDocument());
    // The pointer is put back before the message, so the user does not face an hourglass while the
    // box waits.
    if (principale)
        principale->SetMousePointer(forms::vbDefault);
    if (!erreur.empty())
        ctx_.services.ui.MsgBox("Erreur d'impression : \n" + erreur, platform::vbExclamation,
                                "Imprimer");
}

void DotPlot::MnuCopier_Click()
{
    ctx_.services.clipboard.Clear();
    ctx_.services.clipboard.SetPicture(Image());
}

// Sets or clears the tips according to aff, where 0 means none. Tips are matched on the first five
// letters of a control's name, which gives one text to all the compass buttons; a control that
// matches no prefix keeps its tip.
void DotPlot::AffToolTips(int16_t& aff)
{
    static const std::pair<const char*, const char*> bulles[] = {
        {"Check", "Loupe"},
        {"Combo", "Nombre de pas colorés à afficher"},
        {"Slide", "Modifier l'échelle"},
        {"TextS", "Valeur du seuil"},
        {"TextT", "Taille de la fenêtre de calcul"},
        {"OptDa", "Matrice Dayhoff"},
        {"OptUn", "Matrice unité"},
        {"Rosac", "Bouton de déplacement"},
        {"EtatR", "Déplacement du réticule ou du fond"}};
    for (forms::Control* c : Controls()) {
        if (!c->HasToolTip())
            continue;
        if (!aff) {
            c->SetToolTipText("");
            continue;
        }
        const std::string debut = vb::Left(c->Name(), 5);
        for (const auto& [prefixe, texte] : bulles)
            if (debut == prefixe)
                c->SetToolTipText(texte);
    }
}

// --- the opener ---

namespace {

// Makes a window, gives it a slot and copies the new pair of sequences into that slot. It returns
// null with echec at −1 when the objects could not be made. Plotting is left to a later call of
// LoadFile.
DotPlot* Nouveau(Contexte& ctx, int16_t& echec)
{
    Partage& p = ctx.partage;
    forms::Form* principale = ctx.env.MdiForm();
    if (principale)
        principale->SetMousePointer(forms::vbHourglass);
    TableSlots table(p, TagFenetre::DotPlot);
    const int32_t slot = table.PremierLibre();
    auto nouvelle = std::make_unique<DotPlot>(ctx);
    DotPlot& d = *nouvelle;
    d.CheckLoupeCtl.Tag = std::to_string(slot);
    // Ownership passes to ctx.fenetres here. The reference d was taken before the move and stays
    // usable, because the window itself does not move.
    table.Occupe(slot, ctx.fenetres.Adopte(std::move(nouvelle)));
    // The slot tables grow on demand, so that the assignments below and the at calls in LoadFile
    // find an entry.
    if (p.SeqDotPlot1.size() <= size_t(slot))
        p.SeqDotPlot1.resize(size_t(slot) + 1);
    if (p.SeqDotPlot2.size() <= size_t(slot))
        p.SeqDotPlot2.resize(size_t(slot) + 1);
    d.Load();
    if (!d.SubMatvisP) {
        // Form_Unload frees the slot just taken, so a failed opening does not use one up.
        d.Unload();
        echec = -1;
        ctx.services.ui.MsgBox("Fichier " + p.sPathAppli + "/Data.Day\r\nincorrect ou absent.",
                               platform::vbOKOnly, "Erreur fatale.");
        if (principale)
            principale->SetMousePointer(forms::vbDefault);
        return nullptr;
    }
    if (d.bCanBeSized() && principale) {
        // The window takes 70% of the main window's inner size, but is at least 380 pixels high.
        double h = 0.7 * principale->ScaleHeight();
        const double plancher = 380 * ctx.env.TwipsPerPixelY();
        if (plancher > h)
            h = plancher;
        d.SetHeight(h);
        d.SetWidth(0.7 * principale->ScaleWidth());
    }
    p.SeqDotPlot1[size_t(slot)] = p.SeqNouveauDotPlot[0];
    p.SeqDotPlot2[size_t(slot)] = p.SeqNouveauDotPlot[1];
    // The longer sequence becomes sequence 1, the one along the horizontal axis.
    if (p.SeqDotPlot1[size_t(slot)].Sequence.size() < p.SeqDotPlot2[size_t(slot)].Sequence.size())
        std::swap(p.SeqDotPlot1[size_t(slot)], p.SeqDotPlot2[size_t(slot)]);
    d.Show();
    echec = 0;
    return &d;
}

} // namespace

void LoadNewDotPlot(Contexte& ctx, int16_t& echec)
{
    Nouveau(ctx, echec);
}

void EnregistreDotPlot(Contexte& ctx)
{
    Fenetres& f = ctx.fenetres;
    // The handler keeps a reference to ctx, which must therefore outlive the table of windows that
    // stores it.
    f.LoadNewDotPlot = [&ctx](int16_t& echec) { LoadNewDotPlot(ctx, echec); };
}
