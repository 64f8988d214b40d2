/*
 * Turns drawing calls made in scale units into commands in twips and keeps them twice: the
 * drawing's list holds what a full replay needs, the journal what was drawn since the last paint.
 * The drawing methods convert their coordinates with the current scale and hand one command to
 * Record, which updates both lists and then calls SurfaceChanged. CurrentX and CurrentY stay in
 * scale units and carry the pen from one call to the next.
 */
#include "platform/forms/Surface.h"

#include <algorithm>

#include "platform/forms/Environment.h"

namespace forms {

namespace {

// Line commands alone carry a draw mode here. Points, texts, ellipses and images count as copy
// pen, so they can't cancel an earlier command, and they end Record's backward search.
int ModeOf(const platform::DrawCommand& c)
{
    if (auto* l = std::get_if<platform::LineCmd>(&c))
        return l->DrawMode;
    return platform::vbCopyPen;
}

bool Undoes(int mode)
{
    return mode == platform::vbXorPen || mode == platform::vbInvert;
}

// Computed pixels hide what lies wholly under them: a plot repainted a thousand times keeps one
// picture of its cells, not a thousand.
bool Opaque(const platform::DrawCommand& c, double& x1, double& y1, double& x2, double& y2)
{
    // Only an image with PixelsRGB32 pixels counts as opaque. The four bounds are written just
    // when the result is true, so a caller must not read them otherwise.
    auto* i = std::get_if<platform::ImageCmd>(&c);
    if (!i || !i->Image || !dynamic_cast<const platform::PixelsRGB32*>(i->Image->Pixels.get()))
        return false;
    x1 = i->X, y1 = i->Y, x2 = i->X + i->Largeur, y2 = i->Y + i->Hauteur;
    return true;
}

// Bounds are inclusive, and min and max allow for lines drawn backwards: (90, 10) to (20, 40) lies
// inside (0, 0) to (100, 100). Texts and ellipses carry no box that is tested here, so they answer
// false and stay in the list.
bool Inside(const platform::DrawCommand& c, double x1, double y1, double x2, double y2)
{
    auto dedans = [&](double a, double b, double c2, double d) {
        return std::min(a, c2) >= x1 && std::max(a, c2) <= x2 && std::min(b, d) >= y1 &&
               std::max(b, d) <= y2;
    };
    if (auto* l = std::get_if<platform::LineCmd>(&c))
        return dedans(l->X1, l->Y1, l->X2, l->Y2);
    if (auto* p = std::get_if<platform::PointCmd>(&c))
        return dedans(p->X, p->Y, p->X, p->Y);
    if (auto* i = std::get_if<platform::ImageCmd>(&c))
        return dedans(i->X, i->Y, i->X + i->Largeur, i->Y + i->Hauteur);
    return false;
}

} // namespace

void Surface::SetScaleMode(int mode)
{
    scaleMode_ = mode;
    // A user scale keeps its origin; the other modes measure from the inner top left, so an origin
    // left by Scale must go.
    if (mode != vbUser) {
        scaleLeft_ = 0;
        scaleTop_ = 0;
    }
}

void Surface::Scale(double left, double top, double width, double height)
{
    scaleMode_ = vbUser;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

// Factor from twips to scale units; ToTwipsX divides by it. With 15 twips per pixel, pixel mode
// gives 1/15. A user scale 100 wide over 3000 twips gives 1/30, so x = 50 with a left of 0 lands
// at 1500 twips. A surface without width answers 1 instead of dividing by zero.
double Surface::UnitsPerTwipX() const
{
    switch (scaleMode_) {
    case vbPixels:
        return 1 / SurfaceEnv().TwipsPerPixelX();
    case vbUser:
        return InnerWidth() > 0 ? scaleWidth_ / InnerWidth() : 1;
    default:
        return 1;
    }
}

double Surface::UnitsPerTwipY() const
{
    switch (scaleMode_) {
    case vbPixels:
        return 1 / SurfaceEnv().TwipsPerPixelY();
    case vbUser:
        return InnerHeight() > 0 ? scaleHeight_ / InnerHeight() : 1;
    default:
        return 1;
    }
}

double Surface::ScaleWidth() const
{
    return scaleMode_ == vbUser ? scaleWidth_ : InnerWidth() * UnitsPerTwipX();
}

double Surface::ScaleHeight() const
{
    return scaleMode_ == vbUser ? scaleHeight_ : InnerHeight() * UnitsPerTwipY();
}

void Surface::SetAutoRedraw(bool on)
{
    if (autoRedraw_ == on)
        return;
    autoRedraw_ = on;
    SurfaceChanged();
}

void Surface::SizeChanged()
{
    // Record and Cls call this so that the drawing carries the size of the moment. Commands
    // already recorded are in twips and keep their place.
    drawing_.Largeur = InnerWidth();
    drawing_.Hauteur = InnerHeight();
}

// Both steps belong together: once the journal is emptied, a changed generation is the sign that
// the raster must be rebuilt from the whole list.
void Surface::Restart()
{
    journal_.clear();
    ++generation_;
}

void Surface::Record(platform::DrawCommand command)
{
    SizeChanged();
    auto& list = drawing_.Commandes;
    bool undone = false;
    // The search goes back from the newest command and stops at the first one that doesn't invert,
    // since cancelling across ordinary painting would change the result.
    if (Undoes(ModeOf(command))) {
        // Inverting twice restores the pixels, whatever else was inverted in between.
        for (auto it = list.rbegin(); it != list.rend() && Undoes(ModeOf(*it)); ++it)
            if (*it == command) {
                // A reverse iterator's base lies one element further on, so the next one's base is
                // the matched element itself.
                list.erase(std::next(it).base());
                undone = true;
                break;
            }
    }
    if (journal_.size() >= kUnpaintedMax)
        Restart(); // the screen replays the list, which already holds the result
    else
        journal_.push_back(command);
    double x1, y1, x2, y2;
    // This must run before the new command is added: an image lies inside its own bounds and would
    // erase itself.
    if (Opaque(command, x1, y1, x2, y2))
        std::erase_if(list, [&](const auto& c) { return Inside(c, x1, y1, x2, y2); });
    // A cancelled pair leaves nothing in the list, yet the journal above still got the second
    // command: a raster that shows the first needs it to restore the pixels.
    if (!undone)
        list.push_back(std::move(command));
    SurfaceChanged();
}

void Surface::Cls()
{
    drawing_.Commandes.clear();
    drawing_.Fond = SurfaceBackColor();
    SizeChanged();
    Restart();
    CurrentX = scaleLeft_;
    CurrentY = scaleTop_;
    SurfaceChanged();
}

// Unlike Cls, this leaves the current position and the recorded size as they are.
void Surface::Erase()
{
    drawing_.Commandes.clear();
    drawing_.Fond = SurfaceBackColor();
    Restart();
    SurfaceChanged();
}

void Surface::Line(double x1, double y1, double x2, double y2, platform::Color color, Box box)
{
    platform::LineCmd cmd{ToTwipsX(x1), ToTwipsY(y1), ToTwipsX(x2), ToTwipsY(y2), color};
    cmd.Epaisseur = DrawWidth;
    cmd.Style = platform::LineStyle(DrawStyle);
    cmd.DrawMode = DrawMode;
    // A plain box is filled with FillColor when FillStyle is 0; a BF box is filled with the line's
    // own colour whatever FillStyle says.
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

void Surface::LineTo(double x2, double y2, platform::Color color)
{
    Line(CurrentX, CurrentY, x2, y2, color);
}

void Surface::PSet(double x, double y, platform::Color color)
{
    Record(platform::PointCmd{ToTwipsX(x), ToTwipsY(y), color, double(DrawWidth)});
    CurrentX = x;
    CurrentY = y;
}

void Surface::PrintNoNewLine(const std::string& text)
{
    Record(platform::TextCmd{ToTwipsX(CurrentX), ToTwipsY(CurrentY), text, SurfaceFont(),
                             SurfaceForeColor()});
    // TextWidth answers in scale units, so the next call continues right after this text on the
    // same line.
    CurrentX += TextWidth(text);
}

void Surface::Print(const std::string& text)
{
    PrintNoNewLine(text);
    // The new line starts at the scale's left edge, not at the x where the text began.
    CurrentX = scaleLeft_;
    CurrentY += TextHeight(text);
}

void Surface::Circle(double x, double y, double radius, platform::Color color)
{
    // The radius is converted with the horizontal factor alone: 10 units at 1/30 unit per twip
    // make 300 twips.
    platform::EllipseCmd cmd{ToTwipsX(x), ToTwipsY(y), radius / UnitsPerTwipX(), color};
    cmd.Rempli = FillStyle == 0;
    cmd.Remplissage = FillColor;
    Record(cmd);
    CurrentX = x;
    CurrentY = y;
}

void Surface::PaintPicture(const platform::Picture& picture, double x, double y, double width,
                           double height)
{
    Environment& env = SurfaceEnv();
    // A negative width, such as the default -1, asks for the picture's own size: 40 pixels at 15
    // twips each make 600 twips. The height is decided separately. The command then holds its own
    // Picture object, which may outlive the caller's.
    double w = width < 0 ? picture.Largeur * env.TwipsPerPixelX() : width / UnitsPerTwipX();
    double h = height < 0 ? picture.Hauteur * env.TwipsPerPixelY() : height / UnitsPerTwipY();
    Record(platform::ImageCmd{ToTwipsX(x), ToTwipsY(y), w, h,
                              std::make_shared<const platform::Picture>(picture)});
}

double Surface::TextWidth(const std::string& text)
{
    return SurfaceEnv().metrics().TextWidth(SurfaceFont(), text) * UnitsPerTwipX();
}

// The height depends on the font alone, so an empty text is one line high too.
double Surface::TextHeight(const std::string&)
{
    return SurfaceEnv().metrics().TextHeight(SurfaceFont()) * UnitsPerTwipY();
}

// Copies the settings only: the recorded drawing, the journal, the generation and the current
// position stay this surface's own, and the renderer isn't told.
void Surface::CopySurfaceFrom(const Surface& s)
{
    scaleMode_ = s.scaleMode_;
    scaleLeft_ = s.scaleLeft_;
    scaleTop_ = s.scaleTop_;
    scaleWidth_ = s.scaleWidth_;
    scaleHeight_ = s.scaleHeight_;
    FillColor = s.FillColor;
    FillStyle = s.FillStyle;
    DrawMode = s.DrawMode;
    DrawWidth = s.DrawWidth;
    DrawStyle = s.DrawStyle;
    FontTransparent = s.FontTransparent;
    autoRedraw_ = s.autoRedraw_;
}

} // namespace forms
