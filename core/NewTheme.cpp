/*
 * Runs a small modal dialog that asks for a name, with the layout and key handling in a base class
 * and the effect of OK left to the derived one. Enter and the OK button meet in Ok_Click, which
 * refuses an empty name and passes any other to Accepte. The result travels through DialogueOK in
 * Partage, which the caller reads once the dialog has closed.
 */
#include "core/NewTheme.h"

#include "platform/forms/Keys.h"

namespace {

constexpr int LongueurNom = 48;

} // namespace

// Only the pointers in textes are copied, so the strings must outlive the dialog, as literals do.
DialogueNom::DialogueNom(Contexte& ctx, const TextesDialogueNom& textes)
    : Form(ctx.env, textes.Forme), ctx_(ctx), textes_(textes)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    SetCaption(textes.Legende);
    Message.SetCaption(textes.Message);
    Ok.SetCaption("&OK");
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    // A name pasted by the platform's own menu must not pass the length typed keys are held to.
    Nom.MaxLength = LongueurNom;
    Nom.TabIndex = 0;
    Ok.TabIndex = 1;
    Annuler.TabIndex = 2;
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
    Nom.KeyPress = [this](int& k) { Nom_KeyPress(k); };
}

void DialogueNom::Form_Load()
{
    Move(0, 0, 4800, 1950);
    const double marge = 120;
    const double largeur = ScaleWidth() - 2 * marge;
    Message.Move(marge, marge, largeur, 255);
    Nom.Move(marge, 450, largeur, 315);
    // With an inner width of 4800, Ok starts at 2370 and ends at 3465, and Annuler starts at 3585,
    // one margin of 120 further.
    Ok.Move(ScaleWidth() - 2 * (1095 + marge), 960, 1095, 375);
    Annuler.Move(ScaleWidth() - 1095 - marge, 960, 1095, 375);
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move((ecran.Width - Width()) / 2, (ecran.Height - Height()) / 2, Width(), Height());
    Nom.SetText(textes_.Initial);
    // Initial is dereferenced, so a dialog without a starting text must give "", not nullptr.
    if (*textes_.Initial) {
        Nom.SetSelStart(0);
        Nom.SetSelLength(30);
    }
}

// The close box is a cancel: the caller must not take the name.
void DialogueNom::Form_QueryUnload(int&, int unloadMode)
{
    // An unload asked for by code must leave DialogueOK alone, or the caller's own unload could
    // erase an accepted result.
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

void DialogueNom::Ok_Click()
{
    const std::string nom = Nom.Text();
    if (nom.empty()) {
        ctx_.services.ui.MsgBox("Vous n'avez pas donné de nom !", platform::vbExclamation,
                                textes_.TitreVide ? std::string(textes_.TitreVide) : Caption());
        return;
    }
    Accepte(nom);
}

void DialogueNom::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

void DialogueNom::Nom_KeyPress(int& keyAscii)
{
    // Setting keyAscii to 0 drops the key.
    switch (keyAscii) {
    case 3:  // Ctrl+C
    case 22: // Ctrl+V
    case 24: // Ctrl+X
        keyAscii = 0;
        return;
    case forms::vbKeyReturn:
        keyAscii = 0;
        Ok_Click();
        return;
    case forms::vbKeyBack:
        return;
    default:
        // A full box still takes a key when text is selected, because the key replaces it: 48
        // characters with 3 selected become 46.
        if (int(Nom.Text().size()) >= LongueurNom && Nom.SelLength() == 0)
            keyAscii = 0;
    }
}

NewTheme::NewTheme(Contexte& ctx)
    : DialogueNom(ctx, {"NewTheme", "Nouveau thème...", "Donnez un nom au nouveau thème", "Nouveau",
                        nullptr})
{
}

void NewTheme::Form_Load()
{
    // Cleared at each load, so that a 1 left by an earlier dialog is not taken for an OK.
    ctx_.partage.DialogueOK = 0;
    DialogueNom::Form_Load();
}

void NewTheme::Accepte(const std::string&)
{
    // Set before Hide, which ends the modal wait and lets the caller read it.
    ctx_.partage.DialogueOK = 1;
    Hide();
}
