#include "libraries/User.h"

#include "libraries/Bibliotheque.h"
#include "platform/forms/Keys.h"

namespace {

constexpr int LongueurNom = 48;

} // namespace

User::User(Contexte& ctx) : Form(ctx.env, "User"), ctx_(ctx)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    SetCaption("Nouveau dossier...");
    Message.SetCaption("Donnez un nom au nouveau dossier");
    Ok.SetCaption("&OK");
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Nom.MaxLength = LongueurNom;
    Nom.TabIndex = 0;
    Ok.TabIndex = 1;
    Annuler.TabIndex = 2;
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
    Nom.KeyPress = [this](int& k) { Nom_KeyPress(k); };
}

void User::Form_Load()
{
    Move(0, 0, 4800, 1950);
    const double marge = 120;
    const double largeur = ScaleWidth() - 2 * marge;
    Message.Move(marge, marge, largeur, 255);
    Nom.Move(marge, 450, largeur, 315);
    Ok.Move(ScaleWidth() - 2 * (1095 + marge), 960, 1095, 375);
    Annuler.Move(ScaleWidth() - 1095 - marge, 960, 1095, 375);
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move((ecran.Width - Width()) / 2, (ecran.Height - Height()) / 2, Width(), Height());
    Nom.SetText("");
}

// The close box is a cancel.
void User::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

void User::Ok_Click()
{
    const std::string nom = Nom.Text();
    if (nom.empty()) {
        ctx_.services.ui.MsgBox("Vous n'avez pas donné de nom !", platform::vbExclamation,
                                "Ajout d'utilisateur");
        return;
    }
    const std::string& quelle = ctx_.partage.sFenetreCourante;
    if (quelle == "Themes" || quelle == "Banque" || quelle == "Documents")
        if (auto* b = dynamic_cast<Bibliotheque*>(ctx_.fenetres.Charge(quelle)))
            b->AjouteDossier(nom);
    Unload();
}

void User::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

void User::Nom_KeyPress(int& keyAscii)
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
