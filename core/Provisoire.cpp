/*
 * Dresses a fixed dialog with its function's name, and on a modal activation reports that
 * function, clears DialogueOK and hides; a non-modal activation changes nothing.
 */
#include "core/Provisoire.h"

namespace provisoire {

Fenetre::Fenetre(Contexte& ctx, const std::string& nom, std::string fonction)
    : Form(ctx.env, nom), ctx_(ctx), fonction_(std::move(fonction))
{
    Tag = nom;
    SetCaption(fonction_);
    BorderStyle = forms::vbFixedDialog;
    ShowInTaskbar = false;
}

void Fenetre::Form_Activate()
{
    if (!IsModal())
        return;
    ctx_.fenetres.PasEncoreDisponible(fonction_);
    ctx_.partage.DialogueOK = 0;
    Hide();
}

} // namespace provisoire
