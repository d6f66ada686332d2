#include "closing_roll.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "decimal_text.h"
#include "wide_unsigned.h"

namespace {

// A radius as mantissa * 10^exponent, the mantissa without trailing zeros.
struct ExactDecimal {
    bool negative = false;
    std::uint64_t mantissa = 0;  // 0 for the value 0
    std::int64_t exponent = 0;
    bool exact = true;           // false: more than 19 significant digits
};

ExactDecimal ReadExact(std::string_view text)
{
    const DecimalDigits digits = ScanDecimal(text);
    if (digits.status != DecimalStatus::Ok)
        throw MalformedNumber(text);
    ExactDecimal value{digits.negative, digits.kept, digits.scale, !digits.droppedNonZero};
    while (value.mantissa != 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        ++value.exponent;
    }
    return value;
}

std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
    return WideDivide(WideMultiply(a, b), m).remainder;
}

// a * 10^n mod m for m > 0.
std::uint64_t TimesPowerOfTenModulo(std::uint64_t a, std::int64_t n, std::uint64_t m)
{
    std::uint64_t result = a % m;
    std::uint64_t power = 10 % m;
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result = MultiplyModulo(result, power, m);
        power = MultiplyModulo(power, power, m);
    }
    return result;
}

std::uint64_t Gcd(std::uint64_t a, std::uint64_t b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// n / 10 and whether a remainder was left.
std::pair<WideUnsigned, bool> DivideByTen(WideUnsigned n)
{
    const WideQuotient high = WideDivide({0, n.high}, 10);
    const WideQuotient low = WideDivide({high.remainder, n.low}, 10);
    return {{high.quotient, low.quotient}, low.remainder != 0};
}

constexpr WideUnsigned kBound{0, kClosingFramesBound};

// ceil(n * 10^exponent), or the bound where that is more.
ClosingRoll FramesOf(WideUnsigned n, std::int64_t exponent)
{
    bool remainder = false;
    for (; exponent < 0 && n != WideUnsigned{}; ++exponent) {
        bool dropped = false;
        std::tie(n, dropped) = DivideByTen(n);
        remainder = remainder || dropped;
    }
    if (remainder)
        n = WideAdd(n, 1);
    for (; exponent > 0 && n <= kBound; --exponent)
        n = WideMultiply(n.low, 10);
    if (n > kBound)
        return {kClosingFramesBound, false};
    return {static_cast<int>(n.low), true};
}

}  // namespace

ClosingRoll ClosingFrames(std::string_view fixedRadius, std::string_view wheelRadius)
{
    ExactDecimal x = ReadExact(fixedRadius);
    ExactDecimal y = ReadExact(wheelRadius);
    if (x.mantissa == 0 || y.mantissa == 0 || x.negative != y.negative)
        return {0, true};
    if (!x.exact || !y.exact)
        return {kClosingFramesBound, false};
    // Over the common scale 10^y.exponent, x is x.mantissa * 10^shift and y
    // its mantissa: lcm = x * (y.mantissa / gcd(x.mantissa * 10^shift, y.mantissa)).
    if (x.exponent < y.exponent)
        std::swap(x, y);
    const std::int64_t shift = x.exponent - y.exponent;
    const std::uint64_t common =
        Gcd(TimesPowerOfTenModulo(x.mantissa, shift, y.mantissa), y.mantissa);
    // 100 frames a unit of path.
    return FramesOf(WideMultiply(x.mantissa, y.mantissa / common), x.exponent + 2);
}
