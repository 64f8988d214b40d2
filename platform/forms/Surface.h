#pragma once
// The drawing surface of a form and of a picture box. Its methods record commands
// (platform::Drawing) in twips from the inner top left; the screen, the printer and the
// clipboard replay them, and tests read them.
//
// The screen keeps a raster per surface and paints only what was drawn since its last paint:
// the journal holds the commands drawn since then, and the generation changes when the raster
// must start again (Cls, or a journal no screen has read for a long time). A command drawn with
// the inverting or XOR pen over the same one undoes it: it leaves the list, so a crosshair moved
// a thousand times keeps the list as short as the plot under it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Drawing.h"

namespace forms {

class Environment;

constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPixels = 3;

class Surface {
public:
    virtual ~Surface() = default;

    // The inner area, in the surface's scale units.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // A user scale: the inner area runs from (left, top) over width × height units.
    void Scale(double left, double top, double width, double height);
    // Twips from the inner top left into scale units (where the mouse is, for its handlers).
    double TwipsToScaleX(double twips) const { return scaleLeft_ + twips * UnitsPerTwipX(); }
    double TwipsToScaleY(double twips) const { return scaleTop_ + twips * UnitsPerTwipY(); }

    double CurrentX = 0, CurrentY = 0;
    platform::Color FillColor = platform::vbBlack;
    int FillStyle = 1; // 0 solid, 1 transparent
    int DrawMode = platform::vbCopyPen;
    int DrawWidth = 1;
    int DrawStyle = 0;
    bool FontTransparent = true;
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);

    // Drawing methods, coordinates in scale units.
    void Cls();
    enum class Box { None, B, BF };
    void Line(double x1, double y1, double x2, double y2, platform::Color color,
              Box box = Box::None);
    void Line(double x1, double y1, double x2, double y2)
    {
        Line(x1, y1, x2, y2, SurfaceForeColor());
    }
    void LineTo(double x2, double y2, platform::Color color); // from CurrentX, CurrentY
    void PSet(double x, double y, platform::Color color);
    void Print(const std::string& text);          // at CurrentX, CurrentY, then the next line
    void PrintNoNewLine(const std::string& text); // "Print text;"
    void Circle(double x, double y, double radius, platform::Color color);
    void PaintPicture(const platform::Picture& picture, double x, double y, double width = -1,
                      double height = -1);
    double TextWidth(const std::string& text);
    double TextHeight(const std::string& text = "");

    const platform::Drawing& Drawing() const { return drawing_; }

    // --- for the screen ---
    uint64_t DrawGeneration() const { return generation_; }
    // The commands drawn since the screen last said it had painted them, in order (the undoing
    // ones included); Painted empties it.
    const std::vector<platform::DrawCommand>& Unpainted() const { return journal_; }
    void MarkPainted() { journal_.clear(); }
    // Beyond this many unread commands the journal starts again with a new generation.
    static constexpr size_t kUnpaintedMax = 8192;

protected:
    Surface() = default;
    virtual double InnerWidth() const = 0; // twips
    virtual double InnerHeight() const = 0;
    virtual Environment& SurfaceEnv() const = 0;
    virtual const platform::Font& SurfaceFont() const = 0;
    virtual platform::Color SurfaceForeColor() const = 0;
    virtual platform::Color SurfaceBackColor() const = 0;
    virtual void SurfaceChanged() = 0; // tells the renderer
    void CopySurfaceFrom(const Surface& source);
    // The drawing is lost, as on a screen that drew it without keeping it (Cls without moving
    // CurrentX and CurrentY).
    void Erase();
    void BackgroundIs(platform::Color c) { drawing_.Fond = c; }
    void SizeChanged();

    double UnitsPerTwipX() const;
    double UnitsPerTwipY() const;

private:
    double ToTwipsX(double x) const { return (x - scaleLeft_) / UnitsPerTwipX(); }
    double ToTwipsY(double y) const { return (y - scaleTop_) / UnitsPerTwipY(); }
    void Record(platform::DrawCommand command);
    void Restart();

    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    bool autoRedraw_ = false;
    platform::Drawing drawing_;
    std::vector<platform::DrawCommand> journal_;
    uint64_t generation_ = 0;
};

} // namespace forms
