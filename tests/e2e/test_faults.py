#!/usr/bin/env python3
"""End-to-end: faults show a modal error box titled with the application
title; Return closes it, the program goes on, and a valid Setting after the
fields are restored draws the start-up picture again.

Usage: python3 test_faults.py PATH/TO/rollwheel
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (  # noqa: E402
    STARTUP_COPY_PIXELS, STARTUP_NOT_XOR_PIXELS, STARTUP_TEXTS, Rollwheel, RollwheelTestCase, main)

# Steps: ("type", field, text), ("key", name) or ("click", control).
# The box is expected after the last step, and only then; "mode" is the pen
# mode of the Setting after the box (a Start, even a failed one, turns the
# picture to not-xor mode).
FAULTS = [
    ("overflowing number in x1", [("type", "EditX1", "1e400"), ("key", "Tab")], "copy"),
    ("blank after the number in x2", [("type", "EditX2", "1.5 "), ("key", "Tab")], "copy"),
    ("comma as decimal point in x2", [("type", "EditX2", "2,5"), ("key", "Tab")], "copy"),
    ("letter after the number in y1", [("type", "EditY1", "-6x"), ("key", "Tab")], "copy"),
    ("x2 equal to x1, then Setting",
     [("type", "EditX1", "1"), ("key", "Tab"), ("type", "EditX2", "1"), ("click", "Setting")],
     "copy"),
    ("wheel radius 0, then Setting and Start",
     [("type", "EditR", "0"), ("click", "Setting"), ("click", "Start")], "not-xor"),
]


class Faults(RollwheelTestCase):

    def test_fault_shows_error_box_and_program_goes_on(self):
        for name, steps, mode in FAULTS:
            with self.subTest(fault=name):
                self.check_fault(steps, mode)

    def check_fault(self, steps, mode):
        with Rollwheel(self.program) as app:
            self.run_fault(app, steps, mode)

    def run_fault(self, app, steps, mode):
        changed = []
        for i, step in enumerate(steps):
            if step[0] == "type":
                app.type_into(step[1], step[2])
                changed.append(step[1])
            elif step[0] == "key":
                app.key(step[1])
            else:
                app.click_control(step[1])
            if i + 1 < len(steps):
                app.wait_until_idle()
                self.assertIsNone(app.error_box(), f"error box already after step {step}")

        box = app.wait_for_error_box(10)
        self.assertIsNotNone(box, f"no window titled {app.application_title!r} after {steps}; "
                                  f"running: {app.running()}; stderr: {app.stderr()!r}")
        self.assertTrue(app.running(), "the program ended with the box open")
        app.key("Return")
        self.assertTrue(app.wait_for_no_window(app.application_title, 5), "Return did not close the box")
        self.assertNoErrorBox(app, 1.0, "after the box was closed")
        self.assertTrue(app.running(), f"the program ended after the box; code {app.process.poll()}, "
                                       f"stderr {app.stderr()!r}")

        # Restore the changed fields, the last changed first, so that no
        # field that y2 is derived from holds a faulty text when the focus
        # leaves another one; then a valid Setting.
        for field in dict.fromkeys(reversed(changed)):
            app.type_into(field, STARTUP_TEXTS[field])
        app.click_control("Setting")
        app.wait_until_idle()
        self.assertIsNone(app.error_box(), "error box after restoring the fields and Setting")
        picture = app.capture()
        if mode == "copy":
            self.assertPixels(picture, STARTUP_COPY_PIXELS, "after the fault and a valid Setting")
        else:
            self.assertPixels(picture, STARTUP_NOT_XOR_PIXELS, "after the fault and a valid Setting")
        self.assertTrue(app.running())
        self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")


if __name__ == "__main__":
    main()
