#!/usr/bin/env python3
"""End-to-end: what happens while the wheel rolls.

  - Setting during a roll: the next erase removes the green start figure,
    the remaining frames are drawn in green and go on from where the roll
    was, and only the red circle is left at the end.
  - The trackbar moved during a roll changes the frame time from the tick
    after the move.
  - Each frame is on the screen before the tick that ends its wait: every
    picture captured during a roll shows the wheel, and no frame is skipped.

Frames are told apart by where the wheel is: its centre turns 3.6 / R
degrees a frame round the fixed circle's centre, so the angle of the
wheel's centre gives the frames gone by.  Rates are counted in frames between two
captures, so a late capture on a busy machine changes the time counted, not
the result.

Usage: python3 test_during_roll.py PATH/TO/rollwheel
"""

import math
import time
from collections import namedtuple

from actions import DIRECTION_LABEL
from design import DARK_BLUE, GREEN, RED, WHITE
from harness import STARTUP_COPY_BOXES, RollwheelTestCase, main
from session import poll

FIXED_CENTRE = (250, 250)  # pixel of the world's origin, the fixed circle's centre


class Roll(namedtuple("Roll", "fixed_radius wheel_radius span world outside")):
    """The radii typed, the pixels a wheel spans at most, the world window
    typed (x1, x2, y1; None: as at start-up) and the side.

    Each frame rolls the wheel 2 pi / 100 units along the fixed circle, so
    its centre turns 3.6 / R degrees round the fixed circle's centre; the
    roll's 100 R / r frames take it round 1 / r times."""

    def degrees_per_frame(self):
        return 3.6 / float(self.fixed_radius)


# A long roll: 600 frames, 12 s at 20 ms a frame, 1.2 degrees a frame; the
# wheel spans about 43 x 43 pixels.
LONG_ROLL = Roll("3", "0.5", 48, None, False)
# Big steps: 40 frames of 3.6 degrees, the wheel's centre 109 px from the
# fixed circle's centre (outside, the world 16 units wide), about 7 px a
# frame, so that a frame tells from the next whatever pixels it shares.
BIG_STEPS = Roll("1", "2.5", 165, ("-8", "8", "-8"), True)
FRAME_SECONDS = {1: 0.02, 10: 0.2}  # trackbar position: frame time
# The roll may go on in either sense; it is measured from the start position.
PROGRESS_TOLERANCE_DEGREES = 1.5
# Frames of 20 ms that may pass between the key's sending and its handling
# on a busy machine: the frames at min are counted from the sending.
HANDLING_FRAMES = 15
def wheel_angle(box):
    """Angle in degrees (counter-clockwise, y up) of the centre of a wheel's
    bounding box, seen from the fixed circle's centre."""
    x = (box[0] + box[2]) / 2 - FIXED_CENTRE[0]
    y = FIXED_CENTRE[1] - (box[1] + box[3]) / 2
    return math.degrees(math.atan2(y, x)) % 360


def progress(box, sense):
    """Degrees the wheel has gone round from its start, in the roll's sense."""
    return (sense * wheel_angle(box)) % 360


class Capture:
    """A timed capture (actions.Capture) and the box of the wheel it shows."""

    def __init__(self, app):
        self.picture, self.begun, self.done = app.timed_capture()
        self.wheel = self.picture.colour_box(DARK_BLUE) if self.picture else None


