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
import unittest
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


def segment_pixel(a, b):
    """The pixel the trace covers halfway along the segment from a to b: one
    pixel per whole step along the longer axis, the other coordinate the
    nearest to the segment there."""
    across_x = abs(b[0] - a[0]) >= abs(b[1] - a[1])
    major, minor = (0, 1) if across_x else (1, 0)
    m = round((a[major] + b[major]) / 2)
    span = b[major] - a[major]
    t = 0 if span == 0 else min(1, max(0, (m - a[major]) / span))
    n = round(a[minor] + t * (b[minor] - a[minor]))
    return (m, n) if across_x else (n, m)


def curve_of(inside, frames=FRAMES):
    """The curve a roll of that many frames traces, sampled finely: up to
    where its last step ends."""
    return [rim_point(inside, k / 10) for k in range(10 * frames + 1)]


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


def near_mask(drawing, colour, near=48):
    """255 where the drawing's pixel is within `near` of the colour (the sum
    of its channels' differences), else 0."""
    bands = [band.point(lambda v, c=c: min(255, abs(v - c)))
             for band, c in zip(drawing.convert("RGB").split(), colour)]
    distance = ImageChops.add(ImageChops.add(bands[0], bands[1]), bands[2])
    return distance.point(lambda v: 255 if v <= near else 0)


def colour_shares(drawing, colour):
    """For each picture pixel, the share (0 to 255) of its FINE x FINE
    samples in the drawing that are of the colour."""
    return near_mask(drawing, colour).resize((500, 500), Image.BOX).tobytes()


def rendered(path, size):
    """The SVG drawing rendered by rsvg-convert at size x size, RGB."""
    renderer = shutil.which("rsvg-convert")
    if renderer is None:
        raise unittest.SkipTest("rsvg-convert (librsvg2-bin) is needed")
    png = subprocess.run([renderer, "--width", str(size), "--height", str(size), path],
                         capture_output=True, check=True, timeout=120).stdout
    with Image.open(io.BytesIO(png)) as drawing:
        return drawing.convert("RGB")


# The drawing rendered large: POSTER pixels across, so many to a unit.
POSTER = 4000
POSTER_SCALE = POSTER / 500


