#!/usr/bin/env python3
"""Makes docs/desktop-LANG.png for each language asked for (German, Arabic
and Japanese by default): the program started in the language under Xvfb
with openbox, after Setting (by its key in the drawing window: the panel's
buttons move with the language), cut to the panel and the drawing window as
scripts/make_screenshot.py cuts docs/screenshot.png.

Usage: python3 scripts/make_language_screenshots.py [PATH/TO/rollwheel] [LANG...]
(defaults: build/default/panel/rollwheel; de ar ja)
"""

import os
import sys

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from harness import Rollwheel, wrong_startup_pixels
from make_screenshot import ROOT, shoot
from session import HarnessError


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/panel/rollwheel")
    languages = sys.argv[2:] or ["de", "ar", "ja"]
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    for language in languages:
        with Rollwheel(program, window_manager=True, language=language) as app:
            app.drawing_key("n")
            picture = app.wait_for_picture(lambda p: not wrong_startup_pixels(p))
            wrong = wrong_startup_pixels(picture)
            if wrong:
                raise HarnessError(f"{language}: Setting did not draw the start-up picture: {wrong}")
            shoot(app, os.path.join(ROOT, "docs", f"desktop-{language}.png"))


if __name__ == "__main__":
    main()
