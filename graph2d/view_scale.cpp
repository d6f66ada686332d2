/*
 * Picks whole-number picture scales, counting down until the picture fits, and sets the smooth
 * view's line width.
 */
#include "view_scale.h"

#include <algorithm>

int LargestFittingScale(int pictureWidth, int pictureHeight, int availableWidth,
                        int availableHeight, int roomAcross, int roomDown)
{
    int scale = kLargestViewScale;
    while (scale > 1
           && (pictureWidth * scale + roomAcross > availableWidth
               || pictureHeight * scale + roomDown > availableHeight))
        --scale;
    return scale;
}

int SteppedScale(int current, int step, int largest)
{
    // std::clamp needs its upper bound at least 1, so a largest of 0 still gives 1.
    return std::clamp(current + step, 1, std::max(1, largest));
}

double SmoothLineWidth(int side)
{
    return std::max(2.0, side / 400.0);
}
