#!/usr/bin/env python3
"""End-to-end: the two windows at start-up, Exit, and what closing and
minimising the windows does (the last under openbox); a close request
during start-up; Exit and closing the drawing window end the program cleanly
also when an accessibility bus is present.

Usage: python3 test_startup.py PATH/TO/rollwheel
"""

import time

from design import (
    DRAWING_POSITION, DRAWING_SIZE, DRAWING_TITLE, PANEL_POSITION, PANEL_SIZE, PANEL_TITLE, WHITE)
from harness import Rollwheel, RollwheelTestCase, main
from session import poll

NOT_VIEWABLE = (None, "IsUnMapped", "IsUnviewable")
# Ending takes a moment; a busy machine or the sanitizers stretch it.
EXIT_TIMEOUT = 30
# Delays, in seconds after the drawing window is seen, of the close requests
# during start-up: at once (while it waits for its first paint) and later.
STARTUP_CLOSE_DELAYS = (0.0, 0.01, 0.05, 0.2)


class WindowsWithoutWindowManager(RollwheelTestCase):

    def test_both_windows_show_at_start(self):
        app = self.session()
        x = app.session.x
        drawing = x.geometry(app.drawing)
        panel = x.geometry(app.panel)
        with self.subTest("drawing window titled Vantrel, visible"):
            self.assertEqual(x.find_windows(DRAWING_TITLE), [app.drawing])
            self.assertEqual(drawing["map_state"], "IsViewable")
        with self.subTest("drawing window's client area at (280, 40), 500 x 500"):
            self.assertEqual((drawing["x"], drawing["y"]), DRAWING_POSITION)
            self.assertEqual((drawing["width"], drawing["height"]), DRAWING_SIZE)
        with self.subTest("the whole picture is white"):
            picture = app.wait_for_picture(lambda p: p.all_of(WHITE), timeout=30)
            self.assertIsNotNone(picture, "the drawing window could not be captured")
            self.assertTrue(picture.all_of(WHITE), f"picture at start: {picture.describe()}")
        with self.subTest("panel titled Control panel, visible"):
            self.assertEqual(x.find_windows(PANEL_TITLE), [app.panel])
            self.assertEqual(panel["map_state"], "IsViewable")
        with self.subTest("panel's client area at (35, 43), about 238 x 208"):
            self.assertEqual((panel["x"], panel["y"]), PANEL_POSITION)
            self.assertAlmostEqual(panel["width"], PANEL_SIZE[0], delta=10)
            self.assertAlmostEqual(panel["height"], PANEL_SIZE[1], delta=10)
        with self.subTest("no error box"):
            self.assertNoErrorBox(app, 0.5, "at start")

    def test_exit_ends_the_program_with_code_0(self):
        app = self.session()
        app.click_control("Exit")
        code = app.wait_exit(EXIT_TIMEOUT)
        with self.subTest("ends with code 0"):
            self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
        with self.subTest("nothing alarming on stderr"):
            self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")
        with self.subTest("both windows gone"):
            self.assertTrue(app.session.wait_for_no_window(DRAWING_TITLE, 30))
            self.assertTrue(app.session.wait_for_no_window(PANEL_TITLE, 30))


class CloseDuringStartUp(RollwheelTestCase):

    def test_a_close_request_as_soon_as_the_drawing_window_shows_ends_the_program(self):
        for delay in STARTUP_CLOSE_DELAYS:
            with self.subTest(delay=delay):
                with Rollwheel(self.program, wait_for_windows=False) as app:
                    drawing = poll(lambda: app.session.x.find_window(DRAWING_TITLE, visible=False),
                                   30, 0.002)
                    self.assertIsNotNone(drawing, f"no drawing window; stderr {app.stderr()!r}")
                    time.sleep(delay)
                    # The close request a window manager sends, straight from us.
                    app.session.x.request_close(drawing)
                    code = app.wait_exit(EXIT_TIMEOUT)
                    self.assertEqual(code, 0, f"exit code (None: still running); stderr "
                                              f"{app.stderr()!r}")
                    self.assertEqual(app.stderr(), "", "the program wrote to stderr")


