/*
 * Compares the lines, ellipses, pixel layout and repaint record of a bitmap with slow reference
 * rules evaluated pixel by pixel and with results worked out by hand. Helpers fill a canvas
 * through its raw rows and clear its repaint record, a test then draws with the pen colour and
 * mode it has set, and the pixels or bytes are compared. One table of strokes, from ordinary to
 * the limits of int, is shared by the clipping and not-xor tests. Rectangles and boxes are half
 * open: the right column and bottom row lie outside.
 */
#include "raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "picture_probe.h"

namespace {

using probe::kWhite;
constexpr std::uint32_t kBlack = RasterCanvas::Rgb(0, 0, 0);
// Teal serves as background and plum as pen in the ellipse tests: both differ from white, so an
// inside filled white can be told from pixels left untouched.
constexpr std::uint32_t kTeal = RasterCanvas::Rgb(20, 140, 130);
constexpr std::uint32_t kPlum = RasterCanvas::Rgb(120, 30, 90);

// The red, green and blue parts of a colour written as red + 256 green + 65536 blue.
std::uint8_t Red(std::uint32_t c) { return static_cast<std::uint8_t>(c); }
// The cast drops what lies above the wanted byte: 0xC3B2A1 shifted by 8 is 0xC3B2, of which 0xB2
// remains.
std::uint8_t Green(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 8); }
std::uint8_t Blue(std::uint32_t c) { return static_cast<std::uint8_t>(c >> 16); }

// Writes the three bytes directly, without the canvas's pen or clipping, so expected pictures do
// not depend on the code under test. The caller keeps x and y inside the bitmap. Asking for a
// writable row also records that row as changed.
void PutPixel(RasterCanvas &canvas, int x, int y, std::uint32_t color)
{
    std::uint8_t *pixel = canvas.Row(y) + 3 * x;
    pixel[0] = Blue(color);
    pixel[1] = Green(color);
    pixel[2] = Red(color);
}

// The canvas comes back filled and with no repaint pending. The order at the end matters:
// TakeChangedArea gives nothing and keeps its record until a drawing call has asked for a repaint,
// so without the empty ellipse the set-up writes would show up in the areas the repaint tests
// measure.
RasterCanvas MakeCanvas(int width, int height, std::uint32_t background)
{
    RasterCanvas canvas;
    canvas.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            PutPixel(canvas, x, y, background);
    // An empty ellipse asks for a repaint; taking it forgets the set-up.
    canvas.Ellipse(0, 0, 0, 0);
    canvas.TakeChangedArea();
    return canvas;
}

// The generator's sequence is fixed by the seed, so two calls with the same size and seed give
// equal bitmaps; the not-xor tests start their actual and expected canvases that way. The pixels
// written here stay in the change record, unlike those of MakeCanvas.
RasterCanvas MakeRandomCanvas(int width, int height, unsigned seed)
{
    RasterCanvas canvas = MakeCanvas(width, height, kWhite);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            PutPixel(canvas, x, y, random() & 0xFFFFFFu);
    return canvas;
}

// Every byte of the bitmap, padding included.
std::vector<std::uint8_t> Bytes(const RasterCanvas &canvas)
{
    // Full strides are copied, so comparing two results also notices a stray write behind the last
    // pixel of a row, which Pixel cannot show.
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < canvas.Height(); ++y)
        bytes.insert(bytes.end(), canvas.Row(y), canvas.Row(y) + canvas.Stride());
    return bytes;
}

using probe::DrawnArea;
using probe::Pixels;

// MoveTo sets the start without drawing and LineTo leaves the pen at (x1, y1), the pixel the line
// itself leaves out.
void Line(RasterCanvas &canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// Built-in division rounds toward zero, so a negative quotient with a remainder is lowered by one:
// -3 / 2 gives -1 and becomes -2. The divisor must not be zero and the quotient must fit 64 bits.
std::int64_t FloorDiv(__int128 numerator, __int128 divisor)
{
    __int128 quotient = numerator / divisor;
    if (numerator % divisor != 0 && (numerator < 0) != (divisor < 0))
        --quotient;
    return static_cast<std::int64_t>(quotient);
}

// The pixels of a line, found by taking every column (or row) of the bitmap
// along the major axis and asking the line rule which pixel, if any, the line
// puts there.
std::vector<bool> ReferenceLine(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                std::int64_t y1)
{
    std::vector<bool> drawn(static_cast<std::size_t>(width) * height, false);
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    // A tie counts as x-major. On an exact diagonal both axes give the same pixels, so the choice
    // matters only in that it is made once and used throughout.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // The longer extent a is the number of pixels of the unclipped line, and b is how far it moves
    // across. Differences are taken in 64 bits because INT_MAX - INT_MIN does not fit an int.
    const std::int64_t a = std::max(std::llabs(dx), std::llabs(dy));
    const std::int64_t b = std::min(std::llabs(dx), std::llabs(dy));
    const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const int majorLimit = xMajor ? width : height;
    for (int major = 0; major < majorLimit; ++major) {
        // The step number counted from the line's start, whichever way it runs. Step a is the end
        // point and is left out. A zero-length line has a = 0, so the test below skips each column
        // and the division by 2a is not reached.
        const std::int64_t i = (major - (xMajor ? x0 : y0)) * majorSign;
        if (i < 0 || i >= a)
            continue;
        // Rounds i * b / a to the nearest integer with halves going up, and applies the sign
        // afterwards, so a half moves away from the start in both directions. From (0, 0) to (4,
        // 1), step 1 gives floor((2 + 4) / 8) = 0 and step 2 gives floor((4 + 4) / 8) = 1. With i
        // and b both near 2^32 the product 2ib needs about 65 bits, hence the 128-bit type.
        const std::int64_t minor =
            (xMajor ? y0 : x0) + minorSign * FloorDiv(2 * static_cast<__int128>(i) * b + a, 2 * static_cast<__int128>(a));
        const std::int64_t x = xMajor ? major : minor;
        const std::int64_t y = xMajor ? minor : major;
        // Clipping happens after the position is computed from the true start, so the bitmap's
        // edges cannot shift a pixel.
        if (x >= 0 && x < width && y >= 0 && y < height)
            drawn[static_cast<std::size_t>(y) * width + x] = true;
    }
    return drawn;
}

// Whether pixel (x, y) belongs to the ellipse in the box, straight from the
// inequality X^2 h^2 + Y^2 w^2 <= w^2 h^2.
bool ReferenceInside(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t x,
                     std::int64_t y)
{
    // The box test has to come first. Above or below the box |Y| exceeds h, and h * h - bigY *
    // bigY would be negative; cast to unsigned it would turn into a huge number and make the
    // comparison true.
    if (x < left || x >= right || y < top || y >= bottom)
        return false;
    const __int128 w = right - left;
    const __int128 h = bottom - top;
    // Twice the distance from the box's centre to the pixel's centre, which keeps it an integer
    // for odd and even widths: with w = 4 the columns give -3, -1, 1, 3, with w = 3 they give -2,
    // 0, 2.
    const __int128 bigX = 2 * (x - left) + 1 - w;
    const __int128 bigY = 2 * (y - top) + 1 - h;
    // The Y term is moved to the right so that neither side exceeds w^2 h^2, which for sides of
    // 2^32 - 1 fits an unsigned 128-bit integer but not a signed one. A corner of a 4 x 4 box
    // gives 9 * 16 = 144 against 16 * (16 - 9) = 112, so it is out; a corner of a 3 x 3 box gives
    // 36 against 45 and is in.
    return static_cast<unsigned __int128>(bigX * bigX) * static_cast<unsigned __int128>(h * h) <=
           static_cast<unsigned __int128>(w * w) * static_cast<unsigned __int128>(h * h - bigY * bigY);
}

// In copy mode these three become untouched background, pen colour and white.
enum class Part { Outside, Outline, Inside };

// An inside pixel belongs to the outline when one of its four direct neighbours is not inside.
// Diagonal neighbours do not count: in a 4 x 4 box pixel (1, 1) touches the missing corner (0, 0)
// and is still Inside. Neighbours beyond the box are outside, so a box one pixel wide or high
// consists of outline alone.
Part ReferenceEllipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom, std::int64_t x,
                      std::int64_t y)
{
    const auto in = [&](std::int64_t px, std::int64_t py) { return ReferenceInside(left, top, right, bottom, px, py); };
    if (!in(x, y))
        return Part::Outside;
    const bool boundary = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
    return boundary ? Part::Outline : Part::Inside;
}

