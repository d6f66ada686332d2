#!/usr/bin/env python3
"""End-to-end: a lesson given from the drawing window alone: the roll until
the curve closes (R = 5, r = 2: 1,000 frames, the whole curve traced), full
screen that gives the window back where and as large as it was with the
panel over it, Setting and Start by their keys in full screen, and a
trochoid traced from a point inside the wheel, with its dot.

Usage: python3 test_lesson.py PATH/TO/rollwheel
"""

import math

from PIL import Image

from design import DARK_BLUE, DRAWING_POSITION, GREEN, RED
from harness import RollwheelTestCase, main
from picture import Picture
from session import poll
from test_teaching import (BLACK, LARGE_SCREEN, PIXELS_PER_UNIT, STEP, blocks_of,
                           distance_to_polyline)

SCREEN = (1920, 1200)  # LARGE_SCREEN's
# Seconds a change may take to show: the sanitized program on two busy cores
# took over 20 to repaint after full screen.
SHOWN_WITHIN = 60
# The rolling wheel over white and, where a roll of several turns brings it
# back over it, over the green wheel that Setting drew.
WHEEL_COLOURS = (DARK_BLUE, (255, 55, 95))


def shows_wheel(picture):
    return any(picture.count(colour) for colour in WHEEL_COLOURS)


def traced_point(inside, R, r, steps, distance=1.0):
    """The traced point after a number of steps, by the closed form of the
    hypotrochoid (inside) or epitrochoid (outside): distance wheel radii from
    the wheel's centre on its marked diameter, in pixels before rounding."""
    theta = steps * STEP / R
    if inside:
        phi = theta * (R - r) / r
        x = (R - r) * math.cos(theta) - distance * r * math.cos(phi)
        y = (R - r) * math.sin(theta) + distance * r * math.sin(phi)
    else:
        phi = theta * (R + r) / r
        x = (R + r) * math.cos(theta) + distance * r * math.cos(phi)
        y = (R + r) * math.sin(theta) + distance * r * math.sin(phi)
    return 250 + PIXELS_PER_UNIT * x, 250 - PIXELS_PER_UNIT * y


def solid_block(picture, colour, size=3):
    """Whether some size x size block of the picture is all of the colour."""
    pixels = {(x, y) for y in range(picture.height) for x in range(picture.width)
              if picture.pixel(x, y) == colour}
    return any(all((x + dx, y + dy) in pixels for dy in range(size) for dx in range(size))
               for x, y in pixels)


