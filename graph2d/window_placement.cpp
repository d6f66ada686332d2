/*
 * Fits a frame into an area, each axis on its own.
 */
#include "window_placement.h"

#include <algorithm>

namespace {

int PlaceAlong(int designed, int size, int start, int length)
{
    // The outer max lets the start win: designed 35, size 900, start 0, length 800 gives -100,
    // then 0.
    return std::max(start, std::min(designed, start + length - size));
}

}  // namespace

ScreenPoint PlaceWithin(const ScreenRect &designedFrame, const ScreenRect &available)
{
    return {PlaceAlong(designedFrame.left, designedFrame.width, available.left, available.width),
            PlaceAlong(designedFrame.top, designedFrame.height, available.top, available.height)};
}
