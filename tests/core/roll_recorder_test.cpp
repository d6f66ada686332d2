#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gif_decoding.h"
#include "memory_sink.h"
#include "roll_recorder.h"

namespace {

constexpr int kSide = 40;
constexpr std::uint32_t kPen = RasterCanvas::Rgb(0, 0, 255);
constexpr std::uint32_t kOverColor = RasterCanvas::Rgb(110, 50, 140);

// A filled square over the picture where the test puts it, or nothing.
class SquareOverlay : public FrameOverlay {
public:
    std::optional<PixelRect> square;
    mutable int painted = 0;

    std::vector<PixelRect> Areas() const override
    {
        return square ? std::vector<PixelRect>{*square} : std::vector<PixelRect>();
    }
    void PaintOver(FramePixels &frame, const std::vector<PixelRect> &within) const override
    {
        EXPECT_EQ(within, Areas());
        EXPECT_EQ(frame.width, kSide);
        ++painted;
        for (int y = square->top; y < square->bottom; ++y)
            for (int x = square->left; x < square->right; ++x)
                frame.SetColor(x, y, kOverColor);
    }
};

// A picture with a line and a traced stroke across it, recorded frame by
// frame while the test moves the square.
class Recording {
public:
    explicit Recording(const FrameOverlay *overlay, int scale = 1)
        : trace_(kSide, kSide), recorder_(picture_, trace_, nullptr)
    {
        picture_.SetSize(kSide, kSide);
        trace_.SetShown(true);
        recorder_.SetFrameOverlay(overlay);
        recorder_.SetAsked(true, [this, scale] { return std::make_unique<MemorySink>(file_, scale); });
        EXPECT_TRUE(recorder_.BeginRoll());
    }

    // The next frame's picture: a pen's line along row y and the trace down
    // column x, each across the picture's right or bottom half only, so that
    // what changed holds little of the square's places.
    void Draw(int y, int x)
    {
        picture_.SetPenColor(kPen);
        picture_.MoveTo(kSide / 2, y);
        picture_.LineTo(kSide, y);
        recorder_.NoteChangedArea({kSide / 2, y, kSide, y + 1});
        const int stroke = trace_.BeginStroke();
        trace_.Add(stroke, {double(x), kSide / 2.0});
        recorder_.NoteChangedArea(trace_.Add(stroke, {double(x), kSide - 1.0}));
    }
    void AddFrame() { recorder_.AddFrame(20); }
    std::vector<std::uint8_t> End()
    {
        recorder_.EndRoll();
        return file_;
    }

    // The picture as shown now, with the square over it when there is one.
    std::vector<std::uint32_t> Shown(const std::optional<PixelRect> &square) const
    {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const bool over = square && x >= square->left && x < square->right
                                  && y >= square->top && y < square->bottom;
                pixels.push_back(over ? kOverColor : ShownColor(picture_, trace_, x, y));
            }
        return pixels;
    }

private:
    RasterCanvas picture_;
    RimTrace trace_;
    RollRecorder recorder_;
    std::vector<std::uint8_t> file_;
};

std::vector<std::uint32_t> InBlocks(const std::vector<std::uint32_t> &pixels, int scale)
{
    std::vector<std::uint32_t> blocks;
    for (int y = 0; y < kSide * scale; ++y)
        for (int x = 0; x < kSide * scale; ++x)
            blocks.push_back(pixels[static_cast<std::size_t>(y / scale) * kSide + x / scale]);
    return blocks;
}

// Where the square stands on each frame: shown, moved over the line and the
// trace, taken away, and shown again for the finished picture.
const std::vector<std::optional<PixelRect>> kSquares{
    PixelRect{2, 2, 8, 8}, PixelRect{2, 2, 8, 8}, PixelRect{10, 12, 20, 22},
    std::nullopt,          std::nullopt,          PixelRect{30, 30, 36, 40}};

// Each frame decoded is the picture with the square where it stood on that
// frame, and nothing where it stood before, at each scale.
TEST(RollRecorder, WritesWhatLiesOverThePictureIntoEachFrame)
{
    for (const int scale : {1, 3}) {
        SquareOverlay overlay;
        Recording recording(&overlay, scale);
        std::vector<std::vector<std::uint32_t>> shown;
        for (std::size_t i = 0; i < kSquares.size(); ++i) {
            recording.Draw(static_cast<int>(3 * i + 5), static_cast<int>(5 * i + 4));
            overlay.square = kSquares[i];
            shown.push_back(InBlocks(recording.Shown(overlay.square), scale));
            if (i + 1 < kSquares.size())
                recording.AddFrame();
        }
        const DecodedGif decoded = Decode(recording.End());
        ASSERT_EQ(decoded.frames.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(decoded.frames[i] == shown[i]) << "frame " << i << " at scale " << scale;
        EXPECT_EQ(overlay.painted, 4);
    }
}

// An overlay that has nothing over the picture leaves the file byte for byte
// as a recording without one writes it, and is never asked to paint.
TEST(RollRecorder, WithNothingOverThePictureWritesThePicturesOwnFile)
{
    Recording plain(nullptr);
    SquareOverlay overlay;
    Recording idle(&overlay);
    for (Recording *recording : {&plain, &idle})
        for (int i = 0; i < 5; ++i) {
            recording->Draw(3 * i + 5, 5 * i + 4);
            recording->AddFrame();
        }
    const std::vector<std::uint8_t> file = plain.End();
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(idle.End(), file);
    EXPECT_EQ(overlay.painted, 0);
    EXPECT_EQ(Decode(file).frames.back(), plain.Shown(std::nullopt));
}

// A frame stays as small as what changed on it: the square's old and new
// places and the picture's change, not the whole picture.
TEST(RollRecorder, AFrameWithAnOverlayHoldsOnlyWhatChanged)
{
    SquareOverlay overlay;
    Recording recording(&overlay);
    overlay.square = PixelRect{2, 2, 8, 8};
    recording.AddFrame();
    overlay.square = PixelRect{4, 4, 10, 10};
    recording.AddFrame();
    recording.AddFrame();  // nothing changed
    const std::vector<std::uint8_t> file = recording.End();
    const DecodedGif decoded = Decode(file);
    ASSERT_EQ(decoded.frames.size(), 4u);
    EXPECT_EQ(decoded.frames[1], recording.Shown(overlay.square));
    // giflib's reader gives each image's place: read it again for the sizes.
    gif_decoding::Memory memory{file};
    int error = 0;
    GifFileType *gif = DGifOpen(&memory, gif_decoding::ReadMemory, &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    const GifImageDesc &moved = gif->SavedImages[1].ImageDesc;
    EXPECT_EQ((std::vector<int>{moved.Left, moved.Top, moved.Width, moved.Height}),
              (std::vector<int>{2, 2, 8, 8}));
    EXPECT_EQ(gif->SavedImages[2].ImageDesc.Width * gif->SavedImages[2].ImageDesc.Height, 1);
    DGifCloseFile(gif, &error);
}

}  // namespace
