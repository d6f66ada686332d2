// The picture's vectors: what the surface lists as it draws, through the
// panel's own commands, must be what the picture shows.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design_colors.h"
#include "picture_probe.h"
#include "scene_fixture.h"
#include "vector_scene.h"

namespace {

using probe::Pixels;
using Shape = VectorItem::Shape;

// The listed items drawn again, as drawn, on a white picture of the size.
RasterCanvas Replayed(const VectorScene &vectors, int width, int height)
{
    TDraw2DSurface replay;
    replay.Picture().SetSize(width, height);
    replay.ClearImage(255, 255, 255);
    RasterCanvas &canvas = replay.Picture();
    for (const VectorItem &item : vectors.Items()) {
        canvas.SetPenColor(item.color);
        canvas.SetPenMode(item.mode);
        const auto &[x1, y1, x2, y2] = item.drawn;
        if (item.shape == Shape::Line) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        } else {
            canvas.Ellipse(x1, y1, x2, y2);
        }
    }
    return canvas;
}

struct ItemKind {
    Shape shape;
    std::uint32_t color;
    PenMode mode;
    bool operator==(const ItemKind &) const = default;
};

std::vector<ItemKind> Kinds(const VectorScene &vectors)
{
    std::vector<ItemKind> kinds;
    for (const VectorItem &item : vectors.Items())
        kinds.push_back({item.shape, item.color, item.mode});
    return kinds;
}

std::vector<ItemKind> Wheel(std::uint32_t color, PenMode mode)
{
    return {{Shape::Ellipse, color, mode}, {Shape::Line, color, mode}, {Shape::Line, color, mode}};
}

