#!/usr/bin/env python3
"""End-to-end: every fault the program can meet, with the exact error box.

One row per fault.  Each row says what is typed where, what triggers the
fault and the box's exact text.  The rows share one program (without a
window manager): every row ends with the fields at their start-up texts and
the start-up picture drawn, as a fresh program would have them, except that
once a Start has run Setting draws in not-xor mode, so the rows that start
the wheel come last.  After a row fails, the next row gets a fresh program.  The box's title is the application title (the program file's
name, its first character as is, the rest in lower case: "rollwheel"); its
text is copied from the box (Rollwheel.error_box_message).  After Return
closes the box, no box comes back, the program still runs, the fields are
restored to their start-up texts, and a valid Setting draws the start-up
picture.

A world window of no height cannot come from a drawing window without client
height here: X11 forbids windows of zero size (a widget test covers it).

Usage: python3 test_fault_table.py PATH/TO/rollwheel
"""


import os

from design import STARTUP_TEXTS
from harness import STARTUP_NOT_XOR_PIXELS, Rollwheel, RollwheelTestCase, main

# With ROLLWHEEL_FAULT_ROWS=separate (the Windows program under Wine), each
# row gets a fresh program and ends once its box is closed: there, as on
# Windows, closing the box activates the panel again with the focus where it
# was, so the first field restored leaves that field and reads the faulty one
# once more.
SEPARATE_ROWS = os.environ.get("ROLLWHEEL_FAULT_ROWS") == "separate"

OVERFLOW = "Floating point overflow."
DIVISION_BY_ZERO = "Floating point division by zero."
INVALID_OPERATION = "Invalid floating point operation."


def not_a_number(text):
    return f"'{text}' is not a valid floating point value."


def typed(field, text):
    return ("type", field, text)


TAB = ("key", "Tab")
SETTING = ("click", "Setting")
START = ("click", "Start")

# (name, steps, trigger, message, mode).  The steps must not fault; the box
# is expected after the trigger, and only then.  mode is the pen mode of the
# Setting after the box: a Start, even a failed one, turns the picture to
# not-xor mode (the wheel's centre pixel, where its diameters cross, white).
FAULT_TABLE = [
    # Leaving x1, x2 or y1 for another control reads all three to derive y2.
    ("x1 beyond a double", [typed("EditX1", "1e400")], TAB, OVERFLOW, "copy"),
    ("x2 beyond a double", [typed("EditX2", "1e400")], TAB, OVERFLOW, "copy"),
    ("y1 beyond a double", [typed("EditY1", "1e400")], TAB, OVERFLOW, "copy"),
    ("x1 with a blank after the number", [typed("EditX1", "1.5 ")], TAB,
     not_a_number("1.5 "), "copy"),
    ("x2 with a blank after the number", [typed("EditX2", "1.5 ")], TAB,
     not_a_number("1.5 "), "copy"),
    ("x2 with a comma as decimal point", [typed("EditX2", "2,5")], TAB,
     not_a_number("2,5"), "copy"),
    ("y1 with a letter after the number", [typed("EditY1", "-6x")], TAB,
     not_a_number("-6x"), "copy"),
    # Setting reads the radii.
    ("r beyond a double", [typed("EditR", "1e400")], SETTING, OVERFLOW, "copy"),
    ("R with a letter after the number", [typed("EditR0", "3a")], SETTING,
     not_a_number("3a"), "copy"),
    # Leaving y1 writes y2 = 1.76e308 as " 1.8E+0308", which Setting reads
    # back as a number beyond a double.
    ("y2 written beyond a double",
     [typed("EditX1", "0"), typed("EditX2", "1.76e308"), typed("EditY1", "0"), TAB],
     SETTING, OVERFLOW, "copy"),
    ("x2 equal to x1", [typed("EditX1", "1"), typed("EditX2", "1")], SETTING,
     DIVISION_BY_ZERO, "copy"),
    ("x2 equal to x1, x1 left with Tab", [typed("EditX1", "1"), TAB, typed("EditX2", "1")],
     SETTING, DIVISION_BY_ZERO, "copy"),
    # y2 = 0.004 is written as "0.00", equal to y1.
    ("y2 equal to y1 through rounding",
     [typed("EditX1", "0"), typed("EditX2", "0.004"), typed("EditY1", "0"), TAB],
     SETTING, DIVISION_BY_ZERO, "copy"),
    # The fixed circle's box 1e9 * 500 / 12 pixels from the centre.
    ("a pixel beyond 32 bits", [typed("EditR0", "1e9")], SETTING, INVALID_OPERATION, "copy"),
    # Start divides R by r for the number of frames.
    ("r = 0", [typed("EditR", "0"), SETTING], START, DIVISION_BY_ZERO, "not-xor"),
    ("R = r = 0", [typed("EditR0", "0"), typed("EditR", "0"), SETTING], START,
     INVALID_OPERATION, "not-xor"),
    # 100 * 3e8 / 1 frames.
    ("a frame count beyond 32 bits",
     [typed("EditX1", "-1e9"), typed("EditX2", "1e9"), typed("EditY1", "-1e9"),
      typed("EditR0", "3e8"), SETTING],
     START, INVALID_OPERATION, "not-xor"),
]


