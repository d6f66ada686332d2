#include "soft_extended.h"

#include "libcxx_compat.h"

#include <array>
#include <bit>

namespace {

constexpr mpfr_prec_t kBits = 64;

// MPFR writes a value as 0.1xxx * 2^e.  The x87 format's largest finite value
// lies below 2^16384, its smallest normal one is 2^-16382 and its smallest
// subnormal one 2^-16445.
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr mpfr_exp_t kMinNormalExponent = -16381;
constexpr mpfr_exp_t kMinExponent = -16444;

// Brings a correctly rounded 64-bit result into the x87 range: overflow to an
// infinity, subnormals with their fewer bits (rounded once, from the exact
// value), underflow to zero.  MPFR's own range is far wider, so this is
// only needed at the ends.
void FitX87Range(mpfr_ptr x, int ternary) noexcept
{
    if (!mpfr_regular_p(x))
        return;
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    if (exponent >= kMinNormalExponent && exponent <= kMaxExponent)
        return;
    const mpfr_exp_t oldMin = mpfr_get_emin();
    const mpfr_exp_t oldMax = mpfr_get_emax();
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
    ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    mpfr_set_emin(oldMin);
    mpfr_set_emax(oldMax);
}

}  // namespace

SoftExtended::SoftExtended() noexcept
{
    mpfr_custom_init(limbs_, kBits);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kBits, limbs_);
}

SoftExtended::SoftExtended(int value) noexcept : SoftExtended()
{
    mpfr_set_si(value_, value, MPFR_RNDN);
}

SoftExtended::SoftExtended(double value) noexcept : SoftExtended()
{
    // Normal doubles, the common case, go straight into the significand.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) {
        mpfr_set_d(value_, value, MPFR_RNDN);  // zero, subnormal, infinity, NaN: exact
        return;
    }
    const std::uint64_t significand = ((bits & 0xFFFFFFFFFFFFFull) | (1ull << 52)) << 11;
    SetSignificand((bits >> 63) != 0, significand, biased - 1022);
}

SoftExtended::SoftExtended(long double value) noexcept : SoftExtended()
{
    FitX87Range(value_, mpfr_set_ld(value_, value, MPFR_RNDN));
}

SoftExtended::SoftExtended(std::uint64_t value) noexcept : SoftExtended()
{
    if (value == 0)
        return;
    const int shift = std::countl_zero(value);
    SetSignificand(false, value << shift, 64 - shift);
}

SoftExtended::SoftExtended(const SoftExtended &other) noexcept : SoftExtended()
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

SoftExtended &SoftExtended::operator=(const SoftExtended &other) noexcept
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

void SoftExtended::SetSignificand(bool negative, std::uint64_t significand,
                                  mpfr_exp_t exponent) noexcept
{
    // The limbs hold the significand least significant limb first, its top
    // bit set.
    for (int i = 0; i < kLimbs; ++i)
        limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
    mpfr_custom_init_set(value_, negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND, exponent,
                         kBits, limbs_);
}

SoftExtended::operator double() const noexcept
{
    // A value whose double is normal, the common case, is rounded from its
    // significand (ties to even); the rest, and a carry out of the top, are
    // MPFR's.
    if (!mpfr_regular_p(value_))
        return mpfr_get_d(value_, MPFR_RNDN);
    const mpfr_exp_t exponent = mpfr_get_exp(value_);  // value in [2^(e-1), 2^e)
    if (exponent < -1020 || exponent > 1023)
        return mpfr_get_d(value_, MPFR_RNDN);
    const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(value_));
    std::uint64_t significand = 0;
    for (int i = 0; i < kLimbs; ++i)
        significand |= static_cast<std::uint64_t>(limbs[i]) << (i * GMP_NUMB_BITS);
    std::uint64_t kept = significand >> 11;
    const std::uint64_t dropped = significand & 0x7FF;
    if (dropped > 0x400 || (dropped == 0x400 && (kept & 1)))
        ++kept;
    if (kept >> 53)
        return mpfr_get_d(value_, MPFR_RNDN);
    const auto biased = static_cast<std::uint64_t>(exponent - 1 + 1023);
    const std::uint64_t sign = mpfr_signbit(value_) ? 1 : 0;
    return std::bit_cast<double>(sign << 63 | biased << 52 | (kept & 0xFFFFFFFFFFFFFull));
}

SoftExtended::operator long double() const noexcept
{
    return mpfr_get_ld(value_, MPFR_RNDN);
}

SoftExtended operator-(const SoftExtended &a) noexcept
{
    SoftExtended result;
    mpfr_neg(result.Get(), a.Get(), MPFR_RNDN);
    return result;
}

SoftExtended operator+(const SoftExtended &a, const SoftExtended &b) noexcept
{
    SoftExtended result;
    FitX87Range(result.Get(), mpfr_add(result.Get(), a.Get(), b.Get(), MPFR_RNDN));
    return result;
}

