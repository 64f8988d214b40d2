// The viewer windows and their shared frame.
#include "viewers/Visionneuses.h"

#include <algorithm>
#include <cmath>

#include "companion/Processus.h"
#include "core/Tessiva1.h"
#include "files/Programmes.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "seqwin/MenusCommuns.h"
#include "viewers/ExeParms.h"

namespace {

constexpr platform::Color kGrisFonce = 0x404040;
constexpr double kMargeTexte = 120;
const char* const kLegendeExecuter = "Exécuter le programme externe";

// Gives null when there is no main window or when the control is not a toolbar, so callers test
// the result.
forms::Toolbar* Barre(Contexte& ctx)
{
    forms::Form* principale = ctx.env.MdiForm();
    return principale ? dynamic_cast<forms::Toolbar*>(principale->FindControl("Barre")) : nullptr;
}

// Keeps the toolbar button and the main window's menu entry in the same state; whichever is absent
// is skipped.
void BinderDuPrincipal(Contexte& ctx, bool actif)
{
    if (forms::Toolbar* barre = Barre(ctx))
        barre->SetButtonEnabled("ButClas", actif);
    if (forms::Form* principale = ctx.env.MdiForm())
        if (forms::Menu* m = principale->FindMenu("MnuTiroir"))
            m->SetEnabled(actif);
}

} // namespace

// Shrinks to the width first, then tests the height already reduced, so the second step can only
// narrow the picture further. For 4000 by 3000 in a room of 2000 by 1000, the ratio is 0.75: the
// width step gives 2000 by 1500, the height step 1333 by 1000.
Taille AjusteEcran(double largeur, double hauteur, double placeX, double placeY)
{
    double w = vb::Round(largeur), h = vb::Round(hauteur);
    // Tested after rounding, which keeps both divisions by the width and by the ratio away from
    // zero.
    if (w <= 0 || h <= 0)
        return {0, 0};
    const double r = h / w;
    if (placeX < w) {
        w = vb::Round(placeX);
        h = vb::Round(w * r);
    }
    if (placeY < h) {
        h = vb::Round(placeY);
        w = vb::Round(h / r);
    }
    return {w, h};
}

// Compares the height-to-width ratios to choose the side that fills the client area. A 400 by 300
// picture in 1000 by 500 has 0.75 against 0.5, so the height fills 500, the width is cut to 666
// and X becomes 500 - 333 = 167.
Cadre Letterbox(double largeurImage, double hauteurImage, double largeurClient,
                double hauteurClient)
{
    Cadre c;
    // An empty frame has zero sizes, which Peint takes as nothing to draw.
    if (largeurImage <= 0 || hauteurImage <= 0 || largeurClient <= 0 || hauteurClient <= 0)
        return c;
    const double a = hauteurImage / largeurImage;
    const double rc = hauteurClient / largeurClient;
    if (a > rc) {
        c.Hauteur = int32_t(vb::Round(hauteurClient));
        c.Largeur = int32_t(std::trunc(c.Hauteur / a));
        c.X = int32_t(vb::Round(largeurClient)) / 2 - c.Largeur / 2;
    } else {
        c.Largeur = int32_t(vb::Round(largeurClient));
        c.Hauteur = int32_t(std::trunc(c.Largeur * a));
        c.Y = int32_t(vb::Round(hauteurClient)) / 2 - c.Hauteur / 2;
    }
    return c;
}

Taille AjustePage(double largeur, double hauteur, double largeurPage, double hauteurPage,
                  double entete)
{
    if (largeur <= 0 || hauteur <= 0)
        return {0, 0};
    // The cap of 1.0 prevents enlargement, and a heading taller than the page gives a factor of 0,
    // not a negative one. For 2000 by 2000 on a page of 1000 by 900 with a heading of 100, the
    // factors are 0.5 and 0.4, giving 800 by 800.
    const double facteur =
        std::min({1.0, largeurPage / largeur, std::max(0.0, hauteurPage - entete) / hauteur});
    return {double(vb::Round(largeur * facteur)), double(vb::Round(hauteur * facteur))};
}

