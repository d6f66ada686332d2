#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fault_expectation.h"
#include "pacing.h"
#include "scene_fixture.h"

namespace {

class FakeTimer : public PacingTimer {
public:
    int Interval() const override { return interval; }
    bool Restart(int milliseconds) override
    {
        restarts.push_back(milliseconds);
        if (refuse) {
            running = false;
            return false;
        }
        interval = milliseconds;
        return true;
    }
    bool Running() const override { return running; }

    int interval = 1000;
    bool running = true;
    bool refuse = false;
    std::vector<int> restarts;
};

TEST(Timer1Timer, FollowsTheTrackBarAndRestartsOnlyOnAChange)
{
    TSceneState scene;
    FakeTimer timer;
    Timer1Timer(scene, timer, 1);  // first tick after 1000 ms: becomes 20
    EXPECT_TRUE(scene.TickFlag);
    scene.TickFlag = false;
    Timer1Timer(scene, timer, 1);  // same interval: the running timer is left alone
    Timer1Timer(scene, timer, 5);
    Timer1Timer(scene, timer, 10);
    EXPECT_TRUE(scene.TickFlag);
    EXPECT_EQ(timer.restarts, (std::vector<int>{20, 100, 200}));
}

TEST(Timer1Timer, ATimerThatCannotRestartStopsBeforeTheFlag)
{
    TSceneState scene;
    FakeTimer timer;
    timer.refuse = true;
    EXPECT_FAULT(Timer1Timer(scene, timer, 3),
                 std::runtime_error("Not enough timers available"));
    EXPECT_FALSE(scene.TickFlag);
}

TEST_F(SceneTest, WaitForTickIgnoresATickThatCameBeforeIt)
{
    scene.TickFlag = true;  // set by a tick handled before the wait
    EXPECT_TRUE(WaitForTick(scene, ticks));
    EXPECT_EQ(ticks.ticks, 1);
}

TEST_F(SceneTest, WaitForTickEndsWhenTheTimerIsGone)
{
    ticks.during = [this](int) { ticks.running = false; };  // a failed restart
    EXPECT_FALSE(WaitForTick(scene, ticks));
    EXPECT_EQ(ticks.ticks, 1);
    EXPECT_FALSE(scene.TickFlag);
}

}  // namespace

namespace {

using namespace std::chrono_literals;
using Time = PacingClock::time_point;
using std::chrono::milliseconds;

const Time kStartUp{};

// A trackbar move at a time after start-up.  The ticks fall on multiples of
// 20 ms; the moves never do, so that which comes first is clear.
struct Move {
    milliseconds at;
    int position;
};

int PositionAt(const std::vector<Move> &moves, Time when)
{
    int position = 1;
    for (const Move &move : moves)
        if (kStartUp + move.at <= when)
            position = move.position;
    return position;
}

// The ticks of a timer that runs all along, up to `until`, in milliseconds
// after start-up: the first after 1000 ms, and each tick sets the next
// interval from the trackbar as it stands at that tick.
std::vector<long> TicksOfATimerRunningAllAlong(const std::vector<Move> &moves, milliseconds until)
{
    std::vector<long> ticks;
    Time tick = kStartUp + 1000ms;
    while (tick <= kStartUp + until) {
        ticks.push_back(static_cast<long>((tick - kStartUp) / 1ms));
        tick += milliseconds(PositionAt(moves, tick) * 20);
    }
    return ticks;
}

class RecordingAlarm : public Alarm {
public:
    bool Arm(Time when) override
    {
        if (arms == armsAllowed)
            return false;
        ++arms;
        armedAt = when;
        return true;
    }
    std::optional<Time> armedAt;
    int arms = 0;
    int armsAllowed = -1;  // no limit
};

// The program's message loop on a simulated clock: trackbar moves come at
// their times, the alarm rings at its time, and nothing else happens.
class SimulatedLoop : public TickSource {
public:
    SimulatedLoop(TSceneState &scene, std::vector<Move> moves)
        : schedule(alarm, kStartUp, 1), scene_(scene), moves_(std::move(moves))
    {
    }
    void BeginWait() override
    {
        RunHandler([this] { schedule.BeginWait(now); });
    }
    void EndWait() override { schedule.EndWait(); }
    void HandleMessages() override
    {
        const std::optional<Time> next = NextEvent();
        if (!next)
            throw std::logic_error("a wait with nothing to wake it");
        HandleEventAt(std::max(now, *next));
    }
    bool TimerRunning() const override { return schedule.Running(); }

