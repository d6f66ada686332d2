// Decimal text of the panel's number fields, independent of the locale.
//
// Reader grammar: any number of leading spaces (the space character only), an
// optional sign, digits with at most one '.' among or around them (".5" and
// "5." are numbers), optionally 'E' or 'e' with an optional sign and at least
// one digit, then the end of the text.  The empty text reads as 0.  The value
// is the digits taken as one integer, scaled by ten to the power (exponent
// minus the digits after the point) in extended precision, the sign applied
// last.  A value too small for a double becomes 0.
//
// Writer: fixed point with exactly two decimals, rounded half away from zero
// on the exact value of the double; see WriteFixed2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "error_box_text.h"

enum class DecimalStatus { Ok, Malformed, Overflow };

struct DecimalResult {
    DecimalStatus status = DecimalStatus::Ok;
    double value = 0;  // meaningful only when status is Ok
};

// The digits a text writes, before any rounding: the value is exactly
// kept * 10^scale, the sign applied, unless a nonzero digit beyond the 19
// significant ones kept was dropped.  The empty text is 0.
struct DecimalDigits {
    DecimalStatus status = DecimalStatus::Ok;  // Ok or Malformed
    bool negative = false;
    std::uint64_t kept = 0;  // the first significant digits, at most 19
    int keptCount = 0;
    std::int64_t scale = 0;  // the written exponent saturates far beyond any text
    bool droppedNonZero = false;
};
DecimalDigits ScanDecimal(std::string_view text);

// Parses without throwing.
DecimalResult ParseDecimal(std::string_view text);

// The error of a field whose text is not a number; its message holds the
// whole text, whatever characters it has.  In a language that writes a
// decimal comma, a text that a '.' for its comma would make a number is
// told so, with that number.
class MalformedNumber : public MessageError {
public:
    explicit MalformedNumber(std::string_view text);
};

// Reads a field: the value, or throws MalformedNumber for text outside the
// grammar and FloatFault(Overflow) for a value beyond the range of a double.
double ReadDecimal(std::string_view text);

// Fixed point with two decimals: '.' as the point, no grouping, a '-' for
// every negative value (even -0.001 gives "-0.00"), at most 19 significant
// digits (later integer digits are zeros); from magnitude 2^120 on the
// 10-character exponent form " 2.0E+0036".  A NaN or an infinity, which the
// program never stores, gives "NAN", "INF" or "-INF".
std::string WriteFixed2(double value);
