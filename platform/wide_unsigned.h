// 128-bit unsigned products of 64-bit values, in standard C++ only: the exact
// pixel arithmetic needs them on every CPU, also where the compiler offers no
// 128-bit integer.
#pragma once

#include <compare>
#include <cstdint>

struct WideUnsigned {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    auto operator<=>(const WideUnsigned &) const = default;
};

// The exact product a * b.
constexpr WideUnsigned WideMultiply(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column with the carry out of the low word; each term < 2^32.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// a + b, modulo 2^128.
constexpr WideUnsigned WideAdd(WideUnsigned a, std::uint64_t b)
{
    const std::uint64_t low = a.low + b;
    return {a.high + (low < b ? 1u : 0u), low};
}

// a - b, modulo 2^128.
constexpr WideUnsigned WideSubtract(WideUnsigned a, std::uint64_t b)
{
    return {a.high - (a.low < b ? 1u : 0u), a.low - b};
}

struct WideQuotient {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

// n / d and n % d for d > 0 and a quotient below 2^64 (n.high < d): schoolbook
// division one bit at a time.
constexpr WideQuotient WideDivide(WideUnsigned n, std::uint64_t d)
{
    std::uint64_t remainder = n.high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // The remainder stays below d, so with the bit shifted out it is
        // below 2d: at most one subtraction.
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((n.low >> bit) & 1u);
        quotient <<= 1;
        if (carry || remainder >= d) {
            remainder -= d;
            quotient |= 1u;
        }
    }
    return {quotient, remainder};
}