namespace {

void SabliersPrincipal(Contexte& ctx, int pointeur)
{
    if (forms::Form* principale = ctx.env.MdiForm())
        principale->SetMousePointer(pointeur);
}

// Silent on success, so a caller can pass its final status without testing it.
void ErreurImpression(Contexte& ctx, const platform::Status& s)
{
    if (!s.ok())
        ctx.services.ui.MsgBox("Erreur d'impression : \n" + s.error().Text, platform::vbExclamation,
                               "Imprimer");
}

} // namespace

// --- the frame ---

Visionneuse::Visionneuse(Contexte& ctx, TagFenetre tag)
    : Form(ctx.env, GenreDe(tag).Nom, forms::FormKind::MdiChild), ctx_(ctx), genre_(GenreDe(tag))
{
    Tag = genre_.Nom;
    CheminEtNomFichier.SetVisible(false);
    FichData.SetVisible(false);
    ext.SetVisible(false);
}

int32_t Visionneuse::Slot() const
{
    try {
        // An empty or non-numeric Tag makes stol throw; the window then counts as having no slot,
        // reported as -1.
        return int32_t(std::stol(ControleSlot().Tag));
    } catch (const std::exception&) {
        return -1;
    }
}

void Visionneuse::Form_Load()
{
    ConstruitMenusCommuns(*this, *this, ctx_, PresetMenus(genre_.Nom));
    // Attached after the menus are built, since the entry must exist to be found. The call is
    // virtual, so a derived window's own edit command runs.
    if (forms::Menu* edition = FindMenu("MnuEdition"))
        edition->Click = [this] { MnuEdition_Click(); };
    BinderDuPrincipal(ctx_, ClasseurNonVide(ctx_));
    // Also a virtual call: for a Video window it runs that class's override, which resizes the
    // window during loading.
    Form_Activate();
}

void Visionneuse::Form_Activate()
{
    ActiveBoutons(ctx_, genre_.Nom);
}

void Visionneuse::Form_Unload(int&)
{
    TableSlots(ctx_.partage, genre_).Libere(Slot());
    if (forms::Toolbar* barre = Barre(ctx_)) {
        for (const char* cle : {"ButCloseAll", "ButSave", "ButPrint"})
            barre->SetButtonEnabled(cle, false);
        barre->SetButtonEnabled("ButClas", ClasseurActif(ctx_));
    }
}

void Visionneuse::MnuEnregistrer_Click()
{
    Commandes::Enregistrer(ctx_, *this, Slot());
}

void Visionneuse::MnuTiroir_Click()
{
    Commandes::Tiroir(ctx_, *this, Slot());
}

void Visionneuse::MnuBanque_click()
{
    Commandes::Banque(ctx_, *this);
}

void Visionneuse::MnuThemes_click()
{
    Commandes::Themes(ctx_, *this);
}

void Visionneuse::MnuProgrammes_Click()
{
    Commandes::Programmes(ctx_, *this);
}

void Visionneuse::MnuCodeGen_Click()
{
    Commandes::CodeGen(ctx_);
}

// --- Photo ---

Photo::Photo(Contexte& ctx) : Visionneuse(ctx, TagFenetre::Photo)
{
    SetBackColor(platform::vbBlack);
    SetAutoRedraw(true);
    // The control only stores the picture; what the user sees is painted on the form by Peint.
    Ima.SetVisible(false);
}

void Photo::Peint()
{
    Cls();
    const platform::Picture& image = Ima.Picture();
    if (LargeurImage > 0 && HauteurImage > 0 && !image.Vide())
        PaintPicture(image, XImage, YImage, LargeurImage, HauteurImage);
}

// Fits the window to the picture, where Form_Resize fits the picture to the window. Pixel sizes
// are first turned into twips, the unit used for the screen and the window.
void Photo::TailleFenetre()
{
    const platform::Picture& image = Ima.Picture();
    const double tx = ctx_.env.TwipsPerPixelX(), ty = ctx_.env.TwipsPerPixelY();
    double placeX = ctx_.env.ui().Screen().Width, placeY = ctx_.env.ui().Screen().Height;
    if (forms::Form* principale = ctx_.env.MdiForm()) {
        // The main window's borders, its outer size less its client size, are taken off twice to
        // leave room around the picture.
        placeX -= 2 * (principale->Width() - principale->ScaleWidth());
        placeY -= 2 * (principale->Height() - principale->ScaleHeight());
    }
    const Taille t = AjusteEcran(image.Largeur * tx, image.Hauteur * ty, placeX, placeY);
    LargeurImage = int32_t(t.Largeur);
    HauteurImage = int32_t(t.Hauteur);
    XImage = YImage = 0;
    if (WindowState() != forms::vbMaximized && LargeurImage > 0 && HauteurImage > 0) {
        // Move can raise Form_Resize, which would recompute the frame just set; the flag makes it
        // return at once. Setting it afterwards lets later resizes letterbox the picture.
        ImagePrete = 0;
        Move(Left(), Top(), LargeurImage + (Width() - ScaleWidth()),
             HauteurImage + (Height() - ScaleHeight()));
        ImagePrete = -1;
    }
    Peint();
}

