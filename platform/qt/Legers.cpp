/*
 * Paints labels, images, shapes and lines straight onto their container's painter, without a
 * widget for each. The caller gives the rectangle in pixels, except for a line, whose ends are
 * converted by the Toile. Each public function saves the painter and restores it, so clips, pens
 * and composition modes do not reach the next control.
 */
#include "platform/qt/Legers.h"

#include "platform/qt/Couleurs.h"
#include "platform/qt/Dessin.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Texte.h"
#include "platform/qt/Toile.h"

namespace platform::qt {

namespace {

void Bordure(QPainter& p, const QRect& r)
{
    p.setPen(CouleurQt(vbWindowText));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one column and one row more than the rectangle's size; without the
    // adjustment the right and bottom edges would fall outside r and be clipped.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

int AlignementHorizontal(int alignment)
{
    return alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

Qt::PenStyle StyleDeBordure(int style)
{
    switch (style) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle Remplissage(int fillStyle)
{
    // Indexed directly by the fill style, so the order of the entries matters: 0 is solid, 1 is
    // empty. Values outside 0 to 7 paint no fill.
    constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                          Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                          Qt::CrossPattern, Qt::DiagCrossPattern};
    return fillStyle >= 0 && fillStyle < 8 ? kStyles[fillStyle] : Qt::NoBrush;
}

QRect Carre(const QRect& r)
{
    // The shorter side decides: a 101 by 41 rectangle at the origin gives a square of 41 at (30,
    // 0).
    int cote = std::min(r.width(), r.height());
    return QRect(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
}

} // namespace

void PeintLabel(QPainter& p, const forms::Label& label, const QRect& r, std::optional<QColor> texte)
{
    p.save();
    // Intersecting keeps the clip already set on the painter, which replacing it would lose.
    p.setClipRect(r, Qt::IntersectClip);
    if (!texte && label.BackStyle == 1)
        p.fillRect(r, CouleurQt(label.BackColor()));
    if (!texte && label.BorderStyle == 1)
        Bordure(p, r);
    p.setFont(PoliceQt(label.GetFont()));
    // A colour passed by the caller wins even over the grey of a disabled label.
    QColor couleur = texte ? *texte : CouleurQt(label.Enabled() ? label.ForeColor() : vbGrayText);
    p.setPen(couleur);
    int options = AlignementHorizontal(label.Alignment) | Qt::AlignTop | Qt::TextWordWrap |
                  (label.UseMnemonic ? Qt::TextShowMnemonic : 0);
    // With UseMnemonic off, an "&" is drawn as it stands; with it on, the flag is kept only if the
    // caption has one.
    QString legende = LignesVersQt(label.Caption());
    if (label.UseMnemonic && !legende.contains(QChar(u'&')))
        options &= ~Qt::TextShowMnemonic;
    p.drawText(r, options, legende);
    p.restore();
}

void PeintImage(QPainter& p, const forms::Image& image, const QRect& r)
{
    QImage pixels = ImageDe(image.Picture());
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // A picture with neither pixels nor drawing gives a null image, and only the border may be
    // drawn. Unstretched pixels keep their size and are cut by the clip.
    if (!pixels.isNull()) {
        if (image.Stretch)
            p.drawImage(r, pixels);
        else
            p.drawImage(r.topLeft(), pixels);
    }
    if (image.BorderStyle == 1)
        Bordure(p, r);
    p.restore();
}

void PeintShape(QPainter& p, const forms::Shape& shape, const QRect& r)
{
    int kind = shape.ShapeKind();
    QRect zone = kind == forms::vbShapeSquare || kind == forms::vbShapeCircle ||
                         kind == forms::vbShapeRoundedSquare
                     ? Carre(r)
                     : r;
    p.save();
    if (shape.DrawMode() == vbInvert)
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    else if (shape.DrawMode() == vbXorPen)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The width also sets the inset below: a border of 3 moves the outline in by 1.5 on each side,
    // so its outer edge meets that of the zone.
    int largeur = std::max(1, shape.BorderWidth);
    QPen stylo(CouleurQt(shape.BorderColor()), largeur, StyleDeBordure(shape.BorderStyle()));
    stylo.setJoinStyle(Qt::MiterJoin);
    // The pen stays inside the shape, so that a border never overlaps its neighbours.
    QRectF interieur =
        QRectF(zone).adjusted(largeur / 2.0, largeur / 2.0, -largeur / 2.0, -largeur / 2.0);
    // Used for both passes, so that background and fill share one outline. The corner radii are
    // percentages of half each side: 200 by 80 gives 25 and 10.
    auto trace = [&](const QBrush& brosse, const QPen& pen) {
        p.setBrush(brosse);
        p.setPen(pen);
        if (kind == forms::vbShapeOval || kind == forms::vbShapeCircle)
            p.drawEllipse(interieur);
        else if (kind == forms::vbShapeRoundedRectangle || kind == forms::vbShapeRoundedSquare)
            p.drawRoundedRect(interieur, 25, 25, Qt::RelativeSize);
        else
            p.drawRect(interieur);
    };
    // The background goes first, without a pen, because a hatched or empty fill lets it show
    // through.
    if (shape.BackStyle() == 1)
        trace(CouleurQt(shape.BackColor()), Qt::NoPen);
    QBrush brosse(CouleurQt(shape.FillColor()), Remplissage(shape.FillStyle()));
    trace(brosse, shape.BorderStyle() == 0 ? QPen(Qt::NoPen) : stylo);
    p.restore();
}

void PeintLigne(QPainter& p, const forms::LineShape& ligne, const Toile& toile)
{
    // Only the position of each converted rectangle is used, hence the zero sizes.
    QRect a = toile.EnPixels(ligne.X1(), ligne.Y1(), 0, 0);
    QRect b = toile.EnPixels(ligne.X2(), ligne.Y2(), 0, 0);
    p.save();
    p.setPen(QPen(CouleurQt(ligne.BorderColor), std::max(1, ligne.BorderWidth)));
    p.drawLine(a.topLeft(), b.topLeft());
    p.restore();
}

} // namespace platform::qt
