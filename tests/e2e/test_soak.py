#!/usr/bin/env python3
"""End-to-end soak: 200 short animations in one session, each followed by
Setting, with the controls used during the animations.

R = 3 and r = 6 give 50 frames; the trackbar at "max" 20 ms a frame.  The
rounds cycle through what is used while the wheel rolls:

  nothing    the picture ends as it was before Start;
  direction  the direction label is clicked: the wheel rolls on the other
             way, the picture still ends as it was; the label is clicked
             back afterwards;
  speed      the trackbar is clicked (it takes the focus), then End and Home:
             the frames slow down to 200 ms and come back to 20 ms;
  setting    Setting is clicked: it draws the picture afresh, the roll goes
             on from the start position and erases it, so the picture ends as
             the red circle alone (no green, no dark blue).

After each round Setting draws the pre-Start picture again.  The resident
memory at the end may exceed that after the first cycle by 2 MiB at most,
and nothing may be written to stderr.

Usage: python3 test_soak.py PATH/TO/rollwheel
"""

import sys
import time

from actions import DIRECTION_LABEL
from design import DARK_BLUE, DIRECTION_LABEL_AREA, GREEN, RED, WHITE
from harness import GREEN_OVER_RED, RollwheelTestCase, main
from picture import Picture
from session import HarnessError, poll

ROUNDS = 200
KINDS = ("nothing", "direction", "speed", "setting")
WHEEL_RADIUS = "6"  # with R = 3: 100 * 3 / 6 = 50 frames, a second at max
# What is clicked, and then pressed, during the roll of each kind of round.
ACTION_CONTROLS = {"nothing": [], "direction": [DIRECTION_LABEL], "speed": ["TrackBar1"],
                   "setting": ["Setting"]}
ACTION_KEYS = {"speed": ("End", "Home")}
# The picture counts as final once it has stayed the expected end picture
# this long (longer than a frame at the slowest speed, 200 ms).
STILL_SECONDS = 0.25
# A round's roll (50 frames, at most a few of them at 200 ms) ends well
# within this, also on a busy machine.
ROLL_TIMEOUT = 60.0
RSS_GROWTH_LIMIT_KIB = 2048


def red_circle_alone(picture):
    """The picture a Setting in not-xor mode would leave without the wheel:
    the fixed circle's pixels red (also where the wheel crosses it, green
    over red), every other pixel white."""
    red = bytes(RED)
    white = bytes(WHITE)
    on_circle = (red, bytes(GREEN_OVER_RED))
    data = picture.data
    out = bytearray()
    for i in range(0, len(data), 3):
        out += red if data[i:i + 3] in on_circle else white
    return Picture(picture.width, picture.height, bytes(out))


