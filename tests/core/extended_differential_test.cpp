// The software extended type against the FPU's x87 format, operation by
// operation: every extended result bit for bit, every stored double and every
// fault the same.  Operands are drawn to hit the hard cases: ties in the last
// place of a double, subnormal and overflowing stores, huge and tiny
// exponents, signed zeros, integers and halves at the 32-bit limits.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checked_rules.h"
#include "soft_extended.h"

namespace {

constexpr long kDraws = 10'000'000;

// What a checked step leaves behind: a fault, or its value's bits.
struct Outcome {
    std::optional<FaultKind> fault;
    std::uint64_t bits = 0;  // of the stored double, or of the 32-bit integer

    bool operator==(const Outcome &) const = default;
};

template <class Step>
Outcome Checked(Step step)
{
    try {
        return {std::nullopt, step()};
    } catch (const FloatFault &fault) {
        return {fault.Kind(), 0};
    }
}

Outcome StoreOutcome(auto value)
{
    return Checked([&] { return std::bit_cast<std::uint64_t>(checked_rules::Store(value)); });
}

// The 80 bits of an x87 value; all NaNs count as one.
bool SameExtended(long double native, const SoftExtended &soft)
{
    const long double converted = static_cast<long double>(soft);
    if (std::isnan(native) || std::isnan(converted))
        return std::isnan(native) && std::isnan(converted);
    return std::memcmp(&native, &converted, 10) == 0;
}

// Doubles from every corner of the format.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    double Next()
    {
        switch (random_() % 10) {
        case 0:  // any bit pattern but NaN
            return AnyFinite();
        case 1:  // near one
            return 1 + Signed(std::ldexp(Unit(), -static_cast<int>(random_() % 60)));
        case 2:  // few significant bits: products and sums land on ties
            return Signed(std::ldexp(static_cast<double>(random_() >> 37), Exponent(80)));
        case 3:  // huge: products overflow at the store
            return Signed(std::ldexp(1 + Unit(), 1023 - static_cast<int>(random_() % 600)));
        case 4:  // tiny: products and quotients are subnormal doubles
            return Signed(std::ldexp(1 + Unit(), -1022 + static_cast<int>(random_() % 600)));
        case 5:  // subnormal
            return Signed(std::ldexp(Unit(), -1022 - static_cast<int>(random_() % 53)));
        case 6:  // signed zeros and small integers
            return Signed(static_cast<double>(random_() % 4));
        case 7:  // at and around halves near the 32-bit limits
            return Signed(2147483647.0 + static_cast<double>(random_() % 8) / 2 - 2);
        case 8:  // the program's own values: a 500-pixel picture, radii, pi/2
            return kProgramValues[random_() % std::size(kProgramValues)];
        default:  // moderate magnitudes
            return Signed(std::ldexp(1 + Unit(), Exponent(40)));
        }
    }

    // A partner for a: half a unit in a's last place (a tie at the store),
    // a little more or less, or a's own negation (a signed zero).
    double PartnerOf(double a)
    {
        if (a == 0 || !std::isfinite(a))
            return Next();
        int exponent = 0;
        std::frexp(a, &exponent);
        const double halfUlp = std::ldexp(1.0, exponent - 54);
        switch (random_() % 4) {
        case 0:
            return Signed(halfUlp);
        case 1:
            return Signed(halfUlp * (1 + std::ldexp(1.0, -static_cast<int>(random_() % 11) - 1)));
        case 2:
            return -a;
        default:
            return Signed(halfUlp * static_cast<double>(random_() % 4096) / 1024);
        }
    }

    std::uint64_t Bits() { return random_(); }

private:
    static constexpr double kProgramValues[] = {
        500.0 / 12, 250, 500, -6, 6, 12, 3, 1, 2, 0.06283185307179587, -0.06283185307179587,
        -0.020943951023931956, 1.5707963267948966, 1.9995614, -0.0418848, 1.0004385, 0.1, 7.5,
        2147483647.5, -2147483648.5, 0x1p63, 1e308, 1e-308, DBL_MAX, DBL_TRUE_MIN, DBL_MIN};

