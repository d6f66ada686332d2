/*
 * Binds the checked rules to the program's Extended type and gives each fault its message from the
 * table of texts.
 */
#include "checked_float.h"

#include "checked_rules.h"
#include "user_texts.h"

// The base copies the message, so what() keeps the wording looked up when the fault was made.
FloatFault::FloatFault(FaultKind kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

const char *FaultMessage(FaultKind kind)
{
    switch (kind) {
    case FaultKind::InvalidOperation:
        return UserTextFor("fault.invalid_operation").marked.text;
    case FaultKind::DivisionByZero:
        return UserTextFor("fault.division_by_zero").marked.text;
    case FaultKind::Overflow:
        return UserTextFor("fault.overflow").marked.text;
    }
    // Reached only by a value that is none of the enumerators.
    return UserTextFor("fault.floating_point").marked.text;
}

double Store(Extended value)
{
    // The namespace must be written: a plain Store here would call this function again without
    // end.
    return checked_rules::Store(value);
}

Extended Divide(Extended numerator, Extended denominator)
{
    return checked_rules::Divide(numerator, denominator);
}

std::int32_t RoundToInt32(Extended value)
{
    return checked_rules::RoundToInt32(value);
}

std::int32_t TruncToInt32(Extended value)
{
    return checked_rules::TruncToInt32(value);
}

Extended Sine(Extended angle)
{
    return checked_rules::Sine(angle);
}

Extended Cosine(Extended angle)
{
    return checked_rules::Cosine(angle);
}

Extended SquareRoot(Extended value)
{
    return checked_rules::SquareRoot(value);
}

Extended ExtendedPi()
{
#if defined(ROLLWHEEL_SOFT_EXTENDED)
    return SoftPi();
#else
    // Without the L suffix the literal would be rounded to a double's 53 bits first.
    return 3.14159265358979323846264338327950288L;
#endif
}

Extended NextAbove(Extended value)
{
#if defined(ROLLWHEEL_SOFT_EXTENDED)
    return SoftNextAbove(value);
#else
    return std::nextafter(value, HUGE_VALL);
#endif
}
