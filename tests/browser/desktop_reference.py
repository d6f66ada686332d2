#!/usr/bin/env python3
"""The desktop program's pictures, as the cross and Windows checks take
them (scripts/cross_pictures.py), written for the browser tests: the
Setting picture and the first frames of the roll after it, each as raw
8-bit RGB, 500 x 500.

Usage: desktop_reference.py PROGRAM FOLDER FRAMES

Writes FOLDER/setting.rgb, FOLDER/frame-001.rgb ... and, last,
FOLDER/pictures.json (the size and the frame count), so that a folder with
that file is complete.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "scripts"))
import cross_pictures  # noqa: E402


def write(path, data):
    with open(path + ".new", "wb") as f:
        f.write(data)
    os.replace(path + ".new", path)


def main():
    program, folder, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    setting, frames, status = cross_pictures.pictures(program, count)
    if status != 0 or setting is None or len(frames) < count:
        sys.exit(f"the desktop program gave {len(frames)} of {count} frames, exit {status}")
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, "setting.rgb"), setting.data)
    for number, frame in enumerate(frames, start=1):
        write(os.path.join(folder, f"frame-{number:03}.rgb"), frame.data)
    write(os.path.join(folder, "pictures.json"), json.dumps(
        {"width": setting.width, "height": setting.height, "frames": len(frames)}).encode())


if __name__ == "__main__":
    main()
