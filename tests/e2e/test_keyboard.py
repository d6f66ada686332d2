#!/usr/bin/env python3
"""End-to-end: the whole program with the keyboard alone.  Every action on
the program is an xdotool key or type; the test only looks (screenshots,
window state).

Usage: python3 test_keyboard.py PATH/TO/rollwheel
"""


from design import DIRECTION_LABEL_AREA, GREEN, RED, WHITE
from harness import RollwheelTestCase, main
from session import HarnessError, poll

# The switch of the side the wheel rolls on.
SIDE_SWITCH = "alt+c"
# 100 * R / r frames with R = 3, r = 2, at trackbar position 2 (40 ms).
FRAMES = 150
FRAME_SECONDS = 0.040
# The same animation at position 1 would last 3 s.
ROLL_SECONDS_AT_LEAST = 4.5


class KeyboardOnly(RollwheelTestCase):

    def label(self, app):
        picture = app.capture(app.panel)
        return picture.crop(*DIRECTION_LABEL_AREA) if picture else None

    def sync(self, app):
        """Returns once the program has handled every earlier key: the side
        switch is pressed twice and the label must change and change back."""
        before = self.label(app)
        app.key(SIDE_SWITCH)
        if not poll(lambda: self.label(app) not in (None, before), 10, 0.05):
            raise HarnessError("the side switch's shortcut did not change the label")
        app.key(SIDE_SWITCH)
        if not poll(lambda: self.label(app) == before, 10, 0.05):
            raise HarnessError("the side switch's shortcut did not change the label back")

    def type_field(self, app, text):
        app.key("ctrl+a")
        app.session.run(["xdotool", "type", "--delay", "40", "--", text])

    def test_fields_setting_switch_trackbar_start_and_exit_by_keys(self):
        app = self.session(window_manager=True)
        self.assertTrue(poll(lambda: app.session.run(["xdotool", "getactivewindow"], check=False)
                             .stdout.strip() == str(app.panel), 10, 0.1),
                        "the panel is not the active window at start-up")
        # Focus starts on Start; Tab, Tab: x1.  The world window -12..12 on
        # x and from -12 up: y2 follows for square pixels when y1 is left.
        app.key("Tab", "Tab")
        self.type_field(app, "-12")
        app.key("Tab")
        self.type_field(app, "12")
        app.key("Tab")
        self.type_field(app, "-12")
        app.key("Return")  # in a field: presses no button
        app.key("Tab")     # to r; y2 := 12.00
        self.type_field(app, "2")
        self.sync(app)
        with self.subTest("Return in a field drew nothing"):
            self.assertTrue(app.capture().all_of(WHITE))

        app.key("Tab", "Return")  # Setting
        self.sync(app)
        inside = app.capture()
        red = inside.bounding_box(RED)
        green = inside.bounding_box(GREEN)
        with self.subTest("Setting drew a round fixed circle of radius 3 in -12..12"):
            self.assertIsNotNone(red)
            width, height = red[2] - red[0] + 1, red[3] - red[1] + 1
            self.assertTrue(120 <= width <= 130, f"red box {red}")
            self.assertLessEqual(abs(width - height), 2, f"red box {red}: y2 was not derived")
        with self.subTest("the wheel of radius 2 inside it"):
            self.assertIsNotNone(green)
            self.assertTrue(red[0] < green[0] and green[2] <= red[2], f"red {red}, green {green}")

        app.key(SIDE_SWITCH, "KP_Enter")  # outside, then Setting again by Enter
        self.sync(app)
        outside = app.capture()
        red, green = outside.bounding_box(RED), outside.bounding_box(GREEN)
        with self.subTest("the shortcut put the wheel outside; the focus stayed on Setting"):
            self.assertIsNotNone(green)
            self.assertGreaterEqual(green[0], red[2] - 2, f"red {red}, green {green}")
            self.assertGreater(green[2], red[2] + 50, f"red {red}, green {green}")

        # Setting, Tab: R, Tab: the trackbar, one step down (40 ms a frame);
        # Tab: Start, pressed with Space.
        app.key("Tab", "Tab", "Down", "Tab")
        self.sync(app)
        app.key("space")
        seen = app.watch_animation(outside, timeout=60)
        with self.subTest("Start rolled the wheel outside at the trackbar's pace"):
            self.assertTrue(seen["dark_blue_seen"], "no dark blue frame was seen")
            self.assertTrue(seen["ended"], "the animation did not end")
            # From the beginning of the first capture that showed the roll to
            # the end of the first that showed it over: the longest the roll
            # may have lasted between them.
            first = next(frame.begun for frame in seen["frames"] if not frame.same)
            self.assertGreaterEqual(seen["ended_by"] - first, ROLL_SECONDS_AT_LEAST,
                                    f"{FRAMES} frames of {FRAME_SECONDS} s each")
            self.assertSamePicture(seen["final"], outside, "after the animation")

        app.key("Tab", "Return")  # Exit
        self.assertEqual(app.wait_exit(10), 0)


if __name__ == "__main__":
    main()
