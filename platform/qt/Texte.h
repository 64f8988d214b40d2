#pragma once
// The program's Windows-1252 bytes on one side, Qt's UTF-16 on the other, through the project's
// one table.
#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString EnQString(std::string_view cp1252);
std::string DepuisQString(const QString& text);

// Multi-line boxes hold "\r\n" in the model and "\n" in Qt: offsets differ by one per line end
// before them. "AB\r\nC": model offset 4 (the C) is Qt offset 3.
QString LignesVersQt(std::string_view cp1252);
std::string LignesDepuisQt(const QString& text);
int PositionVersQt(std::string_view cp1252, int position);
int PositionDepuisQt(std::string_view cp1252, int position);

} // namespace platform::qt
