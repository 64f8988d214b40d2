/*
 * Shows a borderless picture, runs the shared initialisation behind it, then waits for the user to
 * dismiss it. Form_Load drives the whole sequence and shows the window before calling InitDonnees,
 * so that it is on screen during the wait. The outcome stays in reussi_ for whoever loaded the
 * window. The timer starts after a success, and its tick sets ecoute_, from which point a loss of
 * focus closes the splash.
 */
#include "core/Depart.h"

#include "core/Tessiva1.h"
#include "platform/Nombres.h"

namespace {

// The design size: the picture on a screen of 15 twips per pixel.
constexpr double LargeurDessin = 480 * 15, HauteurDessin = 300 * 15;

} // namespace

DEPART::DEPART(Contexte& ctx) : Form(ctx.env, "DEPART"), ctx_(ctx)
{
    Tag = "DEPART";
    BorderStyle = forms::vbBSNone;
    ControlBox = MinButton = MaxButton = false;
    ShowInTaskbar = false;
    Move(0, 0, LargeurDessin, HauteurDessin);
    Texte.SetCaption("Initialisation en cours, veuillez patienter...");
    Texte.Move(240, HauteurDessin - 480, LargeurDessin - 480, 255);
    Texte.BackStyle = 0;
    Texte.Alignment = 2;
    Attente.SetInterval(500);
    Attente.SetEnabled(false);
    // The timer stops itself at its first tick: one delay of half a second is enough, and ecoute_
    // then stays set.
    Attente.Tick = [this] {
        Attente.SetEnabled(false);
        ecoute_ = true;
    };
}

int32_t DEPART::NbCouleursEcran()
{
    return ctx_.services.ui.Screen().ColorBits;
}

void DEPART::AvertitCouleurs()
{
    // A depth of n bits gives 2 to the n colours: 4 bits are 16 colours and 8 are 256, so from 8
    // bits up there is no warning.
    int32_t n = NbCouleursEcran();
    const char* texte = nullptr;
    if (n < 4)
        texte = "Les photographies seront restituées et enregistrées en monochrome. Passez en "
                "mode 16 ou 256 couleurs si possible...";
    else if (n < 8)
        texte = "Les photographies seront restituées et enregistrées en 16 couleurs. Passez en "
                "mode 256 couleurs si possible...";
    if (texte)
        ctx_.services.ui.MsgBox(texte, platform::vbExclamation, "Initialisation");
}

void DEPART::Place()
{
    platform::ScreenInfo ecran = ctx_.services.ui.Screen();
    Partage& p = ctx_.partage;
    p.nTwipsX = int16_t(vb::Round(ecran.TwipsPerPixelX));
    p.nTwipsY = int16_t(vb::Round(ecran.TwipsPerPixelY));
    // Dividing by 15 turns the design size into pixels. At 12 twips per pixel, 7200 becomes 480 *
    // 12 = 5760, so the window still covers 480 pixels.
    double largeur = Width() / 15 * p.nTwipsX;
    double hauteur = Height() / 15 * p.nTwipsY;
    double gauche = double(vb::Round(ecran.Width) / 2 - vb::Round(largeur) / 2);
    double haut = double(vb::Round(ecran.Height) / 2 - vb::Round(hauteur) / 2);
    Move(gauche, haut, largeur, hauteur);
}

void DEPART::ChargeImage()
{
    auto image =
        ctx_.services.pictures.Load(platform::JoinPath(ctx_.partage.sPathAppli, "tessiva.ima"));
    if (image.ok()) {
        SetPicture(*image);
        return;
    }
    // A missing picture is reported, but the start-up goes on without it.
    ctx_.services.ui.MsgBox(image.error().Text + "\n" +
                                "Incident avec le fichier de l'image de présentation !",
                            platform::vbExclamation, "Initialisation");
}

void DEPART::Form_Load()
{
    AvertitCouleurs();
    Place();
    ChargeImage();
    Show();
    forms::Form* principale = ctx_.env.MdiForm();
    if (principale)
        principale->SetMousePointer(forms::vbHourglass);
    SetMousePointer(forms::vbHourglass);
    // The initialisation keeps this thread busy, so the message is painted now rather than when
    // events are next handled.
    Texte.Refresh();

    reussi_ = InitDonnees(ctx_);
    if (!reussi_)
        return;

    if (principale)
        principale->SetMousePointer(forms::vbDefault);
    SetMousePointer(forms::vbDefault);
    Texte.SetVisible(false);
    Attente.SetEnabled(true);
}
