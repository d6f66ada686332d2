// The picture on the page's canvas: only the area that changed since it was
// last shown is converted (the trace composed over the bitmap, as the
// desktop's view does) and handed to the page.  While the page draws the
// picture smooth (the projector view, or a picture shown smaller than
// designed), its figures are handed over too, whenever it changed.
#pragma once

#include <cstdint>
#include <vector>

#include "raster_canvas.h"
#include "rim_trace.h"
#include "vector_scene.h"

class PicturePresenter {
public:
    PicturePresenter(const RasterCanvas &picture, const RimTrace &trace,
                     const VectorScene &figures);

    // Notes a changed area of the picture or of its trace; Present shows it.
    void NoteChangedArea(const PixelRect &area);
    // Shows the area noted since the last call, if any.
    void Present();
    // Shows the whole picture, as when the canvas is made anew.
    void PresentAll();
    // The side, in device pixels, at which the page draws the picture smooth,
    // or 0 while it shows the bitmap alone.
    void SetSmoothSide(int side);

private:
    // The area's pixels as shown, into rgba_ (red, green, blue, opaque).
    void ConvertArea(const PixelRect &area);
    // The figures as the page's smooth view reads them (page_bridge.h).
    void PresentFigures();

    const RasterCanvas &picture_;
    const RimTrace &trace_;
    const VectorScene &figures_;
    int smoothSide_ = 0;
    std::vector<double> flatFigures_;
    PixelRect pending_;
    std::vector<std::uint8_t> rgba_;
};