    // The program sits idle until `until`, handling what comes.
    void IdleUntil(Time until)
    {
        for (std::optional<Time> next = NextEvent(); next && *next <= until; next = NextEvent()) {
            HandleEventAt(std::max(now, *next));
            ++idleWakeUps;
        }
        now = until;
    }

    // One animation of `frames` frames, each drawn in `drawing`; returns the
    // times, after start-up, at which its waits ended.
    std::vector<long> Animate(int frames, milliseconds drawing = 0ms)
    {
        std::vector<long> ends;
        for (int frame = 0; frame < frames; ++frame) {
            if (!WaitForTick(scene_, *this))
                break;
            ends.push_back(static_cast<long>((now - kStartUp) / 1ms));
            now += drawing;  // erasing, stepping and drawing the next frame
        }
        return ends;
    }

    RecordingAlarm alarm;
    Time now = kStartUp;
    int idleWakeUps = 0;
    std::vector<std::string> errorBoxes;
    TickSchedule schedule;

private:
    // A handler's error shows a box and the program goes on.
    template <typename Function>
    void RunHandler(Function handler)
    {
        try {
            handler();
        } catch (const std::runtime_error &error) {
            errorBoxes.push_back(error.what());
        }
    }
    std::optional<Time> NextEvent() const
    {
        std::optional<Time> next = alarm.armedAt;
        if (next_ < moves_.size() && (!next || kStartUp + moves_[next_].at < *next))
            next = kStartUp + moves_[next_].at;
        return next;
    }
    void HandleEventAt(Time when)
    {
        now = when;
        if (alarm.armedAt && *alarm.armedAt <= when) {
            alarm.armedAt.reset();
            RunHandler([this] { RingTick(scene_, schedule, position_, now); });
            return;
        }
        position_ = moves_[next_++].position;
        schedule.TrackBarMoved(now, position_);
    }

