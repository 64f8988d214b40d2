// The editor's key entry, palette, undo copy, protect mode and help key.
#include <algorithm>

#include "core/Tessiva1.h"
#include "editor/Editeur.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

using namespace forms;

// --- key entry ---

// Letters come as the capital of their key. A nucleic line refuses the other strand's base
// without a trace; any other letter there inserts nothing but still marks the line.
void Editeur::SaisieTouche(int& key)
{
    if (Protege() || Vide())
        return;
    // The copy must be taken before the text is touched.
    PrepareUndo(true);
    SequenceRec& l = Pointee();
    // A residue may take three columns; it is then erased whole, never a third of it.
    const int32_t pas = TroisColonnes(l) ? 3 : 1;
    const int32_t longueur = int32_t(l.Sequence.size());
    if (key == vbKeyBack) {
        // A cursor beyond the text is first brought back to just after its end. With 10 letters,
        // cursor 15 and a step of 1, min(15, 11) - 1 = 10: the last letter goes and the cursor
        // lands on 10.
        int32_t c = std::min(ColCurseur, longueur + 1) - pas;
        if (c < 1)
            return;
        l.Sequence.erase(size_t(c - 1), size_t(pas));
        ColCurseur = c;
        FinFrappe();
        return;
    }
    if (key == vbKeyDelete) {
        // A full step must remain at the right. With 9 letters and a step of 3, cursor 7 gives 10
        // against a limit of 10 and erases the last residue; cursor 8 erases nothing.
        if (ColCurseur + pas > longueur + 1)
            return;
        l.Sequence.erase(size_t(ColCurseur - 1), size_t(pas));
        FinFrappe();
        return;
    }
    const char lettre = char(key);
    const std::string accepte = l.Type == TypeADN ? "ACGTN" : "ACGUN";
    switch (l.Type) {
    case TypeProt:
        if (lettre == 'X') {
            Insere(vb::Left(p.AcidesAmines[20], 3));
        } else {
            // The letter goes through the box AA. With three-letter codes the box takes the focus
            // for the two letters still to come; otherwise AA_Change settles it from this one.
            AA.SetText(std::string(1, lettre));
            if (p.CodeTroisLettres)
                AA.SetFocus();
        }
        return;
    case TypeADN:
    case TypeARN:
        if (lettre == (l.Type == TypeADN ? 'U' : 'T'))
            return;
        if (accepte.find(lettre) != std::string::npos)
            Insere(std::string(1, lettre));
        else
            FinFrappe();
        return;
    default:
        return;
    }
}

void Editeur::Insere(const std::string& texte)
{
    // The selection goes first, because the insertion point is worked out from the cursor and text
    // that remain.
    EffaceSelection();
    SequenceRec& l = Pointee();
    // A cursor past the end appends: with 10 letters and cursor 15, a is 10, and one inserted
    // letter leaves the cursor on 12.
    size_t a = std::min(size_t(std::max(ColCurseur, 1) - 1), l.Sequence.size());
    l.Sequence.insert(a, texte);
    ColCurseur = int32_t(a + 1 + texte.size());
    FinFrappe();
}

void Editeur::FinFrappe()
{
    FinitEditionTexte();
    // The argument is the cursor's screen column: column 12 with first column 5 and a shift of 2
    // gives 9.
    CurseurDroite(ColCurseur - PremiereCol + Pointee().Dec);
    // The anchor joins the cursor, so no selection survives a keystroke.
    ColAncre = ColCurseur;
    AffCurseur();
}

// --- the palette ---

void Editeur::BasADN_Click(int i)
{
    if (Vide())
        return;
    // Palette clicks bypass SaisieTouche, so they take the undo copy themselves, then return the
    // focus to FocTxt for further typing.
    MontreCurseur();
    PrepareUndo(true);
    Insere(vb::Left(p.BasesADN[size_t(std::clamp(i, 0, 4))], 1));
    FocTxt.SetFocus();
}

void Editeur::BasARN_Click(int i)
{
    if (Vide())
        return;
    MontreCurseur();
    PrepareUndo(true);
    Insere(vb::Left(p.BasesARN[size_t(std::clamp(i, 0, 4))], 1));
    FocTxt.SetFocus();
}

void Editeur::Acid_Click(int i)
{
    if (Vide())
        return;
    MontreCurseur();
    PrepareUndo(true);
    // Three characters go in whatever the code setting; AA_Change also comes here once it has
    // recognised a code.
    Insere(vb::Left(p.AcidesAmines[size_t(std::clamp(i, 0, 20))], 3));
    FocTxt.SetFocus();
}

void Editeur::AA_KeyPress(int& key)
{
    // Only the first letter is capitalised, as in "Gly". AA_Change compares in upper case, so this
    // affects display alone.
    if (AA.SelStart() == 0 && key > 0 && key < 256)
        key = vb::UCaseChar((unsigned char)key);
}

