#include "raster_canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "wide_unsigned.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFu;

// Division of a non-negative value rounding down / up, quotient below 2^64.
std::int64_t FloorDiv(WideUnsigned numerator, std::uint64_t divisor)
{
    return static_cast<std::int64_t>(WideDivide(numerator, divisor).quotient);
}

std::int64_t CeilDiv(WideUnsigned numerator, std::uint64_t divisor)
{
    const WideQuotient division = WideDivide(numerator, divisor);
    return static_cast<std::int64_t>(division.quotient + (division.remainder != 0 ? 1u : 0u));
}

// Pen colours are red in the low byte; the bitmap stores blue first.
void StoreColor(std::uint8_t *pixel, std::uint32_t color)
{
    pixel[0] = static_cast<std::uint8_t>(color >> 16);
    pixel[1] = static_cast<std::uint8_t>(color >> 8);
    pixel[2] = static_cast<std::uint8_t>(color);
}

// ~(pen ^ pixel) equals pixel ^ ~pen, so not-xor is an xor with the
// complemented pen: applying it twice restores the pixel.
void FlipColor(std::uint8_t *pixel, std::uint32_t color)
{
    pixel[0] ^= static_cast<std::uint8_t>(~color >> 16);
    pixel[1] ^= static_cast<std::uint8_t>(~color >> 8);
    pixel[2] ^= static_cast<std::uint8_t>(~color);
}

// One row of the ellipse's inside set: columns lo..hi inclusive.
struct Span {
    std::int64_t lo = 0;
    std::int64_t hi = -1;

    bool Empty() const { return hi < lo; }
};

// The inside set of the ellipse inscribed in a w x h box (both >= 1, below
// 2^32): pixel (left + u, top + v) is inside iff, with X = 2u + 1 - w and
// Y = 2v + 1 - h, X^2 h^2 + Y^2 w^2 <= w^2 h^2.
class EllipseRows {
public:
    EllipseRows(std::int64_t left, std::int64_t top, std::uint64_t w, std::uint64_t h)
        : left_(left), top_(top), w_(w), h_(h)
    {
    }

    Span Row(std::int64_t y) const
    {
        if (y < top_ || y >= top_ + static_cast<std::int64_t>(h_))
            return {};
        const std::int64_t bigY = 2 * (y - top_) + 1 - static_cast<std::int64_t>(h_);
        const std::uint64_t absY = static_cast<std::uint64_t>(bigY < 0 ? -bigY : bigY);
        const std::uint64_t hh = h_ * h_;
        // |Y| < h, so this is positive and the right-hand side below fits in
        // 128 bits (w^2 < 2^64, h^2 - Y^2 < 2^64).
        const WideUnsigned bound = WideMultiply(w_ * w_, hh - absY * absY);
        const auto inside = [&](std::int64_t halfWidth) {
            const std::uint64_t xx = static_cast<std::uint64_t>(halfWidth) * static_cast<std::uint64_t>(halfWidth);
            return WideMultiply(xx, hh) <= bound;
        };

        // Largest |X| inside: estimate with a square root, then settle it
        // exactly.  |X| has the parity of w - 1.  A double's estimate is off
        // by far less than a step (w < 2^32), and it is the hardware's on
        // every CPU (a long double is software on some).
        const std::int64_t maxX = static_cast<std::int64_t>(w_) - 1;
        const double estimate = static_cast<double>(w_) *
                                std::sqrt(static_cast<double>(hh - absY * absY)) /
                                static_cast<double>(h_);
        std::int64_t halfWidth = std::min(maxX, static_cast<std::int64_t>(estimate));
        if ((halfWidth ^ maxX) & 1)
            --halfWidth;
        while (halfWidth >= 0 && !inside(halfWidth))
            halfWidth -= 2;
        while (halfWidth + 2 <= maxX && inside(halfWidth + 2))
            halfWidth += 2;
        if (halfWidth < 0)
            return {};
        return {left_ + (maxX - halfWidth) / 2, left_ + (maxX + halfWidth) / 2};
    }

private:
    std::int64_t left_;
    std::int64_t top_;
    std::uint64_t w_;
    std::uint64_t h_;
};

}  // namespace