def ink(drawing, colour):
    """The centres of the drawing's pixels of the colour (antialiased edges
    left out), in the drawing's units."""
    mask = near_mask(drawing, colour, near=96)
    box = mask.getbbox()
    if box is None:
        return []
    crop = mask.crop(box)
    width = crop.width
    return [((box[0] + i % width + 0.5) / POSTER_SCALE, (box[1] + i // width + 0.5) / POSTER_SCALE)
            for i, value in enumerate(crop.getdata()) if value]


def fitted_circle(points):
    """Centre and radius of the circle nearest to the points (least squares
    on x^2 + y^2 + D x + E y + F = 0)."""
    sums = [[0.0] * 4 for _ in range(3)]
    for x, y in points:
        row, target = (x, y, 1.0), -(x * x + y * y)
        for i in range(3):
            for j in range(3):
                sums[i][j] += row[i] * row[j]
            sums[i][3] += row[i] * target

    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    whole = det([row[:3] for row in sums])
    d, e, f = (det([[row[3] if j == k else row[j] for j in range(3)] for row in sums]) / whole
               for k in range(3))
    cx, cy = -d / 2, -e / 2
    return (cx, cy), math.sqrt(cx * cx + cy * cy - f)


class PolylineNear:
    """Distances to a polyline of short segments, through a grid of cells."""

    CELL = 4.0

    def __init__(self, points):
        self.cells = {}
        for a, b in zip(points, points[1:]):
            for x, y in (a, b):
                key = (int(x // self.CELL), int(y // self.CELL))
                self.cells.setdefault(key, set()).add((a, b))

    def distance(self, x, y):
        cx, cy = int(x // self.CELL), int(y // self.CELL)
        segments = set().union(*(self.cells.get((cx + dx, cy + dy), set())
                                 for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
        return min((distance_to_polyline(x, y, list(segment)) for segment in segments),
                   default=math.inf)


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
        return app, app.traced_setting()

    def roll_to_end(self, app):
        """Start, then the picture once the roll has ended."""
        app.click_control("Start")
        seen = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=60, interval=0.05)
        self.assertIsNotNone(seen)
        return app.wait_for_roll_end()

    def assertClosedTrace(self, traced, inside, what=""):
        """Every black pixel within a pixel of the curve (no chord), and the
        last step, back to where the curve began, traced (closed)."""
        black = pixels_of(traced, BLACK)
        self.assertGreater(len(black), 500, f"no trace shown {what}")
        curve = curve_of(inside)
        far = [(x, y) for x, y in black if distance_to_polyline(x, y, curve) > 1.0]
        self.assertEqual(far, [], f"trace pixels more than a pixel off the curve {what}")
        last = segment_pixel(rim_point(inside, FRAMES - 1), rim_point(inside, FRAMES))
        self.assertEqual(traced.pixel(*last), BLACK, f"the last step, at {last}, untraced {what}")

    def assertTraceOver(self, traced, plain, inside):
        black = pixels_of(traced, BLACK)
        self.assertClosedTrace(traced, inside)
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
        app.session.run(["xdotool", "mousemove", "--window", str(app.drawing), "100", "100",
                 "click", "3"])
        menu = poll(lambda: app.other_windows(), 10, 0.1)
        self.assertTrue(menu, "no context menu")
        app.key("Down", "Return")  # its first item: "Trace the rim point"
        shown = app.wait_for_picture(lambda p: p == plain, timeout=30)
        self.assertSamePicture(shown, plain, "after the trace was switched off")

    def save(self, app, name, written=None):
        """Ctrl+S and the name typed into the dialog; the path written
        (written, relative to the program's folder, else the name's), once
        that file and nothing else is written."""
        path = app.session.log_path(written or name)
        folder = os.path.dirname(path)
        before = set(os.listdir(folder))
        app.drawing_key("ctrl+s")
        app.answer_file_dialog("Save the picture", name)
        self.assertTrue(poll(lambda: os.path.exists(path), 20, 0.1), f"{path} not written")
        self.assertEqual(set(os.listdir(folder)) - before, {os.path.basename(path)}, "stray files")
        return path

    def save_traced_roll(self, name):
        """A traced roll to its end, then the picture saved under the name:
        the session, the picture on the screen and the file's path."""
        app, _ = self.traced_session()
        screen = self.roll_to_end(app)
        return app, screen, self.save(app, name)

    def record(self, app, name):
        """Ctrl+R and the name typed into the dialog: the next roll is
        recorded; the GIF's path."""
        app.drawing_key("ctrl+r")
        path = app.answer_file_dialog("Record the next roll", name)
        self.assertTrue(app.wait_for_no_other_window())
        # The first click after the dialog may only bring the panel forward.
        app.wait_until_idle()
        return path

    def gif_frames(self, path):
        """The GIF's frames as shown (Pictures), their durations in ms and
        its loop count."""
        with Image.open(path) as gif:
            frames, delays = [], []
            for index in range(gif.n_frames):
                gif.seek(index)
                frames.append(Picture(gif.width, gif.height, gif.convert("RGB").tobytes()))
                delays.append(gif.info["duration"])
            return frames, delays, gif.info.get("loop")

    def test_saved_png_and_copied_picture_are_the_screen(self):
        app, screen, path = self.save_traced_roll("lesson.png")
        with open(path, "rb") as f:
            self.assertSamePicture(png_picture(f.read()), screen, "in the saved PNG")

        app.drawing_key("ctrl+c")
        copied = poll(lambda: app.session.run(["xclip", "-selection", "clipboard", "-t",
                                               "image/png", "-o"],
                                              check=False, binary=True).stdout, 20, 0.2)
        self.assertTrue(copied, "nothing on the clipboard")
        self.assertSamePicture(png_picture(copied), screen, "on the clipboard")

    def test_saved_svg_draws_the_picture_as_shown(self):
        self.assertIsNotNone(shutil.which("rsvg-convert"), "rsvg-convert (librsvg2-bin) is needed")
        _, screen, path = self.save_traced_roll("lesson.svg")

        root = ElementTree.parse(path).getroot()
        self.assertEqual(root.tag, SVG + "svg")
        self.assertEqual(root.get("viewBox"), "0 0 500 500")
        self.assertEqual(root.findtext(SVG + "title"), "Rolling wheel")
        self.assertEqual(root.findtext(SVG + "desc"),
                         "World window: x from -6 (left edge) to 6 (right edge), "
                         "y from -6 (bottom edge) to 6 (top edge)")
        self.assertEqual(len(root.findall(".//" + SVG + "path")), 1, "the trace, one stroke")

        drawing = rendered(path, 500 * FINE)
        self.assertEqual(drawing.size, (500 * FINE, 500 * FINE))
        self.assertEqual(strays(screen, drawing)[:5], [],
                         "figures more than a pixel apart in the drawing and on the screen")
        # Printed as a poster.
        poster = rendered(path, POSTER)
        self.assertClosedTraceInDrawing(poster, inside=True, what="on the poster")
        self.assertFiguresMeet(poster)

    def test_recorded_roll_holds_every_frame_as_shown(self):
        app, plain = self.traced_session()
        folder = os.path.dirname(app.session.log_path("lesson.gif"))
        before = set(os.listdir(folder))
        path = self.record(app, "lesson.gif")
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
                        f"{[app.session.x.title(w) for w in app.other_windows()]}")
        final = app.capture()
        self.assertGreater(final.count(BLACK), 500, "no trace")
        self.assertTrue(poll(lambda: os.path.exists(path), 60, 0.1), "no GIF written")
        self.assertEqual(set(os.listdir(folder)) - before, {"lesson.gif"}, "stray files")
        frames, delays, loops = self.gif_frames(path)
        # Every frame, then the finished picture held for a slide.
        self.assertEqual(len(frames), FRAMES + 1)
        self.assertEqual(loops, 0, "the animation does not loop")
        # 20 ms until the trackbar moved, longer after if the move came
        # before the roll's end, as the trackbar set.
        self.assertEqual(delays[0], 20)
        self.assertLessEqual(set(delays[:-1]), {20, 40, 60, 80})
        self.assertEqual(delays, sorted(delays))
        self.assertEqual(delays[-1], 3000, "the finished picture is not held for 3 s")
        self.assertSamePicture(frames[-1], final, "the GIF's last frame")
        # Every picture the screen showed with a wheel on it is a recorded
        # frame.
        recorded = set(frames)
        shown_with_wheel = [shot for shot in seen if shot.count(DARK_BLUE) > 0]
        self.assertGreater(len(shown_with_wheel), 20)
        missing = [shot for shot in shown_with_wheel if shot not in recorded]
        self.assertEqual(len(missing), 0, "screen pictures not in the GIF")
        self.assertEqual(frames[0].count(BLACK) > 0, True, "the trace is not recorded")
        self.assertNotEqual(final, plain)

    def assertClosedTraceInDrawing(self, drawing, inside, what):
        """The trace rendered large: every black pixel within a unit of the
        curve (its half width and as much again), and the last step drawn."""
        curve = [(x + 0.5, y + 0.5) for x, y in curve_of(inside)]  # on the pixels' centres
        near = PolylineNear(curve)
        black = ink(drawing, BLACK)
        self.assertGreater(len(black), 10000, f"no trace {what}")
        far = [p for p in black[::7] if near.distance(*p) > 1.0]
        self.assertEqual(far[:5], [], f"trace more than a unit off the curve {what}")
        (ax, ay), (bx, by) = curve[-11], curve[-1]  # where the last step begins and ends
        middle = (int((ax + bx) / 2 * POSTER_SCALE), int((ay + by) / 2 * POSTER_SCALE))
        self.assertEqual(drawing.getpixel(middle), BLACK, f"the last step untraced {what}")

    def assertFiguresMeet(self, drawing):
        """The deltoid's cusps touch the red circle, its centre line within
        half a unit (the circle is drawn half a unit smaller, as the screen
        draws it, through its outer pixels' centres), measured to a pixel of
        the drawing; the wheel's diameters cross at its circle's centre."""
        resolution = 1 / POSTER_SCALE
        red = ink(drawing, RED)
        (cx, cy), radius = fitted_circle(red)
        black = ink(drawing, BLACK)
        for k in (50, 150, 250):  # the cusps: the rim point on the fixed circle
            x, y = rim_point(True, k)
            cusp = [p for p in black if math.hypot(p[0] - x - 0.5, p[1] - y - 0.5) < 3]
            self.assertTrue(cusp, f"no trace at cusp {k}")
            # The tip of the ink is the stroke's half width beyond its line.
            tip = max(math.hypot(px - cx, py - cy) for px, py in cusp) - 0.5
            self.assertLessEqual(abs(tip - radius), 0.5 + resolution,
                                 f"cusp {k}: {tip - radius:+.3f} units from the red circle")
        # The start wheel, green, centred at world (2, 0).
        wx, wy = rim_point(True, 0)[0] + PIXELS_PER_UNIT + 0.5, 250.5
        green = ink(drawing, GREEN)
        rim = [p for p in green if math.hypot(p[0] - wx, p[1] - wy) > 0.8 * PIXELS_PER_UNIT]
        (gx, gy), _ = fitted_circle(rim)
        inner = [p for p in green if math.hypot(p[0] - wx, p[1] - wy) < 0.8 * PIXELS_PER_UNIT]
        across = [py for px, py in inner if abs(px - wx) > 2]  # the horizontal diameter
        upright = [px for px, py in inner if abs(py - wy) > 2]  # the vertical one
        crossing = (sum(upright) / len(upright), sum(across) / len(across))
        self.assertLessEqual(math.hypot(crossing[0] - gx, crossing[1] - gy), resolution,
                             f"the diameters cross at {crossing}, the circle's centre is at "
                             f"{(gx, gy)}")

    def test_nested_start_traces_the_curve_closed_and_without_a_chord(self):
        """A Start during a traced, recorded roll: on the screen, in the GIF's
        last frame, the saved PNG and the SVG drawing rendered at 4000 px the
        trace lies on the deltoid, with no chord from where the outer roll
        was to where the nested one left the wheel, and is closed."""
        app, _ = self.traced_session()
        # 60 ms a frame: the second Start lands in the first roll's 18 s,
        # however busy the machine.
        app.click_controls_at_once(["TrackBar1"], keys=("Home", "Down", "Down"))
        path = self.record(app, "nested.gif")
        app.click_control("Start")
        # Past the first cusp, so that a chord back to the start would be long.
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(BLACK) > 200, timeout=60,
                                                  interval=0.05), "no traced roll")
        app.click_control("Start")
        # The recording ends with the outer roll (the nested one leaves the
        # wheels it moved on the picture, so its end shows no other way).
        self.assertTrue(poll(lambda: os.path.exists(path), 240, 0.2), "no GIF written")
        app.wait_until_idle()
        screen = app.capture()
        self.assertClosedTrace(screen, inside=True, what="on the screen")

        frames, delays, _ = self.gif_frames(path)
        self.assertEqual(len(frames), 2 * FRAMES + 1, "both rolls' frames and the finished "
                                                      "picture (the second Start nested)")
        self.assertEqual(delays[-1], 3000)
        self.assertSamePicture(frames[-1], screen, "the GIF's last frame")

        with open(self.save(app, "nested.png"), "rb") as f:
            self.assertSamePicture(png_picture(f.read()), screen, "in the saved PNG")

        svg = self.save(app, "nested.svg")
        paths = ElementTree.parse(svg).getroot().findall(".//" + SVG + "path")
        self.assertEqual(len(paths), 3, "the outer roll, the nested one, the outer one resumed")
        drawing = rendered(svg, POSTER)
        self.assertClosedTraceInDrawing(drawing, inside=True, what="in the drawing")

    def test_exit_during_a_recording_completes_the_gif(self):
        app = self.session(window_manager=True)
        app.click_control("Setting")
        # 200 ms a frame: Exit lands in the roll's minute however busy the machine.
        app.click_controls_at_once(["TrackBar1"], keys=("End",))
        app.wait_until_idle()
        folder = os.path.dirname(app.session.log_path("exit.gif"))
        before = set(os.listdir(folder))
        path = self.record(app, "exit.gif")
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=30,
                                                  interval=0.02), "no roll")
        app.click_control("Exit")
        self.assertEqual(app.wait_exit(60), 0, "Exit did not end the program")
        self.assertEqual(set(os.listdir(folder)) - before, {"exit.gif"}, "no GIF, or stray files")
        frames, delays, loops = self.gif_frames(path)
        self.assertGreaterEqual(len(frames), 1)
        self.assertLess(len(frames), FRAMES, "the roll was recorded to its end")
        self.assertEqual(loops, 0)
        self.assertEqual({(f.width, f.height) for f in frames}, {(500, 500)})
        self.assertGreater(frames[-1].count(DARK_BLUE), 0, "the last frame is not the roll's")

    # (name typed, the file's first bytes and its format as PIL reads it, or
    # None: refused) for the picture saved under each ending.
    ENDINGS = [
        ("lesson.png", b"\x89PNG", "PNG"),
        ("lesson.svg", b"<?xml", None),
        ("lesson.jpg", b"\xff\xd8\xff", "JPEG"),
        ("lesson.JPEG", b"\xff\xd8\xff", "JPEG"),
        ("lesson.bmp", b"BM", "BMP"),
        ("lesson.v2", None, None),
        ("lesson.gif", None, None),  # GIF is what a recording writes
    ]

    def test_the_names_ending_names_the_format(self):
        app, screen, _ = self.save_traced_roll("first.png")
        folder = os.path.dirname(app.session.log_path("first.png"))
        for name, opening, image_format in self.ENDINGS:
            with self.subTest(name):
                if opening is None:
                    before = set(os.listdir(folder))
                    app.drawing_key("ctrl+s")
                    app.answer_file_dialog("Save the picture", name)
                    box = app.wait_for_error_box(60)
                    self.assertIsNotNone(box, "no box")
                    _, text = app.error_box_message(box)
                    prefix = (f"Cannot write {os.path.join(folder, name)}: its ending names no "
                              f"format this program writes; it writes .png, .svg, ")
                    self.assertTrue(text.startswith(prefix), text)
                    self.assertLessEqual({".bmp", ".jpeg", ".jpg"},
                                         set(text[len(prefix) - len(".png, .svg, "):]
                                             .rstrip(".").split(", ")), text)
                    app.key("Return")
                    self.assertTrue(app.wait_for_no_other_window(10), "the box stayed open")
                    self.assertEqual(set(os.listdir(folder)), before, "a file was written")
                    continue
                with open(self.save(app, name), "rb") as f:
                    data = f.read()
                self.assertTrue(data.startswith(opening), data[:8])
                if image_format:
                    with Image.open(io.BytesIO(data)) as image:
                        self.assertEqual(image.format, image_format)
                        self.assertEqual(image.size, (500, 500))
                        if image_format != "JPEG":  # the lossless ones are the screen's pixels
                            self.assertSamePicture(png_picture(data), screen)

    def test_the_dialogs_open_in_the_last_folder_of_the_run(self):
        app, _ = self.traced_session()
        os.mkdir(app.session.log_path("sheets"))
        self.save(app, "sheets/first.png")
        self.save(app, "second.png", written="sheets/second.png")
        path = self.record(app, "roll.gif")
        app.click_control("Start")
        self.assertTrue(poll(lambda: os.path.exists(app.session.log_path("sheets/roll.gif")),
                             120, 0.2),
                        f"the recording is not in the folder last chosen (asked for {path})")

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