void Photo::Form_Resize()
{
    if (!ImagePrete || WindowState() == forms::vbMinimized)
        return;
    const platform::Picture& image = Ima.Picture();
    // Picture pixels can stand beside client units here because Letterbox takes nothing but a
    // ratio from the picture.
    const Cadre c = Letterbox(image.Largeur, image.Hauteur, ScaleWidth(), ScaleHeight());
    XImage = c.X;
    YImage = c.Y;
    LargeurImage = c.Largeur;
    HauteurImage = c.Hauteur;
    Peint();
}

void Photo::Form_DblClick()
{
    if (Ima.Picture().Vide())
        return;
    // Must come before the fit, because TailleFenetre does not move a maximized window.
    SetWindowState(forms::vbNormal);
    TailleFenetre();
}

void Photo::MnuImprime_Click()
{
    const platform::Picture& image = Ima.Picture();
    if (image.Vide() || image.Largeur <= 0 || image.Hauteur <= 0)
        return;
    platform::PrinterSettings reglages;
    if (!ctx_.services.ui.ShowPrinter(reglages))
        return;
    ctx_.env.DoEvents();
    SabliersPrincipal(ctx_, forms::vbHourglass);
    platform::Printer& imprimante = ctx_.services.printer;
    // Reserves two text heights at the top of the page, so the picture starts below the caption
    // drawn at 0, 0.
    const double entete = double(vb::Round(2 * imprimante.TextHeight(Caption())));
    const Taille t = AjustePage(image.Largeur * ctx_.env.TwipsPerPixelX(),
                                image.Hauteur * ctx_.env.TwipsPerPixelY(), imprimante.PageWidth(),
                                imprimante.PageHeight(), entete);
    const platform::Font police{"Courier New", 10};
    platform::Drawing page;
    page.Largeur = imprimante.PageWidth();
    page.Hauteur = imprimante.PageHeight();
    page.Fond = platform::vbWhite;
    page.Commandes.push_back(platform::TextCmd{0, 0, Caption(), police, platform::vbBlack});
    // Centres the picture across the page: a page width of 11900 and a picture width of 8000 give
    // 5950 - 4000 = 1950.
    const int64_t x = vb::Round(imprimante.PageWidth()) / 2 - int64_t(t.Largeur) / 2;
    page.Commandes.push_back(platform::ImageCmd{double(x), entete, t.Largeur, t.Hauteur,
                                                std::make_shared<platform::Picture>(image)});
    // Each step runs only if the one before succeeded, so the status keeps the first error. A
    // failure before EndDocument goes to Abort, and the error is still reported below.
    platform::Status s = imprimante.BeginDocument(reglages, Caption());
    if (s.ok())
        s = imprimante.SetFont(police);
    if (s.ok())
        s = imprimante.PrintPage(page);
    if (s.ok())
        s = imprimante.EndDocument();
    else
        imprimante.Abort();
    // The pointer is restored before the message box, which would otherwise open under an
    // hourglass.
    SabliersPrincipal(ctx_, forms::vbDefault);
    ErreurImpression(ctx_, s);
}

// --- Word ---

Word::Word(Contexte& ctx) : Visionneuse(ctx, TagFenetre::Word)
{
    SetCaption("Chargement en cours");
    Texte.SetFont(platform::Font{"Fixedsys", 9});
    Texte.Move(kMargeTexte, 0, 4000, 3000);
}

void Word::Form_Resize()
{
    if (WindowState() == forms::vbMinimized)
        return;
    // The margin is kept on the left only; the clamp avoids a negative width when the window is
    // narrower than the margin.
    Texte.Move(kMargeTexte, 0, std::max(0.0, ScaleWidth() - kMargeTexte), ScaleHeight());
}

