/*
 * Asks which sequences a conversion should produce and starts it. Form_Load fills the boxes from
 * the options in Partage, then the click handlers keep the choices consistent: MajBoutons decides
 * whether direct mode and OK are available, RegleDirect governs the transcribed strand, and
 * ActiveTrad the translation modes. Nucleic selections may combine several strands, while a
 * peptide allows one at a time. Only Demarrer_Click stores the choices, before it unloads the
 * dialog and launches the engine.
 */
#include "conversion/OptionsConvert.h"

#include "platform/Nombres.h"

OptionsConvert::OptionsConvert(Contexte& ctx)
    : Form(ctx.env, "OptionsConvert"), Moteur(ctx), ctx_(ctx)
{
    Tag = "OptionsConvert";
    BorderStyle = forms::vbFixedDialog;
    ControlBox = MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, 6735, 4350);
    OptConv.SetCaption(" Séquence(s) à afficher : ");
    OptConv.Move(120, 90, 4095, 3735);
    struct Boite {
        forms::CheckBox& b;
        const char* legende;
    };
    Boite boites[] = {{BrinNonTrans, "Brin non transcrit de l'ADN"},
                      {BrinTrans, "Brin transcrit de l'ADN"},
                      {Messager, "ARN messager"},
                      {Peptide, "Séquence peptidique"}};
    // The four boxes stand 390 apart, at 330, 720, 1110 and 1500.
    double haut = 330;
    for (Boite& b : boites) {
        b.b.SetContainer(&OptConv);
        b.b.SetCaption(b.legende);
        b.b.Move(240, haut, 3615, 315);
        haut += 390;
    }
    // The single-choice label and the line beside it stay hidden until Form_Load finds that the
    // selection is a peptide.
    MesSiProt.SetContainer(&OptConv);
    MesSiProt.SetCaption("un seul choix");
    MesSiProt.Move(2640, 330, 1335, 255);
    MesSiProt.SetVisible(false);
    Trait.SetContainer(&OptConv);
    Trait.SetPoints(2520, 450, 2520, 1260);
    Trait.SetVisible(false);
    OptTrad.SetContainer(&OptConv);
    OptTrad.Move(480, 1860, 3495, 1695);
    const char* modes[] = {"... traduction simple", "... traduction au premier ATG",
                           "... traduction des phases ouvertes",
                           "Position des phases ouvertes de lecture"};
    for (int i = 0; i < 4; ++i) {
        // Element 0 exists already; Load creates elements 1 to 3.
        forms::OptionButton& b = i == 0 ? Trad(0) : Trad.Load(i);
        b.SetContainer(&OptTrad);
        b.SetCaption(modes[i]);
        b.Move(120, 180 + 360.0 * i, 3255, 315);
        b.SetVisible(true);
    }
    Direct.SetCaption("Placer le résultat dans la fenêtre Affichage/édition");
    Direct.Move(4380, 210, 2175, 855);
    Demarrer.SetCaption("&OK");
    Demarrer.Default = true;
    Demarrer.Move(4860, 2880, 1215, 375);
    Annuler.SetCaption("&Annuler");
    Annuler.Cancel = true;
    Annuler.Move(4860, 3390, 1215, 375);

    for (forms::CheckBox* b : {&BrinNonTrans, &BrinTrans, &Messager}) {
        b->MouseDown = [this, b](int button, int, double, double) { Brin_MouseDown(*b, button); };
        b->Click = [this, b] { Brin_Click(*b); };
    }
    Peptide.Click = [this] { Peptide_Click(); };
    Trad.Wire([this](forms::OptionButton& b, int i) { b.Click = [this, i] { Trad_Click(i); }; });
    Direct.Click = [this] { Direct_Click(); };
    Demarrer.Click = [this] { Demarrer_Click(); };
    Annuler.Click = [this] { Annuler_Click(); };
}

void OptionsConvert::Form_Load()
{
    Partage& p = ctx_.partage;
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Move(double(vb::IntDiv(ecran.Width, 2) - vb::IntDiv(vb::Round(Width()), 2)),
         double(vb::IntDiv(ecran.Height, 2) - vb::IntDiv(vb::Round(Height()), 2)), Width(),
         Height());
    // While this is set, the click handlers return at once, so filling the boxes one by one cannot
    // trigger the rules on a half-filled dialog. MajBoutons is called once at the end instead.
    chargement_ = true;
    BrinNonTrans.SetValue(p.OptBrinNonTrans != 0 ? 1 : 0);
    BrinTrans.SetValue(p.OptBrinTrans != 0 ? 1 : 0);
    Messager.SetValue(p.OptMessager != 0 ? 1 : 0);
    Peptide.SetValue(p.OptPeptide != 0 ? 1 : 0);
    Direct.SetValue(p.OptDirect != 0 ? 1 : 0);
    // A direct run stored last time opens with its rule already applied.
    RegleDirect();
    if (Nucleique()) {
        SetCaption("Options de conversion d'une séquence nucléique");
        ActiveTrad(Peptide.Value() == 1);
    } else {
        SetCaption("Recherche des codons possibles pour une séquence peptidique");
        ActiveTrad(false);
        // Several strands stored by a nucleic run cannot be kept for a peptide, so they are
        // reduced to the messenger alone.
        if (p.OptBrinTrans + p.OptBrinNonTrans + p.OptMessager > 1) {
            BrinNonTrans.SetValue(0);
            BrinTrans.SetValue(0);
            Messager.SetValue(1);
        }
        Trait.SetVisible(true);
        MesSiProt.SetVisible(true);
        // The transcribed strand is not offered for a peptide. If it was the only strand stored,
        // no strand box is ticked when the dialog opens.
        BrinTrans.SetValue(0);
        BrinTrans.SetEnabled(false);
    }
    chargement_ = false;
    MajBoutons();
}

