/*
 * Reproduces Visual Basic's number functions: rounding, integer division, number to text and text
 * to number. Round is the common base: IntDiv, Mod and ReadNumber all pass their values through
 * it, and ToInt64 under it saturates instead of overflowing. Val reads as much of a text as makes
 * sense and gives 0 for the rest. Format works in two stages: LitMotif turns the pattern into a
 * Motif, then Chiffres produces the rounded digits that Format trims, groups and surrounds with
 * the literals.
 */
#include "platform/Nombres.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/Texte.h"

namespace vb {
namespace {

// As a double this literal is exactly 2^63, one more than int64_t can hold, hence the >= below:
// casting that value would be undefined.
constexpr double kInt64Max = 9223372036854775807.0;

// Out-of-range values saturate rather than overflow.
int64_t ToInt64(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= kInt64Max)
        return std::numeric_limits<int64_t>::max();
    if (x <= -kInt64Max)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

int64_t DivisorOf(double b)
{
    int64_t d = Round(b);
    // The test follows the rounding, so a divisor of 0.5 rounds to 0 and throws as well.
    if (d == 0)
        throw std::domain_error("Division par zéro");
    return d;
}

} // namespace

int64_t Round(double x)
{
    // Not nearbyint: the result must not depend on the floating-point rounding mode.
    double r = std::floor(x);
    double rest = x - r; // exact for every double with a fraction
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is
    // odd, so it gives -2. NaN fails both tests and ends as 0 in ToInt64.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return ToInt64(r);
}

// Rounds down, where Fix cuts towards zero: -2.5 gives -3 here and -2 there.
double Int(double x)
{
    return std::floor(x);
}

double Fix(double x)
{
    return std::trunc(x);
}

int64_t IntDiv(double a, double b)
{
    // Both operands are rounded before the division: 7.5 by 2 is computed as 8 / 2 and gives 4.
    int64_t d = DivisorOf(b);
    int64_t n = Round(a);
    // This quotient would be 2^63, which does not fit; the division would be undefined, so the
    // result saturates.
    if (n == std::numeric_limits<int64_t>::min() && d == -1)
        return std::numeric_limits<int64_t>::max();
    return n / d;
}

int64_t Mod(double a, double b)
{
    int64_t d = DivisorOf(b);
    int64_t n = Round(a);
    // Any remainder by -1 is 0; answering early avoids the undefined case of the smallest int64_t.
    if (d == -1)
        return 0;
    return n % d; // C++ also gives the remainder the dividend's sign
}

std::string CStr(int64_t n)
{
    return std::to_string(n);
}

std::string Str(int64_t n)
{
    std::string s = CStr(n);
    // The space stands where a minus sign would be.
    if (n >= 0)
        s.insert(s.begin(), ' ');
    return s;
}

// Fifteen significant digits, as Visual Basic prints a Double: Str(0.1 + 0.2) = " .3",
// Str(1E+20) = " 1E+20", Str(0.00001) = " 1E-05".
std::string Str(double x)
{
    // Also catches negative zero, which would print as "-0".
    if (x == 0)
        return " 0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    std::string s = buffer;
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    bool negative = s[0] == '-';
    size_t digits = negative ? 1 : 0;
    // Drops the zero before the point, behind a minus sign too: "-0.5" becomes "-.5".
    if (s.compare(digits, 2, "0.") == 0)
        s.erase(digits, 1);
    if (!negative)
        s.insert(s.begin(), ' ');
    return s;
}

double Val(std::string_view text)
{
    std::string s;
    // Blanks are dropped inside the number as well, so "1 234.5" reads as 1234.5.
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;

    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        uint64_t v = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            int d = std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0'
                    : base == 16 && std::isxdigit(static_cast<unsigned char>(s[i]))
                        ? (std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 10)
                        : 99;
            // Stops at the first character that is no digit of the base, or when multiplying by 16
            // could overflow; the digits read so far are kept.
            if (d >= base || v > (std::numeric_limits<uint64_t>::max() >> 4))
                break;
            v = v * base + d;
        }
        // As in Visual Basic, &HFFFF is the Integer -1 and &HFFFFFFFF the Long -1.
        if (v <= 0xFFFF)
            return static_cast<int16_t>(v);
        if (v <= 0xFFFFFFFF)
            return static_cast<int32_t>(v);
        return static_cast<double>(v);
    }

    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    auto isDigit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
    std::string clean = "0";
    bool any = false;
    for (; isDigit(i); ++i, any = true)
        clean += s[i];
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        for (++i; isDigit(i); ++i, any = true)
            clean += s[i];
    }
    // A lone sign, a lone point or plain words hold no digit and read as 0.
    if (!any)
        return 0;
    // Visual Basic's "D" exponent is rewritten as "e", which from_chars understands. The letter
    // counts only when digits follow: "12E" reads as 12.
    if (i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
        size_t k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            exponent += s[k++];
        if (isDigit(k)) {
            for (; isDigit(k); ++k)
                exponent += s[k];
            clean += exponent;
        }
    }
    double value = 0;
    auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // from_chars leaves value untouched when out of range, so it is set here: "1E400" gives the
    // largest double, "1E-400" gives 0.
    if (error == std::errc::result_out_of_range)
        value = clean.find("e-") != std::string::npos ? 0 : std::numeric_limits<double>::max();
    return negative ? -value : value;
}

int64_t ReadNumber(std::string_view field)
{
    return Round(Val(field));
}

