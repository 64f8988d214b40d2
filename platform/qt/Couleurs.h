#pragma once
// Visual Basic colours: 0x00BBGGRR, or 0x800000nn for system colour nn, taken from the palette.
#include <QColor>
#include <QPalette>

#include "platform/Drawing.h"

namespace platform::qt {

QColor CouleurQt(Color couleur, const QPalette& palette);
QColor CouleurQt(Color couleur); // with the application's palette
Color CouleurVb(const QColor& couleur);

} // namespace platform::qt