// Clears the four modes, then selects the stored one if they are enabled. Since ModeTrad changes
// only on OK, unticking and reticking the peptide box brings back the stored mode, not the one
// clicked in between. A stored value outside 0 to 3 selects nothing.
void OptionsConvert::ActiveTrad(bool on)
{
    for (int i = 0; i < 4; ++i) {
        Trad(i).SetEnabled(on);
        Trad(i).SetValue(false);
    }
    int16_t mode = ctx_.partage.ModeTrad;
    if (on && mode >= 0 && mode <= 3)
        Trad(mode).SetValue(true);
}

// Direct mode is open only to a nucleic selection with no strand ticked and a translation that
// gives a single line, modes 0 and 1. When it closes, its tick is removed too, so it cannot be
// stored. OK needs at least one of the four boxes.
void OptionsConvert::MajBoutons()
{
    bool direct = Nucleique() && BrinTrans.Value() == 0 && BrinNonTrans.Value() == 0 &&
                  Messager.Value() == 0 && !Trad(2).Value() && !Trad(3).Value();
    Direct.SetEnabled(direct);
    if (!direct)
        Direct.SetValue(0);
    Demarrer.SetEnabled(
        BrinNonTrans.Value() + BrinTrans.Value() + Messager.Value() + Peptide.Value() != 0);
}

// For a peptide, a left press clears the two other strands before the click on this one is
// handled.
void OptionsConvert::Brin_MouseDown(forms::CheckBox& boite, int button)
{
    if (button != forms::vbLeftButton || Nucleique())
        return;
    for (forms::CheckBox* b : {&BrinNonTrans, &BrinTrans, &Messager})
        if (b != &boite)
            b->SetValue(0);
}

void OptionsConvert::Brin_Click(forms::CheckBox& boite)
{
    if (chargement_)
        return;
    // The keyboard ticks a box without the press that keeps a peptide's choice single.
    if (!Nucleique() && boite.Value() == 1)
        for (forms::CheckBox* b : {&BrinNonTrans, &BrinTrans, &Messager})
            if (b != &boite)
                b->SetValue(0);
    MajBoutons();
}

void OptionsConvert::Peptide_Click()
{
    if (chargement_)
        return;
    // The modes concern nucleic lines only; for a peptide the box just repeats the source
    // sequence, so they stay disabled.
    if (Nucleique())
        ActiveTrad(Peptide.Value() == 1);
    MajBoutons();
}

void OptionsConvert::Trad_Click(int)
{
    // Choosing mode 2 or 3 rules out direct mode, hence the update.
    if (!chargement_)
        MajBoutons();
}

// The transcribed strand is available only for a nucleic selection outside direct mode; otherwise
// it is unticked as well as disabled.
void OptionsConvert::RegleDirect()
{
    bool actif = Direct.Value() == 0 && Nucleique();
    BrinTrans.SetEnabled(actif);
    if (!actif)
        BrinTrans.SetValue(0);
}

void OptionsConvert::Direct_Click()
{
    if (chargement_)
        return;
    // The rule runs first because MajBoutons reads the strand box that it may have just cleared.
    RegleDirect();
    MajBoutons();
}

void OptionsConvert::Annuler_Click()
{
    Unload();
}

void OptionsConvert::Demarrer_Click()
{
    // A local reference, since ctx_ belongs to the dialog and must not be used after Unload.
    Contexte& ctx = ctx_;
    Partage& p = ctx.partage;
    p.OptBrinNonTrans = int16_t(BrinNonTrans.Value() == 1);
    p.OptBrinTrans = int16_t(BrinTrans.Value() == 1);
    p.OptMessager = int16_t(Messager.Value() == 1);
    p.OptPeptide = int16_t(Peptide.Value() == 1);
    p.OptDirect = int16_t(Direct.Value() == 1);
    // With no mode selected, as for a peptide, the loop changes nothing and ModeTrad keeps its
    // value for the next nucleic run.
    for (int i = 0; i < 4; ++i)
        if (Trad(i).Value()) {
            p.ModeTrad = int16_t(i);
            break;
        }
    // The run outlives the dialog's unloading: the engine is copied first.
    MoteurConversion moteur = Moteur;
    // From here on only the local copies are used.
    Unload();
    LanceConversion(ctx, moteur);
}

void EnregistreOptionsConvert(Contexte& ctx)
{
    ctx.fenetres.Enregistre("OptionsConvert",
                            [&ctx] { return std::make_unique<OptionsConvert>(ctx); });
}
