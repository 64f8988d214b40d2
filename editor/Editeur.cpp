/*
 * Builds the editor window and ties it to the rest of the program. The registration function hands
 * the window registry the ways to open the editor, its dialogs and a dot plot. The constructor
 * draws the input palette, then binds menus and palette controls to the handlers, which work on
 * the pointed line. The hooks at the end supply tooltips, centre the palette frames and fill the
 * amino-acid captions at load. Captions matter beyond display: the tooltips look names up by them.
 */
#include "editor/Editeur.h"

#include <memory>

#include "core/Tessiva1.h"
#include "editor/CodeGenet.h"
#include "editor/Dialogues.h"
#include "platform/FileSystem.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace {

// The first entry of a name table that begins with `code`, from its character `depuis` on.
template <size_t N>
std::optional<std::string> NomDuCode(const std::array<std::string, N>& table, size_t nombre,
                                     const std::string& code, long long depuis)
{
    // `nombre` says how many entries to search, and N stops the loop if the table is shorter.
    for (size_t i = 0; i < nombre && i < N; ++i)
        if (vb::Left(table[i], (long long)code.size()) == code)
            return vb::Mid(table[i], depuis);
    // No match gives no value, which TexteBulle passes on as it is.
    return std::nullopt;
}

} // namespace

void EnregistreEditeur(Contexte& ctx)
{
    // The lambdas hold ctx by reference, so it must outlive the registry's use of them.
    ctx.fenetres.Enregistre("Editeur", [&ctx] { return std::make_unique<Editeur>(ctx); });
    ctx.fenetres.CreDotPlot = [&ctx] { OuvreDotPlot(ctx); };
    EnregistreDialoguesEditeur(ctx);
    EnregistreCodeGenet(ctx);
}

Editeur::Editeur(Contexte& contexte)
    : FenetreSeq(contexte, "Editeur", TableauEditeur(contexte.partage))
{
    Tag = "Editeur";
    // This is the caption of protect mode, in which the window starts; MnuProteger_Click swaps it.
    SetCaption("Affichage des séquences");
    // F1 is the editor's wherever the focus is.
    KeyPreview = true;
    DessinePalette();
    BrancheMenus();
    BranchePalette();
}

void Editeur::DessinePalette()
{
    // The sizes follow from the buttons: the undo button at 1800 plus its width of 375 gives 2175,
    // or 8160 + 375 = 8535 for ACIDE. The height is 90 + 375 = 465.
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE}) {
        cadre->Move(0, 0, cadre == &ACIDE ? 8535 : 2175, 465);
        cadre->SetVisible(false);
    }
    auto bouton = [](forms::CommandButton& b, forms::Frame& cadre, double gauche) {
        b.SetContainer(&cadre);
        b.Move(gauche, 90, 375, 375);
        b.SetVisible(true);
    };
    // The order must match p.BasesADN and p.BasesARN: a click inserts the table entry at the
    // button's index, not its caption.
    const char* bases[2][5] = {{"A", "T", "G", "C", "N"}, {"A", "U", "G", "C", "N"}};
    forms::ControlArray<forms::CommandButton>* tableaux[2] = {&BasADN, &BasARN};
    forms::Frame* cadres[2] = {&ADN, &ARN};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 5; ++i) {
            // Element 0 already exists; the others must be loaded before use.
            forms::CommandButton& b = i == 0 ? (*tableaux[k])(0) : tableaux[k]->Load(i);
            bouton(b, *cadres[k], 360.0 * i);
            b.SetCaption(bases[k][i]);
        }
    for (int i = 0; i <= 20; ++i) {
        forms::CommandButton& b = i == 0 ? Acid(0) : Acid.Load(i);
        bouton(b, ACIDE, 360.0 * i);
        b.SetFont({"Small Fonts", 6.75});
    }
    AA.SetContainer(&ACIDE);
    AA.Move(7615, 175, 495, 210);
    const std::string images = platform::JoinPath(p.sPathAppli, "images");
    // An image that can't be loaded becomes an empty picture, so the palette is still built.
    auto image = [&](const char* nom) {
        auto r = ctx.services.pictures.Load(platform::JoinPath(images, nom));
        return r.ok() ? r.value() : platform::Picture{};
    };
    const platform::Picture annule = image("Undo.png"), grise = image("Undo_inactif.png");
    for (int i = 0; i < 3; ++i) {
        forms::CommandButton& b = i == 0 ? UNDO(0) : UNDO.Load(i);
        // The index is the line type less one, as PrepareUndo computes it.
        bouton(b, *(i == 0 ? &ADN : i == 1 ? &ARN : &ACIDE), i == 2 ? 8160 : 1800);
        b.Style = 1;
        b.SetPicture(annule);
        b.DisabledPicture = grise;
        // The enabled state also records that an undo copy is held, so it starts off.
        b.SetEnabled(false);
    }
}

