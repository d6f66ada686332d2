#!/usr/bin/env python3
"""End-to-end: the projector view (P) draws the picture smooth from its
figures, filling the full screen's shorter side on a 1024 x 768 and a
1920 x 1080 screen and following a roll frame by frame, and one step beyond
the whole blocks in the window; the PNG saved larger, in whole blocks of 2
and drawn smooth at a side asked for; a roll recorded in blocks of 2.

Usage: python3 test_projector.py PATH/TO/rollwheel
"""

import os

from PIL import Image, ImageChops

from design import DARK_BLUE, GREEN, RED, WHITE
from harness import RollwheelTestCase, main
from picture import Picture
from session import poll

BLACK = (0, 0, 0)  # the trace
DESIGNED = {WHITE, RED, GREEN, DARK_BLUE, BLACK}
# The save dialog's file types, in its order (the program is built with SVG).
FILE_TYPES = ["PNG image (*.png)", "SVG drawing (*.svg)",
              "PNG image, 1000 x 1000, each pixel 2 x 2 (*.png)",
              "PNG image, 1500 x 1500, each pixel 3 x 3 (*.png)",
              "PNG image, 2000 x 2000, each pixel 4 x 4 (*.png)",
              "PNG image drawn smooth at a size you choose (*.png)"]
# The fixed circle's radius in picture pixels: R = 3 of the world's 12 across.
FIXED_RADIUS = 125


def colours_of(picture):
    """The colours the picture holds (PIL: fast enough for a full screen)."""
    image = Image.frombytes("RGB", (picture.width, picture.height), picture.data)
    return {colour for _, colour in image.getcolors(picture.width * picture.height)}


def largest_difference(a, b):
    """The largest difference of a colour channel between two pictures of
    one size, 0 up to 16 of 255: a round cap where a path was cut for a
    frame may be rasterised a little unlike the round join it stands for."""
    difference = ImageChops.difference(
        Image.frombytes("RGB", (a.width, a.height), a.data),
        Image.frombytes("RGB", (b.width, b.height), b.data))
    largest = max(high for _, high in difference.getextrema())
    return largest if largest > 16 else 0


def full_screen_shown(picture, width, height):
    """The full screen's picture drawn smooth and centred, once the window
    has taken the screen and painted it all (its corners white)."""
    if (picture.width, picture.height) != (width, height):
        return False
    corners = [picture.pixel(x, y) for x in (0, width - 1) for y in (0, height - 1)]
    box = picture.colour_box(RED)
    return (corners == [WHITE] * 4 and box is not None
            and abs((box[0] + box[2]) / 2 - width / 2) <= 3
            and abs((box[1] + box[3]) / 2 - height / 2) <= 3
            and len(colours_of(picture)) > 20)


def png_picture(path):
    with Image.open(path) as image:
        image = image.convert("RGB")
        return Picture(image.width, image.height, image.tobytes())


def near(picture, x, y, colour, reach):
    """A pixel of the colour within reach of (x, y)."""
    return any(picture.pixel(u, v) == colour
               for v in range(max(0, y - reach), min(picture.height, y + reach + 1))
               for u in range(max(0, x - reach), min(picture.width, x + reach + 1)))


