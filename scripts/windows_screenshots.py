#!/usr/bin/env python3
"""Makes docs/windows-setting.png and docs/windows-roll.png: the Windows
program under Wine on Xvfb, after a click on Setting and during the roll
that a click on Start begins, cut to the region of both windows.  Wine draws
the windows' frames itself (its X11 driver's "Managed" set to N in the Wine
prefix of WINEPREFIX), as Windows would.

Usage: PYTHONPATH=tests/e2e windows_screenshots.py PATH/TO/rollwheel.exe [DOCS_FOLDER]
"""

import os
import subprocess
import sys
import tempfile
import time

from actions import control_point  # tests/e2e, on PYTHONPATH
from design import DRAWING_SIZE
from harness import Rollwheel
from wine import WINE, write_start_command

HERE = os.path.dirname(os.path.abspath(__file__))

X11_DRIVER_KEY = r"HKCU\Software\Wine\X11 Driver"
MARGIN = 8  # pixels of desktop around the windows


def wine_draws_frames(yes):
    if yes:
        subprocess.run([WINE, "reg", "add", X11_DRIVER_KEY, "/v", "Managed", "/d", "N", "/f"],
                       check=True, capture_output=True)
    else:
        subprocess.run([WINE, "reg", "delete", X11_DRIVER_KEY, "/v", "Managed", "/f"],
                       check=False, capture_output=True)


def frame_offset(app):
    """Where the client area starts within a window's X window: Wine's
    frame around the drawing window's 500 x 500 pixels (the panel's frame
    is the same)."""
    info = app.x.geometry(app.drawing)
    border = (info["width"] - DRAWING_SIZE[0]) // 2
    return border, info["height"] - DRAWING_SIZE[1] - border


def click(app, name):
    """Clicks a control of the panel through Wine's frame."""
    x, y = control_point(name)
    left, top = frame_offset(app)
    app.click(app.panel, x + left, y + top)


def shoot(app, output):
    """The screen's region that holds both windows with their frames."""
    boxes = []
    for wid in (app.panel, app.drawing):
        info = app.x.geometry(wid)
        boxes.append((info["x"], info["y"], info["x"] + info["width"], info["y"] + info["height"]))
    left = max(0, min(b[0] for b in boxes) - MARGIN)
    top = max(0, min(b[1] for b in boxes) - MARGIN)
    right = max(b[2] for b in boxes) + MARGIN
    bottom = max(b[3] for b in boxes) + MARGIN
    # -strip: no time stamps, so the same picture gives the same file.
    app.run(["import", "-silent", "-window", "root", "-crop",
             f"{right - left}x{bottom - top}+{left}+{top}", "+repage", "-strip", output])
    print(f"{output}: {right - left} x {bottom - top} pixels")


def main():
    exe = os.path.abspath(sys.argv[1])
    docs = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "docs")
    wine_draws_frames(True)
    try:
        with tempfile.TemporaryDirectory() as folder:
            start = write_start_command(exe, folder)
            with Rollwheel(start, start_timeout=120) as app:
                click(app, "Setting")
                time.sleep(3)
                shoot(app, os.path.join(docs, "windows-setting.png"))
                click(app, "Start")
                time.sleep(2.5)
                shoot(app, os.path.join(docs, "windows-roll.png"))
    finally:
        wine_draws_frames(False)


if __name__ == "__main__":
    main()
