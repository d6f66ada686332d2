#!/usr/bin/env python3
"""End-to-end: the roll's control from the drawing window's keys.

  - Stop (S) ends a roll of a hundred million frames at once: the picture is
    then the one Setting drew, as a normal end leaves it.
  - Pause (K) holds the frame shown for 3 s, the program asleep: no frame
    changes and the process is not woken once; Space resumes.
  - Ten steps back (Left) and ten forward (Right) show the same screen
    pixels, the trace included, as before them.

Usage: python3 test_roll_control.py PATH/TO/rollwheel
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))

from design import DARK_BLUE, RED  # noqa: E402
from harness import RollwheelTestCase, main  # noqa: E402
from metering import context_switches  # noqa: E402
from session import poll  # noqa: E402

# The wheel at its start beside a fixed circle of radius a million, the
# world window around it: 10^8 frames, 23 days at 20 ms a frame.
HUGE_WORLD = ("999994", "1000004", "-5")
HUGE_RADIUS = "1000000"
# A roll of 600 frames (12 s) whose wheel moves a few pixels a frame.
LONG_RADII = ("3", "0.5")
PAUSED_SECONDS = 3.0
STEPS = 10


class RollControl(RollwheelTestCase):

    def setting(self, app, world=(), radii=LONG_RADII, traced=False):
        for field, text in zip(("EditX1", "EditX2", "EditY1"), world):
            app.type_into(field, text)
        if traced:
            return app.traced_setting(*radii)
        for field, text in zip(("EditR0", "EditR"), radii):
            app.type_into(field, text)
        app.click_control("Setting")
        app.wait_until_idle()
        return app.capture()

    def start(self, app):
        """Start, then the first frame seen."""
        app.click_control("Start", pause=False)
        shown = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, 30, 0.02)
        self.assertTrue(shown.count(DARK_BLUE), "no frame of the roll was seen")
        return shown

    def held(self, app):
        """Pauses the roll with K and returns the picture once it holds."""
        app.drawing_key("k")
        last = [app.capture()]

        def still():
            time.sleep(0.3)
            now = app.capture()
            same = now == last[0]
            last[0] = now
            return same

        self.assertTrue(poll(still, 20, 0), "the picture did not stop changing after K")
        return last[0]

    def test_stop_ends_a_roll_of_a_hundred_million_frames_as_its_end_would(self):
        app = self.session(window_manager=True)
        before = self.setting(app, HUGE_WORLD, (HUGE_RADIUS, "1"))
        self.assertTrue(before.count(RED), "the fixed circle is not in the world window")
        self.start(app)
        app.drawing_key("s")
        app.wait_until_idle()
        after = app.wait_for_picture(lambda p: not p.count(DARK_BLUE), 10, 0.05)
        self.assertSamePicture(after, before, "after Stop")
        time.sleep(1.0)
        self.assertSamePicture(app.capture(), before, "a second after Stop")
        self.assertNoErrorBox(app)

    def test_pause_holds_the_frame_with_the_program_asleep(self):
        app = self.session(window_manager=True)
        self.setting(app)
        self.start(app)
        paused = self.held(app)
        self.assertTrue(paused.count(DARK_BLUE), "the paused picture shows no wheel")
        # The alarm armed for the frame's tick has rung by now.
        time.sleep(0.5)
        switches = context_switches(app.pid)
        time.sleep(PAUSED_SECONDS)
        woken = context_switches(app.pid) - switches
        self.assertSamePicture(app.capture(), paused, f"{PAUSED_SECONDS} s into the pause")
        self.assertEqual(woken, 0, f"the paused program was woken {woken} times")
        # Space resumes while a roll runs, and the frames go on.
        app.drawing_key("space")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p != paused and p.count(DARK_BLUE),
                                                  10, 0.05), "Space did not resume the roll")
        app.drawing_key("s")
        app.wait_for_picture(lambda p: not p.count(DARK_BLUE), 10, 0.05)

    def test_steps_back_then_forward_show_the_same_pixels(self):
        app = self.session(window_manager=True)
        self.setting(app, traced=True)
        self.start(app)
        time.sleep(1.0)  # some frames in, so that ten steps back find frames
        paused = self.held(app)
        app.key(*["Left"] * STEPS)
        app.wait_until_idle()
        back = app.capture()
        self.assertNotEqual(back, paused, "ten steps back changed nothing")
        self.assertTrue(back.count(DARK_BLUE), "no wheel after the steps back")
        app.drawing_key(*["Right"] * STEPS)
        app.wait_until_idle()
        self.assertSamePicture(app.capture(), paused, "after ten steps back and ten forward")
        app.drawing_key("s")
        app.wait_for_picture(lambda p: not p.count(DARK_BLUE), 10, 0.05)


if __name__ == "__main__":
    main()
