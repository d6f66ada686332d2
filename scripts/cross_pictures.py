#!/usr/bin/env python3
"""The pictures of two builds of the program compared bit for bit: the
Setting picture and the first frames of the animation that follows.

Usage: cross_pictures.py REFERENCE_PROGRAM OTHER_PROGRAM
(OTHER_PROGRAM may be a wrapper that starts the program under qemu.)

Each program runs in its own Xvfb.  Frames last 200 ms (the speed trackbar at
its slow end); to see each one whatever the CPU's speed, the program is
stopped (SIGSTOP) for every capture and let run for a slice shorter than a
frame: after a stop its overdue timer ticks at once, so every slice shows
exactly the next frame.
"""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from harness import Rollwheel  # noqa: E402

FRAMES = 12
SLICE_SECONDS = 0.1


def pictures(program):
    """The Setting picture and the first FRAMES distinct frames of Start."""
    with Rollwheel(program, start_timeout=180) as app:
        app.click_control("Setting")
        app.wait_until_idle(timeout=120)
        setting = app.capture()
        app.click_control("TrackBar1")
        app.key("End")
        app.wait_until_idle(timeout=120)
        time.sleep(0.5)  # a tick takes the new interval
        app.click_control("Start")
        frames = []
        pid = app.process.pid
        deadline = time.monotonic() + 600
        while len(frames) < FRAMES and time.monotonic() < deadline:
            os.kill(pid, signal.SIGCONT)
            time.sleep(SLICE_SECONDS)
            os.kill(pid, signal.SIGSTOP)
            picture = app.capture()
            if picture is not None and picture != setting and (not frames or picture != frames[-1]):
                frames.append(picture)
        os.kill(pid, signal.SIGCONT)
        return setting, frames


def main():
    reference, other = sys.argv[1:3]
    setting_a, frames_a = pictures(reference)
    setting_b, frames_b = pictures(other)
    failures = 0
    if setting_a is None or setting_a != setting_b:
        print("Setting pictures differ:", setting_a.differences(setting_b) if setting_a and setting_b else None)
        failures += 1
    else:
        print(f"Setting picture: identical ({setting_a.width}x{setting_a.height})")
    # The first frame may come before the first stop in one run and not in
    # the other: line the runs up on the other's first frame.
    if not frames_b or frames_b[0] not in frames_a:
        print("the other program's first captured frame is not among the reference's frames")
        return 1
    offset = frames_a.index(frames_b[0])
    pairs = list(zip(frames_a[offset:], frames_b))
    same = sum(1 for a, b in pairs if a == b)
    print(f"Animation frames: {same} of {len(pairs)} identical "
          f"(reference frames {offset + 1} to {offset + len(pairs)})")
    if same != len(pairs) or len(pairs) < FRAMES // 2:
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
