/*
 * Turns a point in time into a timer wait in whole milliseconds.
 */
#include "timer_alarm.h"

#include <algorithm>
#include <chrono>

bool TimerAlarm::Arm(PacingClock::time_point when)
{
    // Rounds up: cutting 2.3 ms to 2 would ring early.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - PacingClock::now());
    // A time already past gives a wait of 0.
    timer_.start(std::max<int>(0, static_cast<int>(wait.count())));
    return timer_.isActive();
}