class EndingWithAnAccessibilityBus(RollwheelTestCase):
    """A desktop with a screen reader: the toolkit talks to the accessibility
    bus while the program runs and when it ends."""

    def check_clean_end(self, app, end):
        self.assertTrue(poll(app.on_accessibility_bus, 30, 0.2),
                        "the program did not join the accessibility bus")
        end(app)
        code = app.wait_exit(EXIT_TIMEOUT)
        self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
        self.assertEqual(app.stderr(), "", "the program wrote to stderr")

    def test_exit_ends_with_code_0_and_nothing_on_stderr(self):
        app = self.session(accessibility=True)
        self.check_clean_end(app, lambda app: app.click_control("Exit"))

    def test_closing_the_drawing_window_ends_with_code_0_and_nothing_on_stderr(self):
        app = self.session(window_manager=True, accessibility=True)
        self.check_clean_end(app, lambda app: app.session.close_window(app.drawing))

    def test_exit_during_a_roll_ends_with_code_0_and_nothing_on_stderr(self):
        app = self.session(accessibility=True)
        app.click_control("Setting")
        app.wait_until_idle()
        self.check_clean_end(app, lambda app: app.click_controls_at_once(["Start", "Exit"]))


class WindowsWithOpenbox(RollwheelTestCase):

    def test_frames_placed_where_the_program_puts_them(self):
        app = self.session(window_manager=True)
        for title, wid, position in (("drawing window", app.drawing, DRAWING_POSITION),
                                     ("panel", app.panel, PANEL_POSITION)):
            with self.subTest(window=title):
                self.assertEqual(app.session.frame_position(wid), position,
                                 f"frame top-left of the {title} (client area at "
                                 f"{app.session.x.geometry(wid)})")

    def test_closing_the_drawing_window_ends_the_program(self):
        app = self.session(window_manager=True)
        app.session.close_window(app.drawing)
        code = app.wait_exit(EXIT_TIMEOUT)
        with self.subTest("ends with code 0"):
            self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
        with self.subTest("nothing alarming on stderr"):
            self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")

    def test_closing_the_panel_only_hides_it(self):
        app = self.session(window_manager=True)
        session = app.session
        session.close_window(app.panel)
        with self.subTest("panel no longer viewable"):
            state = session.wait_for_map_state(app.panel, NOT_VIEWABLE, 30)
            self.assertIn(state, NOT_VIEWABLE)
            self.assertIsNone(session.x.find_window(PANEL_TITLE))
        with self.subTest("program still running"):
            self.assertIsNone(app.wait_exit(1.5), "the program ended when the panel was closed")
        with self.subTest("drawing window still visible"):
            self.assertEqual(session.x.find_window(DRAWING_TITLE), app.drawing)
            self.assertEqual(session.x.map_state(app.drawing), "IsViewable")
        with self.subTest("closing the drawing window then ends the program"):
            session.close_window(app.drawing)
            self.assertEqual(app.wait_exit(EXIT_TIMEOUT), 0)

    def test_minimising_the_drawing_window_minimises_both(self):
        app = self.session(window_manager=True)
        session = app.session
        session.minimise(app.drawing)
        with self.subTest("both windows minimised"):
            self.assertIn(session.wait_for_map_state(app.drawing, NOT_VIEWABLE, 30), NOT_VIEWABLE,
                          "drawing window")
            self.assertIn(session.wait_for_map_state(app.panel, NOT_VIEWABLE, 30), NOT_VIEWABLE,
                          "panel")
            self.assertEqual(session.x.find_windows(DRAWING_TITLE)
                             + session.x.find_windows(PANEL_TITLE), [])
        with self.subTest("program still running"):
            self.assertTrue(app.running())
        session.activate(app.drawing)
        with self.subTest("activating the drawing window brings both back"):
            self.assertEqual(session.wait_for_map_state(app.drawing, "IsViewable", 30),
                             "IsViewable", "drawing window")
            self.assertEqual(session.wait_for_map_state(app.panel, "IsViewable", 30), "IsViewable",
                             "panel")
            self.assertEqual(session.x.find_window(DRAWING_TITLE), app.drawing)
            self.assertEqual(session.x.find_window(PANEL_TITLE), app.panel)


if __name__ == "__main__":
    main()
