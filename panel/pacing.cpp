/*
 * Paces a roll by letting its command wait on a flag that the timer's tick sets. The wait loops
 * clear the flag, then handle messages until RingTick, run from the alarm, sets it through
 * Timer1Timer. TickSchedule supplies the tick times from lastTick_ and interval_: outside an armed
 * alarm CatchUp replays ticks by arithmetic, and ArmForNextTick turns the next one into a real
 * alarm.
 */
#include "pacing.h"

#include <stdexcept>

#include "user_texts.h"

const char *const kNoTimerMessage = UserTextFor("fault.no_timer").marked.text;

void Timer1Timer(TSceneState &scene, PacingTimer &timer, int trackBarPosition)
{
    const int interval = TickIntervalMs(trackBarPosition);
    if (interval != timer.Interval() && !timer.Restart(interval))
        throw std::runtime_error(kNoTimerMessage);
    scene.TickFlag = true;
}

namespace {

// Begins a wait and ends it however the wait is left.
class Waiting {
public:
    explicit Waiting(TickSource &ticks) : ticks_(ticks) { ticks_.BeginWait(); }
    ~Waiting() { ticks_.EndWait(); }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

private:
    TickSource &ticks_;
};

}  // namespace

bool WaitForTick(TSceneState &scene, TickSource &ticks)
{
    scene.TickFlag = false;
    const Waiting waiting(ticks);
    while (!scene.TickFlag) {
        if (!ticks.TimerRunning())
            return false;
        ticks.HandleMessages();
    }
    return true;
}

FrameStep WaitForFrame(TSceneState &scene, TickSource &ticks, int roll, bool canStepBack)
{
    scene.TickFlag = false;
    const Waiting waiting(ticks);
    for (;;) {
        if (!ticks.TimerRunning())
            return FrameStep::End;
        // Asked before the flag is looked at, so a step works while held and wins over a tick that
        // has also come.
        if (const FrameStep step = ticks.TakeStep(roll, canStepBack); step != FrameStep::None)
            return step;
        if (scene.TickFlag && !ticks.Held())
            return FrameStep::Forward;
        scene.TickFlag = false;  // a tick while held is not kept for later
        ticks.HandleMessages();
    }
}

TickSchedule::TickSchedule(Alarm &alarm, PacingClock::time_point startUp, int trackBarPosition)
    : alarm_(alarm), lastTick_(startUp), position_(trackBarPosition)
{
}

int TickSchedule::Interval() const
{
    return static_cast<int>(interval_.count());
}

bool TickSchedule::Restart(int milliseconds)
{
    interval_ = std::chrono::milliseconds(milliseconds);
    // Outside a wait the new interval is just stored for the next arming. During one, this
    // replaces the alarm that Rang armed with the old interval.
    return waits_ == 0 || ArmForNextTick();
}

bool TickSchedule::Running() const
{
    return !stopped_;
}

void TickSchedule::TrackBarMoved(PacingClock::time_point when, int position)
{
    if (!armed_)
        CatchUp(when);
    position_ = position;
}

bool TickSchedule::Hold(PacingClock::time_point now, bool held)
{
    held_ = held;
    if (held || waits_ == 0 || armed_ || stopped_)
        return !stopped_;
    CatchUp(now);
    return ArmForNextTick();
}

void TickSchedule::BeginWait(PacingClock::time_point now)
{
    ++waits_;
    // An alarm left armed by an earlier wait is kept, since catching up here would swallow the
    // tick it is about to deliver.
    if (armed_ || stopped_ || held_)
        return;
    CatchUp(now);
    if (!ArmForNextTick())
        throw std::runtime_error(kNoTimerMessage);
}

void TickSchedule::EndWait()
{
    --waits_;
}

void TickSchedule::Rang(PacingClock::time_point now)
{
    armed_ = false;
    // With a 20 ms interval and a tick due at 120, ringing at 135 keeps 120 as the last tick, but
    // ringing at 150 moves it to 150.
    const PacingClock::time_point due = lastTick_ + interval_;
    // Like the toolkit's periodic timers, skip ticks missed while the
    // program was busy.
    lastTick_ = due + interval_ < now ? now : due;
    if (waits_ > 0 && !held_ && !ArmForNextTick())
        throw std::runtime_error(kNoTimerMessage);
}

PacingClock::time_point TickSchedule::NextTickAfter(PacingClock::time_point now) const
{
    // The replay runs on a copy, and CatchUp does not touch the shared alarm.
    TickSchedule replay = *this;
    if (!replay.armed_)
        replay.CatchUp(now);
    return replay.lastTick_ + replay.interval_;
}

void TickSchedule::CatchUp(PacingClock::time_point now)
{
    // From tick 0 at 1000 ms, position 2 and now 1100: the tick at 1000 sets 40 ms, the one at
    // 1040 changes nothing, and the division jumps to 1080.
    while (lastTick_ + interval_ <= now) {
        lastTick_ += interval_;
        const std::chrono::milliseconds interval(TickIntervalMs(position_));
        if (interval != interval_) {
            interval_ = interval;  // restarted from this tick
            continue;
        }
        // Unchanged: every tick up to now follows at the same interval.
        lastTick_ += (now - lastTick_) / interval_ * interval_;
    }
}

bool TickSchedule::ArmForNextTick()
{
    armed_ = alarm_.Arm(lastTick_ + interval_);
    // Once set, stopped_ stays set, even if a later arming succeeds.
    stopped_ = stopped_ || !armed_;
    return armed_;
}

void RingTick(TSceneState &scene, TickSchedule &schedule, int trackBarPosition,
              PacingClock::time_point now)
{
    // Goes first because a restart in Timer1Timer counts from the lastTick_ set here.
    schedule.Rang(now);
    Timer1Timer(scene, schedule, trackBarPosition);
}
