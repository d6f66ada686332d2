// A QTimer as the pacing alarm (Timer1): a precise one-shot timer whose ring
// comes through the message loop.
#pragma once

#include <QTimer>

#include "pacing.h"

class TimerAlarm : public Alarm {
public:
    explicit TimerAlarm(QTimer &timer) : timer_(timer) {}
    bool Arm(PacingClock::time_point when) override;

private:
    QTimer &timer_;
};
