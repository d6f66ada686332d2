// The printed picture's caption: the last Setting's radii, its side and the
// traced point.
#include <gtest/gtest.h>

#include "panel_commands.h"
#include "print_caption.h"
#include "scene_fixture.h"

namespace {

// The radii and the side are read from the scene, so CircleDraw has to run before PrintCaption.
// The traced distance is a separate argument counted in wheel radii: 0.5 with r = 0.125 lies
// 0.0625 from the wheel's centre, yet is printed as 0.5.
TEST_F(SceneTest, TheCaptionNamesTheSettingsRadiiSideAndTracedPoint)
{
    const struct {
        bool inside;
        PanelTexts texts;
        double traced;
        const char *expected;
    } cases[] = {
        {true, StartupTexts(), 1,
         "R = 3, r = 1, the wheel rolling inside the fixed circle; traced point 1 wheel radii from "
         "the wheel's centre"},
        {false, {"0", "10", "-2.5", "7.50", "2.25", "0.125"}, 0.5,
         "R = 2.25, r = 0.125, the wheel rolling outside the fixed circle; traced point 0.5 wheel "
         "radii from the wheel's centre"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        scene.Inside = c.inside;
        CircleDraw(scene, draw, c.texts);
        EXPECT_EQ(PrintCaption(scene, c.traced), c.expected);
    }
}

// No CircleDraw runs here, so the scene has no radii to name and the traced distance passed in
// leaves no mark on the caption.
TEST_F(SceneTest, BeforeTheFirstSettingTheCaptionSaysNothingIsDrawn)
{
    EXPECT_EQ(PrintCaption(scene, 1), "Nothing drawn yet: Setting draws the fixed circle and the wheel");
}

}  // namespace