def restore_order(steps):
    """The fields the steps changed, the last changed first.

    The first click after the box lands in an inactive panel (no window is
    active once the box has closed), so the field the focus was in is left
    without a focus change being handled; after that, the focus leaves x1, x2
    or y1 (deriving y2 from all three) only once the faulty one is restored
    first, and every intermediate world window is a valid one."""
    changed = [step[1] for step in steps if step[0] == "type"]
    return list(dict.fromkeys(reversed(changed)))


class FaultTable(RollwheelTestCase):

    def test_every_fault_shows_its_message_and_the_program_goes_on(self):
        app = None
        try:
            for name, steps, trigger, message, mode in FAULT_TABLE:
                if app is None:
                    app = Rollwheel(self.program).__enter__()
                passed = False
                with self.subTest(fault=name):
                    self.check_fault(app, steps, trigger, message, mode)
                    passed = True
                if SEPARATE_ROWS or not passed:  # (after a failure, the state is unknown)
                    app.__exit__(None, None, None)
                    app = None
        finally:
            if app is not None:
                app.__exit__(None, None, None)

    def test_rows_that_start_the_wheel_come_last(self):
        modes = [row[4] for row in FAULT_TABLE]
        self.assertEqual(modes, sorted(modes, key=lambda mode: mode != "copy"),
                         "a row after a Start would see Setting in not-xor mode")

    def do(self, app, step):
        if step[0] == "type":
            app.type_into(step[1], step[2])
        elif step[0] == "key":
            app.key(step[1])
        else:
            app.click_control(step[1])

    def check_fault(self, app, steps, trigger, message, mode):
        for step in steps:
            self.do(app, step)
            app.wait_until_idle()
            self.assertEqual(app.other_windows(), [], f"a box showed up already after {step}")

        self.do(app, trigger)
        box = app.wait_for_other_window(30)
        self.assertIsNotNone(box, f"no box after {steps} and {trigger}; running: {app.running()}; "
                                  f"stderr: {app.stderr()!r}")
        self.assertTrue(app.running(), "the program ended with the box open")
        title, text = app.error_box_message(box)
        self.assertEqual((title, text), (app.application_title, message), "the box's title and text")
        self.assertEqual(title, "rollwheel")

        app.key("Return")
        self.assertTrue(app.wait_for_no_other_window(10), "Return did not close the box")
        self.assertNoErrorBox(app, 1.0, "after the box was closed")
        self.assertTrue(app.running(), f"the program ended after the box; code {app.process.poll()}, "
                                       f"stderr {app.stderr()!r}")
        if SEPARATE_ROWS:
            return

        for field in restore_order(steps):
            app.type_into(field, STARTUP_TEXTS[field])
        app.click_control("Setting")
        app.wait_until_idle()
        self.assertEqual(app.other_windows(), [], "a box after restoring the fields and Setting")
        picture = app.capture()
        if mode == "copy":
            self.assertStartupPicture(picture, "after the fault and a valid Setting")
        else:
            self.assertPixels(picture, STARTUP_NOT_XOR_PIXELS, "after the fault and a valid Setting")
        texts = {field: app.field_text(field) for field in STARTUP_TEXTS}
        self.assertEqual(texts, STARTUP_TEXTS, "the fields after restoring them")
        self.assertEqual(app.other_windows(), [], "a box after reading the fields")
        self.assertTrue(app.running())
        self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")


if __name__ == "__main__":
    main(extra_tools=("xclip",))
