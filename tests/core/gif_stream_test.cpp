#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gif_decoding.h"
#include "gif_stream.h"
#include "instant_ticks.h"
#include "panel_commands.h"
#include "rim_tracing.h"

namespace {

std::vector<std::uint32_t> Shown(const RasterCanvas &picture, const RimTrace &trace)
{
    // Filled row by row from the top, the same order as the canvas in Decode, so the two vectors
    // compare directly.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            pixels.push_back(trace.Covers(x, y) ? RasterCanvas::Rgb(kTraceColor.red,
                                                                   kTraceColor.green,
                                                                   kTraceColor.blue)
                                                : picture.Pixel(x, y));
    return pixels;
}

// The start-up scene on a small picture (fewer pixels to compare), the
// trace on, the area changed since the last frame collected.
class TracedRecording : public ::testing::Test {
protected:
    static constexpr int kSide = 160;
    TracedRecording() : trace(kSide, kSide)
    {
        scene.Inside = true;
        draw.Picture().SetSize(kSide, kSide);
        trace.SetShown(true);
        draw.SetChangeListener([this](const PixelRect &area) { changed = changed.Union(area); });
    }
    TSceneState scene;
    TDraw2DSurface draw;
    RimTrace trace;
    PixelRect changed;
    InstantTicks ticks{scene};
};

// The bytes of a GIF, kept in memory.
GifStream::Sink AppendTo(std::vector<std::uint8_t> &file)
{
    return [&file](const std::uint8_t *bytes, std::size_t size) {
        file.insert(file.end(), bytes, bytes + size);
        return true;
    };
}

// Calls frame for each frame a roll shows.
struct Recorder : RollObserver {
    std::function<void()> frame;
    void FrameShown(int, int) override { frame(); }
};

TEST(PictureColors, HoldEveryColorOfTheDesignedPensOverWhiteAndEachOther)
{
    // The binary search below needs these in ascending order; 256 is the most a GIF colour table
    // can hold. The mixed colour is the complement of an exclusive or: 0x00C800 with 0x0000FF
    // gives 0x00C8FF, inverted in 24 bits 0xFF3700.
    const auto colors = PictureColors();
    EXPECT_LE(colors.size(), 256u);
    for (std::uint32_t expected : {0xFFFFFFu, 0x0000FFu, 0x00C800u, 0xA00000u, 0u,
                                   0xFF3700u /* green over red in not-xor */})
        EXPECT_TRUE(std::binary_search(colors.begin(), colors.end(), expected)) << expected;
}

// The curves' colours join the palette only when they are shown: a GIF of
// black curves keeps the palette it had.
TEST(PictureColors, HoldTheCurvesColoursOnlyWhenAskedFor)
{
    const auto plain = PictureColors();
    const auto coloured = PictureColors(true);
    EXPECT_LE(coloured.size(), 256u);
    for (const DesignColor &color : kCurveColors) {
        EXPECT_TRUE(std::binary_search(coloured.begin(), coloured.end(), Rgb(color))) << Rgb(color);
        EXPECT_EQ(std::binary_search(plain.begin(), plain.end(), Rgb(color)),
                  Rgb(color) == Rgb(kTraceColor))
            << Rgb(color);
    }
    EXPECT_TRUE(std::includes(coloured.begin(), coloured.end(), plain.begin(), plain.end()));
}

