#!/usr/bin/env python3
"""End-to-end: the two windows at start-up, Exit, and what closing and
minimising the windows does (the last under openbox).

Usage: python3 test_startup.py PATH/TO/rollwheel
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (  # noqa: E402
    DRAWING_POSITION, DRAWING_SIZE, DRAWING_TITLE, PANEL_POSITION, PANEL_SIZE, PANEL_TITLE,
    WHITE, RollwheelTestCase, main)

NOT_VIEWABLE = (None, "IsUnMapped", "IsUnviewable")


class WindowsWithoutWindowManager(RollwheelTestCase):

    def test_both_windows_show_at_start(self):
        app = self.session()
        drawing = app.window_info(app.drawing)
        panel = app.window_info(app.panel)
        with self.subTest("drawing window titled Vantrel, visible"):
            self.assertEqual(app.window_ids(DRAWING_TITLE), [app.drawing])
            self.assertEqual(drawing["map_state"], "IsViewable")
        with self.subTest("drawing window's client area at (280, 40), 500 x 500"):
            self.assertEqual((drawing["x"], drawing["y"]), DRAWING_POSITION)
            self.assertEqual((drawing["width"], drawing["height"]), DRAWING_SIZE)
        with self.subTest("the whole picture is white"):
            picture = app.wait_for_picture(lambda p: p.all_of(WHITE), timeout=5)
            self.assertIsNotNone(picture, "the drawing window could not be captured")
            self.assertTrue(picture.all_of(WHITE), f"picture at start: {picture.describe()}")
        with self.subTest("panel titled Control panel, visible"):
            self.assertEqual(app.window_ids(PANEL_TITLE), [app.panel])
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
        code = app.wait_exit(5)
        with self.subTest("ends with code 0"):
            self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
        with self.subTest("nothing alarming on stderr"):
            self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")
        with self.subTest("both windows gone"):
            self.assertTrue(app.wait_for_no_window(DRAWING_TITLE, 5))
            self.assertTrue(app.wait_for_no_window(PANEL_TITLE, 5))


class WindowsWithOpenbox(RollwheelTestCase):

    def test_frames_placed_where_the_program_puts_them(self):
        app = self.session(window_manager=True)
        for title, wid, position in (("drawing window", app.drawing, DRAWING_POSITION),
                                     ("panel", app.panel, PANEL_POSITION)):
            with self.subTest(window=title):
                self.assertEqual(app.frame_position(wid), position,
                                 f"frame top-left of the {title} (client area at "
                                 f"{app.window_info(wid)})")

    def test_closing_the_drawing_window_ends_the_program(self):
        app = self.session(window_manager=True)
        app.close_window(app.drawing)
        code = app.wait_exit(5)
        with self.subTest("ends with code 0"):
            self.assertEqual(code, 0, f"exit code (None: still running); stderr {app.stderr()!r}")
        with self.subTest("nothing alarming on stderr"):
            self.assertEqual(app.alarming_stderr(), [], f"stderr: {app.stderr()!r}")

    def test_closing_the_panel_only_hides_it(self):
        app = self.session(window_manager=True)
        app.close_window(app.panel)
        with self.subTest("panel no longer viewable"):
            state = app.wait_for_map_state(app.panel, NOT_VIEWABLE, 5)
            self.assertIn(state, NOT_VIEWABLE)
            self.assertIsNone(app.window_id(PANEL_TITLE))
        with self.subTest("program still running"):
            self.assertIsNone(app.wait_exit(1.5), "the program ended when the panel was closed")
        with self.subTest("drawing window still visible"):
            self.assertEqual(app.window_id(DRAWING_TITLE), app.drawing)
            self.assertEqual(app.map_state(app.drawing), "IsViewable")
        with self.subTest("closing the drawing window then ends the program"):
            app.close_window(app.drawing)
            self.assertEqual(app.wait_exit(5), 0)

    def test_minimising_the_drawing_window_minimises_both(self):
        app = self.session(window_manager=True)
        app.minimise(app.drawing)
        with self.subTest("both windows minimised"):
            self.assertIn(app.wait_for_map_state(app.drawing, NOT_VIEWABLE, 5), NOT_VIEWABLE,
                          "drawing window")
            self.assertIn(app.wait_for_map_state(app.panel, NOT_VIEWABLE, 5), NOT_VIEWABLE, "panel")
            self.assertEqual(app.window_ids(DRAWING_TITLE) + app.window_ids(PANEL_TITLE), [])
        with self.subTest("program still running"):
            self.assertTrue(app.running())
        app.activate(app.drawing)
        with self.subTest("activating the drawing window brings both back"):
            self.assertEqual(app.wait_for_map_state(app.drawing, "IsViewable", 5), "IsViewable",
                             "drawing window")
            self.assertEqual(app.wait_for_map_state(app.panel, "IsViewable", 5), "IsViewable",
                             "panel")
            self.assertEqual(app.window_id(DRAWING_TITLE), app.drawing)
            self.assertEqual(app.window_id(PANEL_TITLE), app.panel)


if __name__ == "__main__":
    main()