PixelRect PixelRect::Union(const PixelRect &other) const
{
    if (other.Empty())
        return *this;
    if (Empty())
        return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

void RasterCanvas::SetSize(int width, int height)
{
    // A negative size means an empty bitmap.
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int stride = (3 * width + 3) & ~3;
    // Changing the width and then the height keeps exactly the overlap of the
    // old and new bitmaps; everything else is new and white.  Padding bytes
    // start as zero.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
    const int keptWidth = std::min(width, width_);
    const int keptHeight = std::min(height, height_);
    for (int y = 0; y < height; ++y) {
        std::uint8_t *row = bits.data() + static_cast<std::size_t>(y) * stride;
        int x = 0;
        if (y < keptHeight) {
            const std::uint8_t *old = bits_.data() + static_cast<std::size_t>(y) * stride_;
            std::copy(old, old + 3 * keptWidth, row);
            x = keptWidth;
        }
        std::fill(row + 3 * x, row + 3 * width, std::uint8_t{255});
    }
    bits_ = std::move(bits);
    width_ = width;
    height_ = height;
    stride_ = stride;
    // The old changed area lies inside the old bitmap; the new one covers the
    // part that survived, so it replaces it.
    changed_ = PixelRect{0, 0, width_, height_};
    if (changed_.Empty())
        changed_ = PixelRect{};
}

std::uint8_t *RasterCanvas::Row(int y)
{
    assert(y >= 0 && y < height_);
    NoteChanged(PixelRect{0, y, width_, y + 1});
    return bits_.data() + static_cast<std::size_t>(y) * stride_;
}

const std::uint8_t *RasterCanvas::Row(int y) const
{
    assert(y >= 0 && y < height_);
    return bits_.data() + static_cast<std::size_t>(y) * stride_;
}

void RasterCanvas::MoveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void RasterCanvas::LineTo(int x, int y)
{
    // Work along the major axis (the longer delta): pixel i sits at major
    // m0 + i * majorStep and minor k0 + minorStep * q(i) with
    // q(i) = floor((2 i B + A) / (2 A)), A and B the major and minor lengths.
    const std::int64_t x0 = penX_;
    const std::int64_t y0 = penY_;
    penX_ = x;
    penY_ = y;
    repaintPending_ = true;

    const std::int64_t dx = x - x0;
    const std::int64_t dy = y - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t a = std::llabs(majorDelta);
    const std::int64_t b = std::llabs(minorDelta);
    if (a == 0 || width_ == 0 || height_ == 0)
        return;
    const int majorStep = majorDelta < 0 ? -1 : 1;
    const int minorStep = minorDelta < 0 ? -1 : 1;
    const std::int64_t m0 = xMajor ? x0 : y0;
    const std::int64_t k0 = xMajor ? y0 : x0;
    const std::int64_t majorLimit = xMajor ? width_ : height_;
    const std::int64_t minorLimit = xMajor ? height_ : width_;

    // Steps whose major coordinate lies inside the bitmap.
    std::int64_t first = 0;
    std::int64_t last = a - 1;
    first = std::max(first, majorStep > 0 ? -m0 : m0 - (majorLimit - 1));
    last = std::min(last, majorStep > 0 ? majorLimit - 1 - m0 : m0);

    // Steps whose minor offset q lies in [qLow, qHigh]; q never decreases
    // with i and runs from 0 to at most B, so this is one more range of
    // steps, and a bound outside [0, B] either empties it or bounds nothing.
    const std::int64_t qLow = minorStep > 0 ? -k0 : k0 - (minorLimit - 1);
    const std::int64_t qHigh = minorStep > 0 ? minorLimit - 1 - k0 : k0;
    if (qLow > b || qHigh < 0)
        return;
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    // q(i) >= qLow  <=>  2 i B >= A (2 qLow - 1)
    if (qLow > 0) {
        const WideUnsigned bound = WideMultiply(ua, 2 * static_cast<std::uint64_t>(qLow) - 1);
        first = std::max(first, CeilDiv(bound, 2 * ub));
    }
    // q(i) <= qHigh <=>  2 i B <= A (2 qHigh + 1) - 1
    if (qHigh < b) {
        const WideUnsigned bound = WideMultiply(ua, 2 * static_cast<std::uint64_t>(qHigh) + 1);
        last = std::min(last, FloorDiv(WideSubtract(bound, 1), 2 * ub));
    }
    if (first > last)
        return;

    const std::int64_t begin = first;
    const std::int64_t end = last;
    const WideQuotient start =
        WideDivide(WideAdd(WideMultiply(2 * static_cast<std::uint64_t>(begin), ub), ua), 2 * ua);
    std::int64_t q = static_cast<std::int64_t>(start.quotient);
    std::int64_t remainder = static_cast<std::int64_t>(start.remainder);
    const std::int64_t twoA = 2 * a;
    const std::int64_t twoB = 2 * b;
    const std::int64_t qFirst = q;
    std::int64_t qLast = q;
    for (std::int64_t i = begin; i <= end; ++i) {
        qLast = q;
        const int major = static_cast<int>(m0 + majorStep * i);
        const int minor = static_cast<int>(k0 + minorStep * q);
        if (xMajor)
            Plot(major, minor);
        else
            Plot(minor, major);
        // B <= A, so q grows by at most one per step.
        remainder += twoB;
        if (remainder >= twoA) {
            remainder -= twoA;
            ++q;
        }
    }

    const std::int64_t majorA = m0 + majorStep * begin;
    const std::int64_t majorB = m0 + majorStep * end;
    const std::int64_t minorA = k0 + minorStep * qFirst;
    const std::int64_t minorB = k0 + minorStep * qLast;
    const int majorLo = static_cast<int>(std::min(majorA, majorB));
    const int majorHi = static_cast<int>(std::max(majorA, majorB)) + 1;
    const int minorLo = static_cast<int>(std::min(minorA, minorB));
    const int minorHi = static_cast<int>(std::max(minorA, minorB)) + 1;
    if (xMajor)
        NoteChanged(PixelRect{majorLo, minorLo, majorHi, minorHi});
    else
        NoteChanged(PixelRect{minorLo, majorLo, minorHi, majorHi});
}

void RasterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    repaintPending_ = true;
    const std::int64_t left = std::min<std::int64_t>(x1, x2);
    const std::int64_t right = std::max<std::int64_t>(x1, x2);
    const std::int64_t top = std::min<std::int64_t>(y1, y2);
    const std::int64_t bottom = std::max<std::int64_t>(y1, y2);
    if (left == right || top == bottom)
        return;
    const EllipseRows rows(left, top, static_cast<std::uint64_t>(right - left),
                           static_cast<std::uint64_t>(bottom - top));

    const std::int64_t yBegin = std::max<std::int64_t>(top, 0);
    const std::int64_t yEnd = std::min<std::int64_t>(bottom, height_);
    if (yBegin >= yEnd || width_ == 0)
        return;

    // Clips [lo, hi] to the bitmap's columns as a half-open range.
    const auto clip = [this](std::int64_t lo, std::int64_t hi) {
        return std::pair<int, int>{static_cast<int>(std::max<std::int64_t>(lo, 0)),
                                   static_cast<int>(std::min<std::int64_t>(hi + 1, width_))};
    };

    PixelRect touched;
    Span above = rows.Row(yBegin - 1);
    Span here = rows.Row(yBegin);
    for (std::int64_t y = yBegin; y < yEnd; ++y) {
        const Span below = rows.Row(y + 1);
        if (!here.Empty()) {
            const int row = static_cast<int>(y);
            // A pixel is inside the outline when its four neighbours are in
            // the set: within the span less its ends, and in the spans above
            // and below.
            Span fill;
            if (!above.Empty() && !below.Empty()) {
                fill.lo = std::max({here.lo + 1, above.lo, below.lo});
                fill.hi = std::min({here.hi - 1, above.hi, below.hi});
            }
            if (fill.Empty()) {
                const auto [lo, hi] = clip(here.lo, here.hi);
                if (lo < hi)
                    PaintSpan(row, lo, hi, penColor_);
            } else {
                // White through not-xor changes nothing, so skip it there.
                const auto [fillLo, fillHi] = clip(fill.lo, fill.hi);
                if (penMode_ == PenMode::Copy && fillLo < fillHi)
                    PaintSpan(row, fillLo, fillHi, kWhite);
                const auto [leftLo, leftHi] = clip(here.lo, fill.lo - 1);
                if (leftLo < leftHi)
                    PaintSpan(row, leftLo, leftHi, penColor_);
                const auto [rightLo, rightHi] = clip(fill.hi + 1, here.hi);
                if (rightLo < rightHi)
                    PaintSpan(row, rightLo, rightHi, penColor_);
            }
            const auto [lo, hi] = clip(here.lo, here.hi);
            if (lo < hi) {
                touched = touched.Union(PixelRect{lo, row, hi, row + 1});
            }
        }
        above = here;
        here = below;
    }
    NoteChanged(touched);
}

