#!/usr/bin/env python3
"""End-to-end: Exit clicked as soon as the panel shows, start after start.

The program is started again and again on one Xvfb with no window manager;
each time Exit is clicked the moment the control panel is mapped (the
drawing window shows first, the panel follows once its controls are made),
and every start must end with status 0: no click may be lost while the
program starts.

Usage: python3 test_exit_at_startup.py PATH/TO/rollwheel
"""

import time

from design import PANEL_TITLE
from harness import Rollwheel, RollwheelTestCase, main
from session import Session

STARTS = 200
# How often the panel is looked for: the click follows its mapping closely.
LOOK_SECONDS = 0.002
# Generous: a busy machine stretches a start and an exit many times over.
START_TIMEOUT = 60
EXIT_TIMEOUT = 30


class ExitAtStartup(RollwheelTestCase):

    def test_exit_clicked_as_soon_as_the_panel_shows_ends_every_start(self):
        with Session() as desktop:
            for start in range(1, STARTS + 1):
                with self.subTest(start=start), \
                        Rollwheel(self.program, session=desktop, wait_for_windows=False) as app:
                    app.panel = desktop.wait_for_window(PANEL_TITLE, START_TIMEOUT, LOOK_SECONDS)
                    clicked = time.monotonic()
                    app.click_control("Exit", pause=False)
                    status = app.wait_exit(EXIT_TIMEOUT)
                    self.assertEqual(
                        status, 0, f"start {start}: Exit clicked on the panel as it showed; "
                        f"{time.monotonic() - clicked:.1f} s later the program "
                        f"{'still runs' if status is None else f'ended with {status}'}; "
                        f"stderr: {app.stderr()!r}")


if __name__ == "__main__":
    main()
