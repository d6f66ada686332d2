// Pacing of the animation: the timer's tick and the wait for it.
#pragma once

#include "scene_state.h"

// The periodic timer that paces the frames.
class PacingTimer {
public:
    virtual ~PacingTimer() = default;
    virtual int Interval() const = 0;
    // Restarts the timer with a new interval; false when it cannot.
    virtual bool Restart(int milliseconds) = 0;
    virtual bool Running() const = 0;
};

// The message that a failed restart shows.
extern const char *const kNoTimerMessage;

// The tick: the interval follows the speed trackbar (position * 20 ms), set
// only when it changes so that a running timer is not shifted; then TickFlag.
// Throws std::runtime_error(kNoTimerMessage) when the timer cannot restart.
void Timer1Timer(TSceneState &scene, PacingTimer &timer, int trackBarPosition);

// Where the wait gets its messages from.
class TickSource {
public:
    virtual ~TickSource() = default;
    // Handles every waiting message; when none waits, sleeps until one comes.
    virtual void HandleMessages() = 0;
    // False once the pacing timer has stopped for good.
    virtual bool TimerRunning() const = 0;
};

// Clears TickFlag and handles messages until a tick sets it.  Returns false
// without a tick when the timer has stopped for good.
bool WaitForTick(TSceneState &scene, TickSource &ticks);
