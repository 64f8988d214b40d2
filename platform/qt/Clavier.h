#pragma once
// Keys and mouse buttons as the model's handlers receive them.
#include <QKeyEvent>
#include <QWidget>

#include "platform/Drawing.h"

namespace platform::qt {

int CodeTouche(const QKeyEvent& e);     // vbKey... code, 0 when the key has none
int CodeAscii(const QKeyEvent& e);      // the KeyPress character (CP1252), -1 when none
int MasqueVb(Qt::KeyboardModifiers m);  // vbShiftMask | vbCtrlMask | vbAltMask
int BoutonVb(Qt::MouseButtons boutons); // vbLeftButton | vbRightButton | vbMiddleButton

} // namespace platform::qt

namespace platform::qt {
// The mouse pointer of a MousePointer value (0: the widget's own; vbCustom: the picture, its
// hot spot in the middle).
void AppliqueCurseur(QWidget& widget, int pointeur, const Picture& icone = {});
} // namespace platform::qt