std::vector<ItemKind> operator+(std::vector<ItemKind> a, const std::vector<ItemKind> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<ItemKind> kFixedCircle{{Shape::Ellipse, probe::kRed, PenMode::Copy}};
const std::vector<ItemKind> kSettingScene = kFixedCircle + Wheel(probe::kGreen, PenMode::Copy);
const std::vector<ItemKind> kRollingFrame = Wheel(probe::kDarkBlue, PenMode::NotXor);

TEST(VectorScene, ANotXorItemErasesItsTwinAndNothingElse)
{
    VectorItem line{Shape::Line, {1.2, 2}, {30.4, 2}, {1, 2, 30, 2}, probe::kDarkBlue,
                    PenMode::NotXor};
    VectorItem nudged = line;  // drawn on the same pixels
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
    vectors.Add(nudged);
    ASSERT_EQ(vectors.Items().size(), 3u);
    EXPECT_EQ(vectors.Items()[0].mode, PenMode::Copy);
    EXPECT_EQ(vectors.Items()[1].color, probe::kGreen);
    EXPECT_EQ(vectors.Items()[2].shape, Shape::Ellipse);
    vectors.Add(nudged);
    EXPECT_EQ(vectors.Items().size(), 4u) << "drawn again, it shows again";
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
    EXPECT_DOUBLE_EQ(items[0].from.x, 250 + 0.01 * perUnit);
    EXPECT_DOUBLE_EQ(items[0].from.y, 250 - perUnit);
    EXPECT_DOUBLE_EQ(items[0].to.x, 250 + 3 * perUnit);
    EXPECT_DOUBLE_EQ(items[0].to.y, 250 + 0.5 * perUnit);
    EXPECT_EQ(items[0].drawn, (std::array<std::int32_t, 4>{250, 208, 375, 271}));
    EXPECT_EQ(items[0].color, probe::kDarkBlue);
    EXPECT_EQ(items[0].mode, PenMode::Copy);
    EXPECT_EQ(items[1].shape, Shape::Ellipse);
    EXPECT_DOUBLE_EQ(items[1].from.x, 250 + 3.1 * perUnit);
    EXPECT_DOUBLE_EQ(items[1].to.y, 250 + 3 * perUnit);
    EXPECT_EQ(items[1].drawn, (std::array<std::int32_t, 4>{379, 125, 129, 375}));
    EXPECT_EQ(items[1].mode, PenMode::NotXor);
    draw.ClearImage(255, 255, 255);
    EXPECT_TRUE(draw.Vectors().Items().empty());
}

// Each case runs commands on the start-up scene and looks at the list where
// it names the moment: the list holds the expected figures, and drawing them
// again on a white picture gives the picture bit for bit.
TEST(PictureVectors, HoldWhatThePictureShows)
{
    struct Case {
        std::string name;
        // Runs the commands; calls look() at the moment to check.
        std::function<void(StartupScene &, const std::function<void()> &look)> run;
        std::vector<ItemKind> expected;
    };
    const auto setting = [](StartupScene &t) { CircleDraw(t.scene, t.draw, StartupTexts()); };
    const auto roll = [](StartupScene &t) { Roll(t.scene, t.draw, StartupTexts(), t.ticks); };
    const Case cases[] = {
        {"after Setting", [&](StartupScene &t, auto look) { setting(t), look(); }, kSettingScene},
        {"a frame of a roll",
         [&](StartupScene &t, auto look) {
             setting(t);
             t.ticks.during = [&](int tick) {
                 if (tick == 7)
                     look();
             };
             roll(t);
         },
         kSettingScene + kRollingFrame},
        {"after a whole roll", [&](StartupScene &t, auto look) { setting(t), roll(t), look(); },
         kSettingScene},
        {"a frame of a roll nested in another's fifth",
         [&](StartupScene &t, auto look) {
             setting(t);
             t.ticks.during = [&](int tick) {
                 if (tick == 5)
                     roll(t);
                 if (tick == 8)
                     look();
             };
             roll(t);
         },
         kSettingScene + kRollingFrame + kRollingFrame},
        // The inner roll moves the shared wheel, so the outer one erases
        // elsewhere than it drew: two figures stay, on the list as on the
        // picture.
        {"after the nested rolls",
         [&](StartupScene &t, auto look) {
             setting(t);
             t.ticks.during = [&](int tick) {
                 if (tick == 5)
                     roll(t);
             };
             roll(t);
             look();
         },
         kSettingScene + kRollingFrame + kRollingFrame},
        // Setting draws in not-xor after a Start, and in green: the roll's
        // erase then draws a green wheel over Setting's, which takes it off.
        {"after a roll with a Setting in its fortieth frame",
         [&](StartupScene &t, auto look) {
             setting(t);
             t.ticks.during = [&](int tick) {
                 if (tick == 40)
                     setting(t);
             };
             roll(t);
             look();
         },
         {{Shape::Ellipse, probe::kRed, PenMode::NotXor}}},
        {"Setting after a roll",
         [&](StartupScene &t, auto look) { setting(t), roll(t), setting(t), look(); },
         std::vector<ItemKind>{{Shape::Ellipse, probe::kRed, PenMode::NotXor}}
             + Wheel(probe::kGreen, PenMode::NotXor)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartupScene t;
        int looks = 0;
        c.run(t, [&] {
            ++looks;
            EXPECT_EQ(Kinds(t.draw.Vectors()), c.expected);
            EXPECT_EQ(Pixels(Replayed(t.draw.Vectors(), kImageWidth, kImageHeight)),
                      Pixels(t.draw.Picture()));
        });
        EXPECT_EQ(looks, 1);
    }
}

TEST_F(SceneTest, AFrameIsListedWhereTheWheelStands)
{
    CircleDraw(scene, draw, StartupTexts());
    ticks.during = [&](int tick) {
        if (tick != 30)
            return;
        const VectorItem &wheel = draw.Vectors().Items()[4];
        ASSERT_EQ(wheel.shape, Shape::Ellipse);
        const double perUnit = 500.0 / 12;
        EXPECT_NEAR((wheel.from.x + wheel.to.x) / 2, 250 + scene.WheelCenter.x * perUnit, 1e-9);
        EXPECT_NEAR((wheel.from.y + wheel.to.y) / 2, 250 - scene.WheelCenter.y * perUnit, 1e-9);
        EXPECT_NEAR(wheel.to.x - wheel.from.x, -2 * perUnit, 1e-9);
    };
    Roll(scene, draw, StartupTexts(), ticks);
}

}  // namespace
