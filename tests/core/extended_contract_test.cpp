// The contract of the checked extended arithmetic, written on `Extended`
// alone, so that it holds whichever type the build uses (the FPU's or the
// software one, see the _soft twin of this test).
#include <cfloat>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "fault_expectation.h"

namespace {

// a * 2^e, exactly.
Extended Scaled(double a, int e)
{
    // Scaling in Extended reaches values a double cannot hold: Scaled(1, -1200) would already be
    // zero as a double.
    Extended value = a;
    for (; e > 0; --e)
        value *= 2;
    for (; e < 0; ++e)
        value /= 2;
    return value;
}

TEST(ExtendedContract, ArithmeticKeepsSixtyFourBitsAndRoundsTiesToEven)
{
    // The last place of 1 is 2^-63, so 1 + 3 * 2^-64 lies halfway between 1 + 2^-63 and 1 + 2^-62
    // and goes to the latter, whose last bit is even. Pi's 64 bits exceed a double's 53, so its
    // high part is subtracted first and the low bits, 0x235, are compared.
    const struct {
        const char *name;
        Extended value;
        Extended expected;
    } cases[] = {
        {"1 + 2^-63 is exact", Extended(1) + Scaled(1, -63) - 1, Scaled(1, -63)},
        {"1 + 2^-64 is a tie, to even", Extended(1) + Scaled(1, -64), Extended(1)},
        {"1 + 3 * 2^-64 is a tie, to even", Extended(1) + Scaled(3, -64) - 1, Scaled(1, -62)},
        {"1/3 times 3", Extended(1) / 3 * 3, Extended(1)},
        {"2^64 + 1 loses the 1", Extended(0x1p64) + 1, Extended(0x1p64)},
        {"pi to 64 bits", ExtendedPi() - Scaled(0xC90FDAA22168C000p0, -62),
         Scaled(0x235, -62)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.value == c.expected);
    }
}

TEST(ExtendedContract, StoreRoundsOnceToTheNearestDoubleTiesToEven)
{
    // A double's last place at 1 is 2^-52, so adding 2^-53 makes a tie. Subnormals lie 2^-1074
    // apart: 3 * 2^-1075 is 1.5 units and 5 * 2^-1075 is 2.5, and both go to 2 units, 2^-1073.
    const struct {
        const char *name;
        Extended value;
        double stored;
    } cases[] = {
        {"below the tie", Extended(1) + Scaled(1, -53) - Scaled(1, -63), 1.0},
        {"tie to even, down", Extended(1) + Scaled(1, -53), 1.0},
        {"tie to even, up", Extended(1) + Scaled(3, -53), 1 + 0x1p-51},
        {"above the tie", Extended(1) + Scaled(1, -53) + Scaled(1, -63), 1 + 0x1p-52},
        {"negative tie to even, up", -(Extended(1) + Scaled(3, -53)), -(1 + 0x1p-51)},
        {"a carry into the next power of two", Extended(2) - Scaled(1, -63), 2.0},
        {"a tie above the smallest normal", Scaled(1, -1022) + Scaled(1, -1075), 0x1p-1022},
        {"a tie near the top of the range", Scaled(1, 1023) + Scaled(3, 970), 0x1p1023 + 0x1p972},
        {"subnormal tie to even, up", Scaled(3, -1075), 0x1p-1073},
        {"subnormal tie to even, down", Scaled(5, -1075), 0x1p-1073},
        {"subnormal above the tie", Scaled(5, -1075) + Scaled(1, -1100), 0x1.8p-1073},
        {"half the smallest subnormal", Scaled(1, -1075), 0.0},
        {"a little more than that", Scaled(1, -1075) + Scaled(1, -1120), 0x1p-1074},
        {"negative underflow keeps the sign", -Scaled(1, -1200), -0.0},
        {"just below the overflow tie", Extended(DBL_MAX) + Scaled(1, 970) - Scaled(1, 960),
         DBL_MAX},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double stored = Store(c.value);
        EXPECT_EQ(stored, c.stored);
        // Zero and negative zero compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored));
    }
}

TEST(ExtendedContract, EachFaultComesFromItsValue)
{
    // Each step is a function so that its fault arises inside EXPECT_FAULT, not while the table is
    // built. DBL_MAX + 2^970 is halfway to 2^1024 and already overflows. A zero divisor is an
    // invalid operation only when the dividend is zero too. 2^31 - 0.5 is a tie that rounds to
    // 2^31, one beyond the largest 32-bit integer.
    const struct {
        const char *name;
        void (*step)();
        FaultKind kind;
    } cases[] = {
        {"store at the overflow tie", [] { Store(Extended(DBL_MAX) + Scaled(1, 970)); },
         FaultKind::Overflow},
        {"store -2 DBL_MAX", [] { Store(Extended(DBL_MAX) * -2); }, FaultKind::Overflow},
        {"0/0", [] { Divide(0, 0); }, FaultKind::InvalidOperation},
        {"-0/0", [] { Divide(-0.0, 0); }, FaultKind::InvalidOperation},
        {"1/-0", [] { Divide(1, -0.0); }, FaultKind::DivisionByZero},
        {"round 2^31 - 0.5", [] { RoundToInt32(2147483647.5); }, FaultKind::InvalidOperation},
        {"trunc 2^31", [] { TruncToInt32(2147483648.0); }, FaultKind::InvalidOperation},
        {"square root of -1", [] { SquareRoot(-1); }, FaultKind::InvalidOperation},
        {"sine of 0/0", [] { Sine(Extended(HUGE_VAL) - HUGE_VAL); },
         FaultKind::InvalidOperation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FAULT(c.step(), c.kind);
    }
}

TEST(ExtendedContract, IntegersRoundTiesToEvenAndTruncateTowardZero)
{
    // The range applies to the result, not the operand: -2147483648.5 lies below the smallest
    // integer, yet both ways give -2147483648.
    const struct {
        double value;
        std::int32_t rounded, truncated;
    } cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.5, 2, 2},
        {-2.5, -2, -2},
        {-0.5, 0, 0},
        {2.75, 3, 2},
        {-2.75, -3, -2},
        {-2147483648.5, -2147483647 - 1, -2147483647 - 1},
        {2147483647.25, 2147483647, 2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt32(c.value), c.rounded);
        EXPECT_EQ(TruncToInt32(c.value), c.truncated);
    }
    // A fraction only the extended format holds.
    EXPECT_EQ(RoundToInt32(Extended(2) + Scaled(1, -61) + Scaled(1, -1)), 3);
    // Doubles near 2.5 are 2^-51 apart, so a detour through double would turn both sums into 2.5
    // and give 2 twice.
    EXPECT_EQ(RoundToInt32(Extended(2) - Scaled(1, -61) + Scaled(1, -1)), 2);
}

