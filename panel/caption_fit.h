// Widening the panel's designed columns where a caption in the language
// shown needs more room than its box has: the boxes keep their order and
// the edges they share, and what lies to the right of a widened box moves
// right by as much as it needs.  With nothing to widen every box stays as
// designed.
#pragma once

#include <span>
#include <vector>

// A control's box along the panel's width, as designed, and how many
// pixels wider its caption needs it.
struct ColumnBox {
    int left = 0;
    int width = 0;
    int grow = 0;  // 0 or more
};

struct FittedColumns {
    // In the order given, each as wide as designed plus its growth; grow 0.
    std::vector<ColumnBox> boxes;
    int width = 0;                 // the panel's, from designedWidth
};

FittedColumns WidenToFit(std::span<const ColumnBox> boxes, int designedWidth);
