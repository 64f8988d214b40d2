/*
 * Runs three small dialogs whose results outlast them in the shared Partage: a line appended to
 * the editor's table, DialogueOK or TypeTri. The constructors lay out and wire the controls
 * through common helpers; loading then centres the window, which needs the size already set.
 * Creation and SeqAid both add their line through NouvelleLigne, which refuses when the table is
 * full. Results are written before Unload is called, and the close-box handlers step in only when
 * the user closes the window from its frame.
 */
#include "editor/Dialogues.h"

#include <memory>

#include "editor/TexteSeqAid.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/FenetreSeq.h"

namespace {

// Halves are taken by integer division: a width of 4215 on a screen of 15360 gives 7680 - 2107 =
// 5573. The form keeps its size.
void Centre(forms::Form& f, platform::Ui& ui)
{
    platform::ScreenInfo ecran = ui.Screen();
    f.Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(f.Width()), 2)),
           double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(f.Height()), 2)), f.Width(),
           f.Height());
}

void Dialogue(forms::Form& f, const std::string& legende, double largeur, double hauteur)
{
    f.SetCaption(legende);
    f.BorderStyle = forms::vbFixedDialog;
    f.ControlBox = f.MinButton = f.MaxButton = false;
    f.ShowInTaskbar = false;
    f.Move(0, 0, largeur, hauteur);
}

void Boutons(forms::CommandButton& ok, forms::CommandButton& annuler, const char* abandon,
             double haut, double gauche)
{
    ok.SetCaption("&OK");
    ok.Default = true;
    ok.Move(gauche, haut, 1215, 375);
    annuler.SetCaption(abandon);
    annuler.Cancel = true;
    annuler.Move(gauche + 1455, haut, 1215, 375);
}

// One more line at the end of the editor's lines, or the refusal past 32768 lines.
SequenceRec* NouvelleLigne(Contexte& ctx, const std::string& titre)
{
    Partage& p = ctx.partage;
    // NbSeqEditeur is the index of the last line, not a count. The test precedes the increment, so
    // a refusal leaves the table as it was and returns null.
    if (p.NbSeqEditeur >= LimiteLignes) {
        ctx.services.ui.MsgBox(MessageDepassement(), platform::vbExclamation, titre);
        return nullptr;
    }
    ++p.NbSeqEditeur;
    AgranditTableau(p.SeqEditeur, p.NbSeqEditeur);
    SequenceRec& l = p.SeqEditeur[size_t(p.NbSeqEditeur)];
    // Starting from a blank record keeps stale values out of the fields the caller does not fill.
    l = SequenceRec{};
    return &l;
}

} // namespace

void EnregistreDialoguesEditeur(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Creation", [&ctx] { return std::make_unique<Creation>(ctx); });
    ctx.fenetres.Enregistre("Tri", [&ctx] { return std::make_unique<Tri>(ctx); });
    ctx.fenetres.Enregistre("SeqAid", [&ctx] { return std::make_unique<SeqAid>(ctx); });
}

// --- Creation ---

Creation::Creation(Contexte& ctx) : Form(ctx.env, "Creation"), ctx_(ctx)
{
    Tag = "Creation";
    Dialogue(*this, "Créer une séquence...", 4215, 3180);
    Cadre1.SetCaption(" Nom : ");
    Cadre1.Move(120, 90, 3855, 735);
    NomLigne.SetContainer(&Cadre1);
    NomLigne.Move(120, 300, 3615, 315);
    Cadre2.SetCaption(" Type de séquence : ");
    Cadre2.Move(120, 930, 3855, 1215);
    const char* types[] = {"Texte", "ADN", "ARN", "Peptidique"};
    // The option's index is the type stored in the line, so the order of the captions matters; the
    // places follow another order, with ADN and ARN on top.
    const double places[][2] = {{2040, 720}, {240, 330}, {2040, 330}, {240, 720}};
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& b = i == 0 ? Typ(0) : Typ.Load(i);
        b.SetContainer(&Cadre2);
        b.SetCaption(types[i]);
        b.Move(places[i][0], places[i][1], 1575, 315);
        b.SetVisible(true);
    }
    Boutons(Ok, Annuler, "&Annuler", 2340, 660);
    Typ.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { Typ_Click(i); }; });
    NomLigne.GotFocus = [this] { NomLigne_GotFocus(); };
    NomLigne.KeyPress = [this](int& k) { NomLigne_KeyPress(k); };
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void Creation::Form_Load()
{
    // No type is chosen at first, so Ok_Click refuses until an option is clicked.
    TypeChoisi = -1;
    Centre(*this, ctx_.services.ui);
}

// A window manager may give the dialog a close box all the same: closing it is a cancel.
void Creation::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

// The proposed name numbers the new line from 1: "A.D.N. 4" after three lines.
void Creation::Typ_Click(int index)
{
    const char* noms[] = {"Texte", "A.D.N.", "A.R.N.", "Prot."};
    if (index < 0 || index > 3)
        return;
    TypeChoisi = int16_t(index);
    // Since NbSeqEditeur is the last index, three lines give 2 + 2 = 4. Str supplies the blank
    // before the number. A name already typed is replaced.
    NomLigne.SetText(noms[index] + vb::Str(int64_t(ctx_.partage.NbSeqEditeur) + 2));
    // A box that already has the focus gets no new GotFocus, so the selection is made by a direct
    // call.
    if (NomLigne.HasFocus())
        NomLigne_GotFocus();
    else
        NomLigne.SetFocus();
}

