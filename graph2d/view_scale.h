// How large the drawing window shows its picture: each picture pixel a block
// of 1 to kLargestViewScale (platform/designed_values.h) screen pixels across.
#pragma once

#include "designed_values.h"

// The largest whole scale up to kLargestViewScale at which a picture of the
// given size, with the room around it, fits in the available area; at least 1.
int LargestFittingScale(int pictureWidth, int pictureHeight, int availableWidth,
                        int availableHeight, int roomAcross = 0, int roomDown = 0);

// The width of every line of the picture drawn smooth (the projector view),
// in pixels, at a side of that many pixels: 2 px up to 800, then a 400th of
// the side (2.7 px at 1080, 5 px at 2000).
double SmoothLineWidth(int side);

// One step larger (step 1) or smaller (step -1) than current, from 1 up to
// largest.
int SteppedScale(int current, int step, int largest);
