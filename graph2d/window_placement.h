// Where a window's frame goes when it does not fit on its screen: the
// panel's at its designed place, the drawing window's grown by a larger view.
#pragma once

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint &) const = default;
};

struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The top-left corner for a window's frame: the designed one when the whole
// frame lies within the available area; otherwise moved the least, along
// each axis, that brings it in, and when the frame is larger than the area
// along an axis, to the area's start there, so that its top-left part shows.
ScreenPoint PlaceWithin(const ScreenRect &designedFrame, const ScreenRect &available);
