/*
 * Encodes an animated GIF through giflib and hands the bytes to a caller's sink. The constructor
 * writes the header, palette and loop block; each AddFrame then goes through AddShown, which
 * compares the new colours with shown_, and WriteFrame, which encodes the rectangle that differs.
 * shown_ is both the reference for the next comparison and the source of the encoded pixels.
 * Finish closes the stream and must come last. A refused write is remembered in writeFailed_, so
 * that the GifError thrown names the file's failure rather than giflib's code.
 */
#include "gif_stream.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include <gif_lib.h>

#include "user_texts.h"

namespace {

std::uint32_t NotXor(std::uint32_t pen, std::uint32_t pixel)
{
    // On white this gives the pen's own colour, and the same pen drawn again gives white back; the
    // mask keeps the result within 24 bits.
    return ~(pen ^ pixel) & 0xFFFFFFu;
}

}  // namespace

std::vector<std::uint32_t> PictureColors(bool curveColors)
{
    const std::uint32_t pens[] = {Rgb(kFixedCircleColor), Rgb(kStartWheelColor),
                                  Rgb(kRollingWheelColor)};
    // Copy mode paints a pen's own colour; not-xor mixes it with what is
    // there.  Every colour reachable from white that way, and the trace.
    std::set<std::uint32_t> colors{0xFFFFFFu, Rgb(kTraceColor)};
    for (std::uint32_t pen : pens)
        colors.insert(pen);
    // Repeats until a pass adds nothing. Each pass walks a copy, so colours inserted meanwhile
    // wait for the next one. It ends soon: three pens give at most 8 colours from white and 8 from
    // the trace, 16 in all.
    for (bool grew = true; grew;) {
        grew = false;
        for (std::uint32_t color : std::vector<std::uint32_t>(colors.begin(), colors.end()))
            for (std::uint32_t pen : pens)
                grew |= colors.insert(NotXor(pen, color)).second;
    }
    // The trace lies over the picture: its colours mix with nothing.
    if (curveColors)
        for (const DesignColor &color : kCurveColors)
            colors.insert(Rgb(color));
    // The set hands its colours over in ascending order, which GlobalIndex's binary search relies
    // on.
    return {colors.begin(), colors.end()};
}

// Keeps giflib's type out of the header. The handle is null once Finish has taken it.
struct GifStream::Encoder {
    GifFileType *file = nullptr;
};

namespace {

// giflib's output callback: UserData is the address of sink_ given to EGifOpen. Returning 0, fewer
// bytes than asked, is how giflib learns that the write failed.
int WriteToSink(GifFileType *file, const GifByteType *bytes, int size)
{
    auto *stream = static_cast<GifStream::Sink *>(file->UserData);
    return (*stream)(bytes, static_cast<std::size_t>(size)) ? size : 0;
}

// A giflib colour map of the colours, padded to a power of two.
ColorMapObject *GifColorMap(const std::vector<std::uint32_t> &colors)
{
    // 5 colours give a map of 8, the last three entries black; no pixel uses those, as indices
    // come from positions in colors.
    int size = 2;
    while (size < static_cast<int>(colors.size()))
        size *= 2;
    std::vector<GifColorType> entries(size, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colors.size(); ++i)
        entries[i] = {static_cast<GifByteType>(colors[i] & 0xFF),
                      static_cast<GifByteType>(colors[i] >> 8 & 0xFF),
                      static_cast<GifByteType>(colors[i] >> 16 & 0xFF)};
    return GifMakeMapObject(size, entries.data());
}

}  // namespace