// A traced roll, recorded frame by frame with changing delays, with a nested
// Start and a Setting during it: every frame decoded is the frame shown.
TEST_F(TracedRecording, RecordsEveryFrameOfATracedRollAsShown)
{
    std::vector<std::uint8_t> file;
    GifStream gif(kSide, kSide, AppendTo(file));
    std::vector<std::vector<std::uint32_t>> shown;
    std::vector<int> delays;
    Recorder recorder;
    recorder.frame = [&] {
        const int delay = 20 + 20 * (static_cast<int>(shown.size()) % 10);
        gif.AddFrame(draw.Picture(), trace, changed, delay);
        changed = {};
        shown.push_back(Shown(draw.Picture(), trace));
        delays.push_back(delay / 10);
    };
    CircleDraw(scene, draw, StartupTexts());
    PanelTexts nested = StartupTexts();
    nested.wheelRadius = "1.5";
    ticks.during = [&](int tick) {
        if (tick == 30) {
            RimTracing inner(trace, draw, [&](const PixelRect &a) { changed = changed.Union(a); },
                             &recorder);
            Roll(scene, draw, nested, ticks, &inner);
        }
        if (tick == 400) {
            changed = changed.Union(trace.Clear());
            CircleDraw(scene, draw, StartupTexts());
        }
    };
    RimTracing outer(trace, draw, [&](const PixelRect &a) { changed = changed.Union(a); },
                     &recorder);
    Roll(scene, draw, StartupTexts(), ticks, &outer);
    gif.Finish();
    ASSERT_EQ(gif.Frames(), 500);

    const DecodedGif decoded = Decode(file);
    EXPECT_TRUE(decoded.loops);
    EXPECT_GE(decoded.globalColors, static_cast<int>(PictureColors().size()));
    ASSERT_EQ(decoded.frames.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_TRUE(decoded.frames[i] == shown[i]) << "frame " << i;
    EXPECT_EQ(decoded.delaysCs, delays);
    // Frames hold only what changed: far less than 500 whole pictures.
    EXPECT_LT(file.size(), 500 * kSide * kSide / 10);
}

// Each picture pixel a block of scale x scale.
std::vector<std::uint32_t> InBlocks(const std::vector<std::uint32_t> &pixels, int side, int scale)
{
    std::vector<std::uint32_t> blocks;
    for (int y = 0; y < side * scale; ++y)
        for (int x = 0; x < side * scale; ++x)
            blocks.push_back(pixels[static_cast<std::size_t>(y / scale) * side + x / scale]);
    return blocks;
}

// A traced roll recorded larger: every frame decoded is the frame shown, each
// pixel a whole block, and still only what changed is written.
TEST_F(TracedRecording, RecordsEachPixelAsAWholeBlockAtAScale)
{
    constexpr int kScale = 3;
    std::vector<std::uint8_t> file;
    GifStream gif(kSide, kSide, AppendTo(file), kScale);
    std::vector<std::vector<std::uint32_t>> shown;
    Recorder recorder;
    recorder.frame = [&] {
        gif.AddFrame(draw.Picture(), trace, changed, 20);
        changed = {};
        shown.push_back(InBlocks(Shown(draw.Picture(), trace), kSide, kScale));
    };
    CircleDraw(scene, draw, StartupTexts());
    RimTracing tracing(trace, draw, [&](const PixelRect &a) { changed = changed.Union(a); },
                       &recorder);
    Roll(scene, draw, StartupTexts(), ticks, &tracing);
    gif.Finish();

    const DecodedGif decoded = Decode(file);
    ASSERT_EQ(decoded.frames.size(), shown.size());
    ASSERT_EQ(decoded.frames.front().size(), shown.front().size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_TRUE(decoded.frames[i] == shown[i]) << "frame " << i;
    EXPECT_LT(file.size(), shown.size() * kSide * kSide * kScale * kScale / 10);
}

TEST(GifStream, AFailedWriteEndsTheRecordingWithAnError)
{
    RasterCanvas picture;
    picture.SetSize(50, 50);
    RimTrace trace(50, 50);
    std::size_t room = 2000;
    GifStream gif(50, 50, [&](const std::uint8_t *, std::size_t size) {
        // A block that does not fit is refused whole and leaves the remaining room as it was.
        if (size > room)
            return false;
        room -= size;
        return true;
    });
    int frames = 0;
    try {
        // The limit ends the loop if no error ever comes. A new colour and line each time keep the
        // frames different; the largest colour, 999 * 7919 = 7,911,081, still fits in 24 bits.
        for (; frames < 1000; ++frames) {
            picture.SetPenColor(frames * 7919u);
            picture.MoveTo(0, frames % 50);
            picture.LineTo(50, 49 - frames % 50);
            gif.AddFrame(picture, trace, {0, 0, 50, 50}, 20);
        }
        FAIL() << "no error";
    } catch (const GifError &error) {
        EXPECT_STREQ(error.what(), "GIF frame: the file could not be written");
    }
    // The throwing call skips the increment, so this counts completed frames: at least one must
    // fit in the 2000 bytes.
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 1000);
}

// A recording dropped before its end (a failed write, the request taken
// back) is destroyed after its file may be gone: it writes nothing more.
TEST(GifStream, AnUnfinishedStreamWritesNothingWhenDestroyed)
{
    RasterCanvas picture;
    picture.SetSize(50, 50);
    RimTrace trace(50, 50);
    bool fileGone = false;
    int writesAfter = 0;
    auto gif = std::make_unique<GifStream>(50, 50, [&](const std::uint8_t *, std::size_t) {
        writesAfter += fileGone;
        return true;
    });
    gif->AddFrame(picture, trace, {0, 0, 50, 50}, 20);
    // Raised only after AddFrame has returned, so just the writes made during destruction are
    // counted; Finish is never called.
    fileGone = true;
    gif.reset();
    EXPECT_EQ(writesAfter, 0);
}

}  // namespace
