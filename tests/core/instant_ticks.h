// A stand-in for the message loop that ticks at once, for the tests and the
// frame benchmarks.
#pragma once

#include <functional>

#include "pacing.h"

// Every HandleMessages call is one tick; `during` runs first, as a handler
// nested in the wait would.
class InstantTicks : public TickSource {
public:
    explicit InstantTicks(TSceneState &scene) : scene_(scene) {}
    void HandleMessages() override
    {
        ++ticks;
        if (during)
            during(ticks);
        if (running)
            scene_.TickFlag = true;
    }
    bool TimerRunning() const override { return running; }

    int ticks = 0;
    bool running = true;
    std::function<void(int tick)> during;

private:
    TSceneState &scene_;
};
