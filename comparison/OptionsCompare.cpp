/*
 * Lets the user choose between a simple comparison and an alignment of the ticked lines, and
 * launches the choice. Form_Load restores the last type from Partage, and Comparaison_Click sets
 * the two check boxes to suit it. Demarrer_Click stores the choices and checks the room left, then
 * either copies the lines or runs AlignerSelection. On both paths the dialog is unloaded before
 * the result is shown, and the number of lines added is the rise of the array's counter.
 */
#include "comparison/OptionsCompare.h"

#include <algorithm>

#include "companion/Conversions.h"
#include "comparison/LancementCompare.h"
#include "files/OutilsCommandes.h"
#include "platform/Nombres.h"

OptionsCompare::OptionsCompare(Contexte& ctx)
    : Form(ctx.env, "OptionsCompare"),
      Aligner([](companion::Alignement& a) { return a.Aligner(); }), ctx_(ctx)
{
    Tag = "OptionsCompare";
    SetCaption("Options de comparaison");
    BorderStyle = forms::vbFixedDialog;
    ControlBox = MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 9060, 2940);
    Comp.SetCaption(" Type de comparaison : ");
    Comp.Move(120, 90, 6015, 2325);
    const char* genres[] = {"Comparaison simple", "Alignement avec discontinuité"};
    for (int i = 0; i < 2; ++i) {
        // Button 0 comes with the array and Load adds button 1; their tops are 330 and 720.
        forms::OptionButton& b = i == 0 ? Comparaison(0) : Comparaison.Load(i);
        b.SetContainer(&Comp);
        b.SetCaption(genres[i]);
        b.Move(240, 330 + 390.0 * i, 5535, 315);
        b.SetVisible(true);
        b.TabIndex = 1 + i;
    }
    CadreRapide.SetContainer(&Comp);
    CadreRapide.Move(480, 1080, 5295, 1035);
    Quick.SetContainer(&CadreRapide);
    Quick.SetCaption("Alignement par paires accéléré (attention : moins précis)");
    Quick.Move(120, 360, 5055, 375);
    Demarrer.SetCaption("&OK");
    Demarrer.Default = true;
    Demarrer.Move(6960, 210, 1215, 375);
    Demarrer.TabIndex = 0;
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(6960, 720, 1215, 375);
    Annuler.TabIndex = 3;
    Decalage.SetCaption("Ignorer le décalage courant");
    Decalage.Move(6300, 1440, 2595, 315);
    Comp.TabIndex = 4;
    CadreRapide.TabIndex = 5;
    Quick.TabIndex = 6;
    Decalage.TabIndex = 7;

    // The index is captured by value, since the handler outlives this call and must keep its own
    // button's number.
    Comparaison.Wire(
        [this](forms::OptionButton& b, int i) { b.Click = [this, i] { Comparaison_Click(i); }; });
    Demarrer.Click = [this] { Demarrer_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void OptionsCompare::Form_Load()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    // Centres the dialog, halving each size as a whole number: a screen 15360 wide and a form 9060
    // wide give 7680 - 4530 = 3150.
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(Width()), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(Height()), 2)), Width(),
         Height());
    const int16_t type = ctx_.partage.TypeComparaison == 1 ? 1 : 0;
    Comparaison(type).SetValue(true);
}

void OptionsCompare::Comparaison_Click(int index)
{
    const Partage& p = ctx_.partage;
    if (index == 1) {
        // An alignment always drops the shifts.
        Decalage.SetEnabled(false);
        // For display: Demarrer_Click does not store this box for an alignment, so the choice made
        // for simple comparisons is kept in IgnorerDecalage.
        Decalage.SetValue(1);
        Quick.SetEnabled(true);
        Quick.SetValue(p.AlignRapide != 0 ? 1 : 0);
        return;
    }
    // A tens digit says that no ticked line has a shift: the box is only shown.
    Decalage.SetEnabled(p.IgnorerDecalage < 10);
    // The units digit holds the choice: 1 and 11 tick the box, 0 and 10 do not.
    Decalage.SetValue(p.IgnorerDecalage % 10 != 0 ? 1 : 0);
    Quick.SetEnabled(false);
    // AlignRapide is not touched by this, so going back to the alignment shows the stored choice
    // again.
    Quick.SetValue(0);
}

void OptionsCompare::Annuler_Click()
{
    Unload();
}

