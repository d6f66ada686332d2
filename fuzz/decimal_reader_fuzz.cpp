// libFuzzer target for the decimal reader: any byte string must be read
// without a crash or undefined behaviour, accepted exactly when it matches
// the grammar, and read to within one ulp of the correctly rounded value that
// glibc's strtod gives.  Every value read is written back with WriteFixed2
// and must read again.
#include "decimal_text.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char *what, std::string_view text, double value = 0, double other = 0)
{
    std::fprintf(stderr, "%s\n  text (%zu bytes): '%.*s'\n  value %a, other %a\n", what, text.size(),
                 static_cast<int>(text.size()), text.data(), value, other);
    std::abort();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t DigitsFrom(std::string_view text, std::size_t pos)
{
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - pos;
}

// The grammar once more, written apart from the reader so the two can
// disagree: spaces, sign, digits '.' digits, exponent, end.
bool MatchesGrammar(std::string_view text)
{
    if (text.empty())
        return true;
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return false;
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    const std::size_t whole = DigitsFrom(text, pos);
    pos += whole;
    std::size_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        fraction = DigitsFrom(text, pos + 1);
        pos += 1 + fraction;
    }
    if (whole + fraction == 0)
        return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        const std::size_t exponent = DigitsFrom(text, pos);
        if (exponent == 0)
            return false;
        pos += exponent;
    }
    return pos == text.size();
}

// glibc's strtod rounds correctly; the "C" locale makes '.' the point.
double ExactValue(std::string_view text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string copy(text);
    char *end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, cLocale);
    if (end != copy.c_str() + copy.size())
        Fail("strtod stopped early on a text of the grammar", text);
    return value;
}

bool WithinOneUlp(double value, double exact)
{
    return value >= std::nextafter(exact, -HUGE_VAL) && value <= std::nextafter(exact, HUGE_VAL);
}

void CheckValue(std::string_view text, const DecimalResult &result)
{
    if (text.empty()) {
        if (result.status != DecimalStatus::Ok || result.value != 0 || std::signbit(result.value))
            Fail("the empty text is not +0", text, result.value);
        return;
    }
    const double exact = ExactValue(text);
    if (result.status == DecimalStatus::Overflow) {
        // One ulp of slack: beyond DBL_MAX comes infinity.
        if (!std::isinf(exact) && std::fabs(exact) != DBL_MAX)
            Fail("overflow on a value strtod holds", text, 0, exact);
        return;
    }
    const double value = result.value;
    if (std::signbit(value) != std::signbit(exact))
        Fail("sign differs from strtod", text, value, exact);
    const bool close = std::isinf(exact) ? std::fabs(value) == DBL_MAX : WithinOneUlp(value, exact);
    if (!close)
        Fail("more than one ulp from strtod", text, value, exact);
}

// Writing and reading back loses at most the rounding of the written form.
void CheckWriteBack(std::string_view text, double value)
{
    const std::string written = WriteFixed2(value);
    const DecimalResult again = ParseDecimal(written);
    const double magnitude = std::fabs(value);
    const bool exponentForm = magnitude >= 0x1p120;
    if (again.status == DecimalStatus::Overflow && exponentForm && magnitude >= 1.75e308)
        return;  // " 1.8E+0308": two digits round past DBL_MAX
    if (again.status != DecimalStatus::Ok)
        Fail(("written text does not read: '" + written + "'").c_str(), text, value);
    if (std::signbit(again.value) != std::signbit(value))
        Fail(("written text changes the sign: '" + written + "'").c_str(), text, value, again.value);
    const double ulp = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    const double allowed = exponentForm ? magnitude * 0.0501 : 0.0050001 + magnitude * 1e-18 + 4 * ulp;
    if (!(std::fabs(again.value - value) <= allowed))
        Fail(("written text reads too far off: '" + written + "'").c_str(), text, value, again.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const DecimalResult result = ParseDecimal(text);

    const bool grammar = MatchesGrammar(text);
    if (grammar != (result.status != DecimalStatus::Malformed))
        Fail(grammar ? "a text of the grammar is malformed" : "a text outside the grammar is read", text,
             result.value);
    if (!grammar)
        return 0;

    CheckValue(text, result);
    if (result.status == DecimalStatus::Ok)
        CheckWriteBack(text, result.value);
    return 0;
}
