/*
 * Replays drawing commands, given in twips, on a QPainter, and converts between pictures and
 * QImage. RejoueCommandes saves the painter, packs it with scale and origin in a Contexte, and
 * hands each command to the Trace overload for its type. An image command calls ImageDe, which may
 * itself replay a picture's drawing, so drawings can nest. EtendueDe repeats the geometry of the
 * Trace functions without painting, so a change to one must be carried to the other.
 */
#include "platform/qt/Dessin.h"

#include <QPaintDevice>
#include <QPaintEngine>

#include "platform/qt/Couleurs.h"
#include "platform/qt/Polices.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

namespace {

struct Contexte {
    QPainter& p;
    double k; // device pixels per twip
    QPointF origine;
    QPointF Point(double x, double y) const { return origine + QPointF(x * k, y * k); }
    // Widths are in screen pixels of 15 twips. At k = 1/15 a width of 2 stays 2; at 600 dpi, k =
    // 600/1440 and a width of 1 becomes 6.25. Nothing gets thinner than one device pixel.
    double Pixels(double pixelsEcran) const { return std::max(1.0, pixelsEcran * k * 15); }
};

Qt::PenStyle StyleQt(LineStyle style)
{
    switch (style) {
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case LineStyle::Transparent:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

void ModeDeTrace(QPainter& p, int drawMode)
{
    // Only some paint engines have raster operations; on the others the mode is left alone and the
    // command paints normally.
    if (!p.paintEngine() || !p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        return;
    switch (drawMode) {
    case vbXorPen:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case vbInvert:
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case vbMergeNotPen:
        p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
        break;
    default:
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
}

void Trace(const Contexte& c, const LineCmd& l)
{
    ModeDeTrace(c.p, l.DrawMode);
    QPen stylo(CouleurQt(l.Couleur), c.Pixels(l.Epaisseur), StyleQt(l.Style));
    // Qt's default square cap would lengthen the line by half its width at each end.
    stylo.setCapStyle(Qt::FlatCap);
    QPointF a = c.Point(l.X1, l.Y1), b = c.Point(l.X2, l.Y2);
    if (l.Mode == LineCmd::Segment) {
        c.p.setPen(stylo);
        c.p.drawLine(a, b);
    } else {
        // The second corner may lie left of or above the first. The fill goes down before the
        // frame, which would otherwise be partly covered.
        QRectF r = QRectF(a, b).normalized();
        if (l.Rempli)
            c.p.fillRect(r, CouleurQt(l.Remplissage));
        if (l.Mode == LineCmd::Cadre) {
            c.p.setPen(stylo);
            c.p.setBrush(Qt::NoBrush);
            c.p.drawRect(r);
        }
    }
    // The other Trace overloads set no mode, so an inverting line must not leave its own behind.
    ModeDeTrace(c.p, vbCopyPen);
}

void Trace(const Contexte& c, const PointCmd& pt)
{
    double cote = c.Pixels(pt.Epaisseur);
    c.p.fillRect(QRectF(c.Point(pt.X, pt.Y), QSizeF(cote, cote)), CouleurQt(pt.Couleur));
}

void Trace(const Contexte& c, const TextCmd& t)
{
    QFont police = PoliceQt(t.Police);
    // Point sizes follow the device's resolution; the drawing's own scale must win.
    double dpi = c.p.device() ? c.p.device()->logicalDpiY() : 96;
    // k * 1440 is the drawing's own resolution. With k = 1/15 on a 96 dpi device 10 points stay
    // 10; with k = 600/1440 on that device they become 62.5.
    police.setPointSizeF(police.pointSizeF() * c.k * 1440 / dpi);
    c.p.setFont(police);
    c.p.setPen(CouleurQt(t.Couleur));
    QFontMetricsF m(police, c.p.device());
    // The command gives the top of the text, while drawText expects the baseline, hence the
    // ascent.
    c.p.drawText(c.Point(t.X, t.Y) + QPointF(0, m.ascent()), EnQString(t.Texte));
}

void Trace(const Contexte& c, const EllipseCmd& e)
{
    c.p.setPen(QPen(CouleurQt(e.Couleur), c.Pixels(1)));
    c.p.setBrush(e.Rempli ? QBrush(CouleurQt(e.Remplissage)) : QBrush(Qt::NoBrush));
    // Aspect changes the vertical radius only: at k = 1/15, a radius of 300 twips with an aspect
    // of 0.5 gives 20 by 10 pixels.
    double rx = e.Rayon * c.k, ry = e.Rayon * e.Aspect * c.k;
    c.p.drawEllipse(c.Point(e.X, e.Y), rx, ry);
    c.p.setBrush(Qt::NoBrush);
}

void Trace(const Contexte& c, const ImageCmd& i)
{
    if (!i.Image)
        return;
    QImage image = ImageDe(*i.Image);
    if (!image.isNull())
        c.p.drawImage(QRectF(c.Point(i.X, i.Y), QSizeF(i.Largeur * c.k, i.Hauteur * c.k)), image);
}

} // namespace

Picture PictureDepuisImage(const QImage& image, const std::string& format)
{
    Picture p;
    p.Largeur = image.width();
    p.Hauteur = image.height();
    p.Format = format;
    p.Pixels = std::make_shared<DonneesImage>(image);
    return p;
}

void RejoueDessin(QPainter& peintre, const Drawing& dessin, double pixelsParTwip, QPointF origine)
{
    RejoueCommandes(peintre, dessin.Commandes, pixelsParTwip, origine);
}

void RejoueCommandes(QPainter& peintre, const std::vector<DrawCommand>& commandes,
                     double pixelsParTwip, QPointF origine)
{
    peintre.save();
    peintre.setRenderHint(QPainter::TextAntialiasing);
    Contexte c{peintre, pixelsParTwip, origine};
    // The overload is chosen by the command's static type, so a new kind of command needs its own
    // Trace.
    for (const DrawCommand& commande : commandes)
        std::visit([&](const auto& cmd) { Trace(c, cmd); }, commande);
    peintre.restore();
}

QRect EtendueDe(const DrawCommand& commande, double k, QPointF origine)
{
    auto autour = [&](double x1, double y1, double x2, double y2, double epaisseur) {
        QRectF r = QRectF(origine + QPointF(x1 * k, y1 * k), origine + QPointF(x2 * k, y2 * k))
                       .normalized();
        // Same width as Contexte::Pixels, plus one pixel for rounding: a width of 1 at k = 1/15
        // gives a margin of 2. The full width, not half, also covers a point, whose square lies
        // right of and below its position.
        double marge = std::max(1.0, epaisseur * k * 15) + 1;
        return r.adjusted(-marge, -marge, marge, marge).toAlignedRect();
    };
    if (auto* l = std::get_if<LineCmd>(&commande))
        return autour(l->X1, l->Y1, l->X2, l->Y2, l->Epaisseur);
    if (auto* p = std::get_if<PointCmd>(&commande))
        return autour(p->X, p->Y, p->X, p->Y, p->Epaisseur);
    if (auto* e = std::get_if<EllipseCmd>(&commande))
        return autour(e->X - e->Rayon, e->Y - e->Rayon * e->Aspect, e->X + e->Rayon,
                      e->Y + e->Rayon * e->Aspect, 1);
    if (auto* i = std::get_if<ImageCmd>(&commande))
        return autour(i->X, i->Y, i->X + i->Largeur, i->Y + i->Hauteur, 1);
    // Text ends here, as its extent would need font metrics.
    return {};
}

QImage ImageDe(const Picture& picture)
{
    if (auto* donnees = dynamic_cast<const DonneesImage*>(picture.Pixels.get()))
        return donnees->image;
    // This QImage only borrows the buffer; copy() gives the result its own pixels, so that it can
    // outlive the picture.
    if (auto* calcules = dynamic_cast<const PixelsRGB32*>(picture.Pixels.get()))
        return QImage(reinterpret_cast<const uchar*>(calcules->Pixels.data()), calcules->Largeur,
                      calcules->Hauteur, calcules->Largeur * 4, QImage::Format_RGB32)
            .copy();
    if (!picture.Dessin)
        return {};
    const Drawing& d = *picture.Dessin;
    // Without a size in pixels, the drawing's twips decide: 4800 become 320. The minimum of 1
    // below avoids a null image, on which no painter can work.
    int l = picture.Largeur > 0 ? picture.Largeur : int(d.Largeur / 15);
    int h = picture.Hauteur > 0 ? picture.Hauteur : int(d.Hauteur / 15);
    QImage image(std::max(1, l), std::max(1, h), QImage::Format_RGB32);
    image.fill(CouleurQt(d.Fond));
    QPainter p(&image);
    RejoueDessin(p, d, 1.0 / 15);
    return image;
}

} // namespace platform::qt