    double Unit() { return static_cast<double>(random_() >> 11) * 0x1p-53; }
    double Signed(double x) { return random_() & 1 ? -x : x; }
    int Exponent(int span) { return static_cast<int>(random_() % (2 * span + 1)) - span; }
    double AnyFinite()
    {
        for (;;) {
            const double x = std::bit_cast<double>(random_());
            if (std::isfinite(x))
                return x;
        }
    }

    std::mt19937_64 random_;
};

// Counts of one operation: operands tried, extended results and checked
// outcomes that differ.
// operands tried, the hard cases among the results, and the extended results
// and checked outcomes that differ.
struct Tally {
    long draws = 0, ties = 0, subnormals = 0, overflows = 0, extendedDiffer = 0, outcomeDiffer = 0;

    // Notes which hard case the FPU's result is, if any.
    void Classify(long double result)
    {
        const double stored = static_cast<double>(result);
        if (std::isinf(stored) && !std::isinf(result))
            ++overflows;
        else if (stored != 0 && std::fpclassify(stored) == FP_SUBNORMAL)
            ++subnormals;
        if (std::isfinite(stored) && result != stored) {
            const double other = std::nextafter(stored, result > stored ? HUGE_VAL : -HUGE_VAL);
            if (std::isfinite(other) && result - stored == other - result)
                ++ties;
        }
    }
};

void Report(const std::string &operation, const Tally &tally)
{
    std::cout << operation << ": " << tally.draws << " operands (" << tally.ties
              << " ties at the store, " << tally.subnormals << " subnormal and " << tally.overflows
              << " overflowing stores); " << tally.extendedDiffer << " extended results and "
              << tally.outcomeDiffer << " checked outcomes differ\n";
    testing::Test::RecordProperty(operation + "_operands", std::to_string(tally.draws));
}

// One binary operation on extended values built from two doubles, and again
// on an extended value that already has 64 significant bits.
void CompareBinary(const std::string &name, std::uint64_t seed,
                   long double (*native)(long double, long double),
                   SoftExtended (*soft)(const SoftExtended &, const SoftExtended &))
{
    Operands operands(seed);
    Tally tally;
    for (long i = 0; i < kDraws; ++i) {
        const double a = operands.Next();
        const double b = i % 3 == 0 ? operands.PartnerOf(a) : operands.Next();
        long double na = a;
        SoftExtended sa = a;
        if (i % 4 == 3) {  // a left operand with all 64 bits in use
            na = na / 3;
            sa = sa / 3;
        }
        const long double nr = native(na, b);
        const SoftExtended sr = soft(sa, b);
        ++tally.draws;
        tally.Classify(nr);
        if (!SameExtended(nr, sr))
            ++tally.extendedDiffer;
        if (StoreOutcome(nr) != StoreOutcome(sr)) {
            if (tally.outcomeDiffer < 5)
                ADD_FAILURE() << name << " a=" << std::hexfloat << a << " b=" << b;
            ++tally.outcomeDiffer;
        }
    }
    Report(name, tally);
    EXPECT_EQ(tally.extendedDiffer, 0) << name;
    EXPECT_EQ(tally.outcomeDiffer, 0) << name;
}

TEST(ExtendedDifferential, AdditionMatchesTheFpu)
{
    CompareBinary(
        "add", 1, [](long double a, long double b) { return a + b; },
        [](const SoftExtended &a, const SoftExtended &b) { return a + b; });
}

TEST(ExtendedDifferential, SubtractionMatchesTheFpu)
{
    CompareBinary(
        "subtract", 2, [](long double a, long double b) { return a - b; },
        [](const SoftExtended &a, const SoftExtended &b) { return a - b; });
}

TEST(ExtendedDifferential, MultiplicationMatchesTheFpu)
{
    CompareBinary(
        "multiply", 3, [](long double a, long double b) { return a * b; },
        [](const SoftExtended &a, const SoftExtended &b) { return a * b; });
}