void Editeur::AA_KeyDown(int& key, int)
{
    switch (key) {
    case vbKeyEscape:
        // Escape gives up the code begun and returns to the sequence.
        AA.SetText("");
        FocTxt.SetFocus();
        key = 0;
        break;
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

void Editeur::AA_GotFocus()
{
    // A single character is the one SaisieTouche has just put there: the caret goes after it so
    // that the next letters complete the code. Other contents are left over and are cleared.
    if (AA.Text().size() == 1)
        AA.SetSelStart(1);
    else
        AA.SetText("");
}

// Three-letter codes among the twenty (the undetermined one is the key X); one-letter codes
// among the twenty-one, silently.
void Editeur::AA_Change()
{
    const std::string code = vb::UCase(AA.Text());
    if (code.empty())
        return;
    if (p.CodeTroisLettres) {
        // Nothing is decided until the third letter is in.
        if (code.size() != 3)
            return;
        for (int i = 0; i < 20; ++i)
            if (vb::UCase(vb::Left(p.AcidesAmines[size_t(i)], 3)) == code) {
                Acid_Click(i);
                return;
            }
        AA.SetText("");
        ctx.services.ui.MsgBox("Acide Aminé inconnu : Veuillez recommencer !",
                               platform::vbExclamation, "Entrée au clavier");
        FocTxt.SetFocus();
        return;
    }
    // Emptied before the search, so the box is ready for the next letter; the empty text returns
    // at the top of this handler.
    AA.SetText("");
    for (int i = 0; i <= 20; ++i)
        if (vb::UCase(vb::Mid(p.AcidesAmines[size_t(i)], 3, 1)) == vb::Left(code, 1)) {
            Acid_Click(i);
            return;
        }
    FocTxt.SetFocus();
}

void Editeur::AffClavier(bool montrer)
{
    if (!montrer) {
        for (Frame* cadre : {&ADN, &ARN, &ACIDE})
            cadre->SetVisible(false);
        // Hiding the palette also gives up the undo copy.
        PrepareUndo(false);
        return;
    }
    if (Protege() || ModeSaisie == 0 || Vide())
        return;
    int16_t type = LigneDe(std::clamp(PremiereLigne + RangPointe, 0, t.NbSeq)).Type;
    if (type < TypeTexte || type > TypeProt)
        return;
    // A text line passes the range test but matches none of the three, so it hides the frames.
    ADN.SetVisible(type == TypeADN);
    ARN.SetVisible(type == TypeARN);
    ACIDE.SetVisible(type == TypeProt);
}

void Editeur::MasqueSaisie()
{
    AffClavier(false);
    Curs.SetVisible(false);
    CurseurAffiche = false;
}

// --- undo ---

void Editeur::PrepareUndo(bool debut)
{
    if (!debut) {
        // The copy itself stays in LigneUndo; disabling the buttons is what makes it unusable.
        for (int i = 0; i < 3; ++i)
            UNDO(i).SetEnabled(false);
        AA.SetText("");
        return;
    }
    if (Vide())
        return;
    int16_t type = Pointee().Type;
    // An enabled button means a copy is already held, and it is kept: after typing A, C and G,
    // undo returns to the text before A. Text lines get no copy.
    if (type < TypeADN || type > TypeProt || UNDO(type - 1).Enabled())
        return;
    LigneUndo = Pointee();
    UNDO(type - 1).SetEnabled(true);
}

// The line comes back as it was before its first change, but keeps the selection it has now:
// the selection count does not follow the copy.
void Editeur::UNDO_Click(int)
{
    if (Vide() || LigneUndo.Type < TypeADN || LigneUndo.Type > TypeProt ||
        !UNDO(LigneUndo.Type - 1).Enabled())
        return;
    // The copy doesn't record which line it came from. It must be dropped with PrepareUndo(false)
    // before another line becomes the pointed one, as MnuCreer_Click does.
    SequenceRec& l = Pointee();
    const int16_t selection = l.Selection;
    l = LigneUndo;
    l.Selection = selection;
    AffLigne(RangPointe);
    AffNomLigne(RangPointe);
    AjusteDecalages();
    // The old column may lie outside the restored text, so the cursor returns to the start.
    ColAncre = ColCurseur = 1;
    ColEcran = 1 - PremiereCol + l.Dec;
    MontreCurseur();
    AffCurseur();
    FocusVers(FocTxt);
    UNDO(LigneUndo.Type - 1).SetEnabled(false);
}

// --- protect mode ---

// Rows 1 and up are made again from row 0 by the next layout.
void Editeur::DisposeEdition(bool edition)
{
    DetruitRangees();
    // The height is rounded to a whole number so that both directions move by the same amount: 465
    // down, then 465 up.
    const double h = double(int16_t(vb::Round(ADN.Height()))) * (edition ? 1 : -1);
    Control* controles[] = {&Monte,    &ChoiLigne(0), &NomLigne(0), &Spin(0),
                            &Decal(0), &Ligne(0),     &DebAffich,   &Regle,
                            &Grad,     &AscVer,       &GrandCurs,   &Fond};
    for (Control* c : controles)
        c->SetTop(c->Top() + h);
    t.HautCurseur += h;
}

void Editeur::MnuProteger_Click()
{
    Menu& item = Item("MnuProteger");
    item.SetChecked(!item.Checked());
    const bool edition = !item.Checked();
    // The palette is hidden before the layout moves, and shown again only after AffForm has
    // redrawn the rows.
    if (!edition)
        AffClavier(false);
    SetCaption(edition ? "Edition des séquences" : "Affichage des séquences");
    DisposeEdition(edition);
    AffForm();
    if (edition)
        AffClavier(true);
    AffCurseur();
}

// --- help ---

void Editeur::Form_KeyDown(int& key, int)
{
    if (key != vbKeyF1)
        return;
    // Zeroed so that the focused control does not act on F1 as well.
    key = 0;
    AfficheAide(ctx, AideSommaire);
}

// A library shown over the editor takes the keyboard: nothing of edit mode may stay visible.
void Editeur::CachePalettesEtCurseur()
{
    MasqueSaisie();
}