void OptionsCompare::Demarrer_Click()
{
    Contexte& ctx = ctx_;
    Partage& p = ctx.partage;
    const bool alignement = Comparaison(1).Value();
    p.TypeComparaison = alignement ? 1 : 0;
    const int32_t n = int32_t(LignesCochees(p).size());
    // After Unload the work goes through ctx and not through the dialog's members; code added
    // after a call to ferme should do the same.
    auto ferme = [this, &ctx] {
        Unload();
        if (forms::Form* editeur = ctx.fenetres.Charge("Editeur"))
            editeur->Refresh();
    };
    if (!alignement) {
        // Read before ferme unloads the dialog. The stored value becomes 0 or 1, without any tens
        // digit.
        p.IgnorerDecalage = int16_t(Decalage.Value() == 1 ? 1 : 0);
        ferme();
        const int32_t avant = p.NbSeqCompare;
        // One header plus n copies: after last index 10, three ticked lines end at 14.
        if (Deborde(avant, n + 1)) {
            SignaleDepassement(ctx);
            return;
        }
        AjouteComparaison(p);
        AfficheResultat(ctx, "Compare", p.NbSeqCompare, p.LignesCompare, p.NbSeqCompare - avant);
        return;
    }
    p.AlignRapide = int16_t(Quick.Value() == 1 ? 1 : 0);
    const int32_t avant = p.NbSeqAligne;
    // Refused before the library works for nothing.
    if (Deborde(avant, n + 2)) {
        ferme();
        SignaleDepassement(ctx);
        return;
    }
    std::string echec;
    {
        // The block ends the Sablier before a message box can open.
        Sablier sablier(ctx);
        // The sentence put in front keeps echec from being empty, so a failure is reported even
        // when the library gives no reason.
        if (!AlignerSelection(echec))
            echec = "L'alignement n'a pas pu être réalisé.\n" + echec;
    }
    if (!echec.empty()) {
        ctx.services.ui.MsgBox(echec, platform::vbExclamation, TitreComparer);
        return;
    }
    AfficheResultat(ctx, "Aligne", p.NbSeqAligne, p.LignesAligne, p.NbSeqAligne - avant);
}

bool OptionsCompare::AlignerSelection(std::string& raison)
{
    Contexte& ctx = ctx_;
    Partage& p = ctx.partage;
    const std::vector<int32_t> cochees = LignesCochees(p);
    const int32_t n = int32_t(cochees.size());
    // The first ticked line decides the type for the whole alignment; with no line ticked it falls
    // back to TypeADN.
    const int16_t type = n > 0 ? p.SeqEditeur[size_t(cochees[0])].Type : TypeADN;
    companion::Alignement alignement;
    alignement.InitAlign(p.sPathTmp() + "/", n, p.TypeSeqTraitees, p.AlignRapide);
    for (int32_t j = 1; j <= n; ++j) {
        // Always a copy: a treatment never changes an editor line.
        std::string texte = p.SeqEditeur[size_t(cochees[size_t(j - 1)])].Sequence;
        if (type == TypeProt) {
            int32_t m = companion::ThreeToOne(texte, p.CodeTroisLettres);
            // ThreeToOne shortens the text in place and returns its new length; the clamp turns a
            // negative result into an empty text and keeps the resize from growing it.
            texte.resize(size_t(std::clamp<int32_t>(m, 0, int32_t(texte.size()))));
        }
        alignement.DonneeAlign(j, texte);
    }
    // Keeps OK from being pressed again while the alignment runs.
    SetEnabled(false);
    const int32_t longueur = Aligner(alignement);
    Unload();
    if (forms::Form* editeur = ctx.fenetres.Charge("Editeur"))
        editeur->Refresh();
    // A negative length means failure. Nothing has been appended yet, so the alignment's arrays
    // are left as they were.
    if (longueur < 0) {
        raison = alignement.Raison();
        return false;
    }

    std::vector<std::string> alignees;
    std::string tampon(size_t(longueur), '.');
    // n + 1 texts are read, number 0 being the identities and number o the o-th ticked line.
    // tampon is reused, so the list takes a copy of it.
    for (int32_t o = 0; o <= n; ++o) {
        alignement.ResultAlign(longueur, o, tampon);
        if (type == TypeProt) {
            // A residue goes back to three columns: an aligned length of 40 needs 120.
            std::string sortie(3 * tampon.size(), '.');
            alignement.AlignToThree(tampon, sortie, p.CodeTroisLettres, o);
            alignees.push_back(std::move(sortie));
        } else {
            alignees.push_back(tampon);
        }
    }
    // The ticks must still be set here, because AjouteAlignement lists the ticked lines again to
    // take their names and comments.
    AjouteAlignement(p, alignees, type);
    return true;
}

void EnregistreOptionsCompare(Contexte& ctx)
{
    ctx.fenetres.Enregistre("OptionsCompare",
                            [&ctx] { return std::make_unique<OptionsCompare>(ctx); });
}
