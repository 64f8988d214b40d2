#pragma once
// Numbers read, written and computed by the rules of Visual Basic, which the program's files
// and reports follow.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// "Rounded": half to even (2.5 → 2, 3.5 → 4, -2.5 → -2), as CInt and CLng round.
int64_t Round(double x);
// Int: the largest whole number not above x (Int(-2.5) = -3). Fix truncates (Fix(-2.5) = -2).
double Int(double x);
double Fix(double x);
// a \ b: both operands rounded half to even, then the quotient truncated toward zero.
// A divisor that rounds to 0 throws std::domain_error ("Division par zéro").
int64_t IntDiv(double a, double b);
// a Mod b: both operands rounded half to even, the remainder takes the dividend's sign.
int64_t Mod(double a, double b);

// The sign-position form of whole numbers: " 3", "-1", " 0".
std::string Str(int64_t n);
// The sign-position form of other numbers, with "." (Str(2.5) = " 2.5", Str(-0.5) = "-.5").
std::string Str(double x);
// The number as text without the sign's blank ("3", "-1"), as CStr gives it.
std::string CStr(int64_t n);

// Val: blanks, tabs and line feeds are ignored anywhere; then an optional sign, digits, a "."
// and digits, an exponent "E"/"D"; the first other character ends the number; "" reads 0.
// "&H1F" and "&O17" are hexadecimal and octal.
double Val(std::string_view text);
// A whole number read from a fixed-column field: Val, rounded half to even.
int64_t ReadNumber(std::string_view field);

// Format(x, pattern) for the numeric patterns the reports use: "0", "#", "." (the decimal
// separator given), "," inside the integer part (thousands, with a blank), literal text
// around. "##0.0" → " 12,5" needs the caller's padding; this returns "12,5". Rounds half away
// from zero, as Format does.
std::string Format(double x, std::string_view pattern, char decimalSeparator = ',');

} // namespace vb
