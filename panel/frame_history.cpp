/*
 * Frames form one unbroken run in points_, found by subtracting first_, while a position whose w
 * is not 1 is also stored whole in unusual_, which At consults first.
 */
#include "frame_history.h"

void FrameHistory::Keep(int frame, const Position &position)
{
    // A held frame is not overwritten, so after stepping back ForgetAfter must run before a
    // different position can be kept.
    if (Holds(frame))
        return;
    if (frame != End()) {  // not the next one: start afresh there
        points_.clear();
        unusual_.clear();
        first_ = frame;
    }
    points_.push_back({position.center.x, position.center.y, position.rim.x, position.rim.y});
    if (position.center.w != 1 || position.rim.w != 1)
        unusual_[frame] = position;
    if (points_.size() > static_cast<std::size_t>(kFramesKeptForStepBack)) {
        points_.pop_front();
        // Must precede the increment, while first_ still names the frame just dropped.
        unusual_.erase(first_);
        ++first_;
    }
}

void FrameHistory::ForgetAfter(int frame)
{
    while (End() > frame + 1 && !points_.empty())
        points_.pop_back();
    unusual_.erase(unusual_.upper_bound(frame), unusual_.end());
}

FrameHistory::Position FrameHistory::At(int frame) const
{
    if (const auto found = unusual_.find(frame); found != unusual_.end())
        return found->second;
    const Kept &k = points_[static_cast<std::size_t>(frame - first_)];
    return {{k.cx, k.cy, 1}, {k.rx, k.ry, 1}};
}

std::size_t FrameHistory::Bytes() const
{
    return points_.size() * sizeof(Kept) + unusual_.size() * (sizeof(Position) + 4 * sizeof(void *));
}
