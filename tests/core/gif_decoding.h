// Reads a GIF the program wrote back with giflib's reader, each frame
// composed over the one before, as a viewer shows it; for the core and the
// widget tests alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gif_lib.h>

#include "raster_canvas.h"

// No frames when the file cannot be read whole.
struct DecodedGif {
    // One entry per image in the file, each width * height pixels, row by row from the top.
    std::vector<std::vector<std::uint32_t>> frames;  // whole pictures, composed
    int width = 0, height = 0;
    // Hundredths of a second, in step with frames; -1 marks a frame without a graphics control
    // block.
    std::vector<int> delaysCs;
    bool loops = false;
    int globalColors = 0;
};

namespace gif_decoding {

struct Memory {
    std::vector<std::uint8_t> bytes;
    std::size_t read = 0;
};

// giflib calls this for its input; near the end it hands over fewer bytes than asked, then 0,
// which giflib takes as a failed read.
inline int ReadMemory(GifFileType *file, GifByteType *to, int size)
{
    auto *memory = static_cast<Memory *>(file->UserData);
    const std::size_t n = std::min<std::size_t>(size, memory->bytes.size() - memory->read);
    std::memcpy(to, memory->bytes.data() + memory->read, n);
    memory->read += n;
    return static_cast<int>(n);
}

}  // namespace gif_decoding

// Each pixel as red + 256 * green + 65536 * blue.
inline DecodedGif Decode(std::vector<std::uint8_t> bytes)
{
    gif_decoding::Memory memory{std::move(bytes)};
    int error = 0;
    // giflib keeps only the pointer to memory, so memory has to outlive file.
    GifFileType *file = DGifOpen(&memory, gif_decoding::ReadMemory, &error);
    DecodedGif result;
    if (!file)
        return result;
    // Reads every image at once; a truncated file fails here and leaves the result empty, with
    // width still 0.
    if (DGifSlurp(file) != GIF_OK) {
        DGifCloseFile(file, &error);
        return result;
    }
    result.width = file->SWidth;
    result.height = file->SHeight;
    result.globalColors = file->SColorMap ? file->SColorMap->ColorCount : 0;
    // Starts black and is not cleared between frames, so pixels outside a frame's rectangle keep
    // what earlier frames drew.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(file->SWidth) * file->SHeight, 0);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage &image = file->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e)
            if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE
                && image.ExtensionBlocks[e].ByteCount == 11
                && std::memcmp(image.ExtensionBlocks[e].Bytes, "NETSCAPE2.0", 11) == 0)
                result.loops = true;
        GraphicsControlBlock control{};
        result.delaysCs.push_back(DGifSavedExtensionToGCB(file, i, &control) == GIF_OK
                                      ? control.DelayTime
                                      : -1);
        const GifImageDesc &d = image.ImageDesc;
        // A frame's own colour table goes before the global one.
        const ColorMapObject *map = d.ColorMap ? d.ColorMap : file->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
                // With a width of 160, Top 2 and Left 3, the frame's pixel x 1, y 0 lands at 2 *
                // 160 + 3 + 1 = 324.
                canvas[static_cast<std::size_t>(d.Top + y) * file->SWidth + d.Left + x] =
                    RasterCanvas::Rgb(c.Red, c.Green, c.Blue);
            }
        // Stores a copy, as the next frame draws on over the same canvas.
        result.frames.push_back(canvas);
    }
    DGifCloseFile(file, &error);
    return result;
}
