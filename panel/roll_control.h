// The user's control of the running rolls, free of any toolkit: held
// (paused), stepped one frame forward or back, or stopped.  The session's
// tick source reads it in each frame's wait (pacing.h's WaitForFrame).
#pragma once

#include <chrono>

#include "pacing.h"

class RollControl {
public:
    bool Paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // Every roll begun so far (rolls, scene.RollsBegun) ends at its frame's
    // wait; those begun later run.
    void Stop(int rolls) { stoppedUpTo_ = rolls; }
    // The roll (its number) was stopped.
    bool Stopped(int roll) const { return roll <= stoppedUpTo_; }
    // The next wait to take it shows the frame after or before its own.
    void AskStep(FrameStep step) { step_ = step; }
    // What the wait of a frame of roll ends with: End once the roll is
    // stopped, else the step asked (a step back only where canStepBack, else
    // refused and forgotten), taken once; None while nothing was asked.
    FrameStep Take(int roll, bool canStepBack);
    // No roll runs any longer: nothing is held or asked.
    void RollsEnded();

private:
    bool paused_ = false;
    int stoppedUpTo_ = 0;
    FrameStep step_ = FrameStep::None;
};

// What a recording adds to a frame held (paused or stepped to) for `shown`,
// beyond the givenMs it had as it was shown: the rest of the time it was
// shown, the whole at most kHeldFrameMostMs; 0 when there is no rest.
int HeldFrameRestMs(int givenMs, std::chrono::milliseconds shown);