class Lesson(RollwheelTestCase):

    def closing_roll_end(self, app, timeout):
        """After the roll was seen: the picture once it has ended (its wheel
        gone and every earlier input handled)."""
        while True:
            ended = app.wait_for_picture(lambda p: not shows_wheel(p), timeout, 0.1)
            self.assertFalse(shows_wheel(ended), "the roll did not end")
            app.wait_until_idle()
            final = app.capture()
            if not shows_wheel(final):
                return final

    def lesson(self, R=None, r=None):
        """The radii typed (None: the start-up ones), Setting clicked and the
        trace switched on."""
        app = self.session(window_manager=True, screen=LARGE_SCREEN)
        app.traced_setting(R, r)
        return app

    def assertTracedCurve(self, traced, frames, inside, R, r, distance=1.0):
        """Every trace pixel within a pixel of the curve of that many steps,
        and the traced point of every seventh frame covered."""
        black = [(x, y) for y in range(traced.height) for x in range(traced.width)
                 if traced.pixel(x, y) == BLACK]
        self.assertGreater(len(black), 300, "no trace shown")
        # Through every frame's point to where the last step ends.
        curve = [traced_point(inside, R, r, k / 4, distance) for k in range(4 * frames + 1)]
        far = [(x, y) for x, y in black if distance_to_polyline(x, y, curve) > 1.0]
        self.assertEqual(far, [], "trace pixels more than a pixel off the curve")
        for k in range(0, frames, 7):
            x, y = traced_point(inside, R, r, k, distance)
            self.assertEqual(traced.pixel(round(x), round(y)), BLACK, f"frame {k}")

    def test_the_curve_of_five_and_two_closes_in_a_thousand_frames(self):
        app = self.lesson("5", "2")
        app.drawing_key("ctrl+r")
        path = app.answer_file_dialog("Record the next roll", "closing.gif")
        self.assertTrue(app.wait_for_no_other_window())
        app.wait_until_idle()
        app.drawing_key("shift+space")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0,
                                                  timeout=60, interval=0.05), "no roll")
        traced = self.closing_roll_end(app, 600)
        # Start's 250 frames reach half the centre's turn; the whole curve
        # takes the centre twice round, back to the start.
        self.assertTracedCurve(traced, 1000, True, 5, 2)
        x, y = traced_point(True, 5, 2, 500)  # beyond Start's half
        self.assertEqual(traced.pixel(round(x), round(y)), BLACK)
        self.assertTrue(poll(lambda: app.session.run(["test", "-s", path],
                                                     check=False).returncode == 0, 60, 0.2),
                        "no GIF written")
        with Image.open(path) as gif:
            # Every frame, then the finished picture held for a slide.
            self.assertEqual(gif.n_frames, 1001, "frames recorded")
            gif.seek(gif.n_frames - 2)
            last = Picture(500, 500, gif.convert("RGB").tobytes())
            gif.seek(gif.n_frames - 1)
            held = gif.info["duration"]
            finished = Picture(500, 500, gif.convert("RGB").tobytes())
        self.assertGreater(last.count(DARK_BLUE), 0, "the last frame shows the wheel")
        self.assertEqual(held, 3000, "the finished picture is not held for 3 s")
        self.assertTracedCurve(finished, 1000, True, 5, 2)
        self.assertEqual(app.alarming_stderr(), [])

    def full_screen_and_back(self, app, keys):
        """F11, then keys to leave: the frame where and as large as before,
        the panel above the drawing window; the picture as before."""
        before = app.session.frame_box(app.drawing)
        panel = app.session.frame_box(app.panel)
        picture = app.capture()
        app.drawing_key("F11")
        self.assertIsNotNone(app.wait_for_picture(lambda p: (p.width, p.height) == SCREEN,
                                                  timeout=SHOWN_WITHIN), "no full screen")
        app.drawing_key(keys)
        self.assertTrue(poll(lambda: app.session.frame_box(app.drawing) == before, SHOWN_WITHIN,
                             0.1),
                        f"the window came back at {app.session.frame_box(app.drawing)}, "
                        f"was at {before}")
        self.assertSamePicture(app.wait_for_picture(lambda p: p == picture, timeout=SHOWN_WITHIN),
                               picture, f"after full screen left by {keys}")
        self.assertEqual(app.session.frame_box(app.panel), panel)
        self.assertEqual(app.session.x.map_state(app.panel), "IsViewable")
        self.assertTrue(poll(lambda: self.panel_above_drawing(app), SHOWN_WITHIN, 0.1),
                        "the panel stays under the drawing window")

    def panel_above_drawing(self, app):
        x = app.session.x
        stacking = x.cardinals(x.root, "_NET_CLIENT_LIST_STACKING") or []
        return stacking.index(app.panel) > stacking.index(app.drawing)

    def test_full_screen_gives_the_window_back_with_the_panel(self):
        app = self.lesson()
        self.assertEqual(app.session.frame_position(app.drawing)[0], DRAWING_POSITION[0])
        self.full_screen_and_back(app, "Escape")
        self.full_screen_and_back(app, "F11")
        # Enlarged and moved first: that place and size come back.
        app.drawing_key("ctrl+plus")
        self.assertTrue(app.wait_for_picture(lambda p: p.width == 1000, timeout=SHOWN_WITHIN))
        app.session.run(["xdotool", "windowmove", str(app.drawing), "600", "90"])
        poll(lambda: app.session.frame_box(app.drawing)[:2] != tuple(DRAWING_POSITION), 10, 0.1)
        self.full_screen_and_back(app, "Escape")
        self.full_screen_and_back(app, "F11")

    def test_setting_and_start_by_their_keys_in_full_screen(self):
        app = self.session(window_manager=True, screen=LARGE_SCREEN)
        # Setting as it draws after a Start, in not-xor mode.
        app.click_control("Start")
        app.wait_for_roll_end()
        setting = app.traced_setting()
        app.drawing_key("F11")
        centred = ((SCREEN[0] - 1000) // 2, (SCREEN[1] - 1000) // 2)
        shown = app.wait_for_picture(lambda p: p.width == SCREEN[0]
                                     and blocks_of(p, 2, *centred) == setting, timeout=SHOWN_WITHIN)
        self.assertSamePicture(blocks_of(shown, 2, *centred), setting, "full screen")
        app.key("space")  # Start
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0,
                                                  timeout=60, interval=0.05), "no roll")
        # Every picture of a roll shows its wheel (wait_for_roll_end would
        # click the panel, which the full screen covers).
        rolled = app.wait_for_picture(lambda p: p.count(DARK_BLUE) == 0, timeout=120)
        self.assertEqual(rolled.width, SCREEN[0], "full screen left")
        self.assertTracedCurve(blocks_of(rolled, 2, *centred), 300, True, 3, 1)
        app.key("n")  # Setting: the trace forgotten, the picture drawn anew
        again = app.wait_for_picture(lambda p: blocks_of(p, 2, *centred) == setting,
                                     timeout=SHOWN_WITHIN)
        self.assertSamePicture(blocks_of(again, 2, *centred), setting, "Setting by its key")
        self.assertEqual(again.count(BLACK), 0)
        self.assertGreater(again.count(RED), 0)
        self.assertGreater(again.count(GREEN), 0)
        self.assertEqual(app.alarming_stderr(), [])

    def test_a_trochoid_is_traced_with_its_dot(self):
        app = self.lesson()
        # The context menu's third item from the end, "Traced point..."
        # (Print and Help follow it; Show the control panel is hidden while
        # the panel is open).
        app.drawing_key("shift+F10")
        self.assertTrue(poll(lambda: app.other_windows(), 10, 0.1), "no context menu")
        app.key("Up", "Up", "Up", "Return")
        dialog = poll(lambda: app.session.x.find_window("Traced point"), SHOWN_WITHIN, 0.1)
        self.assertIsNotNone(dialog, "no dialog")
        app.focus(dialog)
        app.key("ctrl+a")
        app.session.run(["xdotool", "type", "--delay", "40", "0.5"])
        app.key("Return")
        self.assertTrue(poll(lambda: app.session.x.find_window("Traced point") is None,
                             SHOWN_WITHIN, 0.1))
        app.drawing_key("space")
        with_dot = app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0 and solid_block(p, BLACK),
                                        timeout=60, interval=0.05)
        self.assertTrue(solid_block(with_dot, BLACK), "no dot on the wheel during the roll")
        traced = app.wait_for_roll_end()
        self.assertFalse(solid_block(traced, BLACK), "the dot stayed after the roll")
        self.assertTracedCurve(traced, 300, True, 3, 1, distance=0.5)
        self.assertEqual(app.alarming_stderr(), [])


if __name__ == "__main__":
    main()
