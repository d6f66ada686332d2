#!/usr/bin/env python3
"""The program's scene as a matplotlib animation, to compare costs with.

The start-up scene in a 500 x 500 pixel window titled "Peer": the world
window -6..6 in x and y, the fixed circle R = 3 in red, the start figure of
the wheel r = 1 inside it in green, then 300 frames at 20 ms of the wheel,
in dark blue with its two diameters, rolling once round inside the fixed
circle (FuncAnimation with blitting, TkAgg).

It talks with bench/measure.py through its standard streams, so that the
costs can be read from outside at the right moments:
  prints "shown" once the scene is on screen, then waits for a line on stdin;
  "start" runs the animation, and "done" is printed after its last frame;
  "quit" (or the end of stdin) closes the window.
"""

import math
import sys
import tkinter

import matplotlib

matplotlib.use("TkAgg")
matplotlib.rcParams["toolbar"] = "None"  # the program shows no toolbar either
import matplotlib.pyplot as plt  # noqa: E402  (after choosing the backend)
from matplotlib.animation import FuncAnimation  # noqa: E402
from matplotlib.lines import Line2D  # noqa: E402
from matplotlib.patches import Circle  # noqa: E402

from design import (  # noqa: E402  (tests/e2e, on PYTHONPATH)
    DARK_BLUE, DRAWING_SIZE, GREEN, RED, STARTUP_TEXTS, STEPS_PER_UNIT_RADIUS)

FIXED_RADIUS = float(STARTUP_TEXTS["EditR0"])
WHEEL_RADIUS = float(STARTUP_TEXTS["EditR"])
FRAMES = 300
INTERVAL_MS = 20
# Arc length of one step along the fixed circle.
STEP_LENGTH = -2 * math.pi / STEPS_PER_UNIT_RADIUS


def wheel_at(step):
    """Centre and rim point of the wheel rolling inside, after `step` steps."""
    turn = step * STEP_LENGTH / FIXED_RADIUS  # of the centre round the origin
    spin = -turn * (FIXED_RADIUS - WHEEL_RADIUS) / WHEEL_RADIUS  # of the wheel about its centre
    distance = FIXED_RADIUS - WHEEL_RADIUS
    cx, cy = distance * math.cos(turn), distance * math.sin(turn)
    rx, ry = -WHEEL_RADIUS, 0.0  # the rim point starts at (1, 0), left of the centre (2, 0)
    angle = turn + spin
    return (cx, cy), (cx + rx * math.cos(angle) - ry * math.sin(angle),
                      cy + rx * math.sin(angle) + ry * math.cos(angle))


def diameters(centre, rim):
    """The two perpendicular diameters through the rim point, as line data."""
    (cx, cy), (px, py) = centre, rim
    dx, dy = px - cx, py - cy
    return ([cx - dx, px], [cy - dy, py]), ([cx + dy, cx - dy], [cy - dx, cy + dx])


def colour(rgb):
    """A matplotlib colour from 8-bit red, green, blue."""
    return tuple(channel / 255 for channel in rgb)


def main():
    figure = plt.figure(figsize=(DRAWING_SIZE[0] / 100, DRAWING_SIZE[1] / 100), dpi=100)
    figure.canvas.manager.set_window_title("Peer")
    axes = figure.add_axes((0, 0, 1, 1))
    left, right = float(STARTUP_TEXTS["EditX1"]), float(STARTUP_TEXTS["EditX2"])
    bottom = float(STARTUP_TEXTS["EditY1"])
    axes.set_xlim(left, right)
    axes.set_ylim(bottom, bottom + right - left)  # square pixels in the square window
    axes.set_axis_off()
    axes.add_patch(Circle((0, 0), FIXED_RADIUS, fill=False, color=colour(RED), linewidth=1))
    centre, rim = wheel_at(0)
    axes.add_patch(Circle(centre, WHEEL_RADIUS, fill=False, color=colour(GREEN), linewidth=1))
    for xs, ys in diameters(centre, rim):
        axes.add_line(Line2D(xs, ys, color=colour(GREEN), linewidth=1))

    wheel = Circle(centre, WHEEL_RADIUS, fill=False, color=colour(DARK_BLUE), linewidth=1, animated=True)
    axes.add_patch(wheel)
    lines = [Line2D([], [], color=colour(DARK_BLUE), linewidth=1, animated=True) for _ in range(2)]
    for line in lines:
        axes.add_line(line)
    widget = figure.canvas.get_tk_widget()
    state = {}

    def draw_frame(step):
        centre, rim = wheel_at(step)
        wheel.set_center(centre)
        for line, (xs, ys) in zip(lines, diameters(centre, rim)):
            line.set_data(xs, ys)
        if step == FRAMES - 1:
            widget.after(INTERVAL_MS, lambda: say("done"))
        return [wheel, *lines]

    def start():
        state["animation"] = FuncAnimation(figure, draw_frame, frames=FRAMES, interval=INTERVAL_MS,
                                           blit=True, repeat=False)
        figure.canvas.draw_idle()

    def read_command(*_):
        command = sys.stdin.readline().strip()
        if command == "start":
            start()
        elif command in ("quit", ""):
            widget.tk.deletefilehandler(sys.stdin)
            plt.close(figure)

    def say(word):
        print(word, flush=True)

    widget.tk.createfilehandler(sys.stdin, tkinter.READABLE, read_command)
    widget.after(300, lambda: say("shown"))
    plt.show()
    return 0


if __name__ == "__main__":
    sys.exit(main())
