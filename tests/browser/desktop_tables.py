#!/usr/bin/env python3
"""The desktop tests' tables that the browser tests share, as JSON on the
standard output: the fault table (tests/e2e/test_fault_table.py) with each
row's order of restoring the fields, the panel's controls' places and
sizes and the two windows' client sizes, the frames of a turn, the fields'
start-up texts, the pixels of the start-up picture in not-xor mode, and the
names a screen reader reads (tests/e2e/test_accessibility.py)."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from design import (CONTROLS, DRAWING_SIZE, PANEL_SIZE, STARTUP_TEXTS,  # noqa: E402
                    STEPS_PER_UNIT_RADIUS)
from harness import STARTUP_NOT_XOR_PIXELS  # noqa: E402
from test_accessibility import PICTURE_NAME, READ_NAMES, SETTING_INSIDE  # noqa: E402
from test_fault_table import FAULT_TABLE, restore_order  # noqa: E402

json.dump({
    "faults": [{"name": name, "steps": steps, "trigger": trigger, "message": message,
                "mode": mode, "restore": restore_order(steps)}
               for name, steps, trigger, message, mode in FAULT_TABLE],
    "controls": CONTROLS,
    "panel_size": PANEL_SIZE,
    "drawing_size": DRAWING_SIZE,
    "steps_per_unit_radius": STEPS_PER_UNIT_RADIUS,
    "startup_texts": STARTUP_TEXTS,
    "startup_not_xor_pixels": [{"at": at, "colour": colour, "what": what}
                               for at, colour, what in STARTUP_NOT_XOR_PIXELS],
    "read_names": [{"role": role, "name": name} for role, name in READ_NAMES],
    "picture_name": PICTURE_NAME,
    "setting_description": SETTING_INSIDE,
}, sys.stdout)
