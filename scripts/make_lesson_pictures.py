#!/usr/bin/env python3
"""Makes the README's pictures of a lesson from the drawing window, each
two pictures side by side:

- docs/closed-curve.png: R = 5, r = 2 traced, after Start (left) and after
  the roll until the curve closes (right);
- docs/trochoid.png: the point half a radius from the wheel's centre traced
  inside, during the roll with its dot (left), and the point 1.5 radii
  from it outside, after the roll (right).

Usage: python3 scripts/make_lesson_pictures.py [PATH/TO/rollwheel] [DOCS FOLDER]
(defaults: build/default/panel/rollwheel and docs/ of the repository)
"""

import os
import sys
import time

from PIL import Image

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from design import DARK_BLUE
from harness import Rollwheel
from session import poll

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAP = 10  # white pixels between the two pictures


def image(picture):
    return Image.frombytes("RGB", (picture.width, picture.height), bytes(picture.data))


def side_by_side(left, right, output):
    both = Image.new("RGB", (left.width + GAP + right.width, max(left.height, right.height)),
                     "white")
    both.paste(left, (0, 0))
    both.paste(right, (left.width + GAP, 0))
    both.save(output, optimize=True)
    print(f"{output}: {both.width} x {both.height} pixels")


def lesson(program, R=None, r=None, outside=False):
    """A program with Setting drawn and traced (actions.traced_setting)."""
    app = Rollwheel(program, window_manager=True, screen="1280x1024x24")
    app.__enter__()
    app.traced_setting(R, r, outside)
    return app


def traced_point_at(app, distance):
    """The context menu's last item, "Traced point...", answered."""
    app.drawing_key("shift+F10")
    poll(lambda: app.other_windows(), 10, 0.1)
    app.key("Up", "Return")
    dialog = poll(lambda: app.session.x.find_window("Traced point"), 20, 0.1)
    app.focus(dialog)
    app.key("ctrl+a")
    app.session.run(["xdotool", "type", "--delay", "40", distance])
    app.key("Return")
    poll(lambda: app.session.x.find_window("Traced point") is None, 20, 0.1)


def rolled(app, key):
    app.drawing_key(key)
    poll(lambda: app.capture().count(DARK_BLUE) > 0, 60, 0.05)
    return app.wait_for_roll_end(timeout=600)


def main():
    program = (sys.argv[1] if len(sys.argv) > 1
               else os.path.join(ROOT, "build/default/panel/rollwheel"))
    docs = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs")

    app = lesson(program, "5", "2")
    start = image(rolled(app, "space"))
    app.__exit__(None, None, None)
    app = lesson(program, "5", "2")
    # The harness's end of a roll would click the panel halfway, where the
    # wheel is back over Setting's: wait the roll out instead.
    app.drawing_key("shift+space")
    poll(lambda: app.capture().count(DARK_BLUE) > 0, 60, 0.05)
    time.sleep(12)
    closed = image(app.wait_for_roll_end(timeout=600))
    app.__exit__(None, None, None)
    side_by_side(start, closed, os.path.join(docs, "closed-curve.png"))

    app = lesson(program)
    traced_point_at(app, "0.5")
    app.click_control("TrackBar1")
    app.key("End")  # the slowest speed: a frame to photograph
    app.drawing_key("space")
    time.sleep(25)
    during = image(app.capture())
    app.__exit__(None, None, None)
    app = lesson(program, outside=True)
    traced_point_at(app, "1.5")
    after = image(rolled(app, "space"))
    app.__exit__(None, None, None)
    side_by_side(during, after, os.path.join(docs, "trochoid.png"))


if __name__ == "__main__":
    main()
