#include "caption_fit.h"

#include <algorithm>
#include <map>

FittedColumns WidenToFit(std::span<const ColumnBox> boxes, int designedWidth)
{
    // Every designed edge, and where it moves: at least as far as the edge
    // before it moved, and far enough for each box ending on it.
    std::map<int, int> moved{{0, 0}, {designedWidth, 0}};
    for (const ColumnBox &box : boxes) {
        moved[box.left] = 0;
        moved[box.left + box.width] = 0;
    }
    int previousShift = 0;
    for (auto &[edge, shift] : moved) {
        shift = previousShift;
        for (const ColumnBox &box : boxes)
            if (box.left + box.width == edge && box.grow > 0)
                shift = std::max(shift, moved.at(box.left) + box.grow);
        previousShift = shift;
    }

    FittedColumns fitted;
    for (const ColumnBox &box : boxes) {
        // As wide as it needs, no wider: moved edges around it leave room.
        const int left = box.left + moved.at(box.left);
        fitted.boxes.push_back({left, box.width + box.grow, 0});
        fitted.width = std::max(fitted.width, box.left + box.width + moved.at(box.left + box.width));
    }
    fitted.width = std::max(fitted.width, designedWidth + moved.at(designedWidth));
    return fitted;
}
