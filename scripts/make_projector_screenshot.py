#!/usr/bin/env python3
"""Makes docs/projector-view.png for the README: the projector view (P) in
full screen on a 1024 x 768 screen under Xvfb with openbox, the trace on,
during a roll of the start-up scene, once the wheel has rolled about two
thirds of the way round.

Usage: python3 scripts/make_projector_screenshot.py [PATH/TO/rollwheel] [OUTPUT.png]
(defaults: build/default/panel/rollwheel and docs/projector-view.png of the
repository)
"""

import os
import sys

from PIL import Image

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from design import DARK_BLUE
from harness import Rollwheel
from session import HarnessError

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCREEN = (1024, 768)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/panel/rollwheel")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs/projector-view.png")
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    with Rollwheel(program, window_manager=True, screen="%dx%dx24" % SCREEN) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        app.drawing_key("t")
        app.click_control("Start")
        if not app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, 60, 0.05):
            raise HarnessError("the roll did not start")
        app.drawing_key("p", "F11")

        # The wheel, rolling clockwise from the right, in the upper left.
        def up_left(picture):
            box = picture.colour_box(DARK_BLUE) if picture.width == SCREEN[0] else None
            return box is not None and box[2] < SCREEN[0] / 2 and box[3] < SCREEN[1] / 2
        shot = app.wait_for_picture(up_left, 60, 0.02)
        if not up_left(shot):
            raise HarnessError("no full-screen picture of the wheel in the upper left")
        Image.frombytes("RGB", (shot.width, shot.height), shot.data).save(output, optimize=True)
        print(f"{output}: {shot.width} x {shot.height} pixels")


if __name__ == "__main__":
    main()
