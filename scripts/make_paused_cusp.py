#!/usr/bin/env python3
"""Makes docs/paused-cusp.png for the README: the deltoid (R = 3, r = 1,
inside) traced, with the angles shown (A), held at its first cusp, where
the rim point touches the fixed circle 50 steps into the roll (the wheel's
spin against its line of centres, 3.6 degrees a step, has then made half a
turn): centre 60 degrees, wheel -120 degrees.

The roll runs at the slowest speed; the frame of step 50 is known by the
wheel's centre, the centroid of its dark blue figure.  Where the roll can
be paused (K), the script pauses it there and shoots both windows with
their frames; otherwise it keeps the drawing window as captured while that
frame stood.

Usage: python3 scripts/make_paused_cusp.py [PATH/TO/rollwheel] [OUTPUT.png]
(defaults: build/default/panel/rollwheel and docs/paused-cusp.png)
"""

import math
import os
import sys
import time

from PIL import Image

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from design import DARK_BLUE
from harness import Rollwheel
from make_screenshot import shoot
from session import HarnessError, poll

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CUSP_STEP = 50
PIXELS_PER_UNIT = 500 / 12  # the start-up world window, -6 to 6
STEP = -2 * math.pi / 100   # the contact point's arc a step


def wheel_centre(steps):
    """Where the wheel's centre stands after that many steps, in pixels."""
    theta = steps * STEP / 3
    return 250.5 + PIXELS_PER_UNIT * 2 * math.cos(theta), 250.5 - PIXELS_PER_UNIT * 2 * math.sin(theta)


def blue_centroid(picture):
    xs = ys = n = 0
    for y in range(picture.height):
        row = picture.data[3 * y * picture.width:3 * (y + 1) * picture.width]
        for x in range(picture.width):
            if tuple(row[3 * x:3 * x + 3]) == DARK_BLUE:
                xs, ys, n = xs + x + 0.5, ys + y + 0.5, n + 1
    return (xs / n, ys / n) if n > 200 else None


def nearest_step(centroid):
    return min(range(CUSP_STEP - 5, CUSP_STEP + 6),
               key=lambda k: math.dist(centroid, wheel_centre(k)))


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/panel/rollwheel")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs/paused-cusp.png")
    with Rollwheel(program, window_manager=True) as app:
        app.traced_setting()
        app.drawing_key("a")
        app.focus(app.panel)
        app.click_control("TrackBar1")
        app.key("End")  # min: 200 ms a frame
        app.wait_until_idle()
        app.drawing_key("space")
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            picture = app.capture()
            centroid = picture and blue_centroid(picture)
            if centroid and nearest_step(centroid) == CUSP_STEP:
                break
            if centroid and nearest_step(centroid) > CUSP_STEP and math.dist(centroid, wheel_centre(CUSP_STEP)) < 30:
                raise HarnessError("the cusp's frame passed before it was captured: run again")
            time.sleep(0.02)
        else:
            raise HarnessError("no frame at the cusp within 2 minutes")
        app.key("k")
        time.sleep(1.0)
        paused = app.capture() == picture
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        if paused:
            shoot(app, output)
        else:
            Image.frombytes("RGB", (picture.width, picture.height), bytes(picture.data)).save(
                output, optimize=True)
            print(f"{output}: the drawing window as the cusp's frame stood (no pause here)")


if __name__ == "__main__":
    main()
