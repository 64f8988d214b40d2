#pragma once
// One painter for every device: the screen, the printer, the clipboard and picture files replay
// the same drawing commands through RejoueDessin.
#include <QImage>
#include <QPainter>

#include "platform/Drawing.h"

namespace platform::qt {

// The pixels of a picture the platform decoded.
class DonneesImage : public PictureData {
public:
    explicit DonneesImage(QImage image) : image(std::move(image)) {}
    QImage image;
};

Picture PictureDepuisImage(const QImage& image, const std::string& format);

// Replays the commands with the top left of the drawing at `origine` (device pixels);
// pixelsParTwip is the device's scale (1/15 on a 96 dpi screen, dpi/1440 elsewhere).
void RejoueDessin(QPainter& peintre, const Drawing& dessin, double pixelsParTwip,
                  QPointF origine = {});

// Replays some commands only (what was drawn since a raster was last painted).
void RejoueCommandes(QPainter& peintre, const std::vector<DrawCommand>& commandes,
                     double pixelsParTwip, QPointF origine = {});

// The pixels a command may touch, pen width included; an empty rectangle when they are not
// known cheaply (the whole drawing must then be repainted).
QRect EtendueDe(const DrawCommand& commande, double pixelsParTwip, QPointF origine = {});

// The picture as an image: its own pixels, or its drawing rendered at 15 twips per pixel.
QImage ImageDe(const Picture& picture);

} // namespace platform::qt
