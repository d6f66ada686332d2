#!/usr/bin/env python3
"""End-to-end: the picture on scaled screens shows every pixel as a whole
block of screen pixels, and on screens too small for the designed places the
windows keep their sizes but lie within the screen.

Usage: python3 test_screens.py PATH/TO/rollwheel
"""

import os

from design import CONTROLS, DRAWING_POSITION, DRAWING_SIZE, PANEL_POSITION, PANEL_SIZE, WHITE
from harness import RollwheelTestCase, main
from picture import Picture
from session import poll


def frame_box(app, wid):
    """(left, top, right, bottom), exclusive, of a window with its frame."""
    info = app.session.x.geometry(wid)
    result = app.session.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False)
    extents = [int(n) for n in result.stdout.split("=")[-1].split(",")] if "=" in result.stdout else [0] * 4
    left, right, top, bottom = extents
    return (info["x"] - left, info["y"] - top,
            info["x"] + info["width"] + right, info["y"] + info["height"] + bottom)


def blocks_of(picture, block, width, height):
    """The picture shrunk by block, or None if some block x block square of
    screen pixels is not of one colour."""
    data = bytearray()
    for y in range(height):
        rows = [picture.data[((y * block + dy) * picture.width + 0) * 3:
                             ((y * block + dy) * picture.width + width * block) * 3]
                for dy in range(block)]
        if any(row != rows[0] for row in rows):
            return None
        row = rows[0]
        for x in range(width):
            cell = row[x * block * 3:(x + 1) * block * 3]
            if cell != cell[:3] * block:
                return None
            data += cell[:3]
    return Picture(width, height, data)


class Scaled(RollwheelTestCase):

    def scaled_session(self, scale, **options):
        os.environ["QT_SCALE_FACTOR"] = str(scale)
        self.addCleanup(os.environ.pop, "QT_SCALE_FACTOR", None)
        return self.session(**options)

    def click_setting(self, app, scale):
        left, top, width, height = CONTROLS["Setting"]
        app.click(app.panel, int((left + width / 2) * scale), int((top + height / 2) * scale))

    def check_whole_blocks(self, scale, block, window_manager):
        app = self.scaled_session(scale, window_manager=window_manager)
        self.click_setting(app, scale)
        if window_manager:
            app.session.activate(app.drawing)  # raised over the panel, which may overlap it
        size = round(DRAWING_SIZE[0] * scale)

        # Until the window is raised and repainted, parts of it may show the
        # panel or nothing yet: wait for a whole picture, however late.
        def drawn_in_blocks(p):
            return (p.width == size and p.pixel(block * 300, block * 250) != WHITE
                    and blocks_of(p, block, *DRAWING_SIZE) is not None)

        shown = app.wait_for_picture(drawn_in_blocks, timeout=30)
        self.assertIsNotNone(shown)
        self.assertEqual((shown.width, shown.height), (size, size))
        picture = blocks_of(shown, block, *DRAWING_SIZE)
        self.assertIsNotNone(picture, f"some picture pixel is not a whole {block} x {block} block")
        self.assertStartupPicture(picture, f"at scale {scale}")
        with self.subTest("the rest of the image control is white"):
            rest = [shown.pixel(x, y) for y in range(0, size, 5)
                    for x in range(DRAWING_SIZE[0] * block, size, 5)]
            self.assertTrue(all(colour == WHITE for colour in rest))
        return app

    def test_scale_1_5_shows_each_pixel_as_one_screen_pixel(self):
        self.check_whole_blocks(1.5, 1, window_manager=False)

    def test_scale_2_shows_each_pixel_as_two_by_two_and_both_windows_fit(self):
        app = self.check_whole_blocks(2, 2, window_manager=True)
        # openbox's frame adds 25 screen pixels to the drawing window's 1000:
        # one more than the screen's height, so the frame's bottom edge is
        # left off while the picture and the whole panel lie on the screen.
        with self.subTest("the picture"):
            info = app.session.x.geometry(app.drawing)
            self.assertGreaterEqual(min(info["x"], info["y"]), 0)
            self.assertLessEqual(info["x"] + info["width"], 1280)
            self.assertLessEqual(info["y"] + info["height"], 1024)
            self.assertGreaterEqual(min(frame_box(app, app.drawing)[:2]), 0)
        with self.subTest("the panel, frame and all"):
            left, top, right, bottom = frame_box(app, app.panel)
            self.assertGreaterEqual(min(left, top), 0)
            self.assertLessEqual(right, 1280)
            self.assertLessEqual(bottom, 1024)


class SmallScreens(RollwheelTestCase):

    def check_within(self, app, width, height):
        for name, wid, size in (("drawing window", app.drawing, DRAWING_SIZE),
                                ("panel", app.panel, PANEL_SIZE)):
            with self.subTest(name):
                info = app.session.x.geometry(wid)
                self.assertEqual((info["width"], info["height"]), size, "designed client size")
                left, top, right, bottom = frame_box(app, wid)
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(right, width)
                if name == "panel" or height >= DRAWING_SIZE[1] + (bottom - top - size[1]):
                    self.assertLessEqual(bottom, height)

    def test_640_by_480_keeps_sizes_and_puts_the_windows_on_the_screen(self):
        app = self.session(window_manager=True, screen="640x480x24")
        # The drawing window's frame is moved once the window manager has
        # framed it.
        poll(lambda: frame_box(app, app.drawing)[2] <= 640, 10, 0.1)
        self.check_within(app, 640, 480)
        with self.subTest("the picture is taller than the screen: its top shows"):
            self.assertEqual(frame_box(app, app.drawing)[1], 0)
        with self.subTest("the panel fits where it was designed"):
            self.assertEqual(app.session.frame_position(app.panel), PANEL_POSITION)

    def test_designed_places_stay_where_they_fit(self):
        app = self.session(window_manager=True)
        self.assertEqual(app.session.frame_position(app.drawing), DRAWING_POSITION)
        self.assertEqual(app.session.frame_position(app.panel), PANEL_POSITION)


if __name__ == "__main__":
    main()
