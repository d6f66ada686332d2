// A scene with the designed picture and the panel's start-up state, and a
// stand-in for the message loop that ticks at once.
#pragma once

#include <gtest/gtest.h>

#include "instant_ticks.h"
#include "panel_commands.h"

struct StartupScene {
    StartupScene()
    {
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        scene.Inside = kInsideAtStartup;
    }
    TSceneState scene;
    TDraw2DSurface draw;
    InstantTicks ticks{scene};
};

// The same as a fixture, for tests of one scene.
class SceneTest : public ::testing::Test, public StartupScene {};
