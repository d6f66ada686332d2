#!/usr/bin/env python3
"""End-to-end: Setting draws the circle and the wheel; Start rolls the wheel
and leaves the picture as it found it; Exit and closing the drawing window
during a roll.

Usage: python3 test_setting_start.py PATH/TO/rollwheel
"""

import time

from actions import DIRECTION_LABEL
from design import DARK_BLUE, WHITE
from harness import (
    GREEN_OVER_RED, OUTSIDE_COPY_PIXELS, STARTUP_NOT_XOR_PIXELS, RollwheelTestCase, main)

FRAME_SECONDS = 0.02  # at max, the trackbar's start-up position
# The timer may tick a little early, and its first tick after start-up comes
# only after a second; a busy machine or the sanitizers delay ticks, never
# hasten them (2.5 times the frames' time was seen with both cores busy), so
# the upper bounds leave five times the frames' time.
SLACK_FACTOR = 5.0
FIRST_TICK_SECONDS = 1.0


def roll_seconds_at_least(frames):
    return frames * FRAME_SECONDS * 0.9


def roll_seconds_at_most(frames):
    return frames * FRAME_SECONDS * SLACK_FACTOR + FIRST_TICK_SECONDS


# R = 3, r = 1: 300 frames.
FRAMES = 300
# With r = 0.5, 600 frames (12 s): long enough that a close request sent
# after the first frame is seen arrives during the roll on a busy machine.
LONG_ROLL_WHEEL_RADIUS = "0.5"
LONG_ROLL_FRAMES = 600
# With r = 0.05, 6000 frames (two minutes): Exit must not wait for them.
ENDLESS_ROLL_WHEEL_RADIUS = "0.05"
EXIT_SECONDS_AT_MOST = 30.0
# Where the wheel's centre starts on the long roll (inside, 2.5 units from
# the centre), in pixels; the wheel spans about 43 x 43 pixels and moves
# about 1.1 px a frame.
LONG_ROLL_WHEEL_START = (354, 250)
LONG_ROLL_WHEEL_SIZE = 48
LONG_ROLL_PIXELS_PER_FRAME = 1.1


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
        timeout = roll_seconds_at_most(FRAMES) + 10
        watch = app.watch_animation(before, timeout=timeout)
        frames = watch["frames"]
        with self.subTest("dark blue wheel during the roll"):
            blue = [(round(frame.begun, 2), frame.dark_blue) for frame in frames if frame.dark_blue]
            self.assertGreaterEqual(len(blue), 3, f"captures with dark blue pixels: {blue}")
        with self.subTest("the roll ends"):
            self.assertTrue(watch["ended"], f"still changing after {timeout} s: last captures "
                                            f"{frames[-5:]}")
        with self.subTest("afterwards the picture is the one before, pixel for pixel"):
            self.assertSamePicture(watch["final"], before, "after the roll")
        with self.subTest("the roll lasts about 300 frames of 20 ms"):
            # It ended within [ended_after, ended_by]: each bound is judged
            # by the end of that span that a roll ending anywhere in it meets.
            self.assertIsNotNone(watch["ended_by"])
            self.assertGreaterEqual(watch["ended_by"], roll_seconds_at_least(FRAMES))
            self.assertLessEqual(watch["ended_after"], roll_seconds_at_most(FRAMES))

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
        app.type_into("EditR", ENDLESS_ROLL_WHEEL_RADIUS)
        app.click_control("Setting")
        app.wait_until_idle()
        app.click_control("Start")
        rolling = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=30)
        self.assertGreater(rolling.count(DARK_BLUE), 0, "the roll did not start")
        clicked = time.monotonic()
        app.click_control("Exit")
        code = app.wait_exit(EXIT_SECONDS_AT_MOST)
        self.assertEqual(code, 0, f"exit code within {EXIT_SECONDS_AT_MOST} s, long before the "
                                  f"roll's end (None: still running); stderr {app.stderr()!r}")
        self.assertLess(time.monotonic() - clicked, EXIT_SECONDS_AT_MOST)
        self.assertEqual(app.stderr(), "", "the program wrote to stderr")

    def test_closing_the_drawing_window_during_the_roll_waits_for_its_end(self):
        app = self.session(window_manager=True)
        app.type_into("EditR", LONG_ROLL_WHEEL_RADIUS)
        app.click_control("Setting")
        app.wait_until_idle()
        before = app.capture()
        self.assertIsNotNone(before)
        app.click_control("Start")
        first_seen = app.wait_for_capture(lambda p: p.count(DARK_BLUE) > 0, timeout=30,
                                          interval=0.01)
        rolling = first_seen.picture
        # Counted from the earliest moment that capture may show (its
        # beginning), the roll's frames less the one seen are still to come.
        started = first_seen.begun
        self.assertGreater(rolling.count(DARK_BLUE), 0, "the roll did not start")

        app.session.close_window(app.drawing)
        closed = time.monotonic()
        # (seconds from the close to the capture's beginning, picture): the
        # frames that may follow a picture are counted from the earliest
        # moment it may show.
        captures = []
        limit = roll_seconds_at_most(LONG_ROLL_FRAMES) + 10
        while app.running() and time.monotonic() - closed < limit:
            shot = app.timed_capture()
            if shot.picture is not None:
                captures.append((shot.begun - closed, shot.picture))
            time.sleep(0.02)
        code = app.wait_exit(10)
        ended = time.monotonic()

        with self.subTest("ends with code 0"):
            self.assertEqual(code, 0, f"exit code (None: still running {ended - closed:.1f} s after "
                                      f"the close); stderr {app.stderr()!r}")
        with self.subTest("ends only after all frames"):
            # The roll's frames less the one seen before the start was taken.
            self.assertGreaterEqual(ended - started, roll_seconds_at_least(LONG_ROLL_FRAMES - 1))
        with self.subTest("the drawing window shows frames after the close"):
            self.assertTrue(any(p.count(DARK_BLUE) for _, p in captures),
                            "no frame captured after the close")
        with self.subTest("the last picture shows the end of the roll"):
            # The program ends right after erasing the last frame, and the
            # last capture precedes the end by a few tens of ms: it shows
            # either the picture before the Start or one of the last frames,
            # whose single wheel is back near its starting place after one
            # full turn: no farther than the frames that fit between the
            # capture and the end.  A wheel elsewhere means the roll was cut
            # short.
            self.assertTrue(captures, "no capture after the close")
            t, last = captures[-1]
            if last != before:
                box = last.changed_box(before)
                centre = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
                before_end = ended - closed - t
                where = (f"last capture, {t:.2f} s after the close and {before_end:.2f} s "
                         f"before the end was seen, changed {box}")
                self.assertLessEqual(box[2] - box[0], LONG_ROLL_WHEEL_SIZE, where)
                self.assertLessEqual(box[3] - box[1], LONG_ROLL_WHEEL_SIZE, where)
                frames_left = before_end / (FRAME_SECONDS * 0.9) + 2
                self.assertLessEqual(
                    max(abs(centre[0] - LONG_ROLL_WHEEL_START[0]),
                        abs(centre[1] - LONG_ROLL_WHEEL_START[1])),
                    frames_left * LONG_ROLL_PIXELS_PER_FRAME + 2,
                    where + f": a wheel centred at {centre}")
        with self.subTest("nothing on stderr"):
            self.assertEqual(app.stderr(), "", "the program wrote to stderr")


if __name__ == "__main__":
    main()
