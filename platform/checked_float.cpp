#include "checked_float.h"

#include <cmath>

namespace {

// 2^63: beyond this the FPU's sine and cosine give up, and so does the program.
constexpr Extended kTrigLimit = 9223372036854775808.0L;

}  // namespace

FloatFault::FloatFault(FaultKind kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

const char *FaultMessage(FaultKind kind)
{
    switch (kind) {
    case FaultKind::InvalidOperation:
        return "Invalid floating point operation";
    case FaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FaultKind::Overflow:
        return "Floating point overflow";
    }
    return "Floating point error";
}

double Store(Extended value)
{
    if (std::isnan(value))
        throw FloatFault(FaultKind::InvalidOperation);
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw FloatFault(FaultKind::Overflow);
    return stored;
}

Extended Divide(Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        throw FloatFault(numerator == 0 || std::isnan(numerator) ? FaultKind::InvalidOperation
                                                                 : FaultKind::DivisionByZero);
    }
    return numerator / denominator;
}

std::int32_t RoundToInt32(Extended value)
{
    // nearbyintl honours the default rounding mode: to nearest, ties to even.
    const Extended rounded = std::nearbyint(value);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(rounded);
}

std::int32_t TruncToInt32(Extended value)
{
    const Extended truncated = std::trunc(value);
    if (!(truncated >= -2147483648.0L && truncated <= 2147483647.0L))
        throw FloatFault(FaultKind::InvalidOperation);
    return static_cast<std::int32_t>(truncated);
}

Extended Sine(Extended angle)
{
    if (std::isnan(angle))
        throw FloatFault(FaultKind::InvalidOperation);
    return std::fabs(angle) >= kTrigLimit ? 0.0L : std::sin(angle);
}

Extended Cosine(Extended angle)
{
    if (std::isnan(angle))
        throw FloatFault(FaultKind::InvalidOperation);
    return std::fabs(angle) >= kTrigLimit ? 0.0L : std::cos(angle);
}

Extended SquareRoot(Extended value)
{
    if (value < 0 || std::isnan(value))
        throw FloatFault(FaultKind::InvalidOperation);
    return std::sqrt(value);
}
