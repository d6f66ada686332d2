#include "decimal_text.h"

#include "checked_float.h"
#include "fault_expectation.h"
#include "libcxx_compat.h"
#include "table_translation.h"
#include "text_translation.h"
#include "user_texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// Bit patterns, so that -0.0 and +0.0 differ.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

const char *StatusName(DecimalStatus status)
{
    switch (status) {
    case DecimalStatus::Ok:
        return "Ok";
    case DecimalStatus::Malformed:
        return "Malformed";
    case DecimalStatus::Overflow:
        return "Overflow";
    }
    return "?";
}

struct ReadCase {
    std::string text;
    DecimalStatus status;
    double value;  // compared bit for bit when status is Ok
};

TEST(DecimalText, ReadsTheGrammarAndNothingElse)
{
    constexpr auto Ok = DecimalStatus::Ok;
    constexpr auto Malformed = DecimalStatus::Malformed;
    constexpr auto Overflow = DecimalStatus::Overflow;
    constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

    const std::vector<ReadCase> cases = {
        // The empty text is zero; spaces alone are not.
        {"", Ok, 0.0},
        {" ", Malformed, 0},
        {"   ", Malformed, 0},
        // Leading spaces, signs, the point anywhere among the digits.
        {"0", Ok, 0.0},
        {"5", Ok, 5.0},
        {"+5", Ok, 5.0},
        {"-5", Ok, -5.0},
        {"    7", Ok, 7.0},
        {"  -7.25", Ok, -7.25},
        {".5", Ok, 0.5},
        {"5.", Ok, 5.0},
        {"-.5", Ok, -0.5},
        {"+5.", Ok, 5.0},
        {"007.50", Ok, 7.5},
        {"0.1", Ok, 0.1},
        {"0.000123", Ok, 0.000123},
        {"3.14159265358979323846", Ok, 3.14159265358979323846},
        // Exponents: either letter, optional sign, leading zeros.
        {"1.5e3", Ok, 1500.0},
        {"1.5E3", Ok, 1500.0},
        {"15e-1", Ok, 1.5},
        {"1e+2", Ok, 100.0},
        {".5e1", Ok, 5.0},
        {"5.e-1", Ok, 0.5},
        {"1e0000000000000000000000000002", Ok, 100.0},
        // The sign is applied last: negative zero survives.
        {"-0", Ok, -0.0},
        {"-0.000e5", Ok, -0.0},
        {"-.0", Ok, -0.0},
        {"0e999999999999999999999", Ok, 0.0},
        {"-0e-99999", Ok, -0.0},
        // Ties between doubles round to even.
        {"9007199254740993", Ok, 9007199254740992.0},
        {"9007199254740995", Ok, 9007199254740996.0},
        {"9007199254740993.0000000", Ok, 9007199254740992.0},
        {"1.000000000000000111", Ok, 1.0},  // 19 digits, just below a tie
        {"1.000000000000000112", Ok, 1.0000000000000002},  // just above it
        {"9007199254740993.001", Ok, 9007199254740994.0},
        {"9007199254740993.0001", Ok, 9007199254740994.0},
        {"9007199254740993" + Repeat('0', 40) + "1e-41", Ok, 9007199254740994.0},
        // Long digit strings: beyond the 19th digit only the scale counts.
        {"123456789012345678901234567890", Ok, 1.2345678901234568e29},
        {"1" + Repeat('0', 30), Ok, 1e30},
        {Repeat('0', 500) + "42", Ok, 42.0},
        {"1" + Repeat('0', 399) + "e-399", Ok, 1.0},
        {"0." + Repeat('0', 399) + "1e400", Ok, 1.0},
        {Repeat('3', 400) + "e-400", Ok, 1.0 / 3.0},
        {"-" + Repeat('9', 400) + "e-400", Ok, -1.0},
        {"1." + Repeat('0', 300) + "1", Ok, 1.0},
        // The edges of the double range.
        {"1.7976931348623157e308", Ok, DBL_MAX},
        {"-1.7976931348623157e308", Ok, -DBL_MAX},
        {"2.2250738585072014e-308", Ok, DBL_MIN},
        {"4.9e-324", Ok, kDenormMin},
        {"2.5e-324", Ok, kDenormMin},
        {"2e-324", Ok, 0.0},
        {"1e-400", Ok, 0.0},
        {"-1e-400", Ok, -0.0},
        {"1e-99999999999999999999999", Ok, 0.0},
        {"1.8e308", Overflow, 0},
        {"1e400", Overflow, 0},
        {"-1e400", Overflow, 0},
        {"1e99999999999999999999999", Overflow, 0},
        {"0." + Repeat('0', 400) + "1e800", Overflow, 0},
        // Outside the grammar.
        {"1.5 ", Malformed, 0},
        {"-6x", Malformed, 0},
        {"2,5", Malformed, 0},
        {"\t1", Malformed, 0},
        {"1e", Malformed, 0},
        {"1e+", Malformed, 0},
        {"1e-", Malformed, 0},
        {"1E+-2", Malformed, 0},
        {"1e5.0", Malformed, 0},
        {"--1", Malformed, 0},
        {"+-1", Malformed, 0},
        {"- 1", Malformed, 0},
        {"1 5", Malformed, 0},
        {"1..2", Malformed, 0},
        {"1.2.3", Malformed, 0},
        {"+", Malformed, 0},
        {"-", Malformed, 0},
        {".", Malformed, 0},
        {"-.", Malformed, 0},
        {".e5", Malformed, 0},
        {"e5", Malformed, 0},
        {"0x10", Malformed, 0},
        {"inf", Malformed, 0},
        {"nan", Malformed, 0},
        {"1_000", Malformed, 0},
        {std::string("1\0", 2), Malformed, 0},
        {"\xef\xbc\x95", Malformed, 0},  // a fullwidth digit five
        {"1\xc2\xa0", Malformed, 0},     // followed by a no-break space
    };

    for (const ReadCase &c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        const DecimalResult result = ParseDecimal(c.text);
        ASSERT_EQ(StatusName(result.status), std::string(StatusName(c.status)));
        switch (c.status) {
        case DecimalStatus::Ok:
            EXPECT_EQ(Bits(result.value), Bits(c.value)) << result.value << " vs " << c.value;
            EXPECT_EQ(Bits(ReadDecimal(c.text)), Bits(c.value));
            break;
        case DecimalStatus::Malformed:
            // The whole text, even past a NUL in it.
            EXPECT_FAULT(ReadDecimal(c.text), MalformedNumber(c.text));
            EXPECT_EQ(MalformedNumber(c.text).Message(),
                      "'" + c.text + "' is not a valid floating point value");
            break;
        case DecimalStatus::Overflow:
            EXPECT_FAULT(ReadDecimal(c.text), FaultKind::Overflow);
            EXPECT_STREQ(FaultMessage(FaultKind::Overflow), "Floating point overflow");
            break;
        }
    }
}

