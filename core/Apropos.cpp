/*
 * Builds and lays out a small fixed dialog of two pictures, several labels and an OK button. The
 * constructor sets the properties that need no measuring, and Form_Load does the geometry, reading
 * the twips per pixel first because the later steps convert pixels with them. The order matters:
 * the window is sized, then centred by that size, then the pictures are placed, and last the
 * labels are hung from the pictures' edges and from one another.
 */
#include "core/Apropos.h"

#include <algorithm>

#include "platform/Texte.h"

namespace {

const char* const TexteEtiq = "            Tessiva\r\n"
                              "\r\n"
                              "Atelier de biologie moléculaire\r\n"
                              "pour l'enseignement\r\n"
                              "Version 0.1";

} // namespace

Apropos::Apropos(Contexte& ctx) : Form(ctx.env, "Apropos"), ctx_(ctx)
{
    BorderStyle = forms::vbFixedDialog;
    MinButton = MaxButton = false;
    ShowInTaskbar = false;
    for (forms::Label* l : {&Etiq, &Etiq2, &Etiquette1, &Etiquette2, &Etiquette3, &Etiq3}) {
        l->AutoSize = true;
        l->BackStyle = 0;
    }
    // Etiq3 holds a sentence long enough to wrap, so it gives up the AutoSize set in the loop and
    // takes the fixed two-line box that Textes computes.
    Etiq3.AutoSize = false;
    Etiq3.WordWrap = true;
    Etiq3.Alignment = 2;
    Ok.SetCaption("OK");
    Ok.Default = true;
    // With Default and Cancel on the same button, Enter and Escape both close the window.
    Ok.Cancel = true;
    Ok.Click = [this] { Ok_Click(); };
}

void Apropos::Form_Load()
{
    px_ = ctx_.env.TwipsPerPixelX();
    py_ = ctx_.env.TwipsPerPixelY();
    Dimensionne();
    Centre();
    Dessins();
    Textes();
}

// 7500 by 3750 twips, and never less than 242 pixels inside, so that every element shows.
void Apropos::Dimensionne()
{
    Move(Left(), Top(), 7500, 3750);
    // Counted in pixels. At 15 twips per pixel, an inside height of 3300 twips is 220 pixels, so
    // 22 are missing and the window grows by 330 twips.
    double manque = 242 - ScaleHeight() / py_;
    if (manque > 0)
        SetHeight(Height() + manque * py_);
}

void Apropos::Centre()
{
    forms::Form* principale = ctx_.env.MdiForm();
    if (!principale)
        return;
    // The constants shift the centred position by 60 twips to the left and 200 down: in a main
    // window of 12000 by 9000, a window of 7500 by 3750 goes to 2190, 2825.
    Move((principale->Width() - Width() - 120) / 2, (principale->Height() - Height() + 400) / 2,
         Width(), Height());
}

void Apropos::Dessins()
{
    const std::string images = platform::JoinPath(ctx_.partage.sPathAppli, "images");
    struct Place {
        forms::Image& image;
        const char* fichier;
        double gauche;
    };
    for (Place p : {Place{Dessin1, "Dessin1.png", 50}, Place{Dessin2, "Dessin2.png", 370}}) {
        // Design data: a picture that can't be read leaves its place empty.
        auto image = ctx_.services.pictures.Load(platform::JoinPath(images, p.fichier));
        platform::Picture dessin = image.ok() ? *image : platform::Picture{};
        if (image.ok())
            p.image.SetPicture(dessin);
        // The floor of 64 pixels keeps a small or unread picture from collapsing its place, from
        // which Textes takes the labels' positions.
        p.image.Move(p.gauche * px_, 24 * py_, std::max(dessin.Largeur, 64) * px_,
                     std::max(dessin.Hauteur, 64) * py_);
    }
}

// An AutoSize label as large as its text, its lines separated by CR LF.
void Apropos::Ajuste(forms::Label& etiquette, const std::string& texte)
{
    etiquette.SetCaption(texte);
    auto& mesure = ctx_.env.metrics();
    // An empty text is measured as one blank, so that the label keeps a line's height; Textes
    // relies on this for Etiq2, whose bottom sets the height of the line.
    std::vector<std::string> lignes = vb::SplitLines(texte.empty() ? " " : texte);
    double largeur = 0;
    for (const std::string& l : lignes)
        largeur = std::max(largeur, mesure.TextWidth(etiquette.GetFont(), l));
    // A pixel more per line: the screen spaces lines a little more than the font's height.
    etiquette.Move(etiquette.Left(), etiquette.Top(), largeur,
                   (mesure.TextHeight(etiquette.GetFont()) + py_) * double(lignes.size()));
}

void Apropos::Textes()
{
    auto bas = [](const forms::Control& c) { return c.Top() + c.Height(); };
    // Ajuste keeps Left and Top, so a position can be set before or after it, but a label's bottom
    // must be read after it has been fitted.
    Etiq.SetTop(Dessin1.Top());
    Ajuste(Etiquette1, "Séquences d'ADN, d'ARN et de protéines");
    Ajuste(Etiquette2, "Logiciel libre");
    Ajuste(Etiquette3, "Données publiques");
    Etiquette1.SetTop(bas(Dessin1) + 10 * py_);
    Etiquette2.SetTop(bas(Dessin1) + 10 * py_);
    Etiquette3.SetTop(bas(Etiquette2) + 2 * py_);
    SetCaption("A propos d'Tessiva");
    Ajuste(Etiq, TexteEtiq);
    Etiq.SetLeft(Dessin1.Left() + Dessin1.Width() + 30 * px_);
    Ajuste(Etiq2, "");
    Etiq2.Move(Etiq.Left(), bas(Etiq) + 6 * py_, Etiq2.Width(), Etiq2.Height());
    Etiquette1.SetLeft(27 * px_);
    Etiquette2.SetLeft(340 * px_);
    Etiquette3.SetLeft(340 * px_);
    double y = bas(Etiq2) + 30 * py_;
    trait.SetPoints(0, y, ScaleWidth(), y);
    Etiq3.SetCaption("Les séquences fournies viennent de bases de données publiques ; "
                     "l'aide en donne les sources.");
    // A margin of 70 pixels on both sides: at 15 twips per pixel, an inside width of 7400 twips
    // leaves 5300 for the text.
    Etiq3.Move(70 * px_, y + 20 * py_, ScaleWidth() - 2 * 70 * px_,
               2 * (ctx_.env.metrics().TextHeight(Etiq3.GetFont()) + py_));
    Ok.Move(ScaleWidth() - 1215 - 8 * px_, ScaleHeight() - 375 - 8 * py_, 1215, 375);
}
