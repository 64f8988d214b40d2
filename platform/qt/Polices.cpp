#include "platform/qt/Polices.h"

#include <QFontMetricsF>

#include "platform/Texte.h"
#include "platform/qt/Texte.h"

namespace platform::qt {

namespace {

// FixedSys 9 and Courier New 10.5 are given the same pitch, so that rows and rulers line up:
// both become the one monospace at 10 points, whose advance is 8 pixels, 120 twips, the FixedSys
// cell.
constexpr double kTailleMono = 10;

struct Correspondance {
    const char* nom; // upper case
    const char16_t* famille;
    double tailleFixe; // 0: the size asked for
    double echelle;    // size factor when not fixed
};

constexpr Correspondance kPolices[] = {
    {"MS SANS SERIF", u"Liberation Sans", 0, 1},
    {"ARIAL", u"Liberation Sans", 0, 1},
    {"HELVETICA", u"Liberation Sans", 0, 1},
    {"TAHOMA", u"Liberation Sans", 0, 1},
    {"VERDANA", u"Liberation Sans", 0, 1},
    {"SMALL FONTS", u"Liberation Sans", 0, 1},
    {"SYSTEM", u"Liberation Sans", 0, 1},
    {"FIXEDSYS", u"Liberation Mono", kTailleMono, 1},
    {"COURIER NEW", u"Liberation Mono", 0, kTailleMono / 10.5},
    {"COURIER", u"Liberation Mono", 0, kTailleMono / 10.5},
    {"TERMINAL", u"Liberation Mono", kTailleMono, 1},
    {"TIMES NEW ROMAN", u"Liberation Serif", 0, 1},
    {"TIMES", u"Liberation Serif", 0, 1},
};

} // namespace

QFont PoliceQt(const Font& police)
{
    std::string nom = vb::UCase(vb::Trim(police.Name));
    QString famille = nom.empty() ? QString(u"Liberation Sans"_qs) : EnQString(police.Name);
    double taille = police.Size > 0 ? police.Size : 8.25;
    for (const Correspondance& c : kPolices)
        if (nom == c.nom) {
            famille = QString::fromUtf16(c.famille);
            taille = c.tailleFixe > 0 ? c.tailleFixe : taille * c.echelle;
            break;
        }
    QFont f(famille);
    f.setPointSizeF(taille);
    f.setBold(police.Bold);
    f.setItalic(police.Italic);
    f.setUnderline(police.Underline);
    f.setStrikeOut(police.Strikethrough);
    f.setHintingPreference(QFont::PreferFullHinting);
    const bool fixe = famille.contains(u"Mono"_qs);
    f.setStyleHint(fixe ? QFont::Monospace : QFont::SansSerif);
    // Sequences are Latin letters in one pitch: shaping them adds nothing but its cost, which
    // on a long line is most of the time spent laying it out.
    if (fixe)
        f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

double QtTextMetrics::TextWidth(const Font& font, const std::string& text)
{
    return QFontMetricsF(PoliceQt(font)).horizontalAdvance(EnQString(text)) * twipsParPixel_;
}

double QtTextMetrics::TextHeight(const Font& font)
{
    return QFontMetricsF(PoliceQt(font)).height() * twipsParPixel_;
}

} // namespace platform::qt
