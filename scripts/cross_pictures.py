#!/usr/bin/env python3
"""The pictures of builds of the program compared bit for bit with a
reference build's: the Setting picture and the first frames of the animation
that follows; Exit, clicked during that animation, must then end each
program with status 0.

Usage: cross_pictures.py REFERENCE_PROGRAM OTHER_PROGRAM...
(an OTHER_PROGRAM may be a wrapper that starts the program under qemu.)

Each program runs in its own Xvfb.  Frames last 200 ms (the speed trackbar at
its slow end); to see each one whatever the CPU's speed, the program is
stopped (SIGSTOP) for every capture and let run for a slice shorter than a
frame: after a long enough stop its overdue timer ticks at once and not again
within the slice, so every slice shows exactly the next frame.
"""

import os
import signal
import sys
import time

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from harness import Rollwheel

FRAMES = 12
SLICE_SECONDS = 0.1
MIN_STOP_SECONDS = 0.45  # more than two 200 ms frames
EXIT_SECONDS = 120  # a program under emulation on a busy machine


def pictures(program, count, expected_setting=None):
    """The Setting picture, the first count distinct frames of Start, and
    the exit status after Exit (None if the program did not end).

    Without an expected Setting picture, the program is idle when the
    direction label has answered two clicks; with one, when the picture is
    that one (the label's quick pair of clicks proved unreliable for a
    program under emulation on a loaded machine)."""
    with Rollwheel(program, start_timeout=180) as app:
        app.click_control("Setting")
        if expected_setting is None:
            app.wait_until_idle(timeout=120)
            setting = app.capture()
        else:
            setting = app.wait_for_picture(lambda picture: picture == expected_setting, timeout=120)
        app.click_control("TrackBar1")
        app.key("End")
        time.sleep(2)  # the keys are handled and a tick takes the new interval
        app.click_control("Start")
        frames = []
        pid = app.pid
        deadline = time.monotonic() + 600
        while len(frames) < count and time.monotonic() < deadline:
            os.kill(pid, signal.SIGCONT)
            time.sleep(SLICE_SECONDS)
            os.kill(pid, signal.SIGSTOP)
            stopped = time.monotonic()
            picture = app.capture()
            # Stopped for more than two intervals, the timer is overdue by
            # more than one: it fires once at the resume and is then due a
            # whole interval later, after the slice.
            time.sleep(max(0.0, MIN_STOP_SECONDS - (time.monotonic() - stopped)))
            if picture is not None and picture != setting and (not frames or picture != frames[-1]):
                frames.append(picture)
        os.kill(pid, signal.SIGCONT)
        app.click_control("Exit")
        return setting, frames, app.wait_exit(EXIT_SECONDS)


def mixes(picture, sources):
    """Whether every pixel of picture is that pixel of one of the sources."""
    data = picture.data
    candidates = [source.data for source in sources]
    for i in range(0, len(data), 3):
        pixel = data[i:i + 3]
        if not any(candidate[i:i + 3] == pixel for candidate in candidates):
            return False
    return True


def exit_failures(program, status):
    """0, or 1 with a line saying why, when Exit did not end with status 0."""
    if status == 0:
        print("Exit: status 0")
        return 0
    print(f"Exit did not end {program} with status 0:",
          "still running" if status is None else f"status {status}")
    return 1


def compare(reference, other):
    """The number of ways the other program's pictures and exit differ from
    the reference's: (setting, frames, status) of pictures()."""
    setting_a, frames_a, _ = reference
    setting_b, frames_b, status = pictures(other, FRAMES, setting_a)
    failures = exit_failures(other, status)
    if setting_a is None or setting_a != setting_b:
        print("Setting pictures differ:",
              setting_a.differences(setting_b) if setting_a and setting_b else None)
        failures += 1
    else:
        print(f"Setting picture: identical ({setting_a.width}x{setting_a.height})")
    # Every frame of the other program, in its order, is one of the
    # reference's frames, bit for bit.  A capture that is none is either
    # caught in mid-change (each pixel as in the last matched frame, the
    # next frames or the Setting picture) or a real difference.
    found, partial, unexplained = [], 0, 0
    for number, frame in enumerate(frames_b, start=1):
        later = [i for i, a in enumerate(frames_a) if a == frame and (not found or i > found[-1])]
        if later:
            found.append(later[0])
        elif found and mixes(frame, [setting_a, *frames_a[found[-1]:found[-1] + 3]]):
            partial += 1
        elif not found:
            partial += 1  # before the reference's first capture
        else:
            unexplained += 1
            print(f"  frame {number} is none of the reference's frames:",
                  frame.differences(frames_a[found[-1]]))
    print(f"Animation frames: {len(found)} of {len(frames_b)} identical to the reference's "
          f"frames {[i + 1 for i in found]} (of {len(frames_a)} captured); "
          f"{partial} caught in mid-change, {unexplained} different")
    if unexplained or len(found) < FRAMES // 2:
        failures += 1
    return failures


def main():
    reference, others = sys.argv[1], sys.argv[2:]
    if not others:
        sys.exit(__doc__)
    # The reference's frames reach further: a loaded machine may stretch a
    # slice over two frames now and then, in either run, and the slow
    # interval may start a little later.
    print(f"== {reference} (reference)")
    reference_pictures = pictures(reference, 3 * FRAMES)
    failures = exit_failures(reference, reference_pictures[2])
    for other in others:
        print(f"== {other}")
        failures += compare(reference_pictures, other)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
