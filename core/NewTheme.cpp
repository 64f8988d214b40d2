#include "core/NewTheme.h"

#include "platform/forms/Keys.h"

namespace {

constexpr int LongueurNom = 48;

} // namespace

NewTheme::NewTheme(Contexte& ctx) : Form(ctx.env, "NewTheme"), ctx_(ctx)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    SetCaption("Nouveau thème...");
    Message.SetCaption("Donnez un nom au nouveau thème");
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

void NewTheme::Form_Load()
{
    ctx_.partage.DialogueOK = 0;
    Move(0, 0, 4800, 1950);
    double marge = 120;
    double largeur = ScaleWidth() - 2 * marge;
    Message.Move(marge, marge, largeur, 255);
    Nom.Move(marge, 450, largeur, 315);
    Ok.Move(ScaleWidth() - 2 * (1095 + marge), 960, 1095, 375);
    Annuler.Move(ScaleWidth() - 1095 - marge, 960, 1095, 375);
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move((ecran.Width - Width()) / 2, (ecran.Height - Height()) / 2, Width(), Height());
    Nom.SetText("Nouveau");
    Nom.SetSelStart(0);
    Nom.SetSelLength(30);
}

// The close box is a cancel: the caller must not take the name.
void NewTheme::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

void NewTheme::Ok_Click()
{
    if (Nom.Text().empty()) {
        ctx_.services.ui.MsgBox("Vous n'avez pas donné de nom !", platform::vbExclamation,
                                Caption());
        return;
    }
    ctx_.partage.DialogueOK = 1;
    Hide();
}

void NewTheme::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

void NewTheme::Nom_KeyPress(int& keyAscii)
{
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
        if (int(Nom.Text().size()) >= LongueurNom && Nom.SelLength() == 0)
            keyAscii = 0;
    }
}