void Word::MnuImprime_Click()
{
    platform::PrinterSettings reglages;
    // The dialog offers and preselects the selection only when some text is selected.
    reglages.AllowSelection = reglages.Selection = Texte.SelLength() > 0;
    if (!ctx_.services.ui.ShowPrinter(reglages))
        return;
    ctx_.env.DoEvents();
    SabliersPrincipal(ctx_, forms::vbHourglass);
    platform::Status s;
    if (reglages.AllowSelection && reglages.Selection) {
        s = Texte.SelPrint(ctx_.services.printer, reglages, Caption());
    } else {
        // SelPrint prints the whole text when nothing is selected, so the selection is emptied for
        // the call and its length put back afterwards.
        const int longueur = Texte.SelLength();
        Texte.SetSelLength(0);
        s = Texte.SelPrint(ctx_.services.printer, reglages, Caption());
        Texte.SetSelLength(longueur);
    }
    SabliersPrincipal(ctx_, forms::vbDefault);
    ErreurImpression(ctx_, s);
}

// --- Web ---

Web::Web(Contexte& ctx) : Visionneuse(ctx, TagFenetre::Web)
{
    SetCaption("Chargement en cours...");
    SetBackColor(kGrisFonce);
    WebBrowser1.Move(0, 0, 4000, 3000);
}

