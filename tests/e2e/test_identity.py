#!/usr/bin/env python3
"""End-to-end: both windows carry the program's icon and the window class
that the desktop entry names, so that task bars show them under the entry.

Usage: python3 test_identity.py PATH/TO/rollwheel
"""

import os
import re
import subprocess

from harness import RollwheelTestCase, main

DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop")
SMALL_ICON = os.path.join(DESKTOP, "icons", "rollwheel-16.png")
DESKTOP_ENTRY = os.path.join(DESKTOP, "rollwheel.desktop.in")


def png_argb(path):
    """(width, height, [(a, r, g, b)]) of a PNG file."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                          check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return width, height, [(data[i + 3], data[i], data[i + 1], data[i + 2])
                           for i in range(0, len(data), 4)]


def window_icons(app, wid):
    """{(width, height): [(a, r, g, b)]} of a window's _NET_WM_ICON."""
    text = app.session.run(["xprop", "-id", str(wid), "-notype", "32c", "_NET_WM_ICON"]).stdout
    values = [int(v) for v in re.findall(r"\d+", text.split("=", 1)[1])] if "=" in text else []
    icons = {}
    while len(values) >= 2:
        width, height = values[0], values[1]
        pixels = values[2:2 + width * height]
        icons[(width, height)] = [(p >> 24 & 255, p >> 16 & 255, p >> 8 & 255, p & 255)
                                  for p in pixels]
        values = values[2 + width * height:]
    return icons


def startup_wm_class():
    with open(DESKTOP_ENTRY, encoding="utf-8") as f:
        return re.search(r"^StartupWMClass=(.*)$", f.read(), re.MULTILINE).group(1)


class Identity(RollwheelTestCase):

    def test_windows_show_the_programs_icon_and_the_entrys_window_class(self):
        app = self.session()
        width, height, expected = png_argb(SMALL_ICON)
        for title, wid in (("drawing window", app.drawing), ("control panel", app.panel)):
            with self.subTest(f"{title}: the 16 x 16 icon is the drawing's render"):
                icons = window_icons(app, wid)
                self.assertIn((width, height), icons, f"icon sizes: {sorted(icons)}")
                actual = icons[(width, height)]
                # Colours only where opaque: the toolkit may round those of
                # the antialiased edge differently.
                mismatches = [(i % width, i // width, a, e) for i, (a, e) in
                              enumerate(zip(actual, expected))
                              if a[0] != e[0] or (e[0] == 255 and a != e)]
                self.assertEqual(mismatches[:5], [], f"{len(mismatches)} pixels differ")
            with self.subTest(f"{title}: window class named by the desktop entry"):
                wm_class = app.session.run(["xprop", "-id", str(wid), "WM_CLASS"]).stdout
                self.assertRegex(wm_class, rf'"{re.escape(startup_wm_class())}"\s*$')
        with self.subTest("the icon is read without the image format plugins"):
            # Asked to guess a file's format, the toolkit loads every plugin.
            with open(f"/proc/{app.pid}/maps") as f:
                plugins = {line.split()[-1] for line in f if "/imageformats/" in line}
            self.assertEqual(plugins, set())


if __name__ == "__main__":
    main(extra_tools=("identify", "convert"))
