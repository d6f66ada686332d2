#!/usr/bin/env python3
"""End-to-end: Setting draws the circle and the wheel; Start rolls the wheel
and leaves the picture as it found it; Exit and closing the drawing window
during a roll.

Usage: python3 test_setting_start.py PATH/TO/rollwheel
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (  # noqa: E402
    DARK_BLUE, DIRECTION_LABEL, GREEN_OVER_RED, OUTSIDE_COPY_PIXELS, STARTUP_NOT_XOR_PIXELS,
    WHITE, RollwheelTestCase, main)

# 300 frames of 20 ms each (the first frame may last up to 1 s).
ROLL_SECONDS_AT_LEAST = 5.0
ROLL_SECONDS_AT_MOST = 15.0
# Where the wheel's centre starts (inside), in pixels.
WHEEL_START = (333, 250)
# The wheel's circle spans 83 x 84 pixels.
WHEEL_SIZE = 90
# How far from its start the wheel may be in the last captures (about 14
# frames before the end).
LAST_FRAMES_DISTANCE = 25


class Setting(RollwheelTestCase):

    def test_setting_draws_the_startup_picture_and_again_the_same(self):
        app = self.session()
        app.click_control("Setting")
        app.wait_until_idle()
        first = app.capture()
        self.assertStartupPicture(first, "after Setting")
        app.click_control("Setting")
        app.wait_until_idle()
        with self.subTest("Setting twice gives the identical picture"):
            self.assertSamePicture(app.capture(), first, "after a second Setting")
        self.assertNoErrorBox(app, 0.5, "after Setting")

    def test_direction_label_puts_the_wheel_outside_and_back_inside(self):
        app = self.session()
        app.click_control(DIRECTION_LABEL)
        app.click_control("Setting")
        app.wait_until_idle()
        with self.subTest("Circle out"):
            self.assertPixels(app.capture(), OUTSIDE_COPY_PIXELS, "after Circle out and Setting")
        app.click_control(DIRECTION_LABEL)
        app.click_control("Setting")
        app.wait_until_idle()
        with self.subTest("Circle in again"):
            self.assertStartupPicture(app.capture(), "after Circle in and Setting")

    def test_start_before_any_setting_draws_nothing(self):
        app = self.session()
        app.click_control("Start")
        app.wait_until_idle()
        deadline = time.monotonic() + 1.5
        while time.monotonic() < deadline:
            picture = app.capture()
            self.assertIsNotNone(picture)
            self.assertTrue(picture.all_of(WHITE), f"picture after Start: {picture.describe()}")
            time.sleep(0.1)
        self.assertTrue(app.running())
        self.assertNoErrorBox(app, 0.2, "after Start")


class Start(RollwheelTestCase):

    def test_start_rolls_the_wheel_and_restores_the_picture(self):
        app = self.session()
        app.click_control("Setting")
        app.wait_until_idle()
        before = app.capture()
        self.assertStartupPicture(before, "after Setting")

        app.click_control("Start")
        watch = app.watch_animation(before, timeout=25)
        frames = watch["frames"]
        with self.subTest("dark blue wheel during the roll"):
            blue = [(round(t, 2), n) for t, n, _ in frames if n]
            self.assertGreaterEqual(len(blue), 3, f"captures with dark blue pixels: {blue}")
        with self.subTest("the roll ends"):
            self.assertTrue(watch["ended"], f"still changing after 25 s: last captures {frames[-5:]}")
        with self.subTest("afterwards the picture is the one before, pixel for pixel"):
            self.assertSamePicture(watch["final"], before, "after the roll")
        with self.subTest("the roll lasts about 300 frames of 20 ms"):
            self.assertIsNotNone(watch["end"])
            self.assertGreaterEqual(watch["end"], ROLL_SECONDS_AT_LEAST)
            self.assertLessEqual(watch["end"], ROLL_SECONDS_AT_MOST)

        app.click_control("Setting")
        app.wait_until_idle()
        after = app.capture()
        with self.subTest("after a Start, Setting draws in not-xor mode"):
            self.assertPixels(after, STARTUP_NOT_XOR_PIXELS, "after Start and Setting")
        with self.subTest("green over red shows as (0, 55, 255) where wheel and circle touch"):
            box = after.bounding_box(GREEN_OVER_RED)
            self.assertIsNotNone(box, f"no {GREEN_OVER_RED} pixel: {after.describe()}")
            self.assertGreaterEqual(box[0], 370)
            self.assertLessEqual(box[2], 378)
        self.assertTrue(app.running())

    def test_exit_during_the_roll_ends_at_once(self):
        app = self.session()
        app.click_control("Setting")
        app.wait_until_idle()
        app.click_control("Start")
        rolling = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=10)
        self.assertGreater(rolling.count(DARK_BLUE), 0, "the roll did not start")
        app.click_control("Exit")
        clicked = time.monotonic()
        code = app.wait_exit(1.0)
        self.assertEqual(code, 0, f"exit code within 1 s (None: still running); stderr {app.stderr()!r}")
        self.assertLess(time.monotonic() - clicked, 1.0)
        self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")

    def test_closing_the_drawing_window_during_the_roll_waits_for_its_end(self):
        app = self.session(window_manager=True)
        app.click_control("Setting")
        app.wait_until_idle()
        before = app.capture()
        self.assertStartupPicture(before, "after Setting")
        app.click_control("Start")
        started = time.monotonic()
        rolling = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=10)
        self.assertGreater(rolling.count(DARK_BLUE), 0, "the roll did not start")

        app.close_window(app.drawing)
        closed = time.monotonic()
        captures = []  # (seconds since the close, picture)
        while app.running() and time.monotonic() - closed < 15:
            picture = app.capture()
            if picture is not None:
                captures.append((time.monotonic() - closed, picture))
        code = app.wait_exit(1)
        ended = time.monotonic()

        with self.subTest("still running 2 s after the close"):
            self.assertGreaterEqual(ended - closed, 2.0)
            self.assertTrue(any(t >= 2.0 for t, _ in captures),
                            "no capture of the drawing window 2 s or more after the close")
        with self.subTest("ends with code 0 within 10 s of the close"):
            self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
            self.assertLessEqual(ended - closed, 10.0)
        with self.subTest("ends only after all frames"):
            self.assertGreaterEqual(ended - started, ROLL_SECONDS_AT_LEAST)
        with self.subTest("the last picture shows the end of the roll"):
            # The program ends right after erasing the last frame, and the
            # last capture precedes the end by a few tens of ms: it shows
            # either the picture before the Start or one of the last frames,
            # whose single wheel is back next to its starting place after one
            # full turn (about 1.7 px per frame).  A wheel elsewhere means the
            # roll was cut short.
            self.assertTrue(captures, "no capture after the close")
            t, last = captures[-1]
            if last != before:
                box = last.changed_box(before)
                centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
                where = (f"last capture, {t:.2f} s after the close and {ended - closed - t:.2f} s "
                         f"before the end was seen, changed {box}")
                self.assertLessEqual(box[2] - box[0], WHEEL_SIZE, where)
                self.assertLessEqual(box[3] - box[1], WHEEL_SIZE, where)
                self.assertLessEqual(
                    max(abs(centre[0] - WHEEL_START[0]), abs(centre[1] - WHEEL_START[1])),
                    LAST_FRAMES_DISTANCE, where + f": a wheel centred at {centre}")
        with self.subTest("nothing alarming on stderr"):
            self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")


if __name__ == "__main__":
    main()