class Soak(RollwheelTestCase):

    def test_200_animations_with_controls_used_during_them(self):
        app = self.session()
        app.type_into("EditR", WHEEL_RADIUS)
        app.click_control("Setting")
        app.wait_until_idle()
        before = app.capture()
        self.assertIsNotNone(before)
        self.label_in = app.capture(app.panel).crop(*DIRECTION_LABEL_AREA)
        self.reset_picture = None  # what Setting draws once a Start has set not-xor mode
        rss_first = None
        durations = {kind: [] for kind in KINDS}
        started = time.monotonic()

        for round_number in range(ROUNDS):
            kind = KINDS[round_number % len(KINDS)]
            where = f"in round {round_number + 1} ({kind})"
            try:
                durations[kind].append(self.run_round(app, kind, before, where))
            except (AssertionError, HarnessError) as error:
                raise AssertionError(
                    f"{where}, {time.monotonic() - started:.1f} s into the soak: {error}; program "
                    f"running: {app.running()}, exit code {app.process.poll()}, stderr "
                    f"{app.stderr()!r}") from error
            before = self.reset_picture
            if round_number + 1 == len(KINDS):
                rss_first = app.vm_rss_kib()

        total = time.monotonic() - started
        app.wait_until_idle()
        rss_end = app.vm_rss_kib()
        print(f"\n{ROUNDS} rounds in {total:.1f} s; roll seconds (median, max) by kind: " + ", ".join(
            f"{kind} ({sorted(d)[len(d) // 2]:.2f}, {max(d):.2f})" for kind, d in durations.items())
            + f"; VmRSS after the first cycle {rss_first} KiB, at the end {rss_end} KiB "
              f"(+{rss_end - rss_first} KiB)", file=sys.stderr)

        self.assertEqual(app.other_windows(), [], "a box is open after the soak")
        self.assertTrue(app.running())
        self.assertLessEqual(rss_end - rss_first, RSS_GROWTH_LIMIT_KIB,
                             f"VmRSS grew from {rss_first} KiB after the first cycle to {rss_end} KiB")
        self.assertEqual(app.stderr(), "", "the program wrote to stderr")

    def run_round(self, app, kind, before, where):
        """Start, kind's action during the roll, the end picture checked,
        Setting; the seconds from the click on Start to the end of the roll.

        The action is clicked in the same xdotool run as Start, so it is
        queued before the roll's first wait and handled during the roll
        however late either click is handled."""
        clicked = time.monotonic()
        app.click_controls_at_once(["Start", *ACTION_CONTROLS[kind]], ACTION_KEYS.get(kind, ()))
        frame = app.wait_for_picture(lambda p: p != before, timeout=30, interval=0.01)
        self.assertNotEqual(frame, before, f"no frame of the roll seen {where}")
        if kind == "direction":
            self.assertTrue(
                poll(lambda: app.capture(app.panel).crop(*DIRECTION_LABEL_AREA) != self.label_in,
                     30, 0.02), f"the direction label did not change {where}")

        end = red_circle_alone(before) if kind == "setting" else before
        final, ended = self.wait_for_end(app, end)
        if final != end:
            self.assertSamePicture(final, end, f"at the end of the roll {where}")
        if kind == "setting":
            self.assertEqual((final.count(GREEN), final.count(DARK_BLUE)), (0, 0),
                             f"green or dark blue left {where}")

        if kind == "direction":
            app.click_control(DIRECTION_LABEL, pause=False)
        app.click_control("Setting", pause=False)
        if self.reset_picture is None:
            app.wait_until_idle()
            self.reset_picture = app.capture()
            self.assertIsNotNone(self.reset_picture)
            # In not-xor mode the fixed circle shows through the wheel.
            counts = [self.reset_picture.count(c) for c in (RED, GREEN, GREEN_OVER_RED, DARK_BLUE)]
            self.assertTrue(all(counts[:3]) and not counts[3],
                            f"Setting after the first roll: {self.reset_picture.describe()}")
        else:
            picture = app.wait_for_picture(lambda p: p == self.reset_picture, timeout=30, interval=0.02)
            if picture != self.reset_picture:
                self.assertSamePicture(picture, self.reset_picture, f"after Setting {where}")
        return ended - clicked

    def wait_for_end(self, app, end):
        """Captures until the picture has been end for STILL_SECONDS; the last
        capture and the time (time.monotonic) it first equalled end.  (While
        the wheel rolls, a frame of it is always on the screen.)"""
        start = time.monotonic()
        equal_since = None
        last = None
        while time.monotonic() - start < ROLL_TIMEOUT:
            picture = app.capture()
            now = time.monotonic()
            if picture is not None:
                last = picture
                if picture != end:
                    equal_since = None
                elif equal_since is None:
                    equal_since = now
                elif now - equal_since >= STILL_SECONDS:
                    return picture, equal_since
            time.sleep(0.02)
        self.assertSamePicture(last, end, f"(the end picture) within {ROLL_TIMEOUT} s of Start")
        self.fail(f"the picture kept changing for {ROLL_TIMEOUT} s after Start")


if __name__ == "__main__":
    main()
