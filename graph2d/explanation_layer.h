// What explains the motion over the picture, a layer like the trace and
// never drawn into the picture: the angles (the line from the fixed circle's
// centre to the wheel's, the contact point, the wheel's radius to the traced
// point and the readout of the angles turned) and the legend of the curves
// in colours.  Where each part lies is given here, in picture pixels, for
// every front-end that draws them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pixel_point.h"
#include "raster_canvas.h"
#include "rim_trace.h"
#include "scene_design.h"

// The readout's band at the picture's top, the legend's lines at its bottom.
inline constexpr int kExplanationMargin = 4;
inline constexpr int kReadoutHeight = 20;
inline constexpr int kLegendLineHeight = 16;
inline constexpr int kLegendSwatch = 10;
// The text's pixel size in picture pixels, scaled with the view.
inline constexpr int kExplanationTextSize = 12;
// The figure's lines and the contact point's dot.
inline constexpr DesignColor kAnglesColor{110, 50, 140};
inline constexpr int kContactDotRadius = 3;
// While a roll runs, a screen may show the readout anew no more often than a
// person reads it: at a frame at least this long after it last did.
inline constexpr int kReadoutReadingMs = 100;

struct AngleFigure {
    PixelPoint fixedCentre, wheelCentre, tracedPoint;
    std::optional<PixelPoint> contact;  // none where the wheel has no single one
    std::string readout;
};

class AngleOverlay {
public:
    // Over a picture of that size.
    AngleOverlay(int width, int height) : width_(width), height_(height) {}

    // Off at first; switching returns the area to show again.
    bool Shown() const { return shown_; }
    PixelRect SetShown(bool shown);
    // Where the readout of that text paints, from the picture's left edge:
    // the front-end's measure, in picture pixels.  Without one a changed
    // readout repaints its band across the whole picture.
    using ReadoutReach = std::function<int(const std::string &)>;
    void SetReadoutReach(ReadoutReach reach)
    {
        readoutReach_ = std::move(reach);
        readoutArea_.reset();
    }
    // The figure as the wheel now stands; returns where the old and the new
    // one's lines lie, as thin boxes along each line that moved (a long line
    // across the picture covers far less than its bounding box), and the
    // readout's band as far as the old or the new text reaches, when its
    // text changed (apart: a frame repaints the two, far from each other,
    // each alone).  Nothing when nothing moved.  Kept while off, so that
    // switching on shows it at once.  Without readoutDue the screen keeps
    // its readout (ScreenReadout), and only the figure's is new.
    struct Changed {
        std::vector<PixelRect> lines;
        PixelRect readout;
    };
    Changed Show(AngleFigure figure, bool readoutDue = true);
    // The screen's readout made the figure's again: where it changed.
    PixelRect CatchUpReadout();
    // The readout a screen shows: the figure's, or while a roll runs an
    // earlier one, until the next frame it is due.  Empty with no figure.
    const std::string &ScreenReadout() const { return screenReadout_; }
    // No figure, as before the first Setting; returns where it lay.
    PixelRect Forget();
    // What to draw: the figure while shown, else none.
    const AngleFigure *Drawn() const { return shown_ && figure_ ? &*figure_ : nullptr; }
    // Where the figure's lines are drawn on a picture of that size: their
    // box widened by their reach, within the picture.
    static PixelRect AreaOf(const AngleFigure &figure, int pictureWidth, int pictureHeight);
    // The same as boxes along each part: the two lines and the dot.
    static std::vector<PixelRect> BoxesOf(const AngleFigure &figure, int pictureWidth,
                                          int pictureHeight);

private:
    // The lines' area and the readout's band, while shown.
    PixelRect Area() const;

    // The readout's band as far as that text reaches; as far as the
    // screen's reaches, measured once.
    PixelRect ReadoutOf(const std::string &readout) const;
    PixelRect ShownReadout();
    // The screen shows that readout: where the band changed.
    PixelRect ShowReadout(const std::string &readout);

    bool shown_ = false;
    std::optional<AngleFigure> figure_;
    // The boxes of the figure's parts (to the wheel, the radius, the dot),
    // once known: a frame works out only where the parts stand now.
    std::array<std::vector<PixelRect>, 3> partBoxes_;
    bool partBoxesKnown_ = false;
    std::string screenReadout_;
    int width_, height_;
    ReadoutReach readoutReach_;
    // The screen's readout's band as far as its text reaches, once
    // measured: a frame measures only the new text.
    std::optional<PixelRect> readoutArea_;
};

// When a roll's frames show the readout anew on a screen that shows it
// anew at most every periodMs: the first frame, and each frame shown at
// least periodMs after the last that did (the times the frames between
// were shown for); every frame with a period of 0.
class ReadoutPace {
public:
    explicit ReadoutPace(int periodMs) : periodMs_(periodMs) {}
    // A frame shown for frameMs: whether it shows the readout anew.
    bool Due(int frameMs);
    // A new roll or a hold: the next frame shows the readout anew.
    void Restart() { sinceMs_ = -1; }

private:
    int periodMs_;
    int sinceMs_ = -1;  // since the last frame that was due; -1: the next is
};

// The readout's band, across the picture's top.
PixelRect ReadoutArea(int pictureWidth);
// Thin boxes, within the picture, whose union holds every pixel within
// reach pixels of the segment from a to b (positions before rounding, drawn
// through their pixels' centres as the trace's): a box for each few pixels
// along it.
std::vector<PixelRect> SegmentBoxes(PixelPoint a, PixelPoint b, int reach, int pictureWidth,
                                    int pictureHeight);
// The legend of that many curves, at the picture's bottom left: a line of
// kLegendLineHeight each, the first on top.
PixelRect LegendArea(int curves, int pictureWidth, int pictureHeight);
// The top of a legend line.
int LegendLineTop(int line, int curves, int pictureHeight);
// Boxes holding every pixel of what explains the motion over a picture of
// that size as it stands: the angles' lines, dot and readout band while
// they are shown (angles may be null), and the legend of the curves in
// colours; none while nothing does.
std::vector<PixelRect> ExplanationBoxes(const AngleOverlay *angles, const RimTrace &trace,
                                        int pictureWidth, int pictureHeight);
