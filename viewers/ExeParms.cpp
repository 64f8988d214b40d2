/*
 * Lays out a small fixed dialog that edits one line of parameters and leaves its outcome in the
 * shared DialogueOK. The constructor wires each button's Click to a member function. OK hides the
 * form, Annuler unloads it, and browsing only rewrites Nom without deciding anything.
 */
#include "viewers/ExeParms.h"

#include "platform/Texte.h"

std::string CheminCourt(const std::string& chemin)
{
    // A path of 40 characters is cut at index 10 and gives 33 with the dots; one of 30 stays
    // whole.
    return chemin.size() < 31 ? chemin : "..." + chemin.substr(chemin.size() - 30);
}

ExeParms::ExeParms(Contexte& ctx) : Form(ctx.env, "ExeParms"), ctx_(ctx)
{
    Tag = "ExeParms";
    SetCaption("Paramètres d'exécution");
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 5685, 2175);
    Label1.SetCaption("Exécutable :");
    Label1.Move(240, 360, 1575, 255);
    Fich.Move(240, 720, 3495, 375);
    Label2.SetCaption("Paramètres :");
    Label2.Move(240, 1200, 1575, 255);
    Nom.Move(240, 1560, 3855, 375);
    Ok.SetCaption("&OK");
    Ok.Default = true;
    Ok.Move(4080, 240, 1335, 375);
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(4080, 720, 1335, 375);
    Parcour.SetCaption("Pa&rcourir...");
    Parcour.Move(4080, 1560, 1335, 375);
    Ok.Click = [this] { Ok_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
    Parcour.Click = [this] { Parcour_Click(); };
}

// Closed by its frame: as Annuler, nothing changes.
void ExeParms::Form_QueryUnload(int&, int unloadMode)
{
    if (unloadMode == forms::vbFormControlMenu)
        ctx_.partage.DialogueOK = 0;
}

void ExeParms::Ok_Click()
{
    ctx_.partage.DialogueOK = 1;
    // Hidden, not unloaded, so that Nom can still be read once the dialog has closed.
    Hide();
}

void ExeParms::Annuler_Click()
{
    ctx_.partage.DialogueOK = 0;
    Unload();
}

void ExeParms::Parcour_Click()
{
    platform::FileDialogOptions o;
    o.DialogTitle = "Parcourir";
    o.Filter = "Tous les fichiers (*.*)| *.*";
    auto choix = ctx_.services.ui.ShowOpen(o);
    if (!choix || choix->Paths.empty())
        return;
    std::string nom = choix->Paths.front();
    // The full name, quoted when it holds a blank: it stays one parameter.
    if (nom.find(' ') != std::string::npos)
        nom = "\"" + nom + "\"";
    // The chosen file replaces whatever Nom held; the caret then goes to its end, ready for more
    // typing.
    Nom.SetText(nom);
    Nom.SetSelStart(int(nom.size()));
    Ok.SetFocus();
}
