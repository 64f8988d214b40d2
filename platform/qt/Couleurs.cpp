#include "platform/qt/Couleurs.h"

#include <QGuiApplication>

namespace platform::qt {

namespace {

struct Systeme {
    QPalette::ColorGroup groupe;
    QPalette::ColorRole role;
};

// Indexed by nn of 0x800000nn.
constexpr Systeme kSysteme[] = {
    {QPalette::Active, QPalette::Mid},             // 00 scroll bars
    {QPalette::Active, QPalette::Dark},            // 01 desktop
    {QPalette::Active, QPalette::Highlight},       // 02 active title bar
    {QPalette::Inactive, QPalette::Mid},           // 03 inactive title bar
    {QPalette::Active, QPalette::Button},          // 04 menu bar
    {QPalette::Active, QPalette::Base},            // 05 window background
    {QPalette::Active, QPalette::Shadow},          // 06 window frame
    {QPalette::Active, QPalette::WindowText},      // 07 menu text
    {QPalette::Active, QPalette::Text},            // 08 window text
    {QPalette::Active, QPalette::HighlightedText}, // 09 title bar text
    {QPalette::Active, QPalette::Button},          // 0A active border
    {QPalette::Inactive, QPalette::Button},        // 0B inactive border
    {QPalette::Active, QPalette::Dark},            // 0C MDI workspace
    {QPalette::Active, QPalette::Highlight},       // 0D highlight
    {QPalette::Active, QPalette::HighlightedText}, // 0E highlighted text
    {QPalette::Active, QPalette::Button},          // 0F button face
    {QPalette::Active, QPalette::Dark},            // 10 button shadow
    {QPalette::Disabled, QPalette::Text},          // 11 grey text
    {QPalette::Active, QPalette::ButtonText},      // 12 button text
    {QPalette::Inactive, QPalette::WindowText},    // 13 inactive caption text
    {QPalette::Active, QPalette::Light},           // 14 3D highlight
    {QPalette::Active, QPalette::Shadow},          // 15 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 16 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 17 info text
    {QPalette::Active, QPalette::ToolTipBase},     // 18 info background
};

} // namespace

QColor CouleurQt(Color couleur, const QPalette& palette)
{
    if (IsSystemColor(couleur)) {
        unsigned n = couleur & 0xFF;
        if (n >= std::size(kSysteme))
            return palette.color(QPalette::Active, QPalette::Window);
        return palette.color(kSysteme[n].groupe, kSysteme[n].role);
    }
    return QColor(int(couleur & 0xFF), int(couleur >> 8 & 0xFF), int(couleur >> 16 & 0xFF));
}

QColor CouleurQt(Color couleur)
{
    return CouleurQt(couleur, QGuiApplication::palette());
}

Color CouleurVb(const QColor& couleur)
{
    return RGB(couleur.red(), couleur.green(), couleur.blue());
}

} // namespace platform::qt
