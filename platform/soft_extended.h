// The x87 extended format in software, for CPUs whose `long double` is
// something else.
//
// A SoftExtended holds a 64-bit significand and the x87 exponent range,
// subnormals included.  Every operation (+, -, *, /, square root, sine,
// cosine, the conversions) gives the exact result rounded to nearest with
// ties to even, as the FPU does with its precision control at 64 bits; the
// conversion to double rounds the 64-bit value once.  MPFR does the rounding:
// it rounds every operation correctly, sine and cosine included.
//
// Values are plain objects: copyable, no heap memory, no shared state apart
// from a small cache of recent sines and cosines.
#pragma once

#include <compare>
#include <cstdint>

#include <mpfr.h>

class SoftExtended {
public:
    SoftExtended() noexcept;  // +0
    SoftExtended(int value) noexcept;
    SoftExtended(double value) noexcept;
    SoftExtended(long double value) noexcept;
    explicit SoftExtended(std::uint64_t value) noexcept;
    SoftExtended(const SoftExtended &other) noexcept;
    SoftExtended &operator=(const SoftExtended &other) noexcept;

    // Rounded to nearest, ties to even; beyond the range an infinity.
    explicit operator double() const noexcept;
    explicit operator long double() const noexcept;

    friend SoftExtended operator-(const SoftExtended &a) noexcept;
    friend SoftExtended operator+(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend SoftExtended operator-(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend SoftExtended operator/(const SoftExtended &a, const SoftExtended &b) noexcept;
    SoftExtended &operator+=(const SoftExtended &b) noexcept { return *this = *this + b; }
    SoftExtended &operator-=(const SoftExtended &b) noexcept { return *this = *this - b; }
    SoftExtended &operator*=(const SoftExtended &b) noexcept { return *this = *this * b; }
    SoftExtended &operator/=(const SoftExtended &b) noexcept { return *this = *this / b; }

    friend bool operator==(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend std::partial_ordering operator<=>(const SoftExtended &a,
                                             const SoftExtended &b) noexcept;

    mpfr_srcptr Get() const noexcept { return value_; }
    mpfr_ptr Get() noexcept { return value_; }

private:
    static constexpr int kLimbs = (64 + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    void SetSignificand(bool negative, std::uint64_t significand, mpfr_exp_t exponent) noexcept;

    mpfr_t value_;
    mp_limb_t limbs_[kLimbs];
};

bool IsNaN(const SoftExtended &x) noexcept;
SoftExtended Abs(const SoftExtended &x) noexcept;
// Nearest integer, ties to even.
SoftExtended NearbyInt(const SoftExtended &x) noexcept;
// Integer part, toward zero.
SoftExtended Trunc(const SoftExtended &x) noexcept;
SoftExtended Sqrt(const SoftExtended &x) noexcept;
SoftExtended Sin(const SoftExtended &x) noexcept;
SoftExtended Cos(const SoftExtended &x) noexcept;
// The next value toward +infinity.
SoftExtended SoftNextAbove(const SoftExtended &x) noexcept;
// Pi rounded to 64 bits.
SoftExtended SoftPi() noexcept;
