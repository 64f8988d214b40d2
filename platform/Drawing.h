#pragma once
// Drawing commands are data: the screen, the printer and the clipboard replay the same list,
// and a test compares it. Coordinates are twips from the drawing's top left corner.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Visual Basic colours: 0x00BBGGRR, or 0x800000nn for the system colour nn.
using Color = uint32_t;
constexpr Color vbBlack = 0x000000;
constexpr Color vbWhite = 0xFFFFFF;
constexpr Color vbRed = 0x0000FF;
constexpr Color vbGreen = 0x00FF00;
constexpr Color vbBlue = 0xFF0000;
constexpr Color vbYellow = 0x00FFFF;
constexpr Color vbWindowBackground = 0x80000005;
constexpr Color vbWindowText = 0x80000008;
constexpr Color vbHighlight = 0x8000000D;
constexpr Color vbHighlightText = 0x8000000E;
constexpr Color vbButtonFace = 0x8000000F;
constexpr Color vbGrayText = 0x80000011;
constexpr Color vbButtonText = 0x80000012;
constexpr Color vbApplicationWorkspace = 0x8000000C;
constexpr Color vbInfoBackground = 0x80000018;
constexpr Color vbInfoText = 0x80000017;
inline bool IsSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
inline Color RGB(int r, int g, int b) { return Color(r & 255) | Color(g & 255) << 8 | Color(b & 255) << 16; }

struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool operator==(const Font&) const = default;
};

// Draw modes of Visual Basic that the program uses.
constexpr int vbCopyPen = 13;
constexpr int vbMergeNotPen = 14;  // as the cursor shape uses it: shows the text under it inverted
constexpr int vbInvert = 6;
constexpr int vbXorPen = 7;

enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5 };

struct Picture;

struct LineCmd {
    double X1, Y1, X2, Y2;
    Color Couleur;
    enum Forme { Segment, Cadre, CadrePlein } Mode = Segment;  // Line, Line …, B and Line …, BF
    double Epaisseur = 1;  // pixels
    LineStyle Style = LineStyle::Solid;
    int DrawMode = vbCopyPen;
    bool Rempli = false;   // a Cadre filled with Remplissage (FillStyle solid)
    Color Remplissage = 0;
    bool operator==(const LineCmd&) const = default;
};
struct PointCmd {
    double X, Y;
    Color Couleur;
    double Epaisseur = 1;
    bool operator==(const PointCmd&) const = default;
};
struct TextCmd {
    double X, Y;  // top left of the text
    std::string Texte;
    Font Police;
    Color Couleur;
    bool operator==(const TextCmd&) const = default;
};
struct EllipseCmd {
    double X, Y, Rayon;  // centre and radius
    Color Couleur;
    bool Rempli = false;
    Color Remplissage = 0;
    double Aspect = 1;
    bool operator==(const EllipseCmd&) const = default;
};
struct ImageCmd {
    double X, Y, Largeur, Hauteur;
    std::shared_ptr<const Picture> Image;
    bool operator==(const ImageCmd& o) const;
};

using DrawCommand = std::variant<LineCmd, PointCmd, TextCmd, EllipseCmd, ImageCmd>;

struct Drawing {
    double Largeur = 0, Hauteur = 0;  // twips
    Color Fond = vbWindowBackground;
    std::vector<DrawCommand> Commandes;
};

// Pixels the platform decoded, opaque to the logic.
class PictureData {
public:
    virtual ~PictureData() = default;
};

// Pixels the program computed itself (a dot plot's cells): opaque, 0xFFRRGGBB, rows from the
// top. A picture of them hides whatever was drawn under it.
class PixelsRGB32 : public PictureData {
public:
    PixelsRGB32(int largeur, int hauteur, uint32_t fond)
        : Largeur(largeur), Hauteur(hauteur), Pixels(size_t(largeur) * size_t(hauteur), fond) {}
    int Largeur, Hauteur;
    std::vector<uint32_t> Pixels;
};

// A picture: pixels read by the platform, or a drawing made by the program (icons, copies of
// picture boxes). Width and Height are pixels.
struct Picture {
    int Largeur = 0, Hauteur = 0;
    std::string Format;  // "bmp", "png", "jpg", "gif", "" for a drawing
    std::shared_ptr<const PictureData> Pixels;
    std::shared_ptr<const Drawing> Dessin;
    bool Vide() const { return !Pixels && !Dessin; }
    bool operator==(const Picture& o) const
    {
        return Largeur == o.Largeur && Hauteur == o.Hauteur && Format == o.Format &&
               Pixels == o.Pixels && Dessin == o.Dessin;
    }
};

inline bool ImageCmd::operator==(const ImageCmd& o) const
{
    return X == o.X && Y == o.Y && Largeur == o.Largeur && Hauteur == o.Hauteur &&
           (Image == o.Image || (Image && o.Image && *Image == *o.Image));
}

} // namespace platform
