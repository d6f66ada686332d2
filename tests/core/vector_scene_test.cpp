// The picture's vectors: a not-xor figure drawn again takes its twin off the
// list, and the surface lists where it draws before rounding.
#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "design_colors.h"
#include "draw2d_surface.h"
#include "scene_design.h"
#include "vector_scene.h"

namespace {

using Shape = VectorItem::Shape;

TEST(VectorScene, ANotXorItemErasesItsTwinAndNothingElse)
{
    // The four numbers are the rounded pixels the line was drawn on. Each variant below differs
    // from this line in one field, so each tests one part of what makes a twin.
    VectorItem line{Shape::Line, {1.2, 2}, {30.4, 2}, {1, 2, 30, 2}, probe::kDarkBlue,
                    PenMode::NotXor};
    VectorItem nudged = line;  // drawn on the same pixels
    // Only the unrounded start moves; the drawn pixels stay equal, and those decide, because
    // not-xor undoes itself pixel by pixel.
    nudged.from.x = 0.9;
    VectorItem copied = line;
    copied.mode = PenMode::Copy;
    VectorItem green = line;
    green.color = probe::kGreen;
    VectorItem ellipse = line;
    ellipse.shape = Shape::Ellipse;

    VectorScene vectors;
    for (const VectorItem &item : {copied, line, green, ellipse})
        vectors.Add(item);
    ASSERT_EQ(vectors.Items().size(), 4u);
    // The new item is not listed either: it takes line away, and the other three keep their order.
    vectors.Add(nudged);
    ASSERT_EQ(vectors.Items().size(), 3u);
    EXPECT_EQ(vectors.Items()[0].mode, PenMode::Copy);
    EXPECT_EQ(vectors.Items()[1].color, probe::kGreen);
    EXPECT_EQ(vectors.Items()[2].shape, Shape::Ellipse);
    vectors.Add(nudged);
    EXPECT_EQ(vectors.Items().size(), 4u) << "drawn again, it shows again";
    // The item listed is the new one, with its own unrounded ends, not the earlier twin.
    EXPECT_EQ(vectors.Items()[3].from, nudged.from);
    vectors.Add(copied);
    EXPECT_EQ(vectors.Items().size(), 5u) << "a copy-mode item never erases";
    vectors.Clear();
    EXPECT_TRUE(vectors.Items().empty());
}

TEST(PictureVectors, TheSurfaceListsWhereItDrawsBeforeRounding)
{
    TDraw2DSurface draw;
    draw.Picture().SetSize(kImageWidth, kImageHeight);
    draw.ClearImage(255, 255, 255);
    draw.SetWindow(-6, 6, -6, 6);  // 500 / 12 pixels per unit, the origin at 250
    draw.Line({0.01, 1, 1}, {3, -0.5, 1}, 0, 0, 160);
    draw.Picture().SetPenMode(PenMode::NotXor);
    draw.Circle({0.1, 0, 1}, 3, 255, 0, 0);
    const double perUnit = 500.0 / 12;
    const auto &items = draw.Vectors().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].shape, Shape::Line);
    // x grows to the right from 250 and y downwards, so y = 1 lies above the origin at 250 - 41.67
    // = 208.33, drawn on row 208.
    EXPECT_DOUBLE_EQ(items[0].from.x, 250 + 0.01 * perUnit);
    EXPECT_DOUBLE_EQ(items[0].from.y, 250 - perUnit);
    EXPECT_DOUBLE_EQ(items[0].to.x, 250 + 3 * perUnit);
    EXPECT_DOUBLE_EQ(items[0].to.y, 250 + 0.5 * perUnit);
    EXPECT_EQ(items[0].drawn, (std::array<std::int32_t, 4>{250, 208, 375, 271}));
    EXPECT_EQ(items[0].color, probe::kDarkBlue);
    EXPECT_EQ(items[0].mode, PenMode::Copy);
    EXPECT_EQ(items[1].shape, Shape::Ellipse);
    // The ellipse's box runs from its right top to its left bottom corner: x = 0.1 + 3 gives
    // 379.17 and 0.1 - 3 gives 129.17, drawn as 379 and 129.
    EXPECT_DOUBLE_EQ(items[1].from.x, 250 + 3.1 * perUnit);
    EXPECT_DOUBLE_EQ(items[1].to.y, 250 + 3 * perUnit);
    EXPECT_EQ(items[1].drawn, (std::array<std::int32_t, 4>{379, 125, 129, 375}));
    EXPECT_EQ(items[1].mode, PenMode::NotXor);
    // Clearing the picture must empty the list too, or it would name figures no longer shown.
    draw.ClearImage(255, 255, 255);
    EXPECT_TRUE(draw.Vectors().Items().empty());
}
}  // namespace