// The sink is wrapped so that giflib's writes pass through the two flags. shown_ starts with a
// value no 24-bit colour equals, so the whole first frame counts as changed.
GifStream::GifStream(int width, int height, Sink sink, int scale, bool curveColors)
    : width_(width * scale), height_(height * scale), scale_(scale),
      sink_([this, sink = std::move(sink)](const std::uint8_t *bytes, std::size_t size) {
          if (abandoned_)
              return false;
          writeFailed_ |= !sink(bytes, size);
          return !writeFailed_;
      }),
      encoder_(std::make_unique<Encoder>()),
      palette_(PictureColors(curveColors)),
      shown_(static_cast<std::size_t>(width_) * height_, 0xFFFFFFFFu)
{
    // A GIF pixel is a one-byte index, so a colour table holds at most 256 entries.
    if (palette_.size() > 256)
        throw GifError(DesignedText(UserTextFor("fault.gif.palette")));
    int error = 0;
    encoder_->file = EGifOpen(&sink_, WriteToSink, &error);
    if (!encoder_->file)
        throw GifError(GifErrorString(error));
    // Set before the screen descriptor, which writes the version: the loop and delay extensions
    // need GIF89a.
    EGifSetGifVersion(encoder_->file, true);
    ColorMapObject *map = GifColorMap(palette_);
    const int result = EGifPutScreenDesc(encoder_->file, width_, height_, 8, 0, map);
    // giflib keeps its own copy of the map; this one is freed before Check, which may throw.
    GifFreeMapObject(map);
    Check(result, UserTextFor("fault.gif.header"));
    // Loops for ever.
    const GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // Sub-block 1, then the repeat count as two bytes, low byte first; 0 means without end.
    const GifByteType loop[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(encoder_->file, APPLICATION_EXT_FUNC_CODE), UserTextFor("fault.gif.loop"));
    Check(EGifPutExtensionBlock(encoder_->file, sizeof netscape, netscape), UserTextFor("fault.gif.loop"));
    Check(EGifPutExtensionBlock(encoder_->file, sizeof loop, loop), UserTextFor("fault.gif.loop"));
    Check(EGifPutExtensionTrailer(encoder_->file), UserTextFor("fault.gif.loop"));
}

GifStream::~GifStream()
{
    // Unfinished: dropped, maybe after its file.  giflib's close still
    // writes the trailer, which must reach no sink.
    abandoned_ = true;
    // Null after Finish, so a finished file is not closed again. sink_ is still alive here, and
    // refuses the trailer because abandoned_ is set.
    if (encoder_->file) {
        int error = 0;
        EGifCloseFile(encoder_->file, &error);
    }
}

// Reads the error from the open handle, so it serves only until Finish gives that up.
void GifStream::Check(int giflibResult, const UserText &what)
{
    if (giflibResult == GIF_OK)
        return;
    Fail(what, encoder_->file->Error);
}

void GifStream::Fail(const UserText &what, int giflibError) const
{
    const std::string reason = writeFailed_ ? DesignedText(UserTextFor("fault.write.failed"))
                                            : GifErrorString(giflibError);
    throw GifError(FormatText(UserTextFor("fault.gif"), {DesignedText(what), reason}));
}

// The position is also the GIF's index, since GifColorMap keeps the palette's order.
int GifStream::GlobalIndex(std::uint32_t color) const
{
    const auto at = std::lower_bound(palette_.begin(), palette_.end(), color);
    return at != palette_.end() && *at == color ? static_cast<int>(at - palette_.begin()) : -1;
}

void GifStream::AddFrame(const RasterCanvas &picture, const RimTrace &trace,
                         const PixelRect &changed, int delayMs)
{
    AddShown(changed, delayMs,
             [&picture, &trace](int x, int y) { return ShownColor(picture, trace, x, y); });
}

void GifStream::AddFrame(const FramePixels &frame, const PixelRect &changed, int delayMs)
{
    AddShown(changed, delayMs, [&frame](int x, int y) { return frame.Color(x, y); });
}

template <class ColorAt>
void GifStream::AddShown(const PixelRect &changed, int delayMs, const ColorAt &colorAt)
{
    const PixelRect whole{0, 0, width_ / scale_, height_ / scale_};
    PixelRect area = frames_ == 0 ? whole : changed;
    // Clipped in picture pixels, then scaled to the GIF's: with scale 2 and a picture 100 wide,
    // left -3 and right 10 become 0 and 20.
    area = {std::max(area.left, 0) * scale_, std::max(area.top, 0) * scale_,
            std::min(area.right, whole.right) * scale_, std::min(area.bottom, whole.bottom) * scale_};
    // The rectangle that really changed within the area that may have.
    PixelRect differs;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            // The division maps each GIF pixel back to its picture pixel, so a whole block gets
            // one colour.
            const std::uint32_t color = colorAt(x / scale_, y / scale_);
            std::uint32_t &was = shown_[static_cast<std::size_t>(y) * width_ + x];
            if (color != was) {
                was = color;
                differs = differs.Union({x, y, x + 1, y + 1});
            }
        }
    // An unchanged frame still holds its time: one pixel, as it was.
    WriteFrame(differs.Empty() ? PixelRect{0, 0, 1, 1} : differs, delayMs);
}

