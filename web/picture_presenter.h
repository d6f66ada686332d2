// The picture on the page's canvas: only the area that changed since it was
// last shown is converted (the trace composed over the bitmap, as the
// desktop's view does) and handed to the page.
#pragma once

#include <cstdint>
#include <vector>

#include "raster_canvas.h"
#include "rim_trace.h"

class PicturePresenter {
public:
    PicturePresenter(const RasterCanvas &picture, const RimTrace &trace);

    // Notes a changed area of the picture or of its trace; Present shows it.
    void NoteChangedArea(const PixelRect &area);
    // Shows the area noted since the last call, if any.
    void Present();
    // Shows the whole picture, as when the canvas is made anew.
    void PresentAll();

private:
    const RasterCanvas &picture_;
    const RimTrace &trace_;
    PixelRect pending_;
    std::vector<std::uint8_t> rgba_;
};
