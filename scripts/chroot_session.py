#!/usr/bin/env python3
"""Runs a command that starts rollwheel inside a root directory (chroot), on
an Xvfb of this harness, and checks what a new user would first see: both
windows appear, Setting draws the start-up picture, Exit ends the program
with status 0.  Used by scripts/clean-root-check.sh.

Usage: python3 scripts/chroot_session.py ROOT LOG START_TIMEOUT COMMAND

COMMAND runs under /bin/sh in ROOT and must end by executing the program (so
that its process is the program's); everything it prints goes to LOG.  The
X server's socket reaches the root through the abstract socket namespace,
which a chroot shares.
"""

import os
import subprocess
import sys
import time

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from design import DRAWING_TITLE
from harness import STARTUP_COPY_PIXELS, Rollwheel, wrong_startup_pixels
from session import HarnessError

# How often to look for the first window while the command installs and builds.
START_POLL_SECONDS = 2


class ChrootSession(Rollwheel):
    """A harness session whose program is started by a command in a root."""

    def __init__(self, root, log, start_timeout, command):
        super().__init__("rollwheel", start_timeout=start_timeout)
        self.root = root
        self.log = log
        self.command = command

    def _start_program(self):
        runtime = "/run/user/0"
        os.makedirs(self.root + runtime, mode=0o700, exist_ok=True)
        env = {
            "DISPLAY": self.session.display,
            "PATH": "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
            "HOME": "/root",
            "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": runtime,
        }
        with open(self.log, "ab") as log:
            self.process = self.session.start(["chroot", self.root, "/bin/sh", "-c", self.command],
                                              env=env, stdout=log, stderr=subprocess.STDOUT)
        # Installing and building may take many minutes: look seldom.
        deadline = time.monotonic() + self.start_timeout
        while self.session.x.find_window(DRAWING_TITLE) is None:
            if not self.running():
                raise HarnessError(f"the command ended with status {self.process.returncode} "
                                   "before the drawing window showed")
            if time.monotonic() > deadline:
                raise HarnessError(f"no drawing window within {self.start_timeout} s")
            time.sleep(START_POLL_SECONDS)


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    root, log, start_timeout, command = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4]
    started = time.monotonic()
    with ChrootSession(root, log, start_timeout, command) as app:
        print(f"both windows shown after {time.monotonic() - started:.0f} s")
        app.click_control("Setting")
        picture = app.wait_for_picture(lambda p: not wrong_startup_pixels(p), timeout=30)
        wrong = wrong_startup_pixels(picture) if picture else ["no picture captured"]
        if wrong:
            sys.exit(f"the picture after Setting is wrong: {wrong}")
        print(f"Setting drew the start-up picture ({len(STARTUP_COPY_PIXELS)} pixels checked)")
        app.click_control("Exit")
        status = app.wait_exit(30)
        if status != 0:
            sys.exit(f"Exit did not end the program with status 0: {status}")
        print("Exit ended the program with status 0")


if __name__ == "__main__":
    main()
