/*
 * Conversions pass through UTF-16 buffers. Offsets are mapped by walking the model's bytes and
 * counting each "\r\n" pair as one step, which works because a Windows-1252 byte becomes one
 * UTF-16 unit.
 */
#include "platform/qt/Texte.h"

#include <algorithm>

#include "platform/Cp1252.h"

namespace platform::qt {

QString EnQString(std::string_view cp1252)
{
    std::u16string u = Cp1252ToUtf16(cp1252);
    return QString(reinterpret_cast<const QChar*>(u.data()), qsizetype(u.size()));
}

std::string DepuisQString(const QString& text)
{
    return Utf16ToCp1252(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

QString LignesVersQt(std::string_view cp1252)
{
    QString s = EnQString(cp1252);
    s.replace(u"\r\n"_qs, u"\n"_qs);
    // Must follow the pair replacement: run first, it would turn one "\r\n" into two line ends.
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

std::string LignesDepuisQt(const QString& text)
{
    QString s = text;
    s.replace(QChar(0x2029), QChar(u'\n')); // QTextDocument's paragraph separator
    s.replace(u"\n"_qs, u"\r\n"_qs);
    return DepuisQString(s);
}

int PositionVersQt(std::string_view cp1252, int position)
{
    // Out-of-range positions go to the nearest end. In "AB\r\nC", offset 3, inside the pair, gives
    // 2.
    int fin = std::clamp(position, 0, int(cp1252.size()));
    int qt = 0;
    for (int i = 0; i < fin; ++i)
        if (!(cp1252[i] == '\r' && i + 1 < int(cp1252.size()) && cp1252[i + 1] == '\n'))
            ++qt;
    return qt;
}

int PositionDepuisQt(std::string_view cp1252, int position)
{
    int i = 0;
    // A pair is stepped over whole, so the result never falls inside it.
    for (int qt = 0; qt < position && i < int(cp1252.size()); ++qt)
        i += cp1252[i] == '\r' && i + 1 < int(cp1252.size()) && cp1252[i + 1] == '\n' ? 2 : 1;
    return i;
}

} // namespace platform::qt
