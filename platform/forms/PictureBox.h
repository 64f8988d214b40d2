#pragma once
// A picture box: a container and a drawing surface. Its drawing methods record commands
// (platform::Drawing) in twips from the box's inner top left; the screen, the printer and the
// clipboard replay them, and tests read them.
#include <string>

#include "platform/Drawing.h"
#include "platform/forms/Control.h"

namespace forms {

constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPixels = 3;

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name);

    // The inner area, in the box's scale units.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // A user scale: the inner area runs from (left, top) over width × height units.
    void Scale(double left, double top, double width, double height);
    void SetWidth(double v) override;
    void SetHeight(double v) override;
    // Twips from the inner top left into scale units (where the mouse is, for its handlers).
    double TwipsToScaleX(double twips) const { return scaleLeft_ + twips * UnitsPerTwipX(); }
    double TwipsToScaleY(double twips) const { return scaleTop_ + twips * UnitsPerTwipY(); }

    double CurrentX = 0, CurrentY = 0;
    Color FillColor = platform::vbBlack;
    int FillStyle = 1;  // 0 solid, 1 transparent
    int DrawMode = platform::vbCopyPen;
    int DrawWidth = 1;
    int DrawStyle = 0;
    bool FontTransparent = true;
    bool AutoRedraw = false;
    int BorderStyle = 1;
    bool AutoSize = false;

    const platform::Picture& Picture() const { return picture_; }
    void SetPicture(const platform::Picture& picture);

    // Drawing methods, coordinates in scale units.
    void Cls();
    enum class Box { None, B, BF };
    void Line(double x1, double y1, double x2, double y2, Color color, Box box = Box::None);
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor()); }
    void LineTo(double x2, double y2, Color color);  // from CurrentX, CurrentY
    void PSet(double x, double y, Color color);
    void Print(const std::string& text);  // at CurrentX, CurrentY, then to the next line
    void PrintNoNewLine(const std::string& text);  // "Print text;"
    void Circle(double x, double y, double radius, Color color);
    void PaintPicture(const platform::Picture& picture, double x, double y, double width = -1,
                      double height = -1);
    double TextWidth(const std::string& text);
    double TextHeight(const std::string& text = "");

    const platform::Drawing& Drawing() const { return drawing_; }
    // The picture of what has been drawn (for the clipboard, saving, PaintPicture elsewhere).
    platform::Picture Image() const;

    std::function<void()> Paint, Resize;

    void CopyPropertiesFrom(const Control& source) override;

private:
    double ToTwipsX(double x) const;
    double ToTwipsY(double y) const;
    double UnitsPerTwipX() const;
    double UnitsPerTwipY() const;
    double InnerWidth() const;
    double InnerHeight() const;
    void Record(platform::DrawCommand command);

    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
    platform::Picture picture_;
    platform::Drawing drawing_;
};

} // namespace forms
