#include "pacing.h"

#include <stdexcept>

const char *const kNoTimerMessage = "Not enough timers available";

void Timer1Timer(TSceneState &scene, PacingTimer &timer, int trackBarPosition)
{
    const int interval = trackBarPosition * 20;
    if (interval != timer.Interval() && !timer.Restart(interval))
        throw std::runtime_error(kNoTimerMessage);
    scene.TickFlag = true;
}

bool WaitForTick(TSceneState &scene, TickSource &ticks)
{
    scene.TickFlag = false;
    while (!scene.TickFlag) {
        if (!ticks.TimerRunning())
            return false;
        ticks.HandleMessages();
    }
    return true;
}
