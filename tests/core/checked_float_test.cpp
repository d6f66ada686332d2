/*
 * Checks the checked floating point steps one by one: division, storing to a double, conversion to
 * 32-bit integers, and sine and cosine. Values are built as extended constants, which hold
 * magnitudes and bits that a double can't, so a fault or a rounding shows up in the step under
 * test and not in its input. Expected faults go through EXPECT_FAULT with their kind; other
 * results are compared directly.
 */
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "fault_expectation.h"

namespace {

TEST(CheckedFloat, EachFaultStopsAtItsStepWithItsMessage)
{
    // The steps are lambdas without captures, so they convert to plain function pointers; wrapping
    // Store and the integer conversions in Extended gives them the signature that Divide has.
    const struct {
        const char *name;
        Extended (*step)();
        FaultKind kind;
        const char *message;
    } cases[] = {
        {"0/0", [] { return Divide(0, 0); }, FaultKind::InvalidOperation,
         "Invalid floating point operation"},
        {"1/0", [] { return Divide(1, 0); }, FaultKind::DivisionByZero,
         "Floating point division by zero"},
        {"-1/-0", [] { return Divide(-1, -0.0L); }, FaultKind::DivisionByZero,
         "Floating point division by zero"},
        {"store 1e309", [] { return Extended(Store(1e308L * 10)); }, FaultKind::Overflow,
         "Floating point overflow"},
        {"store -1e309", [] { return Extended(Store(-1e308L * 10)); }, FaultKind::Overflow,
         "Floating point overflow"},
        {"round 2^31", [] { return Extended(RoundToInt32(2147483648.0L)); },
         FaultKind::InvalidOperation, "Invalid floating point operation"},
        {"trunc -2^31-1", [] { return Extended(TruncToInt32(-2147483649.0L)); },
         FaultKind::InvalidOperation, "Invalid floating point operation"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FAULT(c.step(), c.kind);
        EXPECT_STREQ(FaultMessage(c.kind), c.message);
    }
}

TEST(CheckedFloat, OverflowLeavesTheTargetWithItsOldValue)
{
    double target = 42;
    // Twice DBL_MAX still fits the extended range, so the overflow arises in Store, before the
    // assignment to target can happen.
    const Extended huge = Extended(DBL_MAX) * 2;
    EXPECT_FAULT(target = Store(huge), FaultKind::Overflow);
    EXPECT_EQ(target, 42);
    // Just above DBL_MAX but rounding down to it is no overflow.
    EXPECT_EQ(Store(Extended(DBL_MAX) * (1 + 0x1p-60L)), DBL_MAX);
}

TEST(CheckedFloat, UnderflowAndDenormalsAreSilent)
{
    EXPECT_EQ(Store(1e-400L), 0.0);
    EXPECT_EQ(Store(-1e-400L), 0.0);
    // -0.0 compares equal to 0.0, so only the sign bit shows that the underflow kept its sign.
    EXPECT_TRUE(std::signbit(Store(-1e-400L)));
    EXPECT_EQ(Store(Extended(DBL_TRUE_MIN)), DBL_TRUE_MIN);
    // 1.5 times the smallest denormal is a tie between one and two units, and the even count, two,
    // wins.
    EXPECT_EQ(Store(Extended(DBL_TRUE_MIN) / 2 * 3), 2 * DBL_TRUE_MIN);
}

TEST(CheckedFloat, StoreRoundsTheExtendedValueToNearestDouble)
{
    // 1 + 2^-53 + 2^-60 lies above the half between 1 and the next double.
    EXPECT_EQ(Store(1 + 0x1p-53L + 0x1p-60L), 1 + 0x1p-52);
    EXPECT_EQ(Store(1 + 0x1p-53L), 1.0);  // a tie goes to the even neighbour
}

TEST(CheckedFloat, RoundToInt32GoesToNearestWithTiesToEven)
{
    const struct {
        Extended value;
        std::int32_t expected;
    } cases[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {3.5L, 4},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {2.4999999L, 2},
        {-2147483648.5L, -2147483647 - 1},
        {2147483647.4L, 2147483647},
        {-2147483648.0L, -2147483647 - 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(RoundToInt32(c.value), c.expected);
    }
    // A tie between 2147483647 and 2147483648: the even neighbour is the one out of range, so this
    // faults, while -2147483648.5 above rounds back into range.
    EXPECT_FAULT(RoundToInt32(2147483647.5L), FaultKind::InvalidOperation);
    EXPECT_FAULT(RoundToInt32(-2147483649.0L), FaultKind::InvalidOperation);
    EXPECT_FAULT(RoundToInt32(1e300L), FaultKind::InvalidOperation);
}

TEST(CheckedFloat, TruncToInt32GoesTowardZero)
{
    EXPECT_EQ(TruncToInt32(299.99999L), 299);
    EXPECT_EQ(TruncToInt32(-0.9L), 0);
    EXPECT_EQ(TruncToInt32(-299.9L), -299);
    EXPECT_EQ(TruncToInt32(2147483647.9L), 2147483647);
    // The range applies to the truncated value: the fraction is dropped first, which leaves
    // exactly the lowest 32-bit integer.
    EXPECT_EQ(TruncToInt32(-2147483648.9L), -2147483647 - 1);
    EXPECT_FAULT(TruncToInt32(2147483648.0L), FaultKind::InvalidOperation);
}

TEST(CheckedFloat, SineAndCosineAreZeroFromTwoToTheSixtyThree)
{
    const Extended limit = 0x1p63L;
    EXPECT_EQ(Sine(limit), 0);
    EXPECT_EQ(Cosine(limit), 0);
    EXPECT_EQ(Sine(-limit), 0);
    EXPECT_EQ(Cosine(-limit * 4), 0);
    // Just below the limit the true values come back.
    const Extended below = std::nextafter(limit, Extended(0));
    EXPECT_EQ(Sine(below), std::sin(below));
    EXPECT_EQ(Cosine(below), std::cos(below));
    EXPECT_NEAR(static_cast<double>(Sine(0.5L)), std::sin(0.5), 1e-16);
}

}  // namespace