class Projector(RollwheelTestCase):

    def traced_setting(self, screen):
        """A program on a screen of that size, Setting drawn and traced."""
        app = self.session(window_manager=True, screen=screen)
        app.traced_setting()
        return app

    def assertFillsTheShorterSide(self, shown, width, height, what):
        """The fixed circle as large as the picture drawn at the screen's
        height, centred on the screen."""
        side = min(width, height)
        self.assertEqual((shown.width, shown.height), (width, height), what)
        left, top, right, bottom = shown.colour_box(RED)
        radius = FIXED_RADIUS * side / 500
        # The circle's line, 2 px or more wide, lies across its radius.
        self.assertAlmostEqual((right - left) / 2, radius, delta=3, msg=what)
        self.assertAlmostEqual((bottom - top) / 2, radius, delta=3, msg=what)
        self.assertAlmostEqual((left + right) / 2, width / 2, delta=3, msg=what)
        self.assertAlmostEqual((top + bottom) / 2, height / 2, delta=3, msg=what)
        self.assertGreater(len(colours_of(shown)), 20, f"{what}: not antialiased")

    def check_full_screen_roll(self, width, height):
        app = self.traced_setting(f"{width}x{height}x24")
        exact = app.capture()
        self.assertLessEqual(colours_of(exact), DESIGNED)
        # A roll of 3,000 frames, switched to the projector view in full
        # screen while it runs.
        app.type_into("EditR", "0.1")
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0,
                                                  timeout=60, interval=0.05))
        app.drawing_key("p", "F11")
        shown = app.wait_for_picture(lambda p: full_screen_shown(p, width, height), timeout=30)
        self.assertFillsTheShorterSide(shown, width, height, "during the roll")
        # Frame by frame: the wheel moves on, one wheel at a time.
        wheels = set()

        def moved():
            shot = app.capture()
            if shot.count(DARK_BLUE):
                wheels.add(shot.colour_box(DARK_BLUE))
            return len(wheels) >= 3
        self.assertTrue(poll(moved, 60, 0.1), f"the wheel did not move: {wheels}")
        side = min(width, height)
        for left, top, right, bottom in wheels:
            # The wheel, 0.2 of the world's 12 units across, and its line:
            # one wheel at a time, each frame's taken off before the next.
            self.assertLess(right - left, side / 12 * 0.2 + 8, "more than one wheel shown")
        # The roll's end erases the wheel: the figures hold what the picture shows.
        ended = app.wait_for_picture(lambda p: p.count(DARK_BLUE) == 0, timeout=300,
                                     interval=0.2)
        self.assertEqual(ended.count(DARK_BLUE), 0, "a wheel left after the roll")
        self.assertFillsTheShorterSide(ended, width, height, "after the roll")
        self.assertGreater(ended.count(BLACK), 3 * side, "no trace")
        # Painted frame by frame, the picture is the one painted whole: F11
        # twice paints it afresh.
        app.drawing_key("F11")
        app.wait_for_picture(lambda p: p.width == 500, timeout=30)
        app.drawing_key("F11")
        again = app.wait_for_picture(lambda p: full_screen_shown(p, width, height), timeout=30)
        if os.environ.get("ROLLWHEEL_KEEP_MARKS"):
            for name, shot in (("ended", ended), ("again", again)):
                Image.frombytes("RGB", (shot.width, shot.height), shot.data).save(
                    os.path.join(os.environ["ROLLWHEEL_KEEP_MARKS"], f"{name}-{width}.png"))
        self.assertEqual(largest_difference(ended, again), 0, "frames left a mark")
        app.drawing_key("Escape")
        app.drawing_key("p")
        back = app.wait_for_picture(lambda p: p.width == 500 and colours_of(p) <= DESIGNED,
                                    timeout=30)
        self.assertLessEqual(colours_of(back), DESIGNED, "the exact view is back")
        self.assertEqual(back.width, 500)
        self.assertEqual(app.alarming_stderr(), [])

    def test_full_screen_1024_by_768_draws_the_picture_768_pixels_high(self):
        self.check_full_screen_roll(1024, 768)

    def test_full_screen_1920_by_1080_draws_the_picture_1080_pixels_high(self):
        self.check_full_screen_roll(1920, 1080)

    def test_one_step_beyond_the_whole_blocks_in_the_window(self):
        app = self.traced_setting("1024x768x24")
        exact = app.capture()
        # The exact view has no larger step on this screen.
        app.drawing_key("ctrl+plus")
        app.wait_until_idle()
        self.assertEqual(app.capture(), exact)
        app.drawing_key("p")
        smooth = app.wait_for_picture(lambda p: len(colours_of(p)) > 20, timeout=30)
        self.assertEqual((smooth.width, smooth.height), (500, 500))
        app.drawing_key("ctrl+plus")
        larger = app.wait_for_picture(lambda p: p.width > 600, timeout=30)
        # As high as the screen leaves the window under its frame.
        self.assertEqual(larger.width, larger.height)
        self.assertGreater(larger.height, 700)
        self.assertLessEqual(larger.height, 768)
        app.drawing_key("ctrl+minus")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.width == 500, timeout=30))
        app.drawing_key("p")
        self.assertEqual(app.wait_for_picture(lambda p: p == exact, timeout=30), exact)

    def choose_file_type(self, app, title, index):
        """In the file dialog of that title, the file type at index chosen by
        the keyboard: from the name's field one Tab to the types, then down
        the list, and back."""
        dialog = poll(lambda: app.session.x.find_window(title), 20, 0.1)
        self.assertIsNotNone(dialog, f"no dialog {title!r}")
        app.focus(dialog)
        app.key("Tab", "Home", *["Down"] * index, "shift+Tab")

    def save_as(self, app, name, file_type):
        """Ctrl+S, the file type chosen in the dialog by the keyboard (from
        the name's field one Tab to the types, then down the list), then
        the name typed; the path."""
        app.drawing_key("ctrl+s")
        self.choose_file_type(app, "Save the picture", FILE_TYPES.index(file_type))
        return app.answer_file_dialog("Save the picture", name)

    def test_png_in_blocks_of_two_and_drawn_at_a_size_asked_for(self):
        app = self.traced_setting("1280x1024x24")
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0,
                                                  timeout=60, interval=0.05))
        screen = app.wait_for_roll_end()
        self.assertGreater(screen.count(BLACK), 500, "no trace")

        path = self.save_as(app, "double.png", FILE_TYPES[2])
        self.assertTrue(poll(lambda: os.path.exists(path), 20, 0.1), "no 2 x PNG")
        double = png_picture(path)
        self.assertEqual((double.width, double.height), (1000, 1000))
        self.assertSamePicture(double.blocks(2), screen, "the PNG in blocks of 2")

        app.wait_until_idle()
        path = self.save_as(app, "poster.png", FILE_TYPES[-1])
        box = poll(lambda: app.session.x.find_window("Size of the drawn picture"), 20, 0.1)
        self.assertIsNotNone(box, "no size asked for")
        app.focus(box)
        app.key("ctrl+a")
        app.session.run(["xdotool", "type", "--delay", "20", "--", "2000"])
        app.key("Return")
        self.assertTrue(poll(lambda: os.path.exists(path), 30, 0.1), "no poster PNG")
        poster = png_picture(path)
        self.assertEqual((poster.width, poster.height), (2000, 2000))
        self.assertGreater(len(colours_of(poster)), 20, "not antialiased")
        # Every figure's pixel on the screen is drawn there in the poster,
        # four times as far from the corner, within its line's width.
        for colour in (RED, GREEN, BLACK):
            shown = [(x, y) for y in range(0, 500, 3) for x in range(500)
                     if screen.pixel(x, y) == colour]
            self.assertTrue(shown, f"no {colour} on the screen")
            missing = [(x, y) for x, y in shown
                       if not near(poster, int((x + 0.5) * 4), int((y + 0.5) * 4), colour, 5)]
            self.assertEqual(missing[:5], [], f"{colour} not in the poster")
        # The designed file is unchanged by default.
        app.wait_until_idle()
        path = app.session.log_path("plain.png")
        app.drawing_key("ctrl+s")
        app.answer_file_dialog("Save the picture", "plain.png")
        self.assertTrue(poll(lambda: os.path.exists(path), 20, 0.1), "no PNG")
        self.assertSamePicture(png_picture(path), screen, "the default PNG")

    def test_roll_recorded_in_blocks_of_two(self):
        app = self.traced_setting("1280x1024x24")
        app.drawing_key("ctrl+r")
        # The second type: "GIF animation, 1000 x 1000, each pixel 2 x 2".
        self.choose_file_type(app, "Record the next roll", 1)
        path = app.answer_file_dialog("Record the next roll", "double.gif")
        self.assertTrue(app.wait_for_no_other_window())
        app.wait_until_idle()
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0,
                                                  timeout=60, interval=0.05))
        screen = app.wait_for_roll_end()
        self.assertTrue(poll(lambda: os.path.exists(path), 60, 0.1), "no GIF written")
        with Image.open(path) as gif:
            self.assertEqual(gif.size, (1000, 1000))
            self.assertGreaterEqual(gif.n_frames, 300)
            frames = []
            for index in (0, gif.n_frames // 2, gif.n_frames - 1):
                gif.seek(index)
                frame = gif.convert("RGB")
                frames.append(Picture(1000, 1000, frame.tobytes()).blocks(2))
        self.assertNotIn(None, frames, "a frame not in whole blocks of 2")
        self.assertGreater(frames[1].count(DARK_BLUE), 0, "no wheel halfway")
        # The last frame is the finished picture but for its wheel, if any.
        last = frames[-1]
        box = last.colour_box(DARK_BLUE)
        for x, y, _, _ in last.differences(screen, limit=10_000):
            self.assertTrue(box and box[0] - 2 <= x <= box[2] + 2 and box[1] - 2 <= y <= box[3] + 2,
                            f"the last frame differs from the screen at {(x, y)}")


if __name__ == "__main__":
    main()
