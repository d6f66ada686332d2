#!/usr/bin/env python3
"""The desktop program's projector view in full screen, for the browser
tests: Setting drawn, the trace switched on (its dot at the traced point),
then the projector view (P) and full screen (F11) on a screen of the size
asked for, captured as tests/e2e/test_projector.py sees it, written as raw
8-bit RGB.

Usage: desktop_projector.py PROGRAM FOLDER WIDTH HEIGHT

Writes FOLDER/projector-WIDTHxHEIGHT.rgb whole (a new file renamed).
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from harness import Rollwheel  # noqa: E402

WHITE = (255, 255, 255)


def filled(picture, width, height):
    """The full screen's picture painted whole: the screen's size, the
    corners white and more than the white drawn."""
    if picture is None or (picture.width, picture.height) != (width, height):
        return False
    corners = [picture.pixel(x, y) for x in (0, width - 1) for y in (0, height - 1)]
    return corners == [WHITE] * 4 and picture.count(WHITE) < width * height


def main():
    program, folder, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    with Rollwheel(program, window_manager=True, screen=f"{width}x{height}x24") as app:
        app.traced_setting()
        app.drawing_key("p", "F11")
        app.wait_for_picture(lambda p: filled(p, width, height), timeout=60)
        # Once more after a pause: the last paint of the new size is in.
        time.sleep(1)
        shown = app.wait_for_picture(lambda p: filled(p, width, height), timeout=60)
        if not filled(shown, width, height):
            sys.exit(f"the desktop's full screen did not show a {width} x {height} picture")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"projector-{width}x{height}.rgb")
    with open(path + ".new", "wb") as f:
        f.write(shown.data)
    os.replace(path + ".new", path)


if __name__ == "__main__":
    main()