TEST(ExtendedContract, SineAndCosineAreZeroFromTwoToTheSixtyThree)
{
    // The limit itself already gives zero, in either sign; one below it, the sine is still worked
    // out.
    const Extended limit = 0x1p63;
    EXPECT_TRUE(Sine(limit) == 0);
    EXPECT_TRUE(Cosine(-limit) == 0);
    const Extended below = limit - 1;  // 2^63 - 1, exact in 64 bits
    EXPECT_NE(Store(Sine(below)), 0);
    EXPECT_EQ(Store(Cosine(0)), 1.0);
    EXPECT_EQ(Store(Sine(-0.0)), 0.0);
    EXPECT_TRUE(std::signbit(Store(Sine(-0.0))));
    EXPECT_EQ(Store(Sine(0.5)), std::sin(0.5));
    // The argument is the double nearest pi/2 and falls short of it by about 6.1e-17, which is
    // therefore its cosine.
    EXPECT_EQ(Store(Cosine(1.5707963267948966)), 6.123233995736766e-17);
}

TEST(ExtendedContract, NextAboveStepsOneUnitOfTheSixtyFourBits)
{
    // Above 1 the step is 2^-63. From -1 the next value up is nearer zero, where the spacing is
    // half as wide, hence 2^-64. At 2^100 the step is 2^(100 - 63) = 2^37.
    EXPECT_TRUE(NextAbove(1) - 1 == Scaled(1, -63));
    EXPECT_TRUE(NextAbove(-1) + 1 == Scaled(1, -64));
    EXPECT_TRUE(NextAbove(Scaled(1, 100)) - Scaled(1, 100) == Scaled(1, 37));
}

}  // namespace
