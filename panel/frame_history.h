// The positions a roll showed its frames at, as the roll computed them, so
// that stepping back draws each frame again exactly: the wheel's centre and
// rim point of the newest kFramesKeptForStepBack frames.
#pragma once

#include <cstddef>
#include <deque>
#include <map>

#include "plane_transforms.h"
#include "scene_design.h"

class FrameHistory {
public:
    struct Position {
        TVec3 center, rim;
    };

    // The frame (from 0) is shown at this position; the frames kept after it
    // stay, unless it is new and replaces them.
    void Keep(int frame, const Position &position);
    // Forgets the frames after frame: the roll went elsewhere from there.
    void ForgetAfter(int frame);
    bool Holds(int frame) const { return frame >= first_ && frame < End(); }
    // Where the frame was shown; only for a frame it Holds.
    Position At(int frame) const;
    // The oldest frame kept, and one after the newest.
    int First() const { return first_; }
    int End() const { return first_ + static_cast<int>(points_.size()); }
    // The memory the positions take.
    std::size_t Bytes() const;

private:
    // x and y of both points; w is 1 but where kept aside.
    struct Kept {
        double cx, cy, rx, ry;
    };
    std::deque<Kept> points_;
    std::map<int, Position> unusual_;  // the frames whose w is not 1
    int first_ = 0;
};
