/*
 * Asks for the text to search and answers through ctx.partage.DialogueOK and the content of Texte.
 * An accepted OK stores 1 and only hides the window, so that the caller can still read the text.
 * Annuler stores 0 and unloads, and the close box stores 0 too.
 */
#include "seqwin/Recher.h"

#include <memory>

#include "platform/Nombres.h"

void EnregistreRecherche(Contexte& ctx)
{
    ctx.fenetres.Enregistre("Recher", [&ctx] { return std::make_unique<Recher>(ctx); });
}

Recher::Recher(Contexte& ctx) : Form(ctx.env, "Recher"), ctx_(ctx)
{
    Tag = "Recher";
    SetCaption("Rechercher...");
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 5550, 2340);
    Message.SetCaption("Tapez le texte à rechercher");
    Message.Move(240, 150, 4935, 255);
    Texte.Move(240, 450, 4935, 315);
    Identites.SetCaption("(vous pouvez utiliser # pour les différences, et  = pour les identités)");
    Identites.Move(240, 840, 4935, 255);
    // Hidden by default; nothing in this class shows it.
    Identites.SetVisible(false);
    Label1.SetCaption("N.B. : F3 permet d'atteindre l'occurence suivante.");
    Label1.Move(240, 1140, 4935, 255);
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Ok.Move(1200, 1560, 1335, 375);
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(3000, 1560, 1335, 375);
    Texte.KeyPress = [this](int& k) { Texte_KeyPress(k); };
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void Recher::Form_Load()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    // Centres the window in whole units: on a screen 15360 wide, a width of 5550 gives 7680 - 2775
    // = 4905.
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(Width()), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(Height()), 2)), Width(),
         Height());
    Texte.SetFont({"FixedSys", 9});
}

// The close box is a cancel: the caller must not search for what the last dialog left.
void Recher::Form_QueryUnload(int&, int unloadMode)
{
    // Other unload modes leave the answer alone, or unloading the hidden dialog after OK would
    // erase its 1.
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

void Recher::Texte_KeyPress(int& keyAscii)
{
    if (keyAscii != forms::vbKeyReturn)
        return;
    // Zero swallows the key, so the text box does not handle Return as well.
    keyAscii = 0;
    Ok_Click();
}

void Recher::Ok_Click()
{
    // Only an empty text is refused; blanks pass. The dialog stays open with DialogueOK unchanged.
    if (Texte.Text().empty()) {
        ctx_.services.ui.MsgBox("Vous n'avez pas tapé de texte !", platform::vbExclamation,
                                "Rechercher");
        return;
    }
    ctx_.partage.DialogueOK = 1;
    Hide();
}

void Recher::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}
