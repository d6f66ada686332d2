// An animated GIF written frame by frame as the frames come, so that a roll
// of any length needs memory for one picture only.  Lossless: the picture's
// colours go into a global palette; a frame with a colour outside it gets a
// palette of its own.  Each frame after the first holds only the rectangle
// that changed since the one before; the animation loops.  Encoded by
// giflib; the bytes go to a sink, which writes them where it likes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame_overlay.h"
#include "raster_canvas.h"
#include "rim_trace.h"
#include "scene_design.h"
#include "user_texts.h"

// How long a recorded roll shows its finished picture, for a slide, before
// the animation starts again.
inline constexpr int kFinishedPictureMs = 3000;

// A write that failed, or a frame that GIF cannot hold.
class GifError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The colours the picture can show: white, the trace and the designed pens
// over them in copy and not-xor mode, as red + 256 * green + 65536 * blue;
// with curveColors, the curves' colours (kCurveColors) besides.
std::vector<std::uint32_t> PictureColors(bool curveColors = false);

class GifStream {
public:
    // Takes the next bytes of the file; false when they could not be written.
    using Sink = std::function<bool(const std::uint8_t *bytes, std::size_t size)>;

    // Writes the header, the global palette and the looping block, for a
    // picture of width x height, each pixel a block of scale x scale; the
    // palette holds the curves' colours when asked to.
    GifStream(int width, int height, Sink sink, int scale = 1, bool curveColors = false);
    // Without Finish the stream is dropped: nothing more goes to the sink.
    ~GifStream();
    GifStream(const GifStream &) = delete;
    GifStream &operator=(const GifStream &) = delete;

    // Adds the picture as shown, the trace over it, held for delayMs (shown
    // to the nearest 10 ms).  Only the area `changed` (all that may differ
    // from the frame before) is read after the first frame.
    void AddFrame(const RasterCanvas &picture, const RimTrace &trace, const PixelRect &changed,
                  int delayMs);
    // The same from a frame of the picture's size composed already: the
    // picture with what lies over it.
    void AddFrame(const FramePixels &frame, const PixelRect &changed, int delayMs);
    // Writes the trailer; no frame may follow.
    void Finish();

    int Frames() const { return frames_; }

private:
    struct Encoder;
    // The palette index of a colour, or -1 when the global palette lacks it.
    int GlobalIndex(std::uint32_t color) const;
    // Adds the frame whose picture pixel (x, y) shows colorAt(x, y).
    template <class ColorAt>
    void AddShown(const PixelRect &changed, int delayMs, const ColorAt &colorAt);
    void WriteFrame(const PixelRect &area, int delayMs);
    // Throws GifError for a giflib call that failed while writing `what`
    // (fault.gif.*): the file's failure, or giflib's reason.
    void Check(int giflibResult, const UserText &what);
    [[noreturn]] void Fail(const UserText &what, int giflibError) const;

    int width_, height_;  // the GIF's, scale times the picture's
    int scale_;
    Sink sink_;
    std::unique_ptr<Encoder> encoder_;
    std::vector<std::uint32_t> palette_;
    std::vector<std::uint32_t> shown_;  // the last frame's colours
    int frames_ = 0;
    bool writeFailed_ = false;
    bool abandoned_ = false;  // being destroyed: nothing more is written
};