void Web::Form_Resize()
{
    if (WindowState() != forms::vbMinimized)
        WebBrowser1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void Web::MnuImprime_Click()
{
    auto& ui = ctx_.services.ui;
    // The browser is asked first whether printing is enabled, for instance before a page can be
    // printed.
    if (!(WebBrowser1.QueryStatusWB(forms::OLECMDID_PRINT) & forms::OLECMDF_ENABLED)) {
        ui.MsgBox("Impossible d'imprimer : la commande d'impression est actuellement inactivée.",
                  platform::vbExclamation, "Imprimer");
        return;
    }
    platform::Status s = WebBrowser1.ExecWB(forms::OLECMDID_PRINT, forms::OLECMDEXECOPT_PROMPTUSER);
    // A user who cancels the print dialog gets no error message.
    if (!s.ok() && s.error().Number != forms::kImpressionAnnulee)
        ErreurImpression(ctx_, s);
}

// --- Video ---

Video::Video(Contexte& ctx) : Visionneuse(ctx, TagFenetre::Video)
{
    SetCaption("Chargement en cours...");
    SetBackColor(kGrisFonce);
    MediaPlayer1.Move(0, 0, 4000, 3000);
}

void Video::Form_Load()
{
    // Set before the base call, because that call reaches Form_Activate, which sizes the window to
    // the player.
    LecteurPret = -1;
    Visionneuse::Form_Load();
}

void Video::Form_Activate()
{
    Visionneuse::Form_Activate();
    if (WindowState() != forms::vbNormal)
        return;
    // The window takes the player's size here, while Form_Resize does the reverse; clearing the
    // flag stops the player from being stretched during the move.
    LecteurPret = 0;
    Move(Left(), Top(), MediaPlayer1.Width() + (Width() - ScaleWidth()),
         MediaPlayer1.Height() + (Height() - ScaleHeight()));
    LecteurPret = -1;
}

void Video::Form_Resize()
{
    if (LecteurPret && WindowState() != forms::vbMinimized)
        MediaPlayer1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

// --- Exec ---

Exec::Exec(Contexte& ctx) : Visionneuse(ctx, TagFenetre::Exec)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    Executer.SetCaption(kLegendeExecuter);
    // Placed slightly outside the client area to hide the button's edges. At 15 twips per pixel,
    // Form_Load makes the client 2925 - 30 = 2895 wide, and the button runs from -15 to 2910, one
    // pixel over on each side.
    Executer.Move(-15, -15, 2925, 385);
    Executer.Click = [this] { Executer_Click(); };
    Attente.SetEnabled(false);
    Attente.SetInterval(200);
    Attente.Tick = [this] { Attente_Timer(); };
}

void Exec::Form_Load()
{
    // Loading clears the parameters and both flags, so parameters have to be set after the window
    // is loaded.
    FichData.SetCaption("");
    EnCours = Modif = 0;
    const double tx = ctx_.env.TwipsPerPixelX(), ty = ctx_.env.TwipsPerPixelY();
    Move(Left(), Top(), Width() + Executer.Width() - ScaleWidth() - 2 * tx,
         Height() + Executer.Height() - ScaleHeight() - 2 * ty);
    Visionneuse::Form_Load();
}

void Exec::SetEtatModif(int16_t etat)
{
    const int16_t v = etat ? -1 : 0;
    // Without this return, a repeated call would add a second star or cut two letters from the
    // caption itself.
    if (v == Modif)
        return;
    const std::string& c = Executer.Caption();
    Executer.SetCaption(v ? c + " *" : c.substr(0, c.size() >= 2 ? c.size() - 2 : 0));
    Modif = v;
}

void Exec::Executer_Click()
{
    auto& ui = ctx_.services.ui;
    const std::string chemin = CheminEtNomFichier.Caption();
    auto info = ctx_.services.fs.Stat(chemin);
    // Refuses only a file known not to be executable; when Stat fails, the launch is still
    // attempted.
    if (info.ok() && !info->Executable) {
        ui.MsgBox(chemin + "\nCe fichier n'est pas un programme exécutable sur ce système.",
                  platform::vbExclamation, "Exécution d'un programme externe");
        return;
    }
    // The quotes keep a path with blanks as one argument.
    tache_ = ExecuterProgramme(ctx_, "\"" + chemin + "\"", "", FichData.Caption());
    Executer.SetCaption("Le programme est en cours !");
    Executer.SetEnabled(false);
    EnCours = -1;
    // Asked five times a second: the processor stays idle meanwhile.
    Attente.SetEnabled(true);
    // Checks at once, so a program that has already ended frees the button without waiting for the
    // first tick.
    Attente_Timer();
}

void Exec::Attente_Timer()
{
    int32_t actif = 0;
    try {
        // A failed query counts as an ended program; otherwise the button would stay disabled and
        // the window could not be closed.
        actif = companion::ProcessActif(ctx_.services.process, tache_);
    } catch (const std::exception&) {
        actif = 0;
    }
    if (!actif)
        FinAttente();
}

void Exec::FinAttente()
{
    Attente.SetEnabled(false);
    // Rebuilds the caption from Modif, since the running message replaced both the text and its
    // star.
    Executer.SetCaption(std::string(kLegendeExecuter) + (Modif ? " *" : ""));
    Executer.SetEnabled(true);
    EnCours = 0;
}

// A running program blocks closing outright; modified parameters only ask for confirmation.
// Setting cancel to 1 keeps the window open.
void Exec::Form_QueryUnload(int& cancel, int)
{
    auto& ui = ctx_.services.ui;
    if (EnCours) {
        ui.MsgBox("Impossible de fermer : le programme est en cours d'exécution.",
                  platform::vbExclamation, "Fermer");
        cancel = 1;
        return;
    }
    if (Modif &&
        ui.MsgBox("Fermer la fenêtre de " + Caption() +
                      " ? \n\nAttention, les paramètres ont été modifiés et non sauvegardés !",
                  platform::vbCritical | platform::vbOKCancel, "Fermer") != platform::vbOK)
        cancel = 1;
}

void Exec::MnuEdition_Click()
{
    auto* d = ctx_.fenetres.Objet<ExeParms>("ExeParms");
    if (!d)
        return;
    d->Load();
    d->Fich.SetCaption(CheminCourt(CheminEtNomFichier.Caption()));
    d->Nom.SetText(FichData.Caption());
    // Puts the cursor after the existing text, but no further than position 200.
    d->Nom.SetSelStart(std::min(200, int(FichData.Caption().size())));
    // Reset before the modal dialog, so an answer left by an earlier dialog cannot be taken for
    // this one; anything but 1 leaves the parameters unchanged.
    ctx_.partage.DialogueOK = 0;
    ctx_.fenetres.Montrer("ExeParms", forms::vbModal, this);
    if (ctx_.partage.DialogueOK != 1)
        return;
    FichData.SetCaption(d->Nom.Text());
    Executer.SetToolTipText(CheminEtNomFichier.Caption() +
                            (FichData.Caption().empty() ? "" : " " + FichData.Caption()));
    // Marks the window as modified on every accepted dialog, even if the text is the same as
    // before.
    SetEtatModif(-1);
    d->Unload();
}
