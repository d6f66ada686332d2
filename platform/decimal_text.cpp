#include "decimal_text.h"

#include "checked_float.h"
#include "libcxx_compat.h"
#include "user_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// A uint64 holds any 19 digits (10^19 < 2^64), exactly as an Extended
// does; later digits only matter below the 19th and count into the scale.
constexpr int kKeptDigits = 19;

// The written exponent saturates here: far beyond any text that fits in
// memory, and small enough that adding digit counts cannot overflow.
constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;

// With 1 to 19 kept digits, a scale above this overflows a double for sure
// and one below it underflows to zero for sure.
constexpr std::int64_t kScaleLimit = 400;

// Powers of ten that an Extended holds exactly: 10^n = 2^n * 5^n and
// 5^27 < 2^64.
constexpr int kExactPowerMax = 27;
const std::array<Extended, kExactPowerMax + 1> &ExactPowers()
{
    static const std::array<Extended, kExactPowerMax + 1> powers = [] {
        std::array<Extended, kExactPowerMax + 1> table{};
        Extended power = 1;
        for (Extended &p : table) {
            p = power;
            power *= 10;
        }
        return table;
    }();
    return powers;
}

// 10^n for 0 <= n <= kScaleLimit: exact up to 10^27, beyond that a product of
// exact factors, each multiplication rounded in extended precision (the total
// error stays far below the half-ulp of a double).
Extended PowerOfTen(int n)
{
    const auto &exact = ExactPowers();
    Extended power = 1;
    while (n > kExactPowerMax) {
        power *= exact[kExactPowerMax];
        n -= kExactPowerMax;
    }
    return power * exact[n];
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

constexpr DecimalResult kMalformed{DecimalStatus::Malformed, 0};

DecimalDigits MalformedDigits()
{
    DecimalDigits digits;
    digits.status = DecimalStatus::Malformed;
    return digits;
}
constexpr DecimalResult kOverflow{DecimalStatus::Overflow, 0};

// Magnitudes from 2^120 on are written in the exponent form.
constexpr double kExponentFormFrom = 0x1p120;

// Fixed point keeps at most this many significant digits.
constexpr std::size_t kWrittenDigits = 19;

// Integer digits beyond which the two decimals would exceed kWrittenDigits.
constexpr std::size_t kFullIntegerDigits = kWrittenDigits - 2;

// Every finite double is a multiple of 2^-1074, so 1074 decimals show it
// exactly; its integer part has at most 309 digits.
constexpr int kExactDecimals = 1074;
constexpr std::size_t kExactBufferSize = 309 + 1 + kExactDecimals;

// Adds one unit at the last digit of a run of decimal digits; a carry out
// of the first digit prepends a '1'.
void IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// " 2.0E+0036": sign or blank, two significant digits rounded half away
// from zero, a four-digit exponent.  Only magnitudes >= 2^120 come here, so
// the integer part has at least 37 digits and the exponent is positive.
std::string WriteExponentForm(bool negative, std::string_view integer)
{
    int mantissa = (integer[0] - '0') * 10 + (integer[1] - '0');
    int exponent = static_cast<int>(integer.size()) - 1;
    if (integer[2] >= '5')
        ++mantissa;
    if (mantissa == 100) {
        mantissa = 10;
        ++exponent;
    }
    std::string text = {negative ? '-' : ' ', static_cast<char>('0' + mantissa / 10), '.',
                        static_cast<char>('0' + mantissa % 10), 'E', '+'};
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        text += static_cast<char>('0' + exponent / divisor % 10);
    return text;
}

}  // namespace

DecimalDigits ScanDecimal(std::string_view text)
{
    DecimalDigits digits;
    if (text.empty())
        return digits;

    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;

    if (i < size && IsSign(text[i])) {
        digits.negative = text[i] == '-';
        ++i;
    }

    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seenPoint)
                return MalformedDigits();
            seenPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        anyDigit = true;
        if (digits.keptCount < kKeptDigits) {
            // Leading zeros are not significant, but after the point they
            // still shift the value.
            if (digits.kept != 0 || c != '0') {
                digits.kept = digits.kept * 10 + static_cast<unsigned>(c - '0');
                ++digits.keptCount;
            }
            if (seenPoint)
                --digits.scale;
        } else {
            digits.droppedNonZero = digits.droppedNonZero || c != '0';
            if (!seenPoint)
                ++digits.scale;
        }
    }
    if (!anyDigit)
        return MalformedDigits();

    if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < size && IsSign(text[i])) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        if (i == size || !IsDigit(text[i]))
            return MalformedDigits();
        std::int64_t written = 0;
        for (; i < size && IsDigit(text[i]); ++i) {
            written = written * 10 + (text[i] - '0');
            if (written > kExponentCap)
                written = kExponentCap;
        }
        digits.scale += exponentNegative ? -written : written;
    }
    if (i != size)
        return MalformedDigits();
    return digits;
}