// For a line the two points are start and excluded end, so swapping them may change the pixels.
// For an ellipse they are opposite corners of the box and may come in either order.
struct Figure {
    enum Kind { kLine, kEllipse } kind;
    int x1, y1, x2, y2;
};

// Uses whatever pen colour and mode the canvas has at that moment, so callers set both beforehand
// when the defaults do not suit.
void Draw(RasterCanvas &canvas, const Figure &figure)
{
    if (figure.kind == Figure::kLine) {
        Line(canvas, figure.x1, figure.y1, figure.x2, figure.y2);
    } else {
        canvas.Ellipse(figure.x1, figure.y1, figure.x2, figure.y2);
    }
}

// Puts the coordinates into the failure trace, since the entries of the stroke table carry no
// names.
std::string Describe(const Figure &figure)
{
    return std::string(figure.kind == Figure::kLine ? "line " : "ellipse ") + std::to_string(figure.x1) + "," +
           std::to_string(figure.y1) + " " + std::to_string(figure.x2) + "," + std::to_string(figure.y2);
}

// Strokes of every kind on a 97 x 61 bitmap: inside, across the edges, far
// outside, with huge coordinates and with degenerate boxes.
const Figure kStrokes[] = {
    {Figure::kLine, 5, 7, 80, 30},
    {Figure::kLine, 80, 30, 5, 7},
    {Figure::kLine, 40, 2, 47, 58},
    {Figure::kLine, -30, 10, 120, 50},
    {Figure::kLine, 50, -40, 20, 100},
    {Figure::kLine, -20, -20, 200, 200},
    {Figure::kLine, 0, 0, 96, 0},
    {Figure::kLine, 96, 60, 96, 0},
    {Figure::kLine, 10, 10, 10, 10},
    {Figure::kLine, -50, -5, 200, -1},
    {Figure::kLine, -2000000000, -1000000000, 2000000000, 1000000000},
    {Figure::kLine, 2000000000, 30, -2000000000, 31},
    {Figure::kLine, 48, -2000000000, 49, 2000000000},
    {Figure::kLine, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {Figure::kLine, INT_MAX, INT_MIN, INT_MIN, INT_MAX},
    {Figure::kLine, INT_MIN, 17, INT_MAX, 44},
    {Figure::kEllipse, 10, 10, 60, 50},
    {Figure::kEllipse, 60, 50, 10, 10},
    {Figure::kEllipse, -20, -15, 40, 30},
    {Figure::kEllipse, 70, 40, 130, 90},
    {Figure::kEllipse, -10, 5, 110, 55},
    {Figure::kEllipse, 30, 20, 31, 50},
    {Figure::kEllipse, 5, 40, 90, 41},
    {Figure::kEllipse, 30, 20, 30, 50},
    {Figure::kEllipse, 5, 40, 90, 40},
    {Figure::kEllipse, 44, 3, 46, 59},
    {Figure::kEllipse, -2000000000, 10, 2000000000, 50},
    {Figure::kEllipse, 20, -2000000000, 70, 2000000000},
    {Figure::kEllipse, -2000000000, -2000000000, 100, 60},
    {Figure::kEllipse, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
    {Figure::kEllipse, 200, 200, 300, 300},
};

// ---------------------------------------------------------------------------
// Bitmap layout

TEST(RasterCanvasBitmap, StrideIsRowBytesRoundedUpToFour)
{
    struct Case {
        int width;
        int stride;
    };
    // The expected stride is 3 * width rounded up to a multiple of four: 5 pixels take 15 bytes
    // and give 16, while 4 pixels take 12 and need no padding. Width 0 gives stride 0, so its rows
    // coincide.
    const Case cases[] = {{0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {7, 24}, {8, 24}, {500, 1500}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        RasterCanvas canvas;
        canvas.SetSize(c.width, 3);
        EXPECT_EQ(canvas.Width(), c.width);
        EXPECT_EQ(canvas.Height(), 3);
        EXPECT_EQ(canvas.Stride(), c.stride);
        // Row 2 starts exactly two strides after row 0: rows run top down in memory with no gaps
        // beyond the padding.
        EXPECT_EQ(canvas.Row(2) - canvas.Row(0), 2 * c.stride);
    }
}

TEST(RasterCanvasBitmap, PixelsAreStoredBlueGreenRed)
{
    RasterCanvas canvas = MakeCanvas(4, 2, kWhite);
    // Pixel 1 of a row occupies bytes 3 to 5. Pixel() assembles them with red lowest: 0x33 + 0x22
    // * 256 + 0x11 * 65536 = 0x112233, so the stored order and the order in the number are
    // opposite.
    canvas.Row(1)[3] = 0x11;  // blue of pixel (1, 1)
    canvas.Row(1)[4] = 0x22;  // green
    canvas.Row(1)[5] = 0x33;  // red
    EXPECT_EQ(canvas.Pixel(1, 1), 0x112233u);
    EXPECT_EQ(canvas.Pixel(1, 1), RasterCanvas::Rgb(0x33, 0x22, 0x11));

    canvas.SetPenColor(RasterCanvas::Rgb(0xA1, 0xB2, 0xC3));
    // One step to the right draws exactly one pixel, because the end point is left out.
    Line(canvas, 0, 0, 1, 0);
    const std::uint8_t *row = canvas.Row(0);
    EXPECT_EQ(row[0], 0xC3);
    EXPECT_EQ(row[1], 0xB2);
    EXPECT_EQ(row[2], 0xA1);
    EXPECT_EQ(canvas.Pixel(0, 0), 0xC3B2A1u);
}

TEST(RasterCanvasBitmap, SetSizeKeepsOldPixelsAndWhitensGainedArea)
{
    struct Case {
        const char *name;
        int oldWidth, oldHeight, newWidth, newHeight;
    };
    const Case cases[] = {
        {"grows both ways", 5, 4, 9, 7},
        {"shrinks both ways", 9, 7, 5, 4},
        {"narrower, taller", 6, 3, 2, 8},
        {"wider, shorter", 3, 8, 10, 2},
        {"width gone", 4, 4, 0, 6},
        {"height gone", 4, 4, 6, 0},
        {"from nothing", 0, 0, 3, 5},
        {"unchanged", 7, 5, 7, 5},
    };
    // Each old pixel gets a colour naming its position.
    const auto tag = [](int x, int y) { return RasterCanvas::Rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas;
        // The tagged pixels are written at the old stride. From 5 to 9 columns the stride grows
        // from 16 to 28, so copying the old bytes as one block would put rows after the first in
        // the wrong place.
        canvas.SetSize(c.oldWidth, c.oldHeight);
        for (int y = 0; y < c.oldHeight; ++y)
            for (int x = 0; x < c.oldWidth; ++x)
                PutPixel(canvas, x, y, tag(x, y));
        canvas.SetSize(c.newWidth, c.newHeight);
        ASSERT_EQ(canvas.Width(), c.newWidth);
        ASSERT_EQ(canvas.Height(), c.newHeight);
        for (int y = 0; y < c.newHeight; ++y) {
            for (int x = 0; x < c.newWidth; ++x) {
                // Only the top left overlap of both sizes survives. Going from 6 x 3 to 2 x 8,
                // pixel (1, 2) keeps its tag while (1, 3) is new and must be white.
                const bool kept = x < c.oldWidth && y < c.oldHeight;
                EXPECT_EQ(canvas.Pixel(x, y), kept ? tag(x, y) : kWhite) << "at " << x << "," << y;
            }
        }
    }
}

TEST(RasterCanvasBitmap, DrawingLeavesRowPaddingAlone)
{
    // Widths whose rows end in 3, 2 and 1 padding bytes.
    for (const int width : {31, 30, 29}) {
        SCOPED_TRACE(width);
        RasterCanvas canvas = MakeCanvas(width, 20, kTeal);
        const int used = 3 * width;
        ASSERT_GT(canvas.Stride(), used);
        // The padding gets a marker value after the fill, which wrote pixels only. A stroke that
        // runs one column too far, to x = width, would overwrite the first marker byte.
        for (int y = 0; y < canvas.Height(); ++y)
            std::fill(canvas.Row(y) + used, canvas.Row(y) + canvas.Stride(), std::uint8_t{0x5A});
        for (const PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
            canvas.SetPenMode(mode);
            canvas.SetPenColor(kPlum);
            // The strokes leave the bitmap on the right and on the left, run along its last column
            // and span the int range in both directions, so each way of clipping at the right edge
            // meets the padding.
            Line(canvas, -5, 3, width + 40, 9);
            Line(canvas, width - 1, -3, width - 1, 30);
            Line(canvas, INT_MIN, 12, INT_MAX, 12);
            Line(canvas, width + 40, 15, -5, 11);
            Line(canvas, INT_MAX, 16, INT_MIN, 16);
            canvas.Ellipse(width - 10, 2, width + 10, 18);
            canvas.Ellipse(-100, -100, width + 100, 120);
        }
        for (int y = 0; y < canvas.Height(); ++y)
            for (int i = used; i < canvas.Stride(); ++i)
                EXPECT_EQ(canvas.Row(y)[i], 0x5A) << "row " << y << " byte " << i;
    }
}

// ---------------------------------------------------------------------------
// Lines

TEST(RasterCanvasLine, ExcludesItsEndPointInEveryDirection)
{
    struct Case {
        const char *direction;
        int dx, dy;
    };
    const Case cases[] = {
        {"east", 10, 0},        {"east-south-east", 10, 4}, {"south-south-east", 4, 10}, {"south", 0, 10},
        {"south-south-west", -4, 10}, {"west-south-west", -10, 4}, {"west", -10, 0},  {"west-north-west", -10, -4},
        {"north-north-west", -4, -10}, {"north", 0, -10},   {"north-north-east", 4, -10}, {"east-north-east", 10, -4},
        {"south-east diagonal", 7, 7}, {"north-west diagonal", -7, -7}, {"one step", 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.direction);
        RasterCanvas canvas = MakeCanvas(31, 31, kWhite);
        canvas.SetPenColor(kBlack);
        // The start sits in the middle of a 31 x 31 bitmap and the longest case reaches 10 pixels,
        // so ends lie between 5 and 25. Neither the lines nor the neighbourhood read below is
        // affected by clipping.
        const int x0 = 15, y0 = 15, x1 = x0 + c.dx, y1 = y0 + c.dy;
        Line(canvas, x0, y0, x1, y1);
        EXPECT_EQ(canvas.Pixel(x0, y0), kBlack) << "start";
        EXPECT_EQ(canvas.Pixel(x1, y1), kWhite) << "end";
        // The line still reaches the end point's neighbourhood.
        bool touchesEnd = false;
        // The last pixel drawn is one step short of the end, so it lies in the 3 x 3 square around
        // it. Without this check a line that stops early would still pass the test for an excluded
        // end.
        for (int y = y1 - 1; y <= y1 + 1; ++y)
            for (int x = x1 - 1; x <= x1 + 1; ++x)
                touchesEnd = touchesEnd || canvas.Pixel(x, y) == kBlack;
        EXPECT_TRUE(touchesEnd);

        // Drawn back from the end point the line now includes it.
        Line(canvas, x1, y1, x0, y0);
        EXPECT_EQ(canvas.Pixel(x1, y1), kBlack) << "end as start";
    }
}

TEST(RasterCanvasLine, DrawsOnePixelPerStepAlongTheLongerAxis)
{
    struct Case {
        const char *name;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"horizontal, to the right", 2, 3, 40, 3},
        {"horizontal, to the left", 40, 3, 2, 3},
        {"vertical, down", 5, 1, 5, 28},
        {"shallow, right and down", 9, 2, 37, 11},
        {"shallow, left and up", 37, 11, 9, 2},
        {"steep, right and down", 3, 2, 12, 29},
        {"diagonal, left and up", 30, 29, 1, 0},
        {"diagonal, right and up", 0, 29, 29, 0},
        {"two steps, steep", 10, 10, 11, 12},
        {"steep, left and down", 20, 5, 0, 27},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas = MakeCanvas(41, 30, kWhite);
        canvas.SetPenColor(kBlack);
        Line(canvas, c.x0, c.y0, c.x1, c.y1);

        const int dx = c.x1 - c.x0, dy = c.y1 - c.y0;
        // Chosen from the coordinates with the same rule as in ReferenceLine, not from the drawn
        // pixels, so a line drawn along the wrong axis fails the count of one pixel per step.
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        int total = 0;
        int previousMinor = -1;
        // Walk the major axis from the start: exactly one pixel per step, each
        // next to the previous one, and none past the end.
        const int majorStart = xMajor ? c.x0 : c.y0;
        const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
        // The number of steps is the longer extent, so i stops one short of the end point.
        for (int i = 0; i < std::max(std::abs(dx), std::abs(dy)); ++i) {
            const int major = majorStart + i * majorStep;
            int found = 0, minorAt = -1;
            // Scans the full column or row of the bitmap instead of the expected place, so a
            // second pixel anywhere in it is noticed.
            for (int minor = 0; minor < (xMajor ? canvas.Height() : canvas.Width()); ++minor) {
                const int x = xMajor ? major : minor, y = xMajor ? minor : major;
                if (canvas.Pixel(x, y) == kBlack) {
                    ++found;
                    minorAt = minor;
                }
            }
            EXPECT_EQ(found, 1) << "step " << i;
            if (i > 0) {
                // Because b <= a, the exact position moves by at most one per step, and so does
                // its rounded value. A larger jump would leave a gap in the line.
                EXPECT_LE(std::abs(minorAt - previousMinor), 1) << "step " << i;
            }
            previousMinor = minorAt;
        }
        for (const std::uint32_t pixel : Pixels(canvas))
            total += pixel == kBlack;
        // The walk looks at the columns or rows of the steps alone. The total over the bitmap also
        // catches pixels before the start, on the end point or beyond it.
        EXPECT_EQ(total, std::max(std::abs(dx), std::abs(dy)));
    }
}

TEST(RasterCanvasLine, HalfwayStepsRoundAwayFromTheStart)
{
    // From (0,0) to (4,1) the exact height at x is x/4; at x = 2 it is one
    // half and goes up, away from the start.  Reversed, the height from the
    // start (4,1) is 1 - (4-x)/4 and the half at x = 2 goes down.
    struct Case {
        const char *name;
        int x0, y0, x1, y1;
        std::vector<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {"shallow: the half at x = 2 goes up", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"reversed: the half at x = 2 goes down", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        {"steep: the half at y = 2 goes right", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        // x = 1/2 and 3/2 at y = 1, 3
        {"steep: halves at y = 1 and 3", 0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},
        // heights 0, 2/3, 4/3, 2, 8/3, 10/3
        {"shallow in thirds: no half", 0, 0, 6, 4, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas = MakeCanvas(8, 8, kWhite);
        canvas.SetPenColor(kBlack);
        // Both the line and the expected pixels are moved by (1, 1), so a pixel wrongly drawn just
        // left of or above the figure lands on the bitmap and is seen instead of being clipped
        // away.
        Line(canvas, c.x0 + 1, c.y0 + 1, c.x1 + 1, c.y1 + 1);
        RasterCanvas expected = MakeCanvas(8, 8, kWhite);
        for (const auto &[x, y] : c.pixels)
            PutPixel(expected, x + 1, y + 1, kBlack);
        EXPECT_EQ(Pixels(canvas), Pixels(expected));
    }
}

TEST(RasterCanvasLine, ClippedLinesKeepTheirPixelsColumnByColumn)
{
    const Figure *const begin = std::begin(kStrokes);
    const Figure *const end = std::end(kStrokes);
    for (const Figure *figure = begin; figure != end; ++figure) {
        if (figure->kind != Figure::kLine)
            continue;
        SCOPED_TRACE(Describe(*figure));
        RasterCanvas canvas = MakeCanvas(97, 61, kWhite);
        canvas.SetPenColor(kBlack);
        Draw(canvas, *figure);
        // The reference counts its steps from the unclipped start. The line from (50, -40) to (20,
        // 100) reaches row 0 at step 40, in column 50 - floor((2 * 40 * 30 + 140) / 280) = 41,
        // while the exact position is about 41.43. Restarting the rounding from (41, 0) would lose
        // that fraction and could move later pixels.
        const std::vector<bool> reference = ReferenceLine(97, 61, figure->x1, figure->y1, figure->x2, figure->y2);
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x)
                EXPECT_EQ(canvas.Pixel(x, y) == kBlack, reference[static_cast<std::size_t>(y) * 97 + x])
                    << "at " << x << "," << y;
    }
}

TEST(RasterCanvasLine, LineToMovesThePenAndMoveToDrawsNothing)
{
    RasterCanvas canvas = MakeCanvas(20, 20, kWhite);
    canvas.SetPenColor(kBlack);
    canvas.MoveTo(2, 2);
    // The second MoveTo replaces the first, so the polyline below starts at (5, 5) and (2, 2)
    // leaves no trace.
    canvas.MoveTo(5, 5);
    EXPECT_EQ(Pixels(canvas), Pixels(MakeCanvas(20, 20, kWhite)));
    // A polyline 5,5 -> 10,5 -> 10,9: the corner is drawn once, by the
    // second segment, and the final point is left out.
    canvas.LineTo(10, 5);
    // Starts at (10, 5), where the previous LineTo left the pen although it did not draw that
    // pixel. The expected row therefore runs to x = 10 and the expected column starts at y = 6.
    canvas.LineTo(10, 9);
    RasterCanvas expected = MakeCanvas(20, 20, kWhite);
    for (int x = 5; x <= 10; ++x)
        PutPixel(expected, x, 5, kBlack);
    for (int y = 6; y <= 8; ++y)
        PutPixel(expected, 10, y, kBlack);
    EXPECT_EQ(Pixels(canvas), Pixels(expected));
}

// ---------------------------------------------------------------------------
// Ellipses

// Small boxes drawn by hand from the inside rule: '#' outline in the pen
// colour, '+' inside filled white, '.' untouched.
TEST(RasterCanvasEllipse, CopyModeDrawsOutlineWithPenAndInsideWhite)
{
    struct Case {
        const char *name;
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"3x3: corners X^2+Y^2 = 8 <= 9 are in", {"###", "#+#", "###"}},
        {"4x4: corners 18 > 16 are out", {".##.", "#++#", "#++#", ".##."}},
        {"5x5", {".###.", "#+++#", "#+++#", "#+++#", ".###."}},
        {"7x3", {".#####.", "#+++++#", ".#####."}},
        {"9x7",
         {"..#####..", ".#+++++#.", "#+++++++#", "#+++++++#", "#+++++++#", ".#+++++#.", "..#####.."}},
        {"1x4: one column is all outline", {"#", "#", "#", "#"}},
        {"6x1: one row is all outline", {"######"}},
        {"2x8: the end rows hold no pixel", {"..", "##", "##", "##", "##", "##", "##", ".."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int w = static_cast<int>(c.picture[0].size());
        const int h = static_cast<int>(c.picture.size());
        // The offset leaves a margin of teal around the box on all four sides, where pixels drawn
        // outside it would show.
        const int left = 3, top = 2;
        RasterCanvas canvas = MakeCanvas(16, 14, kTeal);
        canvas.SetPenColor(kPlum);
        canvas.Ellipse(left, top, left + w, top + h);
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const bool inBox = x >= left && x < left + w && y >= top && y < top + h;
                // The picture is indexed from the box's corner. In the 2 x 8 case a top row pixel
                // has X = 1 and Y = 7: 1 * 64 = 64 exceeds 4 * (64 - 49) = 60, so that row stays
                // empty, while the next row, with Y = 5, allows 156.
                const char mark = inBox ? c.picture[y - top][x - left] : '.';
                const std::uint32_t expected = mark == '#' ? kPlum : mark == '+' ? kWhite : kTeal;
                EXPECT_EQ(canvas.Pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(RasterCanvasEllipse, FollowsTheInsideRuleForEveryBoxShape)
{
    // Every box up to 15 x 15, and boxes crossing the bitmap's edges or far
    // larger than it, against the inequality evaluated pixel by pixel.
    struct Box {
        std::int64_t left, top, right, bottom;
    };
    std::vector<Box> boxes;
    // The 225 small boxes cover the combinations of odd and even sides. The largest ends at (19,
    // 18), well inside the 30 x 24 bitmap, so clipping plays no part in them.
    for (int w = 1; w <= 15; ++w)
        for (int h = 1; h <= 15; ++h)
            boxes.push_back({4, 3, 4 + w, 3 + h});
    const Box edgeBoxes[] = {
        {-9, -7, 12, 10},       {15, 20, 40, 38},   {-30, 5, 60, 20},
        {10, -200, 14, 300},    {-1000, -800, 1030, 820},
        {-2000000000, 6, 2000000000, 29}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, 20, 15},       {-100000, 10, 100000, 11},
        {5, INT_MIN, INT_MAX, INT_MAX},   {-2000000000, 5, 2000000030, INT_MAX},
        // Circles of radius 1e5 and 1e9 whose rim crosses the bitmap at 45 degrees.
        {-29274, -29277, 170726, 170723}, {-292893204, -292893207, 1707106796, 1707106793},
    };
    // For the larger circle the centre is (707106796, 707106793). Since 1e9 / sqrt(2) is about
    // 707106781, its rim passes near pixel (15, 12), the middle of the bitmap, where an error of
    // one pixel in the span limits is visible.
    boxes.insert(boxes.end(), std::begin(edgeBoxes), std::end(edgeBoxes));

    for (const Box &box : boxes) {
        SCOPED_TRACE(std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.right) + "," +
                     std::to_string(box.bottom));
        RasterCanvas canvas = MakeCanvas(30, 24, kTeal);
        canvas.SetPenColor(kPlum);
        canvas.Ellipse(static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right),
                       static_cast<int>(box.bottom));
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                // The box stays in 64 bits for the reference, so differences such as INT_MAX -
                // INT_MIN are exact. The canvas receives the same values as int, and the table
                // keeps to that range.
                const Part part = ReferenceEllipse(box.left, box.top, box.right, box.bottom, x, y);
                const std::uint32_t expected = part == Part::Outline ? kPlum : part == Part::Inside ? kWhite : kTeal;
                ASSERT_EQ(canvas.Pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(RasterCanvasEllipse, StaysInItsBoxLessRightColumnAndBottomRowAndTouchesEachSide)
{
    struct Case {
        const char *name;
        int x1, y1, x2, y2;
        PixelRect covered;
    };
    const Case cases[] = {
        {"the fixed circle's box", 375, 125, 125, 375, {125, 125, 375, 375}},
        {"the wheel's box", 375, 208, 292, 292, {292, 208, 375, 292}},
        {"the whole bitmap", 0, 0, 500, 500, {0, 0, 500, 500}},
        {"one column wide", 10, 20, 11, 60, {10, 20, 11, 60}},
        {"one row high", 40, 300, 460, 301, {40, 300, 460, 301}},
        {"three by two", 100, 100, 103, 102, {100, 100, 103, 102}},
        {"tall and narrow", 200, 50, 260, 450, {200, 50, 260, 450}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas first = MakeCanvas(500, 500, kTeal);
        first.SetPenColor(kPlum);
        first.Ellipse(c.x1, c.y1, c.x2, c.y2);
        // Both plum and white count as drawn against the teal background, so the area is that of
        // the whole ellipse. Reaching each side holds for the boxes listed here but not for narrow
        // ones in general: a 2 x 8 box leaves its end rows empty.
        EXPECT_EQ(DrawnArea(first, kTeal), c.covered);

        // The same box named by its other corner pairs gives the same pixels.
        const int orders[3][4] = {{c.x2, c.y2, c.x1, c.y1}, {c.x1, c.y2, c.x2, c.y1}, {c.x2, c.y1, c.x1, c.y2}};
        for (const auto &order : orders) {
            RasterCanvas other = MakeCanvas(500, 500, kTeal);
            other.SetPenColor(kPlum);
            other.Ellipse(order[0], order[1], order[2], order[3]);
            // Comparing bytes against the first canvas checks that the corners are put in order
            // before drawing, so that no order shifts the excluded column or row to the other
            // side.
            EXPECT_TRUE(Bytes(other) == Bytes(first))
                << "corners " << order[0] << "," << order[1] << " " << order[2] << "," << order[3];
        }
    }
}

TEST(RasterCanvasEllipse, IsSymmetricAboutBothAxes)
{
    struct Case {
        const char *name;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {"the fixed circle's box", 125, 125, 375, 375},
        {"the wheel's box", 292, 208, 375, 292},
        {"wide, even width, odd height", 10, 10, 90, 31},
        {"wide, odd width, even height", 10, 10, 91, 32},
        {"two columns, tall", 3, 5, 5, 95},
        {"one pixel", 20, 40, 21, 41},
        {"square at the corner", 0, 0, 100, 100},
        {"flat, odd sizes", 7, 9, 64, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas = MakeCanvas(400, 400, kTeal);
        canvas.SetPenColor(kPlum);
        canvas.Ellipse(c.left, c.top, c.right, c.bottom);
        for (int y = c.top; y < c.bottom; ++y) {
            for (int x = c.left; x < c.right; ++x) {
                const std::uint32_t pixel = canvas.Pixel(x, y);
                // The mirror of column x is left + right - 1 - x, since right itself is outside
                // the box. For the box from 10 to 90, column 10 pairs with 89.
                ASSERT_EQ(pixel, canvas.Pixel(c.left + c.right - 1 - x, y)) << "left/right at " << x << "," << y;
                ASSERT_EQ(pixel, canvas.Pixel(x, c.top + c.bottom - 1 - y)) << "top/bottom at " << x << "," << y;
            }
        }
        // A canvas left blank would be symmetric too, so the test also requires that something was
        // drawn.
        EXPECT_FALSE(DrawnArea(canvas, kTeal).Empty()) << "draws something";
    }
}

TEST(RasterCanvasEllipse, EmptyBoxDrawsNothing)
{
    const Figure cases[] = {
        {Figure::kEllipse, 10, 10, 10, 40},
        {Figure::kEllipse, 10, 10, 40, 10},
        {Figure::kEllipse, 10, 10, 10, 10},
        {Figure::kEllipse, INT_MIN, 5, INT_MIN, INT_MAX},
    };
    for (const Figure &figure : cases) {
        SCOPED_TRACE(Describe(figure));
        for (const PenMode mode : {PenMode::Copy, PenMode::NotXor}) {
            // On random content a stray pixel in either mode is very likely to change some byte,
            // while on a plain white bitmap a white fill would go unnoticed.
            RasterCanvas canvas = MakeRandomCanvas(50, 50, 7);
            const std::vector<std::uint8_t> before = Bytes(canvas);
            canvas.SetPenMode(mode);
            canvas.SetPenColor(kPlum);
            Draw(canvas, figure);
            EXPECT_TRUE(Bytes(canvas) == before);
        }
    }
}

// ---------------------------------------------------------------------------
// Not-xor

TEST(RasterCanvasNotXor, RedThenGreenOverWhiteGivesBlueWithSomeGreen)
{
    // Per channel 255 - (pixel ^ pen): red over white leaves (255, 0, 0); green
    // (0, 200, 0) then gives (255-255, 255-200, 255-0).
    RasterCanvas canvas = MakeCanvas(10, 10, kWhite);
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(RasterCanvas::Rgb(255, 0, 0));
    Line(canvas, 2, 4, 8, 4);
    EXPECT_EQ(canvas.Pixel(5, 4), RasterCanvas::Rgb(255, 0, 0));
    canvas.SetPenColor(RasterCanvas::Rgb(0, 200, 0));
    // This line runs down column 5 from row 1 to row 8 and crosses the red one at (5, 4). That
    // pixel shows the combined colour, and (5, 2) shows green over plain white.
    Line(canvas, 5, 1, 5, 9);
    EXPECT_EQ(canvas.Pixel(5, 4), RasterCanvas::Rgb(0, 55, 255));
    EXPECT_EQ(canvas.Pixel(5, 2), RasterCanvas::Rgb(0, 200, 0));  // over white a pen shows as itself
    const std::uint8_t *pixel = canvas.Row(4) + 3 * 5;
    EXPECT_EQ(pixel[0], 255);  // blue
    EXPECT_EQ(pixel[1], 55);   // green
    EXPECT_EQ(pixel[2], 0);    // red
}

TEST(RasterCanvasNotXor, EachStrokeTouchesItsPixelsExactlyOnce)
{
    // A pixel touched twice by one stroke would come back unchanged, so the
    // not-xor result must flip precisely the pixels the copy-mode stroke
    // paints in the pen colour.
    const std::uint32_t pen = RasterCanvas::Rgb(200, 60, 10);
    for (const Figure &figure : kStrokes) {
        SCOPED_TRACE(Describe(figure));
        // The copy-mode drawing acts as a stencil. Its pen differs from both teal and white, so
        // the pixels that match the pen are the outline or line alone and not the filled inside.
        RasterCanvas footprint = MakeCanvas(97, 61, kTeal);
        footprint.SetPenColor(pen);
        Draw(footprint, figure);

        RasterCanvas canvas = MakeRandomCanvas(97, 61, 2024);
        RasterCanvas expected = MakeRandomCanvas(97, 61, 2024);
        canvas.SetPenMode(PenMode::NotXor);
        canvas.SetPenColor(pen);
        Draw(canvas, figure);
        // Not-xor can be written as pixel ^ ~pen, masked to 24 bits. The inside of an ellipse is
        // combined with white in this mode, and as ~white is zero in those bits it stays as it
        // was, which is why the expected canvas changes under the pen pixels alone.
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x)
                if (footprint.Pixel(x, y) == pen)
                    PutPixel(expected, x, y, expected.Pixel(x, y) ^ (~pen & 0xFFFFFFu));
        EXPECT_TRUE(Bytes(canvas) == Bytes(expected));
    }
}

TEST(RasterCanvasNotXor, DrawingEverythingTwiceRestoresTheBitmap)
{
    RasterCanvas canvas = MakeRandomCanvas(97, 61, 99);
    const std::vector<std::uint8_t> original = Bytes(canvas);
    canvas.SetPenMode(PenMode::NotXor);

    // Self-crossing polylines, some with vertices far outside or huge.
    std::mt19937 random(5);
    // The range reaches past the 97 x 61 bitmap on all sides, so many segments enter or leave it.
    std::uniform_int_distribution<int> near(-40, 140);
    std::vector<std::vector<std::pair<int, int>>> polylines;
    for (int p = 0; p < 6; ++p) {
        std::vector<std::pair<int, int>> points;
        for (int i = 0; i < 12; ++i)
            points.emplace_back(near(random), near(random));
        // Closes the figure. The end excluded by one segment is the start of the next, so a shared
        // vertex is drawn once per pass through it.
        points.push_back(points.front());
        polylines.push_back(points);
    }
    polylines.push_back({{48, 30}, {2000000000, 31}, {-2000000000, 29}, {48, -2000000000}, {50, 2000000000}, {48, 30}});
    polylines.push_back({{10, 10}, {80, 50}, {10, 50}, {80, 10}, {10, 10}, {80, 50}});

    const auto drawAll = [&] {
        // The colour sequence starts afresh in each call, so the second pass gives each stroke the
        // colour it had in the first. A pixel then meets the same pens twice, and since x ^ p ^ p
        // = x, it returns to its old value whatever the order of the strokes.
        unsigned color = 0x123456;
        for (const Figure &figure : kStrokes) {
            canvas.SetPenColor(color);
            // Unsigned arithmetic wraps around, which is well defined and yields a varied but
            // repeatable series of colours.
            color = color * 2654435761u + 1;
            Draw(canvas, figure);
        }
        for (const auto &points : polylines) {
            canvas.SetPenColor(color);
            color = color * 2654435761u + 1;
            canvas.MoveTo(points[0].first, points[0].second);
            for (std::size_t i = 1; i < points.size(); ++i)
                canvas.LineTo(points[i].first, points[i].second);
        }
    };
    drawAll();
    // If nothing were drawn at all, the final comparison would succeed without proving anything.
    EXPECT_FALSE(Bytes(canvas) == original) << "the figures show";
    drawAll();
    EXPECT_TRUE(Bytes(canvas) == original);
}

// ---------------------------------------------------------------------------
// Huge coordinates: only the visible part costs anything.

TEST(RasterCanvasHuge, FiguresFarLargerThanTheBitmapDrawTheirVisiblePart)
{
    struct Case {
        const char *name;
        Figure figure;
        PenMode mode;
        // Expected colour of pixel (x, y): pen, white or untouched background.
        char (*mark)(int x, int y);
    };
    // The marks are lambdas without captures because they are stored as plain function pointers.
    // In the slope case column 1 is step 2000000001, half of which rounds up to 1000000001, so its
    // row is -999999900 + 1000000001 = 101.
    const Case cases[] = {
        // dx = dy: the pixel in column x is at row -2e9 + (x + 2e9).
        {"diagonal", {Figure::kLine, -2000000000, -2000000000, 2000000000, 2000000000}, PenMode::Copy,
         [](int x, int y) { return x == y ? '#' : '.'; }},
        // Slope exactly 1/2 through (0, 100); step i = x + 2e9 is odd for odd
        // x, where the half rounds up: row 100 + (x + 1) / 2.
        {"slope one half", {Figure::kLine, -2000000000, -999999900, 2000000000, 1000000100}, PenMode::Copy,
         [](int x, int y) { return y == 100 + (x + 1) / 2 ? '#' : '.'; }},
        // 4e9 wide, 300 tall: near the middle |X| / w is about 1e-7, so every
        // row of the box is in, the top and bottom rows being the outline.
        {"flat band", {Figure::kEllipse, -2000000000, 100, 2000000000, 400}, PenMode::Copy,
         [](int, int y) { return y == 100 || y == 399 ? '#' : y > 100 && y < 399 ? '+' : '.'; }},
        {"whole plane, copy", {Figure::kEllipse, INT_MIN, INT_MIN, INT_MAX, INT_MAX}, PenMode::Copy,
         [](int, int) { return '+'; }},
        // Its outline is far away and white through not-xor changes nothing.
        {"whole plane, not-xor", {Figure::kEllipse, INT_MIN, INT_MIN, INT_MAX, INT_MAX}, PenMode::NotXor,
         [](int, int) { return '.'; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas = MakeCanvas(500, 500, kTeal);
        canvas.SetPenMode(c.mode);
        canvas.SetPenColor(kBlack);
        Draw(canvas, c.figure);
        for (int y = 0; y < 500; ++y) {
            for (int x = 0; x < 500; ++x) {
                // Computes the expected colour from the pixel's position with small numbers alone,
                // so the check does not repeat the wide arithmetic that the figures demand of the
                // canvas.
                const char mark = c.mark(x, y);
                const std::uint32_t expected = mark == '#' ? kBlack : mark == '+' ? kWhite : kTeal;
                ASSERT_EQ(canvas.Pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Repaint tracking

TEST(PixelRectUnion, HoldsBothAndIgnoresAnEmptyOne)
{
    struct Case {
        const char *name;
        PixelRect a, b, expected;
    };
    const Case cases[] = {
        {"overlapping", {10, 20, 30, 40}, {25, 5, 50, 35}, {10, 5, 50, 40}},
        {"apart", {0, 0, 2, 2}, {8, 9, 10, 12}, {0, 0, 10, 12}},
        {"one inside the other", {0, 0, 100, 80}, {3, 4, 5, 6}, {0, 0, 100, 80}},
        {"empty on the right", {3, 4, 5, 6}, {}, {3, 4, 5, 6}},
        // An empty rectangle's corners lie anywhere: they must not stretch it.
        {"empty on the left", {90, 90, 90, 95}, {3, 4, 5, 6}, {3, 4, 5, 6}},
        {"both empty", {}, {7, 7, 7, 9}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptiness is tested as a property, because an empty union has no particular corners to
        // compare.
        if (c.expected.Empty()) {
            EXPECT_TRUE(c.a.Union(c.b).Empty());
            continue;
        }
        // Both orders are compared. Taking plain minima and maxima would turn {90, 90, 90, 95}
        // joined with {3, 4, 5, 6} into {3, 4, 90, 95}; the empty operand has to be passed over.
        EXPECT_EQ(c.a.Union(c.b), c.expected);
        EXPECT_EQ(c.b.Union(c.a), c.expected);
    }
}

TEST(RasterCanvasRepaint, DrawingAsksForRepaintOfWhatItTouched)
{
    // The area is the visible part of the figure with right and bottom exclusive. The line from
    // (90, 70) heading for (200, 180) last shows at (99, 79), which gives {90, 70, 100, 80}.
    struct Case {
        const char *name;
        Figure figure;
        PixelRect area;
    };
    const Case cases[] = {
        // i = 19 of 20 sits at height floor((2*19*5 + 20) / 40) = 5.
        {"shallow line", {Figure::kLine, 10, 20, 30, 25}, {10, 20, 30, 26}},
        {"line upward to the left", {Figure::kLine, 30, 25, 10, 20}, {11, 20, 31, 26}},
        {"line from outside", {Figure::kLine, -10, -10, 10, 10}, {0, 0, 10, 10}},
        {"line leaving at the bottom right", {Figure::kLine, 90, 70, 200, 180}, {90, 70, 100, 80}},
        {"line all outside", {Figure::kLine, -10, 5, -1, 50}, {}},
        {"zero-length line", {Figure::kLine, 4, 4, 4, 4}, {}},
        {"ellipse", {Figure::kEllipse, 60, 10, 20, 50}, {20, 10, 60, 50}},
        {"ellipse over the edge", {Figure::kEllipse, 50, 40, 150, 120}, {50, 40, 100, 80}},
        {"ellipse around the bitmap", {Figure::kEllipse, INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 100, 80}},
        {"empty ellipse", {Figure::kEllipse, 10, 10, 10, 40}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RasterCanvas canvas = MakeCanvas(100, 80, kWhite);
        // Confirms that the set-up writes were taken, as they would otherwise cover the whole
        // bitmap and hide the figure's own area.
        ASSERT_FALSE(canvas.RepaintPending());
        Draw(canvas, c.figure);
        // The request is made even when nothing visible was drawn, so a pending repaint may come
        // with an empty area.
        EXPECT_TRUE(canvas.RepaintPending());
        // Taking returns the area and clears both the area and the request. An empty optional
        // means that no repaint was asked for, which differs from an optional holding an empty
        // rectangle.
        const std::optional<PixelRect> area = canvas.TakeChangedArea();
        ASSERT_TRUE(area.has_value());
        if (c.area.Empty())
            EXPECT_TRUE(area->Empty());
        else
            EXPECT_EQ(*area, c.area);
        EXPECT_FALSE(canvas.RepaintPending());
        EXPECT_FALSE(canvas.TakeChangedArea().has_value()) << "taken once";
    }
}

TEST(RasterCanvasRepaint, RowWritesJoinTheNextRepaintWithoutAskingForOne)
{
    RasterCanvas canvas = MakeCanvas(100, 80, kWhite);
    canvas.MoveTo(40, 40);
    EXPECT_FALSE(canvas.RepaintPending()) << "MoveTo draws nothing";

    // Handing out a writable row counts the full width of that row as changed, since the canvas
    // cannot see which bytes are written through the pointer.
    canvas.Row(7)[0] = 0;
    EXPECT_FALSE(canvas.RepaintPending());
    EXPECT_FALSE(canvas.TakeChangedArea().has_value());

    // Not taken above, so the row is still part of the next repaint.
    Line(canvas, 40, 30, 45, 33);
    // The area joins row 7, {0, 7, 100, 8}, with the line's {40, 30, 45, 33}. A single rectangle
    // is kept, so the untouched rows between them are included.
    const std::optional<PixelRect> area = canvas.TakeChangedArea();
    ASSERT_TRUE(area.has_value());
    // Line pixel i = 4 sits at row 30 + floor((2*4*3 + 5) / 10) = 32.
    EXPECT_EQ(*area, (PixelRect{0, 7, 100, 33}));
}

TEST(RasterCanvasRepaint, SetSizeCountsTheWholeBitmapAsChanged)
{
    RasterCanvas canvas;
    canvas.SetSize(60, 40);
    EXPECT_FALSE(canvas.RepaintPending());
    // Resizing again before a repaint is taken replaces the recorded area: the final one is 30
    // wide, not the 60 of the first size.
    canvas.SetSize(30, 50);
    EXPECT_FALSE(canvas.RepaintPending());
    // Draws a single pixel, enough to ask for the repaint that makes the recorded area available.
    Line(canvas, 2, 2, 3, 2);
    const std::optional<PixelRect> area = canvas.TakeChangedArea();
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(*area, (PixelRect{0, 0, 30, 50}));

    // Nothing to draw on, yet drawing still asks for a repaint.
    canvas.SetSize(0, 0);
    // With no pixels at all the drawing calls still have to return normally and leave a request
    // behind, whose area is then empty.
    canvas.Ellipse(-5, -5, 5, 5);
    Line(canvas, -5, -5, 5, 5);
    const std::optional<PixelRect> empty = canvas.TakeChangedArea();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Empty());
}

}  // namespace
