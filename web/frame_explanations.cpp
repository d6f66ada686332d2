/*
 * Finds the boxes the explanations cover and paints them from the same two referenced objects,
 * read afresh on each call.
 */
#include "frame_explanations.h"

#include "explanations_json.h"
#include "page_bridge.h"

std::vector<PixelRect> FrameExplanations::Areas() const
{
    return ExplanationBoxes(&angles_, trace_, trace_.Width(), trace_.Height());
}

void FrameExplanations::PaintOver(FramePixels &frame, const std::vector<PixelRect> &within) const
{
    PaintExplanationsOver(ExplanationsJson(angles_, trace_), frame, within);
}