DecimalResult ParseDecimal(std::string_view text)
{
    const DecimalDigits digits = ScanDecimal(text);
    if (digits.status != DecimalStatus::Ok)
        return kMalformed;
    const std::uint64_t kept = digits.kept;
    const std::int64_t scale = digits.scale;
    const bool droppedNonZero = digits.droppedNonZero;
    const bool negative = digits.negative;

    double magnitude = 0;
    if (kept != 0 && scale > kScaleLimit)
        return kOverflow;
    if (kept != 0 && scale >= -kScaleLimit) {
        const Extended digits = static_cast<Extended>(kept);
        const int exponent = static_cast<int>(scale);
        Extended scaled =
            exponent >= 0 ? digits * PowerOfTen(exponent) : digits / PowerOfTen(-exponent);
        // Dropped digits make the value a little larger: one step up keeps
        // an exact tie between two doubles from rounding the wrong way.
        if (droppedNonZero)
            scaled = NextAbove(scaled);
        try {
            magnitude = Store(scaled);
        } catch (const FloatFault &) {
            return kOverflow;
        }
    }
    return {DecimalStatus::Ok, negative ? -magnitude : magnitude};
}

namespace {

// The text with its one comma read as the decimal point, when that makes it
// a number; nothing otherwise.
std::optional<std::string> WithPointForComma(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == text.npos || text.find(',', comma + 1) != text.npos)
        return std::nullopt;
    std::string pointed(text);
    pointed[comma] = '.';
    if (ScanDecimal(pointed).status != DecimalStatus::Ok)
        return std::nullopt;
    return pointed;
}

std::string MalformedNumberMessage(std::string_view text)
{
    if (LanguageWritesDecimalComma())
        if (const auto pointed = WithPointForComma(text))
            return FormatText(UserTextFor("fault.decimal_comma"), {text, *pointed});
    return FormatText(UserTextFor("fault.not_a_number"), {text});
}

}  // namespace

MalformedNumber::MalformedNumber(std::string_view text) : MessageError(MalformedNumberMessage(text))
{
}

double ReadDecimal(std::string_view text)
{
    const DecimalResult result = ParseDecimal(text);
    switch (result.status) {
    case DecimalStatus::Ok:
        break;
    case DecimalStatus::Malformed:
        throw MalformedNumber(text);
    case DecimalStatus::Overflow:
        throw FloatFault(FaultKind::Overflow);
    }
    return result.value;
}

std::string WriteFixed2(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // The exact decimal expansion: to_chars neither rounds here (enough
    // decimals) nor looks at the locale.
    std::array<char, kExactBufferSize> exact;
    const auto [end, error] = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                            std::chars_format::fixed, kExactDecimals);
    if (error != std::errc())
        return "NAN";  // not reached: the buffer fits every finite double
    const std::string_view expansion(exact.data(), static_cast<std::size_t>(end - exact.data()));
    const std::size_t point = expansion.find('.');
    const std::string_view integer = expansion.substr(0, point);
    const std::string_view fraction = expansion.substr(point + 1);

    if (magnitude >= kExponentFormFrom)
        return WriteExponentForm(negative, integer);

    // The value in hundredths, then rounded half away from zero at the last
    // kept digit: the remainder is at least half a unit exactly when the
    // first dropped digit is 5 or more.
    std::string digits(integer);
    digits.append(fraction.substr(0, 2));
    std::size_t keep = digits.size();
    char firstDropped = fraction[2];
    if (integer.size() > kFullIntegerDigits) {
        keep = kWrittenDigits;
        firstDropped = digits[keep];
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(keep), digits.end(), '0');
    }
    if (firstDropped >= '5') {
        std::string head = digits.substr(0, keep);
        IncrementDigits(head);
        digits.replace(0, keep, head);
    }

    std::string text;
    text.reserve(digits.size() + 2);
    if (negative)
        text += '-';
    text.append(digits, 0, digits.size() - 2);
    text += '.';
    text.append(digits, digits.size() - 2, 2);
    return text;
}
