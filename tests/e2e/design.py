"""The program's designed values as the tools outside it see them: window
captions, places and sizes, the panel's controls, the start-up texts and the
picture's colours.  The end-to-end tests, the performance harness and the
matplotlib peer all read them from here.

They mirror the program's own (graph2d/scene_design.h for the picture,
panel/ for the windows and controls).  A value that drifts from the
program's fails the end-to-end tests, which find the windows by these
captions, compare these sizes and places and read these colours from the
screen.
"""

DRAWING_TITLE = "Vantrel"
PANEL_TITLE = "Control panel"

# The drawing window's client area is the picture, one pixel for a pixel.
DRAWING_SIZE = (500, 500)
DRAWING_POSITION = (280, 40)
PANEL_POSITION = (35, 43)
PANEL_SIZE = (238, 208)

# Controls of the panel: left, top, width, height within its client area.
CONTROLS = {
    "Setting": (7, 13, 60, 27),
    "Start": (78, 13, 59, 27),
    "Exit": (150, 13, 59, 27),
    "EditX1": (39, 72, 40, 21),
    "EditX2": (91, 72, 40, 21),
    "EditY1": (39, 98, 40, 21),
    "EditY2": (91, 98, 40, 21),
    "EditR0": (39, 156, 42, 21),
    "EditR": (109, 156, 36, 21),
    "TrackBar1": (153, 78, 45, 118),
}
# Where the direction label ("Circle in" / "Circle out") shows its text,
# within the panel's client area; the label sizes to its text.
DIRECTION_LABEL_AREA = (77, 130, 75, 20)

# The texts the number fields hold at start-up (the derived top edge, EditY2,
# is written by the program).
STARTUP_TEXTS = {
    "EditX1": "-6",
    "EditX2": "6",
    "EditY1": "-6",
    "EditR0": "3",
    "EditR": "1",
}

# Colours of the picture.
WHITE = (255, 255, 255)
RED = (255, 0, 0)        # the fixed circle, by Setting
GREEN = (0, 200, 0)      # the wheel at its start, by Setting
DARK_BLUE = (0, 0, 160)  # the rolling wheel, by Start

# Frames per unit of R / r: a wheel of radius 1 turns once in that many.
STEPS_PER_UNIT_RADIUS = 100

