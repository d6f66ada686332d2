// The fault rules of the checked arithmetic, written once for any extended
// type: the FPU's `long double` where it has the x87 format, SoftExtended
// elsewhere.  checked_float.cpp instantiates them for the program's type; the
// differential test instantiates them for both and compares.
#pragma once

#include <cmath>
#include <cstdint>

#include "checked_float.h"

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
inline bool IsNaN(long double x) { return std::isnan(x); }
inline long double Abs(long double x) { return std::fabs(x); }
// nearbyintl honours the default rounding mode: to nearest, ties to even.
inline long double NearbyInt(long double x) { return std::nearbyint(x); }
inline long double Trunc(long double x) { return std::trunc(x); }
inline long double Sqrt(long double x) { return std::sqrt(x); }
inline long double Sin(long double x) { return std::sin(x); }
inline long double Cos(long double x) { return std::cos(x); }
#endif

namespace checked_rules {

template <class Number>
double Store(Number value)
{
    if (IsNaN(value))
        throw FloatFault(FaultKind::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw FloatFault(FaultKind::Overflow);
    return stored;
}

template <class Number>
Number Divide(Number numerator, Number denominator)
{
    if (denominator == 0) {
        throw FloatFault(numerator == 0 || IsNaN(numerator) ? FaultKind::InvalidOperation
                                                            : FaultKind::DivisionByZero);
    }
    return numerator / denominator;
}

// An integral value as a 32-bit integer; InvalidOperation when it does not
// fit (a NaN fails both comparisons).
template <class Number>
std::int32_t ToInt32(Number integral)
{
    if (!(integral >= Number(-2147483648.0) && integral <= Number(2147483647.0)))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(static_cast<double>(integral));
}

template <class Number>
std::int32_t RoundToInt32(Number value)
{
    return ToInt32(NearbyInt(value));
}

template <class Number>
std::int32_t TruncToInt32(Number value)
{
    return ToInt32(Trunc(value));
}

// 2^63: beyond this the FPU's sine and cosine give up, and so does the program.
template <class Number>
bool BeyondTrigLimit(Number angle)
{
    return Abs(angle) >= Number(0x1p63);
}

template <class Number>
Number Sine(Number angle)
{
    if (IsNaN(angle))
        throw FloatFault(FaultKind::InvalidOperation);
    return BeyondTrigLimit(angle) ? Number(0) : Sin(angle);
}

template <class Number>
Number Cosine(Number angle)
{
    if (IsNaN(angle))
        throw FloatFault(FaultKind::InvalidOperation);
    return BeyondTrigLimit(angle) ? Number(0) : Cos(angle);
}

template <class Number>
Number SquareRoot(Number value)
{
    if (value < 0 || IsNaN(value))
        throw FloatFault(FaultKind::InvalidOperation);
    return Sqrt(value);
}

}  // namespace checked_rules
