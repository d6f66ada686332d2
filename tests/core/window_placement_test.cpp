/*
 * Checks where a window frame goes inside the available screen area. Rectangles are x, y, width
 * and height; a frame that fits keeps its place and another moves just far enough.
 */
#include <gtest/gtest.h>

#include "window_placement.h"

namespace {

TEST(PlaceWithin, KeepsTheDesignWhereItFitsAndMovesTheLeastWhereNot)
{
    const struct {
        const char *name;
        ScreenRect frame, available;
        ScreenPoint expected;
    } cases[] = {
        {"drawing window on 1280 x 1024", {280, 40, 502, 522}, {0, 0, 1280, 1024}, {280, 40}},
        {"panel on 1280 x 1024", {35, 43, 246, 235}, {0, 0, 1280, 1024}, {35, 43}},
        {"panel on 640 x 480", {35, 43, 246, 235}, {0, 0, 640, 480}, {35, 43}},
        {"exactly filling the area", {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0}},
        {"drawing window at scale 2 on 1280 x 1024", {280, 40, 502, 511}, {0, 0, 640, 512}, {138, 1}},
        {"taller than 640 x 480: top-left part shows", {280, 40, 502, 522}, {0, 0, 640, 480}, {138, 0}},
        {"larger than the area both ways", {280, 40, 800, 600}, {0, 0, 640, 480}, {0, 0}},
        {"area below a top bar", {280, 10, 502, 522}, {0, 30, 1280, 994}, {280, 30}},
        {"area on a second screen", {280, 40, 502, 522}, {1280, 0, 1024, 768}, {1280, 40}},
        {"left of the area", {-50, 40, 200, 200}, {0, 0, 640, 480}, {0, 40}},
    };
    // At scale 2 the frame moves left to 640 - 502 = 138 and up to 512 - 511 = 1. A frame 522 high
    // in 480 would need y = -42, so the area's top edge wins and y is 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint at = PlaceWithin(c.frame, c.available);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

}  // namespace