std::optional<PixelRect> RasterCanvas::TakeChangedArea()
{
    if (!repaintPending_)
        return std::nullopt;
    const PixelRect area = changed_;
    changed_ = PixelRect{};
    repaintPending_ = false;
    return area;
}

void RasterCanvas::Plot(int x, int y)
{
    std::uint8_t *pixel = bits_.data() + static_cast<std::size_t>(y) * stride_ + 3 * static_cast<std::size_t>(x);
    if (penMode_ == PenMode::Copy)
        StoreColor(pixel, penColor_);
    else
        FlipColor(pixel, penColor_);
}

void RasterCanvas::PaintSpan(int y, int left, int right, std::uint32_t color)
{
    std::uint8_t *pixel = bits_.data() + static_cast<std::size_t>(y) * stride_ + 3 * static_cast<std::size_t>(left);
    std::uint8_t *const end = pixel + 3 * static_cast<std::size_t>(right - left);
    if (penMode_ == PenMode::Copy) {
        // Grey colours, white above all (the ellipse fill), are one repeated byte.
        const auto red = static_cast<std::uint8_t>(color);
        if (color == red * 0x010101u) {
            std::fill(pixel, end, red);
            return;
        }
        for (; pixel != end; pixel += 3)
            StoreColor(pixel, color);
    } else {
        for (; pixel != end; pixel += 3)
            FlipColor(pixel, color);
    }
}

void RasterCanvas::NoteChanged(const PixelRect &area)
{
    changed_ = changed_.Union(area);
}