TEST(ExtendedDifferential, CheckedDivisionMatchesTheFpu)
{
    // Through the checked division: a zero divisor faults the same way.
    Operands operands(4);
    Tally tally;
    for (long i = 0; i < kDraws; ++i) {
        const double a = operands.Next();
        const double b = i % 3 == 0 ? operands.PartnerOf(a) : operands.Next();
        long double nr = 0;
        SoftExtended sr;
        const Outcome nDivide = Checked([&] {
            nr = checked_rules::Divide<long double>(a, b);
            return std::uint64_t{0};
        });
        const Outcome sDivide = Checked([&] {
            sr = checked_rules::Divide<SoftExtended>(a, b);
            return std::uint64_t{0};
        });
        ++tally.draws;
        tally.Classify(nr);
        if (nDivide != sDivide || !SameExtended(nr, sr))
            ++tally.extendedDiffer;
        if (nDivide != sDivide || StoreOutcome(nr) != StoreOutcome(sr)) {
            if (tally.outcomeDiffer < 5)
                ADD_FAILURE() << "divide a=" << std::hexfloat << a << " b=" << b;
            ++tally.outcomeDiffer;
        }
    }
    Report("divide", tally);
    EXPECT_EQ(tally.extendedDiffer, 0);
    EXPECT_EQ(tally.outcomeDiffer, 0);
}

// An extended value with all 64 bits in use, at any exponent of the x87
// range (subnormals included) and a little beyond it.
long double AnyExtended(Operands &operands)
{
    const std::uint64_t significand = operands.Bits() | (operands.Bits() & 1 ? 1ull << 63 : 0);
    const int exponent = static_cast<int>(operands.Bits() % 32900) - 16470;
    const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return operands.Bits() & 1 ? -value : value;
}

TEST(ExtendedDifferential, ConversionsMatchTheFpu)
{
    // Stores of 64-bit values around the doubles' ties, subnormals and
    // overflow; extended values of any exponent, subnormal ones included,
    // in and out of the software type; rounding and truncation to 32 bits.
    Operands operands(5);
    Tally store, exponents, round, trunc;
    for (long i = 0; i < kDraws; ++i) {
        const double a = operands.Next();
        // a plus a 64-bit fraction of its last place: ties and near-ties.
        const long double ulpPart =
            std::ldexp(static_cast<long double>(operands.Bits() >> 53), -11) *
            (a == 0 ? 0x1p-1074L : std::ldexp(1, std::ilogb(a) - 52));
        const long double nv = a + ulpPart;
        const SoftExtended sv = SoftExtended(a) + SoftExtended(ulpPart);
        ++store.draws;
        store.Classify(nv);
        if (!SameExtended(nv, sv))
            ++store.extendedDiffer;
        if (StoreOutcome(nv) != StoreOutcome(sv))
            ++store.outcomeDiffer;

        const long double any = AnyExtended(operands);
        ++exponents.draws;
        exponents.Classify(any);
        if (!SameExtended(any, SoftExtended(any)))
            ++exponents.extendedDiffer;
        // Most of these lie beyond a double: the store faults, at the cost of
        // an exception on both sides, so only every eighth is stored.
        if (i % 8 == 0 && StoreOutcome(any) != StoreOutcome(SoftExtended(any)))
            ++exponents.outcomeDiffer;

        // Near the 32-bit limits and the halves between integers.
        // (mostly scaled below 2^32: a fault costs an exception on both sides)
        const int excess = a == 0 || i % 16 == 0 ? 0 : std::max(0, std::ilogb(a) - 31);
        const long double near = std::ldexp(nv, -excess);
        const auto asBits = [](std::int32_t n) { return static_cast<std::uint64_t>(n); };
        ++round.draws;
        if (Checked([&] { return asBits(checked_rules::RoundToInt32(near)); }) !=
            Checked([&] { return asBits(checked_rules::RoundToInt32(SoftExtended(near))); }))
            ++round.outcomeDiffer;
        ++trunc.draws;
        if (Checked([&] { return asBits(checked_rules::TruncToInt32(near)); }) !=
            Checked([&] { return asBits(checked_rules::TruncToInt32(SoftExtended(near))); }))
            ++trunc.outcomeDiffer;
    }
    Report("store", store);
    Report("extended in and out", exponents);
    Report("round to int32", round);
    Report("truncate to int32", trunc);
    for (const Tally *tally : {&store, &exponents, &round, &trunc}) {
        EXPECT_EQ(tally->extendedDiffer, 0);
        EXPECT_EQ(tally->outcomeDiffer, 0);
    }
}