class DuringRoll(RollwheelTestCase):

    def prepare(self, app, roll, speed=1):
        """The roll's world, side and radii, the trackbar at speed, Setting;
        the picture before Start."""
        self.roll = roll
        for field, text in zip(("EditX1", "EditX2", "EditY1"), roll.world or ()):
            app.type_into(field, text)
        if roll.outside:
            app.click_control(DIRECTION_LABEL)
        app.type_into("EditR0", roll.fixed_radius)
        app.type_into("EditR", roll.wheel_radius)
        if speed != 1:
            app.click_control("TrackBar1")
            app.key("End" if speed == 10 else "Home")
        app.click_control("Setting")
        app.wait_until_idle()
        before = app.capture()
        self.assertIsNotNone(before)
        return before

    def start(self, app):
        """Clicks Start; the sense of the roll (+1 counter-clockwise, -1
        clockwise), taken from the first frame seen well off the start."""
        app.click_control("Start", pause=False)
        seen = self.watch(app, lambda c: (self.is_one_wheel(c.wheel)
                                          and 3 < wheel_angle(c.wheel) < 357))
        return 1 if wheel_angle(seen.wheel) < 180 else -1

    def watch(self, app, predicate, timeout=30):
        """Captures until predicate(capture) holds; that capture."""
        last = [None]

        def check():
            last[0] = Capture(app)
            return predicate(last[0])

        self.assertTrue(poll(check, timeout, 0.01), f"not seen within {timeout} s: "
                                                    f"wheel at {last[0].wheel}")
        return last[0]

    def is_one_wheel(self, box):
        return (box is not None and box[2] - box[0] <= self.roll.span
                and box[3] - box[1] <= self.roll.span)

    def progress_of(self, capture, sense):
        """Degrees the wheel a capture shows has gone round from the start
        (less whole turns)."""
        self.assertTrue(self.is_one_wheel(capture.wheel),
                        f"not a single dark blue wheel ({capture.wheel}): the roll ended early?")
        return progress(capture.wheel, sense)

    def frames_between(self, first, last, sense):
        """Frames from one capture to a later one, less than a turn apart."""
        turned = (self.progress_of(last, sense) - self.progress_of(first, sense)) % 360
        return round(turned / self.roll.degrees_per_frame())

    def test_setting_during_a_roll_goes_on_from_where_the_roll_was_in_green(self):
        app = self.session()
        before = self.prepare(app, LONG_ROLL)
        self.assertTrue(self.is_one_wheel(before.colour_box(GREEN)), before.describe())
        sense = self.start(app)
        # Setting once the wheel is well away from its start (60 frames).
        away = self.watch(app, lambda c: (self.is_one_wheel(c.wheel)
                                          and 72 <= progress(c.wheel, sense) <= 300))
        set_at = progress(away.wheel, sense)
        app.click_control("Setting", pause=False)

        # The first picture after the Setting that is neither a frame in
        # dark blue nor Setting's own picture, its wheel at the start.
        def after_setting(picture):
            if picture.count(DARK_BLUE):
                return False
            green = picture.colour_box(GREEN)
            return not self.is_one_wheel(green) or progress(green, sense) > 3

        frame = app.wait_for_picture(after_setting, 30, 0.01)
        self.assertTrue(frame is not None and after_setting(frame), "no picture after the Setting")
        green = frame.colour_box(GREEN)
        with self.subTest("a green frame follows the Setting"):
            self.assertIsNotNone(green, f"no green after the Setting: {frame.describe()}")
        with self.subTest("the start figure is erased: one green wheel only"):
            self.assertTrue(self.is_one_wheel(green), f"green spans {green}")
        with self.subTest("the frames go on from where the roll was"):
            # Forward from there, less than half a turn; a roll that began
            # again would be about a turn less the 72 degrees behind.
            ahead = (progress(green, sense) - set_at + PROGRESS_TOLERANCE_DEGREES) % 360
            self.assertLess(ahead, 180, f"green wheel at {progress(green, sense):.1f} degrees, "
                                        f"the roll was at {set_at:.1f} when Setting was clicked")
        with self.subTest("the fixed circle stays red"):
            self.assertEqual((frame.pixel(125, 250), frame.pixel(250, 125)), (RED, RED))

        end = app.wait_for_picture(lambda p: not p.count(GREEN) and not p.count(DARK_BLUE),
                                   60, 0.05)
        with self.subTest("only the red circle is left at the end"):
            self.assertIsNotNone(end)
            colours = end.colours()
            self.assertEqual(set(colours), {WHITE, RED}, end.describe())
            self.assertEqual(end.colour_box(RED), STARTUP_COPY_BOXES[RED])
        self.assertNoErrorBox(app, 0.5, "after the roll")

    def test_the_trackbar_moved_during_a_roll_changes_the_frame_time_at_the_next_tick(self):
        app = self.session()
        self.prepare(app, LONG_ROLL)
        sense = self.start(app)
        fast = self.rate(app, sense, 2.0)
        # The click takes the focus (and moves the trackbar two steps down),
        # End moves it to min; both are queued at once.
        app.click_controls_at_once(["TrackBar1"], keys=("End",))
        slow = self.rate(app, sense, 2.0)
        app.key("Home")
        # The tick after the move ends the last slow frame.
        time.sleep(FRAME_SECONDS[10])
        fast_again = self.rate(app, sense, 2.0)

        report = f"(frames, longest, shortest seconds): at max {fast}, at min {slow}, " \
                 f"at max again {fast_again}"
        with self.subTest("at min, 200 ms a frame from the tick after the move"):
            frames, longest, shortest = slow
            self.assertLessEqual(frames, longest / FRAME_SECONDS[10] + 2 + HANDLING_FRAMES, report)
            self.assertGreaterEqual(frames, shortest / FRAME_SECONDS[10] / 2 - 2, report)
        with self.subTest("at max, before and after, clearly more frames than at min"):
            # A busy machine slows frames of 20 ms (to about 50 ms with both
            # cores busy), hardly those of 200 ms.
            for frames, _, shortest in (fast, fast_again):
                self.assertGreaterEqual(frames, 1.5 * (shortest / FRAME_SECONDS[10] + 2), report)

    def rate(self, app, sense, seconds):
        """(frames, longest, shortest seconds between) two captures seconds
        apart: the longest and shortest times the frames can have taken."""
        first = Capture(app)
        time.sleep(seconds)
        last = Capture(app)
        return (self.frames_between(first, last, sense),
                last.done - first.begun, last.begun - first.done)

    def test_each_frame_is_on_the_screen_before_the_tick_that_ends_it(self):
        app = self.session()
        self.prepare(app, BIG_STEPS, speed=10)
        sense = self.start(app)
        captures = []
        started = time.monotonic()
        while time.monotonic() - started < 3.0:
            captures.append(Capture(app))
            time.sleep(0.01)

        with self.subTest("every capture during the roll shows one dark blue wheel"):
            for capture in captures:
                self.assertTrue(self.is_one_wheel(capture.wheel),
                                f"capture {capture.begun - started:.2f} s in: wheel {capture.wheel}")
        with self.subTest("no frame is skipped between captures closer than a frame"):
            close_pairs = 0
            for a, b in zip(captures, captures[1:]):
                # The pictures may be from any moments of their captures:
                # at most b.done - a.begun apart.
                if b.done - a.begun < 0.75 * FRAME_SECONDS[10]:
                    close_pairs += 1
                    step = self.frames_between(a, b, sense)
                    self.assertIn(step, (0, 1), f"captures {a.begun - started:.2f} s and "
                                                f"{b.begun - started:.2f} s in")
            self.assertGreater(close_pairs, 3, "too few captures to compare")


if __name__ == "__main__":
    main()
