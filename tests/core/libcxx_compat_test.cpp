// std::to_chars for doubles as the standard has it: on the desktop the C++
// library's own, in the browser build libcxx_compat.h's; the same table
// holds for both.
#include "libcxx_compat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace {

std::string Shortest(double value)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

std::string Fixed(double value, int precision)
{
    char text[1200];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

TEST(DoubleToChars, ShortestTakesTheFewestDigitsAndTheShorterForm)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"}, {-0.0, "-0"}, {1.0, "1"}, {-2.5, "-2.5"}, {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"}, {1234.5, "1234.5"}, {100.0, "100"},
        {1e4, "10000"},  {1e5, "1e+05"},  // fixed on a tie, else the shorter
        {123456.0, "123456"}, {1e-3, "0.001"}, {1e-4, "1e-04"}, {1.5e-7, "1.5e-07"},
        {1e16, "1e+16"}, {1e20, "1e+20"},
        // A whole number in fixed form has all its digits, not zeros.
        {123456789012345680000.0, "123456789012345683968"},
        {0.30000000000000004, "0.30000000000000004"}, {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"}, {1e100, "1e+100"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Shortest(c.value), c.text);
}

TEST(DoubleToChars, ShortestReadsBackAsTheSameDouble)
{
    std::uint64_t bits = 0x3FF0000000000001u;
    for (int i = 0; i < 2000; ++i, bits = bits * 6364136223846793005u + 1442695040888963407u) {
        const double value = std::bit_cast<double>(bits);
        if (!std::isfinite(value))
            continue;
        const std::string text = Shortest(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(DoubleToChars, FixedWritesTheExactDecimalsAskedFor)
{
    const struct {
        double value;
        int precision;
        const char *text;
    } cases[] = {
        {0.125, 2, "0.12"},  // exactly half: to even, as printf
        {0.375, 2, "0.38"}, {2.5, 0, "2"}, {-1.005, 3, "-1.005"},
        {1.005, 20, "1.00499999999999989342"}, {1e21, 1, "1000000000000000000000.0"},
        {5e-324, 3, "0.000"}, {-0.0, 1, "-0.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Fixed(c.value, c.precision), c.text);
    // Every decimal of the smallest double: 1074 of them, the last 5.
    const std::string smallest = Fixed(5e-324, 1074);
    EXPECT_EQ(smallest.size(), 1076u);
    EXPECT_EQ(smallest.back(), '5');
}

TEST(DoubleToChars, TooSmallABufferIsReportedAndNotOverrun)
{
    char text[8] = "xxxxxxx";
    const auto shortest = std::to_chars(text, text + 3, 1234.5);
    EXPECT_EQ(shortest.ec, std::errc::value_too_large);
    const auto fixed = std::to_chars(text, text + 3, 1.5, std::chars_format::fixed, 4);
    EXPECT_EQ(fixed.ec, std::errc::value_too_large);
    EXPECT_EQ(text[3], 'x');
}

}  // namespace