namespace {

// What a pattern asks for: "#,##0.0#" gives EntiersMin 1, DecimalesMax 2, DecimalesMin 1 and
// Milliers set.
struct Motif {
    std::string Avant, Apres; // literal text around the digits
    int EntiersMin = 0;       // "0" placeholders before the point
    int DecimalesMax = 0;     // placeholders after the point
    int DecimalesMin = 0;     // up to the last "0" after the point
    bool Point = false;
    bool Milliers = false;
    bool Pourcent = false;
    bool Chiffres = false; // any placeholder at all
};

Motif LitMotif(std::string_view pattern)
{
    Motif m;
    bool apres = false; // past the digits: literals go after the number
    bool enChiffres = false;
    auto literal = [&](std::string_view text) {
        // The first literal after the digits closes the number; later "0" or "#" characters are
        // then copied as text.
        if (enChiffres)
            apres = true;
        (apres ? m.Apres : m.Avant).append(text);
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '0' || c == '#' || c == '.' || (c == ',' && enChiffres)) && !apres) {
            enChiffres = true;
            if (c == '.') {
                m.Point = true;
            } else if (c == ',') {
                // A comma groups thousands only when it comes before the point.
                m.Milliers = m.Milliers || !m.Point;
            } else if (m.Point) {
                ++m.DecimalesMax;
                if (c == '0')
                    m.DecimalesMin = m.DecimalesMax;
                m.Chiffres = true;
            } else {
                m.EntiersMin += c == '0';
                m.Chiffres = true;
            }
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(++i, 1));
        } else if (c == '"') {
            size_t end = pattern.find('"', i + 1);
            literal(pattern.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
            // An unclosed quote takes the rest of the pattern and ends the loop. Text in quotes or
            // after a backslash never sets Pourcent, so "\%" shows the sign without multiplying.
            i = end == std::string_view::npos ? pattern.size() : end;
        } else {
            m.Pourcent = m.Pourcent || c == '%';
            literal(pattern.substr(i, 1));
        }
    }
    return m;
}

// The magnitude of x as decimal digits, on fifteen significant digits as Visual Basic keeps
// them, rounded half away from zero to `decimales` places: 1.005 with 2 places gives "1", "01".
void Chiffres(double x, int decimales, std::string& entiers, std::string& fraction)
{
    entiers.clear();
    fraction.clear();
    if (x != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
        // Joins the digit before the point to the fourteen after it; the exponent then says where
        // to split. 1234.5 has exponent 3, so four digits go to entiers.
        std::string mantisse = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
        int exposant = std::atoi(std::strchr(buffer, 'e') + 1);
        if (exposant >= 0) {
            mantisse.resize(std::max<size_t>(mantisse.size(), size_t(exposant) + 1), '0');
            entiers = mantisse.substr(0, size_t(exposant) + 1);
            fraction = mantisse.substr(size_t(exposant) + 1);
        } else {
            // With exponent -2, as for 0.05, one zero goes before the digits: "05...".
            fraction = std::string(size_t(-exposant - 1), '0') + mantisse;
        }
    }
    bool plusUn = fraction.size() > size_t(decimales) && fraction[size_t(decimales)] >= '5';
    fraction.resize(size_t(decimales), '0');
    if (!plusUn)
        return;
    // The carry runs over both parts as one string. 9.99 to one place keeps "9" and "9", turns
    // "99" into "00", gains a leading 1 and splits back into "10" and "0".
    std::string tout = entiers + fraction;
    int k = int(tout.size()) - 1;
    for (; k >= 0 && tout[size_t(k)] == '9'; --k)
        tout[size_t(k)] = '0';
    if (k < 0)
        tout.insert(tout.begin(), '1');
    else
        ++tout[size_t(k)];
    entiers = tout.substr(0, tout.size() - fraction.size());
    fraction = tout.substr(tout.size() - fraction.size());
}

} // namespace

std::string Format(double x, std::string_view pattern, char decimalSeparator)
{
    if (EqualNoCase(pattern, "Fixed"))
        pattern = "0.00";
    else if (EqualNoCase(pattern, "Standard"))
        pattern = "#,##0.00";
    else if (EqualNoCase(pattern, "Percent"))
        pattern = "0.00%";
    // NaN and infinity have no digits for Chiffres to split.
    if (std::isnan(x) || std::isinf(x))
        return "";
    Motif m = LitMotif(pattern);
    if (!m.Chiffres && !m.Point) {
        std::string general = Str(x);
        return m.Avant + (general[0] == ' ' ? general.substr(1) : general) + m.Apres;
    }
    // Must come before the rounding: 0.1256 with "0.0%" becomes 12.56, then "12.6%".
    if (m.Pourcent)
        x *= 100;

    std::string entiers, fraction;
    Chiffres(x, m.DecimalesMax, entiers, fraction);
    bool zero = entiers.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    // Only "0" placeholders bring leading zeros back: 0.5 shows as ".5" with "#.0" and as "0.5"
    // with "0.0".
    entiers.erase(0, std::min(entiers.find_first_not_of('0'), entiers.size()));
    if (entiers.size() < size_t(m.EntiersMin))
        entiers.insert(0, size_t(m.EntiersMin) - entiers.size(), '0');
    // Removes trailing zeros that came from "#" places: 1.5 with "0.0##" shows one decimal.
    while (fraction.size() > size_t(m.DecimalesMin) && fraction.back() == '0')
        fraction.pop_back();
    if (m.Milliers)
        for (int k = int(entiers.size()) - 3; k > 0; k -= 3)
            entiers.insert(size_t(k), 1, ' ');

    // A value that shows as zero takes no sign: no "-0,0".
    std::string texte = x < 0 && !zero ? "-" : "";
    texte += m.Avant + entiers;
    if (m.Point)
        texte += decimalSeparator;
    return texte + fraction + m.Apres;
}

} // namespace vb
