// Checked extended-precision arithmetic.
//
// The program evaluates every expression in the 80-bit extended format
// (64-bit significand, rounded to nearest with ties to even) and rounds the
// result to a double only when it is stored.  `Extended` is `long double`
// where that is the x87 format (x86-64) and SoftExtended, the same format in
// software, elsewhere or when ROLLWHEEL_SOFT_EXTENDED is defined.  Three
// conditions are faults, never special values: an invalid operation, a
// non-zero value divided by zero, and a stored result beyond the range of a
// double.  A fault is thrown as FloatFault; since
// the assignment `x = Store(...)` never happens when Store throws, the target
// keeps its old value.
//
// Faults are detected from the values, not from the FPU status flags: the
// optimiser folds constants and reorders x87 instructions past flag tests.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(ROLLWHEEL_SOFT_EXTENDED)
#include "soft_extended.h"
using Extended = SoftExtended;
#else
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double is not the 80-bit extended format: define ROLLWHEEL_SOFT_EXTENDED");
using Extended = long double;
#endif

enum class FaultKind { InvalidOperation, DivisionByZero, Overflow };

// A floating-point fault; what() is the message the error box shows.
class FloatFault : public std::runtime_error {
public:
    explicit FloatFault(FaultKind kind);
    FaultKind Kind() const { return kind_; }

private:
    FaultKind kind_;
};

// The message of a fault kind, e.g. "Floating point overflow".
const char *FaultMessage(FaultKind kind);

// Rounds an extended value to double for storing; faults with Overflow when
// the rounded value is not finite (InvalidOperation for a NaN).
double Store(Extended value);

// a / b in extended precision: 0/0 is an invalid operation, x/0 a division
// by zero.
Extended Divide(Extended numerator, Extended denominator);

// Nearest 32-bit integer, ties to even; InvalidOperation when the rounded
// value does not fit.
std::int32_t RoundToInt32(Extended value);

// Integer part (toward zero) as a 32-bit integer; InvalidOperation when it
// does not fit.
std::int32_t TruncToInt32(Extended value);

// Sine and cosine in extended precision; an angle of magnitude 2^63 or more
// gives 0 for both.
Extended Sine(Extended angle);
Extended Cosine(Extended angle);
Extended SquareRoot(Extended value);

// Pi rounded to the 64-bit significand.
Extended ExtendedPi();

// The next extended value toward +infinity.
Extended NextAbove(Extended value);
