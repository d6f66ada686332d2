#include <stdexcept>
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
