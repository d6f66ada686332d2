#!/usr/bin/env python3
"""The desktop program's Setting picture for a lesson: the fields typed in
the panel, one after the other, as a user types them, the wheel put outside
if asked, then Setting; written for the browser tests as raw 8-bit RGB.

Usage: desktop_setting.py PROGRAM OUT.rgb [FIELD=TEXT ...] [outside]
(FIELD a control's name: EditX1, EditX2, EditY1, EditR0, EditR)
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from actions import DIRECTION_LABEL  # noqa: E402
from harness import Rollwheel  # noqa: E402


def main():
    program, out, *steps = sys.argv[1:]
    with Rollwheel(program) as app:
        for step in steps:
            if step == "outside":
                app.click_control(DIRECTION_LABEL)
            else:
                name, text = step.split("=", 1)
                app.type_into(name, text)
        app.click_control("Setting")
        app.wait_until_idle(timeout=120)
        picture = app.capture()
    if picture is None:
        sys.exit("no picture of the drawing window")
    with open(out + ".new", "wb") as f:
        f.write(picture.data)
    os.replace(out + ".new", out)


if __name__ == "__main__":
    main()