void Creation::NomLigne_GotFocus()
{
    NomLigne.SetSelStart(0);
    // 30 exceeds the 25 characters that can be typed, so the whole proposed name is selected and
    // the next key replaces it.
    NomLigne.SetSelLength(30);
}

void Creation::NomLigne_KeyPress(int& key)
{
    if (key == 3 || key == 22 || key == 24 || key == 10) {
        key = 0;
        return;
    }
    if (key == forms::vbKeyReturn) {
        key = 0;
        Ok_Click();
        return;
    }
    if (key == forms::vbKeyBack)
        return;
    // At 25 characters a key is refused unless some text is selected, which the new character
    // would replace.
    if (!CaractereImprimable(key) || (NomLigne.Text().size() >= 25 && NomLigne.SelLength() == 0))
        key = 0;
}

void Creation::Ok_Click()
{
    if (TypeChoisi < 0) {
        ctx_.services.ui.MsgBox("Vous n'avez pas précisé le type de la séquence !",
                                platform::vbExclamation, "Création de séquence");
        return;
    }
    SequenceRec* l = NouvelleLigne(ctx_, "Création de séquence");
    // A full table closes the dialog with the result of a cancel, after NouvelleLigne has shown
    // its message.
    ctx_.partage.DialogueOK = l ? 1 : 0;
    if (l) {
        l->Titre = TexteSurUneLigne(NomLigne.Text());
        l->Type = TypeChoisi;
    }
    Unload();
}

void Creation::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

// --- Tri ---

Tri::Tri(Contexte& ctx) : Form(ctx.env, "Tri"), ctx_(ctx)
{
    Tag = "Tri";
    Dialogue(*this, "Tri...", 3735, 2985);
    Cadre.SetCaption(" Ordre : ");
    Cadre.Move(120, 90, 3375, 1815);
    const char* ordres[] = {"alphabétique croissant", "alphabétique inverse",
                            "ADN - ARN - peptidique", "peptidique - ARN - ADN"};
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& b = i == 0 ? Typ(0) : Typ.Load(i);
        b.SetContainer(&Cadre);
        b.SetCaption(ordres[i]);
        b.Move(240, 300 + 360.0 * i, 3015, 315);
        b.SetVisible(true);
    }
    Boutons(Ok, Annuler, "&Annuler", 2040, 420);
    Typ.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { Typ_Click(i); }; });
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void Tri::Form_Load()
{
    Centre(*this, ctx_.services.ui);
    Typ(0).SetValue(true);
    // Set here as well, so that the first order holds without a click and a -1 from an earlier
    // cancel is gone.
    ctx_.partage.TypeTri = 0;
}

void Tri::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.TypeTri = -1;
}

// The choice goes into TypeTri at the click itself, which is why Ok_Click has nothing to store and
// a cancel has to overwrite it with -1.
void Tri::Typ_Click(int index)
{
    ctx_.partage.TypeTri = int16_t(index);
}

void Tri::Ok_Click()
{
    Unload();
}

void Tri::Annuler_Click()
{
    ctx_.partage.TypeTri = -1;
    Unload();
}

// --- SeqAid ---

SeqAid::SeqAid(Contexte& ctx) : Form(ctx.env, "SeqAid"), ctx_(ctx)
{
    Tag = "";
    Dialogue(*this, "Chargement en cours", 6570, 4710);
    Label1.SetCaption("La séquence suivante a pu être extraite du fichier :");
    Label1.Move(120, 120, 6135, 255);
    Texte.Move(120, 420, 6135, 1935);
    Texte.SetFont(platform::Font{"Courier New", 10.5});
    // What is shown is what is stored: not for editing here.
    Texte.Locked = true;
    Cadre.SetCaption(" Son type est ? ");
    Cadre.Move(120, 2460, 6135, 675);
    const char* types[] = {"Texte", "ADN", "ARN", "Protéine"};
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& b = i == 0 ? typ(0) : typ.Load(i);
        b.SetContainer(&Cadre);
        b.SetCaption(types[i]);
        b.Move(240 + 1500.0 * i, 270, 1335, 315);
        b.SetVisible(true);
    }
    typ.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { typ_Click(i); }; });
    Label2.SetCaption("NB : Pensez à vérifier le type.");
    Label2.Move(120, 3240, 6135, 255);
    Boutons(Ok, Annuler, "&Abandon", 3660, 1980);
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

// TypeChoisi and the text are left alone, so a type preselected before loading is kept.
void SeqAid::Form_Load()
{
    Centre(*this, ctx_.services.ui);
}

void SeqAid::typ_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    SetMousePointer(forms::vbHourglass);
    TypeChoisi = int16_t(index);
    // Converts from Sequence, not from the text shown, so going from one type to another loses
    // nothing to the previous conversion.
    Texte.SetText(
        TexteSurUneLigne(TexteSeqAid(TypeChoisi, Sequence, ctx_.partage.CodeTroisLettres)));
    SetMousePointer(forms::vbDefault);
}

void SeqAid::Ok_Click()
{
    if (SequenceRec* l = NouvelleLigne(ctx_, "Lecture de fichier")) {
        // With no type ticked, the line is stored as plain text.
        l->Type = TypeChoisi < 0 ? TypeTexte : TypeChoisi;
        l->Titre = TexteSurUneLigne(Caption());
        l->Commentaire = Tag;
        l->Sequence = Texte.Text();
    }
    Unload();
}

void SeqAid::Annuler_Click()
{
    Unload();
}
