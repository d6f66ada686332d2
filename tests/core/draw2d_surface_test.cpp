/*
 * Drives the drawing surface through window mapping, lines, circles and clearing, and looks at the
 * outcome in its fields and in the pixels of its picture. SetWindow derives scales and offsets
 * from the picture's size, so a test that resizes the picture does so before setting the window.
 * Drawing maps points through those fields, paints with the pen and reports the changed area,
 * either as a pending repaint or to a listener. Clearing writes the rows directly and reports
 * nothing until the next drawing.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "design_colors.h"
#include "draw2d_surface.h"
#include "fault_expectation.h"
#include "picture_probe.h"

namespace {

using probe::BoundsOf;

// Gives each test a fresh surface with a white picture. The clearing in the constructor leaves the
// whole picture marked as changed, which the tests of changed areas have to reckon with.
class Surface : public ::testing::Test {
protected:
    Surface()
    {
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        draw.ClearImage(255, 255, 255);
    }
    TDraw2DSurface draw;
};

TEST_F(Surface, StartupWindowMapsAsWorkedOut)
{
    // 500 pixels over 12 units give 41.67 pixels per unit, with the origin at 250. Rows count
    // downward, so y = 6 lands on row 0, and the far corner (6, -6) maps to 500, one past the last
    // pixel.
    draw.SetWindow(-6, 6, -6, 6);
    EXPECT_EQ(draw.ScaleX, 500.0 / 12);
    EXPECT_EQ(draw.ScaleY, 500.0 / 12);
    EXPECT_EQ(draw.OffsetX, 250);
    EXPECT_EQ(draw.OffsetY, 250);
    const struct {
        double x, y;
        int column, row;
    } points[] = {{0, 0, 250, 250}, {3, 0, 375, 250}, {-6, 6, 0, 0}, {6, -6, 500, 500}};
    for (const auto &p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(draw.XPix(p.x), p.column);
        EXPECT_EQ(draw.YPix(p.y), p.row);
    }
}

TEST_F(Surface, CirclesOfTheStartSceneLandInTheirBoxes)
{
    draw.SetWindow(-6, 6, -6, 6);
    draw.Circle({0, 0, 1}, 3, 255, 0, 0);
    // Box (375, 125)-(125, 375), less its right column and bottom row.
    EXPECT_EQ(BoundsOf(draw.Picture(), probe::kRed), (PixelRect{125, 125, 375, 375}));
    draw.ClearImage(255, 255, 255);
    draw.Circle({2, 0, 1}, 1, 0, 200, 0);
    // The circle spans x from 1 to 3, thus 291.67 to 375, and y from 1 to -1, thus 208.33 to
    // 291.67. The edges round to 292, 375, 208 and 292, and right and bottom are exclusive.
    EXPECT_EQ(BoundsOf(draw.Picture(), probe::kGreen), (PixelRect{292, 208, 375, 292}));
}

TEST_F(Surface, LineAndCircleUseTheGivenColorAndAskForARepaint)
{
    draw.SetWindow(-6, 6, -6, 6);
    // Discards the area left over from the fixture's clearing, so that what follows comes from the
    // line.
    draw.Picture().TakeChangedArea();
    draw.Line({1, 0, 1}, {3, 0, 1}, 0, 0, 160);
    EXPECT_EQ(draw.Picture().PenColor(), probe::kDarkBlue);
    // The end point maps to column 375, but the last column painted is 374: a line leaves out its
    // end pixel.
    EXPECT_EQ(BoundsOf(draw.Picture(), probe::kDarkBlue), (PixelRect{292, 250, 375, 251}));
    EXPECT_TRUE(draw.Picture().RepaintPending());
}

TEST_F(Surface, DrawingHandsTheChangedAreaToTheListener)
{
    std::vector<PixelRect> handed;
    draw.SetChangeListener([&](const PixelRect &area) { handed.push_back(area); });
    draw.SetWindow(-6, 6, -6, 6);
    draw.Line({1, 0, 1}, {3, 0, 1}, 0, 0, 160);  // the fixture cleared every row
    draw.Line({1, 0, 1}, {3, 0, 1}, 0, 0, 160);
    // The first line hands over the fixture's cleared rows with its own pixels; the second,
    // identical line hands over only itself.
    EXPECT_EQ(handed, (std::vector<PixelRect>{{0, 0, 500, 500}, {292, 250, 375, 251}}));
    EXPECT_FALSE(draw.Picture().RepaintPending());
    handed.clear();
    draw.ClearImage(255, 255, 255);  // rows written directly: nothing handed yet
    EXPECT_TRUE(handed.empty());
    draw.Circle({2, 0, 1}, 1, 0, 200, 0);
    EXPECT_EQ(handed, (std::vector<PixelRect>{{0, 0, 500, 500}}));
}

TEST_F(Surface, ClearImageWritesEveryPixelInBlueGreenRedOrderAndNoPadding)
{
    draw.Picture().SetSize(3, 2);  // rows of 9 pixel bytes padded to 12
    // Marks all bytes, padding included, so that a stray write past the ninth byte of a row would
    // show.
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 12; ++i)
            draw.Picture().Row(y)[i] = 0xAA;
    draw.Picture().TakeChangedArea();
    draw.ClearImage(1, 2, 3);
    for (int y = 0; y < 2; ++y) {
        const std::uint8_t *row = draw.Picture().Row(y);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(row[3 * x], 3);
            EXPECT_EQ(row[3 * x + 1], 2);
            EXPECT_EQ(row[3 * x + 2], 1);
        }
        for (int i = 9; i < 12; ++i)
            EXPECT_EQ(row[i], 0xAA) << "padding byte " << i << " of row " << y;
    }
    // ScanRow is left pointing at the last row that was cleared.
    EXPECT_EQ(draw.ScanRow, draw.Picture().Row(1));
    EXPECT_FALSE(draw.Picture().RepaintPending()) << "clearing asks for no repaint";
}

TEST_F(Surface, SetWindowFaultsLeaveTheLaterFieldsAlone)
{
    draw.SetWindow(-6, 6, -6, 6);
    // The x range of 10 gives ScaleX = 50, then the empty y range divides 500 by 0. ScaleY and
    // both offsets keep the values of the previous window.
    EXPECT_FAULT(draw.SetWindow(0, 10, 1, 1), FaultKind::DivisionByZero);
    EXPECT_EQ(draw.ScaleX, 50);  // assigned before the fault
    EXPECT_EQ(draw.ScaleY, 500.0 / 12);
    EXPECT_EQ(draw.OffsetX, 250);
    EXPECT_EQ(draw.OffsetY, 250);

    EXPECT_FAULT(draw.SetWindow(0, 1e-307, 0, 1), FaultKind::Overflow);  // scale beyond a double
    draw.Picture().SetSize(0, 0);
    EXPECT_FAULT(draw.SetWindow(1, 1, 0, 1), FaultKind::InvalidOperation);  // 0 / 0
}

TEST_F(Surface, MappingUsesThePictureSizeAndMayMirror)
{
    draw.Picture().SetSize(200, 100);
    draw.SetWindow(0, 10, 0, 10);
    EXPECT_EQ(draw.ScaleX, 20);
    EXPECT_EQ(draw.ScaleY, 10);
    // The scale becomes -20 and the offset 200, so x = -5 gives 200 + 100 = 300.
    draw.SetWindow(10, 0, 0, 10);  // inverted: mirrors left and right
    EXPECT_EQ(draw.XPix(10), 0);
    EXPECT_EQ(draw.XPix(0), 200);
    EXPECT_EQ(draw.XPix(-5), 300);  // outside the window: outside the picture
}

TEST_F(Surface, PixelCoordinatesRoundTiesToEvenWithin32Bits)
{
    // Sets the mapping by hand, so that coordinates reach the rounding step unscaled.
    draw.ScaleX = 1, draw.OffsetX = 0;
    draw.ScaleY = 1, draw.OffsetY = 0;
    EXPECT_EQ(draw.XPix(2.5), 2);
    EXPECT_EQ(draw.XPix(3.5), 4);
    EXPECT_EQ(draw.YPix(2.5), -2);
    EXPECT_EQ(draw.XPix(-2147483648.5), -2147483647 - 1);
    EXPECT_FAULT(draw.XPix(2147483647.5), FaultKind::InvalidOperation);
    // YPix negates y, so this is 2147483647.5, a tie whose even neighbour exceeds 32 bits.
    EXPECT_FAULT(draw.YPix(-2147483647.5), FaultKind::InvalidOperation);
}

// The trace follows the position; the pixel is rounded from the extended
// value, which a stored double may have rounded to a tie already.
TEST_F(Surface, PixelPositionIsTheMappingStoredBeforeRounding)
{
    draw.SetWindow(-6, 6, -6, 6);
    EXPECT_EQ(draw.PixelPosition({3, 0, 1}), (PixelPoint{375, 250}));
    EXPECT_EQ(draw.PixelPosition({6, -6, 1}), (PixelPoint{500, 500}));

    draw.ScaleX = 1, draw.OffsetX = 2.5;
    draw.ScaleY = 1, draw.OffsetY = -0.5;
    const double tiny = std::ldexp(1.0, -60);
    EXPECT_EQ(draw.PixelPosition({tiny, -3, 1}), (PixelPoint{2.5, 2.5}));
    EXPECT_EQ(draw.XPix(tiny), 3);  // 2.5 + 2^-60 in extended precision
    EXPECT_EQ(draw.YPix(-3), 2);    // a tie, to even

    draw.ScaleX = 1e308, draw.OffsetX = 0;
    // The product 1e309 fits the extended format. PixelPosition fails when storing it as a double,
    // XPix when converting it to a 32-bit integer, hence the two kinds of fault.
    EXPECT_FAULT(draw.PixelPosition({10, 0, 1}), FaultKind::Overflow);
    EXPECT_FAULT(draw.XPix(10), FaultKind::InvalidOperation);
}

TEST_F(Surface, CircleComputesItsBoxBeforeTouchingThePen)
{
    draw.SetWindow(-6, 6, -6, 6);
    // Gives the pen a known colour that the failing circle must not replace.
    draw.Line({0, 0, 1}, {1, 0, 1}, 1, 2, 3);
    // The radius alone is over 4e11 pixels, far beyond 32 bits.
    EXPECT_FAULT(draw.Circle({0, 0, 1}, 1e10, 255, 0, 0), FaultKind::InvalidOperation);
    EXPECT_EQ(draw.Picture().PenColor(), RasterCanvas::Rgb(1, 2, 3));
    EXPECT_FAULT(draw.Circle({1e308, 0, 1}, 1e308, 255, 0, 0),
                 FaultKind::Overflow);  // centre + radius
}

}  // namespace
