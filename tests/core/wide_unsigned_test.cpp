/*
 * Checks 128-bit arithmetic held as a high and a low 64-bit word, written {high, low}. Multiply,
 * add, subtract and compare are tested by themselves first; the last test then chains multiply,
 * add and divide so that each result must survive the round trip.
 */
#include "wide_unsigned.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

TEST(WideUnsigned, MultiplyGivesTheExactProduct)
{
    const struct {
        const char *name;
        std::uint64_t a, b;
        WideUnsigned product;
    } cases[] = {
        {"zero", 0, kMax, {0, 0}},
        {"one", 1, kMax, {0, kMax}},
        {"carry out of the low word", 1ull << 32, 1ull << 32, {1, 0}},
        {"middle column carries", 0xFFFFFFFFull, 0xFFFFFFFFull, {0, 0xFFFFFFFE00000001ull}},
        {"largest", kMax, kMax, {kMax - 1, 1}},
        {"2^32 + 1 squared", (1ull << 32) + 1, (1ull << 32) + 1, {1, (2ull << 32) + 1}},
    };
    // Worked row: (2^32 + 1)^2 = 2^64 + 2^33 + 1, so the high word is 1 and the low word 2^33 + 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WideMultiply(c.a, c.b), c.product);
        // The swapped call shows that the order of the factors does not matter.
        EXPECT_EQ(WideMultiply(c.b, c.a), c.product);
    }
}

TEST(WideUnsigned, AddAndSubtractCarryAcrossTheWords)
{
    // Adding 1 to a full low word leaves 0 there and carries 1 into the high word; the subtraction
    // below borrows it back.
    EXPECT_EQ(WideAdd({0, kMax}, 1), (WideUnsigned{1, 0}));
    EXPECT_EQ(WideAdd({3, 5}, 7), (WideUnsigned{3, 12}));
    EXPECT_EQ(WideSubtract({1, 0}, 1), (WideUnsigned{0, kMax}));
    EXPECT_EQ(WideSubtract({3, 12}, 7), (WideUnsigned{3, 5}));
}

TEST(WideUnsigned, CompareOrdersByHighWordFirst)
{
    EXPECT_LT((WideUnsigned{0, kMax}), (WideUnsigned{1, 0}));
    EXPECT_LT((WideUnsigned{1, 0}), (WideUnsigned{1, 1}));
    EXPECT_EQ((WideUnsigned{2, 3}), (WideUnsigned{2, 3}));
}

TEST(WideUnsigned, DivideGivesQuotientAndRemainder)
{
    const struct {
        const char *name;
        WideUnsigned n;
        std::uint64_t d;
        std::uint64_t quotient, remainder;
    } cases[] = {
        {"small", {0, 100}, 7, 14, 2},
        {"exact", {0, 91}, 7, 13, 0},
        {"divisor one", {0, kMax}, 1, kMax, 0},
        {"2^64 by 3", {1, 0}, 3, 0x5555555555555555ull, 1},
        {"largest quotient", {kMax - 1, 1}, kMax, kMax, 0},
        {"remainder with the top bit set", {kMax - 1, kMax}, kMax, kMax, kMax - 1},
        {"2^65 + 1 by 2^33", {2, 1}, 1ull << 33, 1ull << 32, 1},
    };
    // In each row the high word of n is less than d, which is what keeps the quotient within 64
    // bits.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WideQuotient result = WideDivide(c.n, c.d);
        EXPECT_EQ(result.quotient, c.quotient);
        EXPECT_EQ(result.remainder, c.remainder);
    }
}

TEST(WideUnsigned, DivideUndoesMultiplyAndAdd)
{
    // n = q d + r with r < d divides back into q and r.
    const std::uint64_t values[] = {1, 2, 3, 0xFFFFFFFFull, 1ull << 32, 0x123456789ABCDEFull,
                                    (1ull << 63) + 12345, kMax - 1, kMax};
    for (const std::uint64_t q : values) {
        for (const std::uint64_t d : values) {
            // All three remainders stay below d. So q * d + r is at most 2^64 * d - 1, and the
            // quotient fits even for the largest q.
            for (const std::uint64_t r : {std::uint64_t{0}, d / 2, d - 1}) {
                SCOPED_TRACE(testing::Message() << q << " * " << d << " + " << r);
                const WideQuotient result = WideDivide(WideAdd(WideMultiply(q, d), r), d);
                EXPECT_EQ(result.quotient, q);
                EXPECT_EQ(result.remainder, r);
            }
        }
    }
}

}  // namespace
