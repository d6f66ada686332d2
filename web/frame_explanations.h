// What explains the motion over the page's picture (explanations_json.h),
// painted into each recorded frame by the page's own drawing of it
// (page/explanations.js), in the colours a GIF's frame holds.
#pragma once

#include <vector>

#include "explanation_layer.h"
#include "frame_overlay.h"
#include "rim_trace.h"

class FrameExplanations : public FrameOverlay {
public:
    FrameExplanations(const AngleOverlay &angles, const RimTrace &trace)
        : angles_(angles), trace_(trace)
    {
    }

    std::vector<PixelRect> Areas() const override;
    void PaintOver(FramePixels &frame, const std::vector<PixelRect> &within) const override;

private:
    const AngleOverlay &angles_;
    const RimTrace &trace_;
};