TEST(ExtendedDifferential, SquareRootMatchesTheFpu)
{
    Operands operands(6);
    Tally tally;
    for (long i = 0; i < kDraws; ++i) {
        // Mostly positive: a negative one faults, at the cost of an exception.
        const long double any = i % 2 ? AnyExtended(operands) : operands.Next();
        const long double x = i % 16 == 0 ? any : std::fabs(any);
        long double nr = 0;
        SoftExtended sr;
        const Outcome nRoot = Checked([&] {
            nr = checked_rules::SquareRoot(x);
            return std::uint64_t{0};
        });
        const Outcome sRoot = Checked([&] {
            sr = checked_rules::SquareRoot(SoftExtended(x));
            return std::uint64_t{0};
        });
        ++tally.draws;
        tally.Classify(nr);
        if (nRoot != sRoot || !SameExtended(nr, sr))
            ++tally.extendedDiffer;
        if (nRoot != sRoot || StoreOutcome(nr) != StoreOutcome(sr))
            ++tally.outcomeDiffer;
    }
    Report("square root", tally);
    EXPECT_EQ(tally.extendedDiffer, 0);
    EXPECT_EQ(tally.outcomeDiffer, 0);
}

// Sine and cosine of one angle on both types.
void CompareTrig(double angle, Tally &tally)
{
    tally.draws += 2;
    const long double nSine = checked_rules::Sine<long double>(angle);
    const long double nCosine = checked_rules::Cosine<long double>(angle);
    const SoftExtended sSine = checked_rules::Sine<SoftExtended>(angle);
    const SoftExtended sCosine = checked_rules::Cosine<SoftExtended>(angle);
    tally.extendedDiffer += !SameExtended(nSine, sSine) + !SameExtended(nCosine, sCosine);
    tally.outcomeDiffer +=
        (StoreOutcome(nSine) != StoreOutcome(sSine)) + (StoreOutcome(nCosine) != StoreOutcome(sCosine));
}

TEST(ExtendedDifferential, SineAndCosineStoreTheSameDoublesOnTheProgramsAngles)
{
    // The roll step turns by S / R about the origin and by -S / r or S / r
    // about the wheel's centre; the wheel figure by pi/2.  The software type
    // rounds sine and cosine correctly, the FPU's library not always, so the
    // extended results may differ in their last bit; the stored doubles may
    // not.
    const double stepLength = checked_rules::Store(-2 * 3.14159265358979323846264338327950288L / 100);
    Tally program;
    CompareTrig(1.5707963267948966, program);
    const auto stepAngles = [&](double fixedR, double wheelR) {
        CompareTrig(checked_rules::Store(checked_rules::Divide<long double>(stepLength, fixedR)),
                    program);
        const double spin = checked_rules::Store(checked_rules::Divide<long double>(stepLength, wheelR));
        CompareTrig(spin, program);
        CompareTrig(-spin, program);
    };
    stepAngles(3, 1);
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logRadius(-6, 6);
    for (int i = 0; i < 100'000; ++i)
        stepAngles(std::exp(logRadius(random)), std::exp(logRadius(random)));
    Report("sine and cosine on the program's angles", program);
    EXPECT_EQ(program.outcomeDiffer, 0);

    // Any angle below 2^63, for the record: how often the last extended bit
    // and the stored double differ.
    Operands operands(8);
    Tally any;
    for (long i = 0; i < 1'000'000; ++i) {
        const double a = operands.Next();
        CompareTrig(std::fabs(a) < 0x1p63 ? a : std::fmod(a, 0x1p63), any);
    }
    Report("sine and cosine on any angle", any);
}

}  // namespace
