// A scene with the designed picture and the panel's start-up state, and a
// stand-in for the message loop that ticks at once.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "panel_commands.h"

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

class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        scene.Inside = kInsideAtStartup;
    }
    TSceneState scene;
    TDraw2DSurface draw;
    InstantTicks ticks{scene};
};
