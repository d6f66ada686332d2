// Pacing of the animation: the timer's tick and the wait for it.
#pragma once

#include <chrono>

#include "scene_design.h"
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

// The pacing timer's interval at a position of the speed trackbar.
constexpr int TickIntervalMs(int trackBarPosition)
{
    return trackBarPosition * kFrameMsPerSpeedPosition;
}

// The tick: the interval follows the speed trackbar (position * 20 ms), set
// only when it changes so that a running timer is not shifted; then TickFlag.
// Throws std::runtime_error(kNoTimerMessage) when the timer cannot restart.
void Timer1Timer(TSceneState &scene, PacingTimer &timer, int trackBarPosition);

// What ends a frame's wait: the next frame, the frame before, or the end of
// the roll; None while nothing was asked.
enum class FrameStep { None, Forward, Back, End };

// Where the wait gets its messages from.
class TickSource {
public:
    virtual ~TickSource() = default;
    // A wait for a tick begins and ends; waits may nest.
    virtual void BeginWait() {}
    virtual void EndWait() {}
    // Handles every waiting message; when none waits, sleeps until one comes.
    virtual void HandleMessages() = 0;
    // False once the pacing timer has stopped for good.
    virtual bool TimerRunning() const = 0;

    // The user's control of the rolls (roll_control.h); none by default.
    // While held, a tick does not end a frame's wait.
    virtual bool Held() const { return false; }
    // The step asked of the frame of roll (its number, scene.RollsBegun as
    // it began) that waits, taken once; back only where canStepBack.
    virtual FrameStep TakeStep(int /*roll*/, bool /*canStepBack*/) { return FrameStep::None; }
};

// Clears TickFlag and handles messages until a tick sets it.  Returns false
// without a tick when the timer has stopped for good.
bool WaitForTick(TSceneState &scene, TickSource &ticks);

// The wait of a frame of roll: as WaitForTick, but a tick ends it only while
// the rolls are not held, and a step asked ends it at once.  Forward on a
// tick or a step forward; End when the timer has stopped for good or the
// roll is stopped.
FrameStep WaitForFrame(TSceneState &scene, TickSource &ticks, int roll, bool canStepBack);

using PacingClock = std::chrono::steady_clock;

// The platform's one-shot timer, which wakes the message loop.
class Alarm {
public:
    virtual ~Alarm() = default;
    // Rings once, through the message loop, at `when` (at once when it has
    // passed), replacing any earlier arming; false when no timer is left.
    virtual bool Arm(PacingClock::time_point when) = 0;
};

// The pacing timer as a schedule on the monotonic clock.
//
// The timer ticks from start-up on: first 1000 ms after it, then each tick
// sets the interval to the trackbar's position * 20 ms and, when that value
// changed, restarts the timer, counting from that tick.  Waking the program
// for every tick would keep it from ever resting, so the schedule works the
// ticks out from the clock and arms the alarm only from the start of a wait
// until the first tick handled outside any wait:
//
// - While the alarm is armed it rings at each tick, and Timer1Timer runs as
//   on a real timer, reading the trackbar as it stands.  A tick that falls
//   due between two waits rings into the queue and ends the next wait at
//   once; a tick missed while the program was busy is not made up.
// - While it is not armed nobody handles the ticks, yet an idle program would
//   have handled each one at once with the trackbar's position at that
//   moment.  So the ticks are replayed, by that rule, up to each trackbar
//   move (before the move is taken) and up to the start of a wait.  The
//   ticks before a move see the position before it, so the position in
//   force is all the history the replay needs.  Replayed ticks count as
//   handled before the wait: like an idle tick, they do not end it (the
//   first wait begins microseconds after the click that started the
//   animation, so a tick due in between is taken as handled while idle).
class TickSchedule : public PacingTimer {
public:
    TickSchedule(Alarm &alarm, PacingClock::time_point startUp, int trackBarPosition);

    // The interval, and its restart counted from the tick being handled.
    int Interval() const override;
    bool Restart(int milliseconds) override;
    // False once the alarm could not be armed.
    bool Running() const override;

    void TrackBarMoved(PacingClock::time_point when, int position);
    // Held, a wait arms no alarm, and an alarm that rings is not armed
    // again, so the program sleeps; let go, a wait under way arms it for the
    // next tick, the ticks while held replayed as while not armed.  False
    // when the alarm could not be armed.
    bool Hold(PacingClock::time_point now, bool held);
    // Throw std::runtime_error(kNoTimerMessage) when the alarm cannot be armed.
    void BeginWait(PacingClock::time_point now);
    void EndWait();
    // The alarm rang at `now`: its tick becomes the one being handled, and
    // during a wait the alarm is armed again for the next one.
    void Rang(PacingClock::time_point now);

    // When the first tick after `now` falls (nothing changes).
    PacingClock::time_point NextTickAfter(PacingClock::time_point now) const;
    // The tick handled or replayed last.
    PacingClock::time_point LastTick() const { return lastTick_; }

private:
    void CatchUp(PacingClock::time_point now);
    bool ArmForNextTick();

    Alarm &alarm_;
    PacingClock::time_point lastTick_;
    std::chrono::milliseconds interval_{1000};
    int position_;
    int waits_ = 0;
    bool armed_ = false;
    bool stopped_ = false;
    bool held_ = false;
};

// The alarm's ring: the schedule's tick, then Timer1Timer with the trackbar's
// position.  Throws std::runtime_error(kNoTimerMessage), before TickFlag is
// set, when the alarm cannot be armed again.
void RingTick(TSceneState &scene, TickSchedule &schedule, int trackBarPosition,
              PacingClock::time_point now);
