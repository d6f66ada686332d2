#!/usr/bin/env python3
"""End-to-end: the drawing window's functions for teaching, driven by their
keys and the picture's context menu: the rim point's trace against the
closed-form curves, the saved PNG and the copied picture against the screen,
the saved SVG drawing, rendered again by another program, against the screen,
a write that fails, the enlarged view's blocks and full screen.

Usage: python3 test_teaching.py PATH/TO/rollwheel
"""

import io
import math
import os
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops

from actions import DIRECTION_LABEL
from design import DARK_BLUE, GREEN, RED
from harness import RollwheelTestCase, main
from picture import Picture
from session import poll

BLACK = (0, 0, 0)  # the trace
# A screen with room for the picture twice as large under a window frame.
LARGE_SCREEN = "1920x1200x24"
STEP = -2 * math.pi / 100
PIXELS_PER_UNIT = 500 / 12  # the start-up world window, -6 to 6
R, r = 3.0, 1.0
FRAMES = 300


def rim_point(inside, steps):
    """The rim point after a number of steps, by the closed form of the
    hypocycloid (inside) or epicycloid (outside), in pixels before rounding."""
    theta = steps * STEP / R
    if inside:
        phi = theta * (R - r) / r
        x = (R - r) * math.cos(theta) - r * math.cos(phi)
        y = (R - r) * math.sin(theta) + r * math.sin(phi)
    else:
        phi = theta * (R + r) / r
        x = (R + r) * math.cos(theta) + r * math.cos(phi)
        y = (R + r) * math.sin(theta) + r * math.sin(phi)
    return 250 + PIXELS_PER_UNIT * x, 250 - PIXELS_PER_UNIT * y


def distance_to_polyline(x, y, points):
    best = math.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0 if length2 == 0 else min(1, max(0, ((x - ax) * dx + (y - ay) * dy) / length2))
        best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def pixels_of(picture, colour):
    return [(x, y) for y in range(picture.height) for x in range(picture.width)
            if picture.pixel(x, y) == colour]


def png_picture(data):
    image = Image.open(io.BytesIO(data)).convert("RGB")
    return Picture(image.width, image.height, image.tobytes())


# The SVG drawing is rendered this many times larger, so that the inside of
# each stroke, one unit wide, is its own colour whatever the antialiasing.
FINE = 4
SVG = "{http://www.w3.org/2000/svg}"


def colour_shares(drawing, colour):
    """For each picture pixel, the share (0 to 255) of its FINE x FINE
    samples in the drawing that are of the colour."""
    bands = [band.point(lambda v, c=c: min(255, abs(v - c)))
             for band, c in zip(drawing.convert("RGB").split(), colour)]
    distance = ImageChops.add(ImageChops.add(bands[0], bands[1]), bands[2])
    near = distance.point(lambda v: 255 if v <= 48 else 0)
    return near.resize((500, 500), Image.BOX).tobytes()


def within_a_pixel(x, y, holds):
    return any(holds(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)
               if 0 <= x + dx < 500 and 0 <= y + dy < 500)