SoftExtended operator-(const SoftExtended &a, const SoftExtended &b) noexcept
{
    SoftExtended result;
    FitX87Range(result.Get(), mpfr_sub(result.Get(), a.Get(), b.Get(), MPFR_RNDN));
    return result;
}

SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) noexcept
{
    SoftExtended result;
    FitX87Range(result.Get(), mpfr_mul(result.Get(), a.Get(), b.Get(), MPFR_RNDN));
    return result;
}

SoftExtended operator/(const SoftExtended &a, const SoftExtended &b) noexcept
{
    SoftExtended result;
    FitX87Range(result.Get(), mpfr_div(result.Get(), a.Get(), b.Get(), MPFR_RNDN));
    return result;
}

bool operator==(const SoftExtended &a, const SoftExtended &b) noexcept
{
    return mpfr_equal_p(a.Get(), b.Get()) != 0;
}

std::partial_ordering operator<=>(const SoftExtended &a, const SoftExtended &b) noexcept
{
    if (mpfr_unordered_p(a.Get(), b.Get()))
        return std::partial_ordering::unordered;
    if (mpfr_less_p(a.Get(), b.Get()))
        return std::partial_ordering::less;
    if (mpfr_greater_p(a.Get(), b.Get()))
        return std::partial_ordering::greater;
    return std::partial_ordering::equivalent;
}

bool IsNaN(const SoftExtended &x) noexcept
{
    return mpfr_nan_p(x.Get()) != 0;
}

SoftExtended Abs(const SoftExtended &x) noexcept
{
    SoftExtended result;
    mpfr_abs(result.Get(), x.Get(), MPFR_RNDN);
    return result;
}

SoftExtended NearbyInt(const SoftExtended &x) noexcept
{
    SoftExtended result;
    mpfr_rint(result.Get(), x.Get(), MPFR_RNDN);
    return result;
}

SoftExtended Trunc(const SoftExtended &x) noexcept
{
    SoftExtended result;
    mpfr_trunc(result.Get(), x.Get());
    return result;
}

SoftExtended Sqrt(const SoftExtended &x) noexcept
{
    SoftExtended result;
    FitX87Range(result.Get(), mpfr_sqrt(result.Get(), x.Get(), MPFR_RNDN));
    return result;
}

namespace {

// MPFR keeps what sine, cosine and pi need (pi itself, among others) in
// caches of the thread that asked; each such thread frees them as it ends.
void FreeCachesAtThreadEnd() noexcept
{
    struct Caches {
        ~Caches() { mpfr_free_cache(); }
    };
    thread_local Caches caches;
}

struct SineCosine {
    bool filled = false;
    SoftExtended angle, sine, cosine;
};

// The program turns by the same few angles frame after frame, and asks for
// the cosine and the sine of each: the last few pairs are kept, since MPFR
// takes microseconds for one.
const SineCosine &SineAndCosine(const SoftExtended &angle) noexcept
{
    constexpr std::size_t kKept = 4;
    thread_local std::array<SineCosine, kKept> recent{};
    thread_local std::size_t next = 0;
    for (const SineCosine &entry : recent) {
        // Same value and same sign: -0 has its own results.
        if (entry.filled && mpfr_equal_p(entry.angle.Get(), angle.Get()) &&
            mpfr_signbit(entry.angle.Get()) == mpfr_signbit(angle.Get()))
            return entry;
    }
    SineCosine &entry = recent[next];
    next = (next + 1) % kKept;
    entry.filled = true;
    entry.angle = angle;
    // MPFR reports the two roundings as s + 4c, 1 meaning rounded up and 2
    // rounded down; each result is fitted to the range with its own.
    FreeCachesAtThreadEnd();
    const int rounding = mpfr_sin_cos(entry.sine.Get(), entry.cosine.Get(), angle.Get(), MPFR_RNDN);
    const auto direction = [](int code) { return code == 1 ? 1 : code == 2 ? -1 : 0; };
    FitX87Range(entry.sine.Get(), direction(rounding & 3));
    FitX87Range(entry.cosine.Get(), direction(rounding >> 2));
    return entry;
}

}  // namespace

SoftExtended Sin(const SoftExtended &x) noexcept
{
    return SineAndCosine(x).sine;
}

SoftExtended Cos(const SoftExtended &x) noexcept
{
    return SineAndCosine(x).cosine;
}

SoftExtended SoftNextAbove(const SoftExtended &x) noexcept
{
    SoftExtended result = x;
    mpfr_nextabove(result.Get());
    return result;
}

SoftExtended SoftPi() noexcept
{
    FreeCachesAtThreadEnd();
    SoftExtended result;
    mpfr_const_pi(result.Get(), MPFR_RNDN);
    return result;
}
