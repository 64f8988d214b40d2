/*
 * Joins a control with a drawing surface: the surface asks it for inner size, font and colours,
 * and reports new drawing back as a change of the control. Setting a size updates the surface
 * before the Resize handler runs.
 */
#include "platform/forms/PictureBox.h"

#include "platform/forms/Form.h"

namespace forms {

PictureBox::PictureBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::PictureBox)
{
    BackgroundIs(BackColor());
}

void PictureBox::UserPaint()
{
    // Without a Paint handler nothing could redraw the content, so it is not erased either.
    if (AutoRedraw() || !Paint)
        return;
    Erase();
    Paint();
}

Environment& PictureBox::SurfaceEnv() const
{
    return form().env();
}

double PictureBox::InnerWidth() const
{
    // The border takes four pixels in total: at 15 twips per pixel, a width of 1440 leaves 1380.
    double border = BorderStyle ? 4 * form().env().TwipsPerPixelX() : 0;
    return std::max(0.0, Width() - border);
}

double PictureBox::InnerHeight() const
{
    double border = BorderStyle ? 4 * form().env().TwipsPerPixelY() : 0;
    return std::max(0.0, Height() - border);
}

void PictureBox::SetWidth(double v)
{
    Control::SetWidth(v);
    SizeChanged();
    if (Resize)
        Resize();
}

void PictureBox::SetHeight(double v)
{
    Control::SetHeight(v);
    SizeChanged();
    if (Resize)
        Resize();
}

void PictureBox::SetPicture(const platform::Picture& picture)
{
    picture_ = picture;
    Changed(Aspect::Picture);
}

platform::Picture PictureBox::Image() const
{
    platform::Picture p;
    // A copy, so setting the size below leaves the surface's own drawing alone.
    auto d = std::make_shared<platform::Drawing>(Drawing());
    d->Largeur = InnerWidth();
    d->Hauteur = InnerHeight();
    p.Largeur = int(d->Largeur / form().env().TwipsPerPixelX());
    p.Hauteur = int(d->Hauteur / form().env().TwipsPerPixelY());
    p.Dessin = d;
    return p;
}

void PictureBox::CopyPropertiesFrom(const Control& source)
{
    Control::CopyPropertiesFrom(source);
    // A source of another kind passes on only the common control properties.
    if (auto* s = dynamic_cast<const PictureBox*>(&source)) {
        CopySurfaceFrom(*s);
        BorderStyle = s->BorderStyle;
        picture_ = s->picture_;
    }
}

} // namespace forms
