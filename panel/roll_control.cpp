/*
 * Answers each frame's wait from a stop mark, which outlives the rolls, and a step request.
 */
#include "roll_control.h"

#include <algorithm>
#include <utility>

#include "scene_design.h"

FrameStep RollControl::Take(int roll, bool canStepBack)
{
    // Returns before the exchange, so a step asked stays pending when a stopped roll ends.
    if (roll <= stoppedUpTo_)
        return FrameStep::End;
    const FrameStep step = std::exchange(step_, FrameStep::None);
    return step == FrameStep::Back && !canStepBack ? FrameStep::None : step;
}

void RollControl::RollsEnded()
{
    paused_ = false;
    step_ = FrameStep::None;
}

int HeldFrameRestMs(int givenMs, std::chrono::milliseconds shown)
{
    const long long held = std::min<long long>(shown.count(), kHeldFrameMostMs);
    return static_cast<int>(std::max<long long>(held - givenMs, 0));
}