void Editeur::BrancheMenus()
{
    Item("MnuCreer").Click = [this] { MnuCreer_Click(); };
    Item("MnuMinus").Click = [this] { MnuMinus_Click(); };
    Item("MnuMajus").Click = [this] { MnuMajus_Click(); };
    Item("MnuInverser").Click = [this] { MnuInverser_Click(); };
    Item("MnuTrier").Click = [this] { MnuTrier_Click(); };
    Item("MnuConvert").Click = [this] { MnuConvert_Click(); };
    Item("MnuCompare").Click = [this] { MnuCompare_Click(); };
    Item("MnuEnzyme").Click = [this] { MnuEnzyme_Click(); };
    Item("MnuDotPlot").Click = [this] { MnuDotPlot_Click(); };
    Item("MnuProteger").Click = [this] { MnuProteger_Click(); };
    Item("MnuOptions").Click = [this] { MnuOptions_Click(); };
}

void Editeur::BranchePalette()
{
    // The inner lambda copies the index, since it runs long after the wiring.
    BasADN.Wire(
        [this](forms::CommandButton& b, int i) { b.Click = [this, i] { BasADN_Click(i); }; });
    BasARN.Wire(
        [this](forms::CommandButton& b, int i) { b.Click = [this, i] { BasARN_Click(i); }; });
    Acid.Wire([this](forms::CommandButton& b, int i) { b.Click = [this, i] { Acid_Click(i); }; });
    UNDO.Wire([this](forms::CommandButton& b, int i) { b.Click = [this, i] { UNDO_Click(i); }; });
    AA.Change = [this] { AA_Change(); };
    AA.GotFocus = [this] { AA_GotFocus(); };
    // Keys go by reference so that a handler can change or cancel them.
    AA.KeyDown = [this](int& k, int s) { AA_KeyDown(k, s); };
    AA.KeyPress = [this](int& k) { AA_KeyPress(k); };
}

void Editeur::MnuOptions_Click()
{
    Item("MnuProteger").SetEnabled(WindowState() != forms::vbMinimized);
}

// --- hooks ---

std::optional<std::string> Editeur::TexteBulle(const forms::Control& c)
{
    const std::string& nom = c.Name();
    auto legende = [&c] {
        auto* b = dynamic_cast<const forms::CommandButton*>(&c);
        return b ? b->Caption() : std::string();
    };
    if (nom == "AA")
        return "Entrer le code d'un acide aminé";
    // The caption's three letters find the entry; its name is read from the fifth character.
    if (nom == "Acid")
        return NomDuCode(p.AcidesAmines, 21, vb::Left(legende(), 3), 5);
    if (nom == "BasADN")
        return NomDuCode(p.BasesADN, 6, vb::Left(legende(), 1), 3);
    if (nom == "BasARN")
        return NomDuCode(p.BasesARN, 6, vb::Left(legende(), 1), 3);
    if (vb::Left(nom, 4) == "UNDO")
        return "Effacer";
    return FenetreSeq::TexteBulle(c);
}

void Editeur::PlaceClavier()
{
    // Each width is halved as an integer before subtracting: a window of 9000 and a frame of 2175
    // give 4500 - 1087 = 3413. A frame wider than the window gets a negative left.
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
        cadre->SetLeft(double(vb::IntDiv(double(vb::Round(Width())), 2) -
                              vb::IntDiv(double(vb::Round(cadre->Width())), 2)));
}

void Editeur::PrepareChargement()
{
    for (forms::Frame* cadre : {&ADN, &ARN, &ACIDE})
        cadre->SetTop(-100);
    // TexteBulle searches with these three letters, so they must stay the start of the table's
    // entries.
    for (int i = 0; i <= 20; ++i)
        Acid(i).SetCaption(vb::Left(p.AcidesAmines[size_t(i)], 3));
}
