/*
 * Shows the lines of an array owned elsewhere as a plain list and takes part in the common save,
 * binder and closing commands. Tableau holds references, so the window reads the live array and
 * writes its open flag straight into the owner's variable. Loading raises the flag and fills the
 * list; closing first asks about modified lines.
 */
#include "seqwin/Resultat.h"

#include "platform/Texte.h"
#include "seqwin/Fermeture.h"
#include "seqwin/MenusCommuns.h"

namespace provisoire {

namespace {

constexpr size_t LongueurAffichee = 200;

// A sequence of 200 characters is shown whole; one of 201 is cut to 200 and gets the ellipsis.
std::string Apercu(const SequenceRec& l)
{
    std::string texte = l.Titre + " : " + vb::Left(l.Sequence, LongueurAffichee);
    if (l.Sequence.size() > LongueurAffichee)
        texte += "…";
    return texte;
}

} // namespace

Resultat::Resultat(Contexte& ctx, const std::string& nom, const std::string& legende,
                   const std::string& fonction, Tableau tableau)
    : Form(ctx.env, nom, forms::FormKind::MdiChild), ctx_(ctx), t_(tableau)
{
    Tag = nom;
    SetCaption(legende);
    Avis.SetCaption(fonction + " viendra plus tard ; voici les lignes reçues.");
    Avis.Move(60, 60, 9000, 285);
    Liste.Move(60, 405, 9000, 2400);
}

void Resultat::Form_Load()
{
    t_.ouvert = true;
    AffForm();
}

void Resultat::Form_QueryUnload(int& cancel, int)
{
    // The enzymes' action asks a question of its own, which comes with its window.
    if (Tag == "ActionEnz")
        return;
    // The replacement is looked up when the user answers Oui, so it may be set at any time before
    // closing.
    auto enregistre = [this] {
        EnregistrePourFermer ? EnregistrePourFermer() : MnuEnregistrer_Click();
    };
    if (!AccepteFermeture(
            ctx_, Caption(), [this] { return Modifiee(); }, enregistre))
        cancel = 1;
}

// dernier is the index of the last line in use, so -1 means none. The size test also stops the
// loop if the array is shorter.
bool Resultat::Modifiee() const
{
    for (int32_t i = 0; i <= t_.dernier && size_t(i) < t_.lignes.size(); ++i)
        if (t_.lignes[size_t(i)].Modifie != 0)
            return true;
    return false;
}

int32_t Resultat::Pointee()
{
    return Liste.ListIndex();
}

void Resultat::MnuEnregistrer_Click()
{
    Commandes::Enregistrer(ctx_, *this, Pointee());
}

void Resultat::MnuTiroir_Click()
{
    Commandes::Tiroir(ctx_, *this, Pointee());
}

void Resultat::MnuInfoSel_Click()
{
    if (Tag == "Compare" || Tag == "Aligne")
        Commandes::InfoSel(ctx_, *this, Liste.ListIndex());
}

void Resultat::Form_Unload(int&)
{
    // Cleared here and not in Form_QueryUnload, where the closing can still be cancelled.
    t_.ouvert = false;
}

void Resultat::Form_Resize()
{
    if (WindowState() == forms::vbMinimized)
        return;
    Avis.SetWidth(std::max(0.0, ScaleWidth() - 120));
    Liste.Move(60, 405, std::max(0.0, ScaleWidth() - 120), std::max(0.0, ScaleHeight() - 465));
}

void Resultat::AffForm()
{
    Liste.Clear();
    AjouteLignes();
    // The last line becomes the pointed one, the index Pointee then hands to the dialogs.
    if (Liste.ListCount() > 0)
        Liste.SetListIndex(Liste.ListCount() - 1);
}

void Resultat::AjouteLignes()
{
    AjouteTableau(t_.lignes, t_.dernier);
}

void Resultat::AjouteTableau(const std::vector<SequenceRec>& lignes, int32_t dernier)
{
    for (int32_t i = 0; i <= dernier && size_t(i) < lignes.size(); ++i)
        Liste.AddItem(Apercu(lignes[size_t(i)]));
}

} // namespace provisoire