    TSceneState &scene_;
    std::vector<Move> moves_;
    std::size_t next_ = 0;
    int position_ = 1;
};

// The ticks of the timer running all along after `start`.
std::vector<long> TicksAfter(const std::vector<Move> &moves, milliseconds start, std::size_t count)
{
    std::vector<long> after;
    for (long tick : TicksOfATimerRunningAllAlong(moves, start + 20s))
        if (tick > start.count() && after.size() < count)
            after.push_back(tick);
    return after;
}

TEST(TickSchedule, AnimationsSeeTheTicksOfATimerRunningAllAlong)
{
    const struct {
        const char *name;
        milliseconds start;  // Start clicked, after start-up
        std::vector<Move> moves;
    } cases[] = {
        {"before the first tick", 300ms, {}},
        {"long after start-up", 5010ms, {}},
        {"between ticks at 20 ms", 2003ms, {}},
        {"moved once while idle", 4007ms, {{1507ms, 5}}},
        {"moved before the first tick", 700ms, {{203ms, 3}}},
        {"moved back and forth while idle", 3001ms, {{1213ms, 10}, {1515ms, 2}, {2222ms, 7}}},
        {"moved during the animation", 2001ms, {{2105ms, 3}, {2393ms, 10}, {2777ms, 1}}},
        {"moved while idle and during it", 1999ms, {{1333ms, 4}, {2111ms, 6}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSceneState scene;
        SimulatedLoop loop(scene, c.moves);
        loop.IdleUntil(kStartUp + c.start);
        EXPECT_EQ(loop.idleWakeUps, static_cast<int>(std::count_if(
                                        c.moves.begin(), c.moves.end(),
                                        [&](const Move &m) { return m.at <= c.start; })))
            << "only the trackbar woke the idle program";
        EXPECT_EQ(loop.Animate(40), TicksAfter(c.moves, c.start, 40));
    }
}

TEST(TickSchedule, ASecondAnimationAfterMovesWhileIdleKeepsTheSameTicks)
{
    const std::vector<Move> moves = {{2507ms, 4}, {4107ms, 9}, {4153ms, 2}};
    TSceneState scene;
    SimulatedLoop loop(scene, moves);
    loop.IdleUntil(kStartUp + 1203ms);
    const std::vector<long> first = loop.Animate(30);
    ASSERT_EQ(first, TicksAfter(moves, 1203ms, 30));
    loop.IdleUntil(kStartUp + 6003ms);
    // After an animation the alarm rings once more, outside any wait, and
    // then rests; the trackbar moves are the only other wake-ups.
    EXPECT_EQ(loop.idleWakeUps, 1 + 3);
    EXPECT_FALSE(loop.alarm.armedAt);
    EXPECT_EQ(loop.Animate(30), TicksAfter(moves, 6003ms, 30));
}

TEST(TickSchedule, ATickThatFellDueWhileAFrameWasDrawnEndsTheNextWaitAtOnce)
{
    TSceneState scene;
    SimulatedLoop loop(scene, {});
    loop.IdleUntil(kStartUp + 2005ms);
    // Each frame takes 30 ms to draw at 20 ms per tick: the wait finds the
    // tick waiting, and the ticks missed meanwhile are not made up.
    const std::vector<long> ends = loop.Animate(4, 30ms);
    EXPECT_EQ(ends, (std::vector<long>{2020, 2050, 2080, 2110}));
}

TEST(TickSchedule, TellsWhenTheNextTickFallsWithoutChangingAnything)
{
    RecordingAlarm alarm;
    TickSchedule schedule(alarm, kStartUp, 1);
    EXPECT_EQ(schedule.NextTickAfter(kStartUp + 10ms), kStartUp + 1000ms);
    EXPECT_EQ(schedule.NextTickAfter(kStartUp + 1000ms), kStartUp + 1020ms);
    schedule.TrackBarMoved(kStartUp + 1033ms, 5);
    EXPECT_EQ(schedule.NextTickAfter(kStartUp + 1035ms), kStartUp + 1040ms);
    EXPECT_EQ(schedule.NextTickAfter(kStartUp + 1040ms), kStartUp + 1140ms);  // seen at 1040
    EXPECT_EQ(schedule.NextTickAfter(kStartUp + 1777ms), kStartUp + 1840ms);
    EXPECT_EQ(schedule.LastTick(), kStartUp + 1020ms);
    EXPECT_EQ(alarm.arms, 0);
}

TEST(TickSchedule, AnAlarmThatCannotBeArmedAgainStopsTheTimerBeforeTheFlag)
{
    const struct {
        const char *name;
        milliseconds start;
        int armsAllowed;
    } cases[] = {
        {"when a wait begins", 1303ms, 0},
        {"for the next tick at the same interval", 1303ms, 1},
        {"for a restart with a new interval", 300ms, 2},  // the 1000 ms tick sets 20 ms
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TSceneState scene;
        SimulatedLoop loop(scene, {});
        loop.alarm.armsAllowed = c.armsAllowed;
        loop.IdleUntil(kStartUp + c.start);
        EXPECT_TRUE(loop.Animate(3).empty());
        EXPECT_FALSE(scene.TickFlag);
        EXPECT_FALSE(loop.schedule.Running());
        EXPECT_EQ(loop.errorBoxes, std::vector<std::string>{kNoTimerMessage});
        EXPECT_TRUE(loop.Animate(3).empty()) << "no further tick comes";
        EXPECT_EQ(loop.errorBoxes.size(), 1u);
    }
}

}  // namespace
