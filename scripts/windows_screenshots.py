#!/usr/bin/env python3
"""Makes docs/windows-setting.png and docs/windows-roll.png: the Windows
program under Wine on Xvfb, after a click on Setting and during the roll
that a click on Start begins, cut to the region of both windows.  Wine draws
the windows' frames itself (its X11 driver's "Managed" set to N in the Wine
prefix of WINEPREFIX), as Windows would.

Usage: python3 scripts/windows_screenshots.py PATH/TO/rollwheel.exe [DOCS_FOLDER]
"""

import os
import subprocess
import sys
import tempfile
import time

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from actions import control_point
from design import DRAWING_SIZE
from harness import Rollwheel
from make_screenshot import shoot
from wine import WINE, write_start_command

HERE = os.path.dirname(os.path.abspath(__file__))

X11_DRIVER_KEY = r"HKCU\Software\Wine\X11 Driver"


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
    info = app.session.x.geometry(app.drawing)
    border = (info["width"] - DRAWING_SIZE[0]) // 2
    return border, info["height"] - DRAWING_SIZE[1] - border


def click(app, name):
    """Clicks a control of the panel through Wine's frame."""
    x, y = control_point(name)
    left, top = frame_offset(app)
    app.click(app.panel, x + left, y + top)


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
