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


def pictures(program, count):
    """The Setting picture and the first count distinct frames of Start."""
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
        while len(frames) < count and time.monotonic() < deadline:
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
    # The reference's frames reach further: a loaded machine may stretch a
    # slice over two frames now and then, in either run.
    setting_a, frames_a = pictures(reference, 2 * FRAMES)
    setting_b, frames_b = pictures(other, FRAMES)
    failures = 0
    if setting_a is None or setting_a != setting_b:
        print("Setting pictures differ:",
              setting_a.differences(setting_b) if setting_a and setting_b else None)
        failures += 1
    else:
        print(f"Setting picture: identical ({setting_a.width}x{setting_a.height})")
    # Every frame of the other program, in its order, is one of the
    # reference's frames, bit for bit.
    found = []
    for number, frame in enumerate(frames_b, start=1):
        later = [i for i, a in enumerate(frames_a) if a == frame and (not found or i > found[-1])]
        if later:
            found.append(later[0])
        else:
            print(f"  frame {number} is none of the reference's frames:",
                  frame.differences(frames_a[min(len(found), len(frames_a) - 1)]))
    print(f"Animation frames: {len(found)} of {len(frames_b)} identical to the reference's "
          f"frames {[i + 1 for i in found]} (of {len(frames_a)} captured)")
    if len(found) != len(frames_b) or len(frames_b) < FRAMES:
        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