struct WriteCase {
    double value;
    const char *text;
};

TEST(DecimalText, WritesTwoDecimalsRoundedHalfAwayOnTheExactValue)
{
    const WriteCase cases[] = {
        {0.0, "0.00"},
        {-0.0, "-0.00"},
        {6.0, "6.00"},
        {7.5, "7.50"},
        {-1.0, "-1.00"},
        {1234.5678, "1234.57"},
        // Exact ties go away from zero, on both sides.
        {0.125, "0.13"},
        {-0.125, "-0.13"},
        {7.125, "7.13"},
        {1e15 + 0.125, "1000000000000000.13"},
        // The double decides, not its shortest decimal text.
        {2.675, "2.67"},   // 2.67499999...
        {1.005, "1.00"},   // 1.00499999...
        {0.015, "0.01"},   // 0.01499999...
        {0.005, "0.01"},   // 0.00500000...01
        {99.995, "100.00"},  // 99.99500000...45
        {-9.999, "-10.00"},
        // Negative values that round to zero keep their sign.
        {-0.001, "-0.00"},
        {-0.004999, "-0.00"},
        {0.004999, "0.00"},
        {1e-300, "0.00"},
        {-std::numeric_limits<double>::denorm_min(), "-0.00"},
        // At most 19 significant digits; later integer digits are zeros.
        {12345678901234568.0, "12345678901234568.00"},
        {0x1p60, "1152921504606846976.00"},
        {-0x1p63, "-9223372036854775808.00"},
        {0x1p64, "18446744073709551620.00"},
        {12345678901234567890.0, "12345678901234567170.00"},
        {1e20, "100000000000000000000.00"},
        {99999999999999983616.0, "99999999999999983620.00"},
        {0x1p100, "1267650600228229401000000000000.00"},
        {0x1p120 - 0x1p67, "1329227995784915725000000000000000000.00"},
        // From 2^120 on: the exponent form, two significant digits.
        {0x1p120, " 1.3E+0036"},
        {-0x1p120, "-1.3E+0036"},
        {2e36, " 2.0E+0036"},
        {1.45e40, " 1.5E+0040"},  // 1.4500000...086e40
        {9.96e40, " 1.0E+0041"},
        {-9.5e100, "-9.5E+0100"},
        {DBL_MAX, " 1.8E+0308"},
        {-DBL_MAX, "-1.8E+0308"},
        // Never stored by the program, still written as text no number reads.
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };

    for (const WriteCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << c.value);
        EXPECT_EQ(WriteFixed2(c.value), c.text);
    }
}