void GifStream::WriteFrame(const PixelRect &area, int delayMs)
{
    GraphicsControlBlock control{};
    // Each image stays in place when the next comes; that is what lets a frame hold only its
    // changed rectangle.
    control.DisposalMode = DISPOSE_DO_NOT;
    // GIF counts hundredths of a second: 44 ms becomes 4, 45 ms becomes 5.
    control.DelayTime = (delayMs + 5) / 10;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(encoder_->file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length),
                           extension),
          UserTextFor("fault.gif.frame"));

    const int width = area.right - area.left;
    std::vector<GifPixelType> indices(static_cast<std::size_t>(width) * (area.bottom - area.top));
    std::vector<std::uint32_t> local;  // a palette of the frame's own, when needed
    // A frame's colours come in runs (what lies over the picture makes its
    // frames wide): each run is looked up once.
    constexpr std::uint32_t kNoColor = 0xFFFFFFFFu;
    // Looks for a colour outside the global palette and stops at the first; seen starts as no
    // colour, so the first pixel is looked up too.
    bool global = true;
    std::uint32_t seen = kNoColor;
    for (int y = area.top; y < area.bottom && global; ++y)
        for (int x = area.left; x < area.right && global; ++x) {
            const std::uint32_t color = shown_[static_cast<std::size_t>(y) * width_ + x];
            if (color != seen)
                global = GlobalIndex(seen = color) >= 0;
        }
    // A local palette replaces the global one for this image, so it must hold all the rectangle's
    // colours, those of the global palette included.
    if (!global) {
        std::set<std::uint32_t> colors;
        std::uint32_t run = kNoColor;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t color = shown_[static_cast<std::size_t>(y) * width_ + x];
                if (color != run)
                    colors.insert(run = color);
            }
        if (colors.size() > 256)
            throw GifError(DesignedText(UserTextFor("fault.gif.frame_colours")));
        local.assign(colors.begin(), colors.end());
    }
    std::size_t i = 0;
    std::uint32_t run = kNoColor;
    GifPixelType index = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t color = shown_[static_cast<std::size_t>(y) * width_ + x];
            if (color != run) {
                run = color;
                // Either palette is sorted and has at most 256 colours, so the position found fits
                // the byte.
                index = static_cast<GifPixelType>(
                    global ? GlobalIndex(color)
                           : std::lower_bound(local.begin(), local.end(), color) - local.begin());
            }
            indices[i++] = index;
        }
    ColorMapObject *map = global ? nullptr : GifColorMap(local);
    // giflib forgets, without freeing it, the palette of the image before
    // when this one has none of its own.
    if (!map && encoder_->file->Image.ColorMap) {
        GifFreeMapObject(encoder_->file->Image.ColorMap);
        encoder_->file->Image.ColorMap = nullptr;
    }
    const int result = EGifPutImageDesc(encoder_->file, area.left, area.top, width,
                                        area.bottom - area.top, false, map);
    // Freed before the result is checked, so that a throw does not leak it.
    if (map)
        GifFreeMapObject(map);
    Check(result, UserTextFor("fault.gif.frame"));
    // One call takes all rows: giflib counts pixels against the image's size, and the rows lie end
    // to end in indices.
    Check(EGifPutLine(encoder_->file, indices.data(), static_cast<int>(indices.size())), UserTextFor("fault.gif.frame"));
    ++frames_;
}

void GifStream::Finish()
{
    int error = 0;
    // The handle is taken out first, so the destructor cannot close it again even when Fail
    // throws; the error comes through the variable because the file is gone.
    GifFileType *file = std::exchange(encoder_->file, nullptr);
    if (EGifCloseFile(file, &error) != GIF_OK)
        Fail(UserTextFor("fault.gif.end"), error);
}
