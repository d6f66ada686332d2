// The traced point's dialog: how far from the wheel's centre the point that
// the trace follows stands, 0 to 2 radii (1 the rim point).
#pragma once

#include "Graph2d_2005.h"

// Asks for the distance, starting from the window's, and gives the window
// the one accepted; a cancelled dialog changes nothing.
void AskTracedPoint(TDraw2D &window);
