#include "platform/forms/PictureBox.h"

#include "platform/forms/Form.h"

namespace forms {

PictureBox::PictureBox(Form& form, std::string name)
    : Control(form, std::move(name), Kind::PictureBox)
{
    drawing_.Fond = BackColor();
}

double PictureBox::InnerWidth() const
{
    double border = BorderStyle ? 4 * form().env().TwipsPerPixelX() : 0;
    return std::max(0.0, Width() - border);
}

double PictureBox::InnerHeight() const
{
    double border = BorderStyle ? 4 * form().env().TwipsPerPixelY() : 0;
    return std::max(0.0, Height() - border);
}

void PictureBox::SetScaleMode(int mode)
{
    scaleMode_ = mode;
    if (mode != vbUser) {
        scaleLeft_ = 0;
        scaleTop_ = 0;
    }
}

void PictureBox::Scale(double left, double top, double width, double height)
{
    scaleMode_ = vbUser;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

double PictureBox::UnitsPerTwipX() const
{
    switch (scaleMode_) {
    case vbPixels:
        return 1 / form().env().TwipsPerPixelX();
    case vbUser:
        return InnerWidth() > 0 ? scaleWidth_ / InnerWidth() : 1;
    default:
        return 1;
    }
}

double PictureBox::UnitsPerTwipY() const
{
    switch (scaleMode_) {
    case vbPixels:
        return 1 / form().env().TwipsPerPixelY();
    case vbUser:
        return InnerHeight() > 0 ? scaleHeight_ / InnerHeight() : 1;
    default:
        return 1;
    }
}

double PictureBox::ScaleWidth() const
{
    return scaleMode_ == vbUser ? scaleWidth_ : InnerWidth() * UnitsPerTwipX();
}

double PictureBox::ScaleHeight() const
{
    return scaleMode_ == vbUser ? scaleHeight_ : InnerHeight() * UnitsPerTwipY();
}

void PictureBox::SetWidth(double v)
{
    Control::SetWidth(v);
    drawing_.Largeur = InnerWidth();
    if (Resize)
        Resize();
}

void PictureBox::SetHeight(double v)
{
    Control::SetHeight(v);
    drawing_.Hauteur = InnerHeight();
    if (Resize)
        Resize();
}

double PictureBox::ToTwipsX(double x) const
{
    return (x - scaleLeft_) / UnitsPerTwipX();
}

double PictureBox::ToTwipsY(double y) const
{
    return (y - scaleTop_) / UnitsPerTwipY();
}

void PictureBox::SetPicture(const platform::Picture& picture)
{
    picture_ = picture;
    Changed(Aspect::Picture);
}

void PictureBox::Record(platform::DrawCommand command)
{
    drawing_.Largeur = InnerWidth();
    drawing_.Hauteur = InnerHeight();
    drawing_.Commandes.push_back(std::move(command));
    Changed(Aspect::Drawing);
}

void PictureBox::Cls()
{
    drawing_.Commandes.clear();
    drawing_.Fond = BackColor();
    drawing_.Largeur = InnerWidth();
    drawing_.Hauteur = InnerHeight();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    Changed(Aspect::Drawing);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, Color color, Box box)
{
    platform::LineCmd cmd{ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), color};
    cmd.Epaisseur = DrawWidth;
    cmd.Style = platform::LineStyle(DrawStyle);
    cmd.DrawMode = DrawMode;
    if (box == Box::B) {
        cmd.Mode = platform::LineCmd::Cadre;
        cmd.Rempli = FillStyle == 0;
        cmd.Remplissage = FillColor;
    } else if (box == Box::BF) {
        cmd.Mode = platform::LineCmd::CadrePlein;
        cmd.Rempli = true;
        cmd.Remplissage = color;
    }
    Record(cmd);
    CurrentX = x2;
    CurrentY = y2;
}

void PictureBox::LineTo(double x2, double y2, Color color)
{
    Line(CurrentX, CurrentY, x2, y2, color);
}

void PictureBox::PSet(double x, double y, Color color)
{
    Record(platform::PointCmd{ToTwipsX(x), ToTwipsY(y), color, double(DrawWidth)});
    CurrentX = x;
    CurrentY = y;
}

void PictureBox::PrintNoNewLine(const std::string& text)
{
    Record(platform::TextCmd{ToTwipsX(CurrentX), ToTwipsY(CurrentY), text, GetFont(), ForeColor()});
    CurrentX += TextWidth(text);
}

void PictureBox::Print(const std::string& text)
{
    PrintNoNewLine(text);
    CurrentX = scaleLeft_;
    CurrentY += TextHeight(text);
}

void PictureBox::Circle(double x, double y, double radius, Color color)
{
    platform::EllipseCmd cmd{ToTwipsX(x), ToTwipsY(y), radius / UnitsPerTwipX(), color};
    cmd.Rempli = FillStyle == 0;
    cmd.Remplissage = FillColor;
    Record(cmd);
    CurrentX = x;
    CurrentY = y;
}

void PictureBox::PaintPicture(const platform::Picture& picture, double x, double y, double width,
                              double height)
{
    double w = width < 0 ? picture.Largeur * form().env().TwipsPerPixelX() : width / UnitsPerTwipX();
    double h = height < 0 ? picture.Hauteur * form().env().TwipsPerPixelY()
                          : height / UnitsPerTwipY();
    Record(platform::ImageCmd{ToTwipsX(x), ToTwipsY(y), w, h,
                              std::make_shared<const platform::Picture>(picture)});
}

double PictureBox::TextWidth(const std::string& text)
{
    return form().env().metrics().TextWidth(GetFont(), text) * UnitsPerTwipX();
}

double PictureBox::TextHeight(const std::string&)
{
    return form().env().metrics().TextHeight(GetFont()) * UnitsPerTwipY();
}

platform::Picture PictureBox::Image() const
{
    platform::Picture p;
    auto d = std::make_shared<platform::Drawing>(drawing_);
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
    if (auto* s = dynamic_cast<const PictureBox*>(&source)) {
        scaleMode_ = s->scaleMode_;
        scaleLeft_ = s->scaleLeft_;
        scaleTop_ = s->scaleTop_;
        scaleWidth_ = s->scaleWidth_;
        scaleHeight_ = s->scaleHeight_;
        FillColor = s->FillColor;
        FillStyle = s->FillStyle;
        DrawMode = s->DrawMode;
        DrawWidth = s->DrawWidth;
        DrawStyle = s->DrawStyle;
        FontTransparent = s->FontTransparent;
        AutoRedraw = s->AutoRedraw;
        BorderStyle = s->BorderStyle;
        picture_ = s->picture_;
    }
}

} // namespace forms
