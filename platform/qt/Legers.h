#pragma once
// Painting of the lightweight controls, in their container's canvas.
#include <QPainter>
#include <QRect>
#include <optional>

#include "platform/forms/Controls.h"

namespace platform::qt {

class Toile;

// A label's text in `texte` instead of its own colours, with no background (under a
// highlighting shape).
void PeintLabel(QPainter& p, const forms::Label& label, const QRect& r,
                std::optional<QColor> texte = std::nullopt);
void PeintImage(QPainter& p, const forms::Image& image, const QRect& r);
void PeintShape(QPainter& p, const forms::Shape& shape, const QRect& r);
void PeintLigne(QPainter& p, const forms::LineShape& ligne, const Toile& toile);

} // namespace platform::qt