def strays(shown, drawing):
    """Pixels of a figure's colour in one picture with none of that colour
    in the other within a pixel: the drawing's pixels mostly of the colour
    against the screen's, the screen's against any sample of the colour."""
    found = []
    for colour in (RED, GREEN, DARK_BLUE, BLACK):
        share = colour_shares(drawing, colour)
        on_screen = set(pixels_of(shown, colour))
        mostly = [(i % 500, i // 500) for i, value in enumerate(share) if value >= 128]
        found += [(colour, p, "drawing") for p in mostly
                  if not within_a_pixel(*p, lambda u, v: (u, v) in on_screen)]
        found += [(colour, p, "screen") for p in on_screen
                  if not within_a_pixel(*p, lambda u, v: share[v * 500 + u] > 0)]
    return found


def blocks_of(picture, scale, left=0, top=0):
    """The picture shown in blocks of scale x scale from (left, top), reduced
    to one pixel per block; None when a block is not of one colour."""
    data = bytearray()
    for y in range(500):
        rows = [picture.data[((top + y * scale + dy) * picture.width + left) * 3:
                             ((top + y * scale + dy) * picture.width + left + 500 * scale) * 3]
                for dy in range(scale)]
        if any(row != rows[0] for row in rows):
            return None
        row = rows[0]
        for x in range(500):
            block = row[x * scale * 3:(x + 1) * scale * 3]
            if block != block[:3] * scale:
                return None
            data += block[:3]
    return Picture(500, 500, data)


class Teaching(RollwheelTestCase):

    def traced_session(self):
        """Setting drawn, the trace switched on by its key in the drawing window."""
        app = self.session(window_manager=True, screen=LARGE_SCREEN)
        app.click_control("Setting")
        app.wait_until_idle()
        plain = app.capture()
        app.drawing_key("t")
        return app, plain

    def roll_to_end(self, app):
        """Start, then the picture once the roll has ended."""
        app.click_control("Start")
        seen = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=60, interval=0.05)
        self.assertIsNotNone(seen)
        return app.wait_for_roll_end()

    def assertTraceOver(self, traced, plain, inside):
        black = pixels_of(traced, BLACK)
        self.assertGreater(len(black), 500, "no trace shown")
        curve = [rim_point(inside, k / 10) for k in range(10 * (FRAMES - 1) + 1)]
        far = [(x, y) for x, y in black if distance_to_polyline(x, y, curve) > 1.0]
        self.assertEqual(far, [], "trace pixels more than a pixel off the curve")
        # Where the trace is not, the picture is the untraced one.
        under = bytearray(traced.data)
        for x, y in black:
            i = (y * traced.width + x) * 3
            under[i:i + 3] = plain.data[i:i + 3]
        self.assertSamePicture(Picture(500, 500, under), plain, "under the trace")
        # Every position the rim point took is covered where it rounds to.
        for k in range(0, FRAMES, 7):
            x, y = rim_point(inside, k)
            self.assertEqual(traced.pixel(round(x), round(y)), BLACK, f"frame {k}")

    def test_trace_follows_the_hypocycloid_and_the_epicycloid(self):
        app, plain = self.traced_session()
        traced = self.roll_to_end(app)
        self.assertTraceOver(traced, plain, inside=True)
        # Outside: Setting forgets the trace, the next roll traces anew.
        app.click_control(DIRECTION_LABEL)
        app.click_control("Setting")
        app.wait_until_idle()
        plain_outside = app.capture()
        self.assertEqual(plain_outside.count(BLACK), 0, "Setting left the trace")
        self.assertTraceOver(self.roll_to_end(app), plain_outside, inside=False)

    def test_context_menu_switches_the_trace_off(self):
        app, plain = self.traced_session()
        self.assertGreater(self.roll_to_end(app).count(BLACK), 500)
        app.run(["xdotool", "mousemove", "--window", str(app.drawing), "100", "100",
                 "click", "3"])
        menu = poll(lambda: app.other_windows(), 10, 0.1)
        self.assertTrue(menu, "no context menu")
        app.key("Down", "Return")  # its first item: "Trace the rim point"
        shown = app.wait_for_picture(lambda p: p == plain, timeout=30)
        self.assertSamePicture(shown, plain, "after the trace was switched off")

    def save_traced_roll(self, name):
        """A traced roll to its end, then Ctrl+S and the name typed into the
        dialog: the session, the picture on the screen and the file's path,
        once the file and nothing else is written."""
        app, _ = self.traced_session()
        screen = self.roll_to_end(app)
        app.drawing_key("ctrl+s")
        folder = os.path.dirname(app.log_path(name))
        before = set(os.listdir(folder))
        path = app.answer_file_dialog("Save the picture", name)
        self.assertTrue(poll(lambda: os.path.exists(path), 20, 0.1), "no file written")
        self.assertEqual(set(os.listdir(folder)) - before, {name}, "stray files")
        return app, screen, path

    def test_saved_png_and_copied_picture_are_the_screen(self):
        app, screen, path = self.save_traced_roll("lesson.png")
        with open(path, "rb") as f:
            self.assertSamePicture(png_picture(f.read()), screen, "in the saved PNG")

        app.drawing_key("ctrl+c")
        copied = poll(lambda: app.run(["xclip", "-selection", "clipboard", "-t", "image/png",
                                       "-o"], check=False, binary=True).stdout, 20, 0.2)
        self.assertTrue(copied, "nothing on the clipboard")
        self.assertSamePicture(png_picture(copied), screen, "on the clipboard")

    def test_saved_svg_draws_the_picture_as_shown(self):
        renderer = shutil.which("rsvg-convert")
        self.assertIsNotNone(renderer, "rsvg-convert (librsvg2-bin) is needed")
        _, screen, path = self.save_traced_roll("lesson.svg")

        root = ElementTree.parse(path).getroot()
        self.assertEqual(root.tag, SVG + "svg")
        self.assertEqual(root.get("viewBox"), "0 0 500 500")
        self.assertEqual(root.findtext(SVG + "title"), "Rolling wheel")
        self.assertEqual(root.findtext(SVG + "desc"),
                         "World window: x from -6 (left edge) to 6 (right edge), "
                         "y from -6 (bottom edge) to 6 (top edge)")
        self.assertEqual(len(root.findall(".//" + SVG + "path")), 1, "the trace, one stroke")

        fine = subprocess.run([renderer, "--width", str(500 * FINE), "--height",
                               str(500 * FINE), path], capture_output=True, check=True,
                              timeout=60).stdout
        with Image.open(io.BytesIO(fine)) as drawing:
            drawing.load()
            self.assertEqual(drawing.size, (500 * FINE, 500 * FINE))
            self.assertEqual(strays(screen, drawing.convert("RGB"))[:5], [],
                             "figures more than a pixel apart in the drawing and on the screen")

    def test_recorded_roll_holds_every_frame_as_shown(self):
        app, plain = self.traced_session()
        app.drawing_key("ctrl+r")
        path = app.answer_file_dialog("Record the next roll", "lesson.gif")
        folder = os.path.dirname(path)
        before = set(os.listdir(folder))
        self.assertTrue(app.wait_for_no_other_window())
        # The first click after the dialog may only bring the panel forward.
        app.wait_until_idle()
        app.click_control("Start")
        seen = set()
        self.assertIsNotNone(app.wait_for_picture(lambda p: seen.add(p) or p.count(DARK_BLUE) > 0,
                                                  timeout=30, interval=0.01), "no roll")
        # Slower during the roll: the trackbar clicked and moved down by a key.
        app.click_controls_at_once(["TrackBar1"], keys=("Down",))
        rolling = [False]

        def ended():
            shot = app.capture()
            seen.add(shot)
            wheel = shot.count(DARK_BLUE) > 0
            rolling[0] |= wheel
            return rolling[0] and not wheel

        self.assertTrue(poll(ended, 120, 0.01),
                        f"the roll did not end: {app.capture().describe()}; windows: "
                        f"{[app.x.title(w) for w in app.other_windows()]}")
        final = app.capture()
        self.assertGreater(final.count(BLACK), 500, "no trace")
        self.assertTrue(poll(lambda: os.path.exists(path), 60, 0.1), "no GIF written")
        self.assertEqual(set(os.listdir(folder)) - before, {"lesson.gif"}, "stray files")
        with Image.open(path) as gif:
            frames, delays = [], []
            for index in range(gif.n_frames):
                gif.seek(index)
                frames.append(Picture(500, 500, gif.convert("RGB").tobytes()))
                delays.append(gif.info["duration"])
            loops = gif.info.get("loop")
        self.assertEqual(len(frames), FRAMES)
        self.assertEqual(loops, 0, "the animation does not loop")
        # 20 ms until the trackbar moved, longer after if the move came
        # before the roll's end, as the trackbar set.
        self.assertEqual(delays[0], 20)
        self.assertLessEqual(set(delays), {20, 40, 60, 80})
        self.assertEqual(delays, sorted(delays))
        # Every picture the screen showed with a wheel on it is a recorded
        # frame, and the last frame is the last picture before the end.
        recorded = set(frames)
        shown_with_wheel = [shot for shot in seen if shot.count(DARK_BLUE) > 0]
        self.assertGreater(len(shown_with_wheel), 20)
        missing = [shot for shot in shown_with_wheel if shot not in recorded]
        self.assertEqual(len(missing), 0, "screen pictures not in the GIF")
        self.assertEqual(frames[0].count(BLACK) > 0, True, "the trace is not recorded")
        self.assertNotEqual(final, plain)

    def test_larger_view_and_full_screen_show_whole_blocks(self):
        app, plain = self.traced_session()
        screen = self.roll_to_end(app)
        app.drawing_key("ctrl+plus")
        double = app.wait_for_picture(lambda p: blocks_of(p, 2) == screen, timeout=20)
        self.assertEqual((double.width, double.height), (1000, 1000))
        self.assertSamePicture(blocks_of(double, 2), screen, "in blocks of 2")
        # Three times would leave the screen: the view stays at two.
        app.drawing_key("ctrl+plus")
        app.wait_until_idle()
        self.assertEqual(app.capture().width, 1000)
        app.drawing_key("ctrl+minus")
        self.assertSamePicture(app.wait_for_picture(lambda p: p == screen, timeout=20),
                               screen, "back at the designed size")
        app.drawing_key("ctrl+plus")
        app.wait_for_picture(lambda p: p.width == 1000, timeout=20)
        app.drawing_key("ctrl+0")
        self.assertSamePicture(app.wait_for_picture(lambda p: p == screen, timeout=20),
                               screen, "after Ctrl+0")

        app.drawing_key("F11")
        # Twice as large, centred, once the window has taken the screen.
        centred = ((1920 - 1000) // 2, (1200 - 1000) // 2)
        full = app.wait_for_picture(
            lambda p: p.width == 1920 and blocks_of(p, 2, *centred) == screen, timeout=20)
        self.assertEqual((full.width, full.height), (1920, 1200))
        self.assertSamePicture(blocks_of(full, 2, *centred), screen, "full screen")
        app.drawing_key("Escape")
        self.assertSamePicture(app.wait_for_picture(lambda p: p == screen, timeout=20),
                               screen, "after Esc")
        self.assertEqual(app.alarming_stderr(), [])


if __name__ == "__main__":
    main(extra_tools=("xclip",))
