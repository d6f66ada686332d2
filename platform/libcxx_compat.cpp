/*
 * Formats doubles as text through the C library's printf and copies the result into the caller's
 * character range. For the shortest text, the value is printed with growing precision until strtod
 * reads it back unchanged; those digits are laid out in both fixed and exponent form, and the two
 * lengths decide. A text too long for the range is reported and nothing is copied.
 */
#include "libcxx_compat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace rollwheel_compat {

namespace {

std::to_chars_result Written(char *first, char *last, const std::string &text)
{
    // No NUL is added, so a text exactly as long as the range still fits.
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::string Printed(const char *format, int precision, double value)
{
    // The first call only measures; the second fills the string, its NUL landing on the string's
    // own.
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

// The fewest significant digits that read back as `value`, correctly
// rounded, with the decimal exponent of the first.
struct Digits {
    std::string sign, digits;
    int exponent = 0;
};

Digits ShortestDigits(double value)
{
    std::string text;
    // Precision counts digits after the first: 0.1 stops at 0 with "1e-01", 1.5 at 1.
    for (int precision = 0; precision <= 17; ++precision) {
        text = Printed("%.*e", precision, value);
        if (std::strtod(text.c_str(), nullptr) == value)
            break;
    }
    Digits shortest;
    std::size_t at = 0;
    if (text[0] == '-')
        shortest.sign = "-", at = 1;
    const std::size_t e = text.find('e');
    for (; at < e; ++at) {
        if (text[at] != '.')
            shortest.digits += text[at];
    }
    shortest.exponent = std::atoi(text.c_str() + e + 1);
    return shortest;
}

std::string ExponentForm(const Digits &d)
{
    std::string text = d.sign + d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits: 5 gives "e+05".
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

// A whole number is written with all its digits (as the desktop's library
// does), of the same length as the shortest digits followed by zeros.
std::string FixedForm(const Digits &d, double value)
{
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= count - 1)
        return Printed("%.*f", 0, value);
    // 12.5 has digits "125" and exponent 1, so the point follows two digits.
    if (d.exponent >= 0) {
        const auto point = static_cast<std::size_t>(d.exponent + 1);
        return d.sign + d.digits.substr(0, point) + "." + d.digits.substr(point);
    }
    // 0.0012 has exponent -3, hence two zeros after the point.
    return d.sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

}  // namespace

std::to_chars_result ShortestDouble(char *first, char *last, double value)
{
    // NaN never equals itself, and neither text has an exponent for ShortestDigits to split at.
    if (!std::isfinite(value))
        return Written(first, last, Printed("%.*g", 0, value));
    const Digits digits = ShortestDigits(value);
    const std::string fixed = FixedForm(digits, value), exponent = ExponentForm(digits);
    // 10000 ties with "1e+04" and stays fixed; 100000 becomes "1e+05".
    return Written(first, last, exponent.size() < fixed.size() ? exponent : fixed);
}

std::to_chars_result FixedDouble(char *first, char *last, double value, int precision)
{
    return Written(first, last, Printed("%.*f", precision, value));
}

}  // namespace rollwheel_compat