// For |v| < 1e15, v * 100 needs at most 53 + 7 bits and is exact in extended
// precision, so roundl gives the hundredths independently of the writer.
TEST(DecimalText, WrittenValuesReadBackAsTheRoundedValue)
{
    std::mt19937_64 random(20240613);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> decade(-8, 15);
    std::uniform_int_distribution<std::int64_t> whole(-99'999'999'999'999, 99'999'999'999'999);
    std::uniform_int_distribution<int> eighths(-7, 7);

    for (int i = 0; i < 20000; ++i) {
        // Half of the values are multiples of 1/8, to hit the exact ties.
        const double value = i % 2 == 0
                                 ? unit(random) * std::pow(10.0, decade(random))
                                 : static_cast<double>(whole(random) / (1 + i % 1000)) + eighths(random) / 8.0;
        ASSERT_LT(std::fabs(value), 1e15);

        const long double hundredths = std::round(static_cast<long double>(value) * 100);
        const std::int64_t units = static_cast<std::int64_t>(std::fabs(hundredths));
        std::string fraction = std::to_string(units % 100);
        if (fraction.size() < 2)
            fraction.insert(0, "0");
        const std::string expectedText =
            (std::signbit(value) ? "-" : "") + std::to_string(units / 100) + "." + fraction;

        SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << value);
        const std::string text = WriteFixed2(value);
        ASSERT_EQ(text, expectedText);

        const double nearest = static_cast<double>(hundredths / 100);
        const double read = ReadDecimal(text);
        EXPECT_GE(read, std::nextafter(nearest, -HUGE_VAL));
        EXPECT_LE(read, std::nextafter(nearest, HUGE_VAL));
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
}

}  // namespace

// In a language that writes a decimal comma, a text that a point for its
// comma makes a number is told so; every other text, and every text in a
// language that writes a point, gets the box as designed.
namespace {

TEST(DecimalText, ACommaForThePointIsToldSoInALanguageThatWritesOne)
{
    const TableTranslation comma("de", TextDirection::LeftToRight, EnglishPlural,
                                 {{"language.decimal_comma", {"yes"}},
                                  {"fault.decimal_comma", {"[%1 -> %2]"}},
                                  {"fault.not_a_number", {"{%1}"}}});
    struct Case {
        const char *text;
        const char *pointed;  // nullptr: not a comma for the point
    };
    const Case cases[] = {{"2,5", "2.5"}, {"-0,25", "-0.25"}, {",5", ".5"}, {"1,5e3", "1.5e3"},
                          {"1,2,3", nullptr}, {"2,5.1", nullptr}, {"a,b", nullptr}, {"2;5", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FAULT(ReadDecimal(c.text), MalformedNumber(c.text));
        EXPECT_EQ(MalformedNumber(c.text).Message(),
                  FormatText(UserTextFor("fault.not_a_number"), {c.text}));
        SetTranslation(&comma);
        EXPECT_TRUE(LanguageWritesDecimalComma());
        const std::string expected = c.pointed ? std::string("[") + c.text + " -> " + c.pointed + "]"
                                               : std::string("{") + c.text + "}";
        EXPECT_EQ(MalformedNumber(c.text).Message(), expected);
        SetTranslation(nullptr);
        EXPECT_FALSE(LanguageWritesDecimalComma());
    }
}

}  // namespace
