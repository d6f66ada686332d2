"""End-to-end harness: runs the real rollwheel program in a real X window.

`Rollwheel` is the program in a session (session.py: Xvfb, openbox, the
buses), which the user's actions (actions.py) drive from outside; it checks
what the tests expect of the program's pictures and its end.

    with Rollwheel(program) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        picture = app.capture()
        assert picture.pixel(125, 250) == RED

Python standard library only.
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

from actions import PanelUser
from catalogue import Catalogue
from design import GREEN, RED, WHITE
from session import HarnessError, Session, poll
from xclient import stop_process

GREEN_OVER_RED = (0, 55, 255)  # not-xor of green drawn over red

# Pixels Setting draws with the start-up values (world window -6..6 on both
# axes, R = 3, r = 1, wheel inside) in either pen mode.
STARTUP_COMMON_PIXELS = [
    # The fixed circle, red, in the box x 125..374, y 125..374.
    ((125, 250), RED, "leftmost pixel of the fixed circle"),
    ((250, 125), RED, "top pixel of the fixed circle"),
    ((250, 374), RED, "bottom pixel of the fixed circle"),
    ((124, 250), WHITE, "just left of the fixed circle"),
    ((250, 124), WHITE, "just above the fixed circle"),
    ((250, 375), WHITE, "just below the fixed circle"),
    ((375, 250), WHITE, "just right of the fixed circle and the wheel"),
    ((250, 250), WHITE, "centre of the fixed circle"),
    ((200, 250), WHITE, "inside the fixed circle, left of the wheel"),
    # The wheel, green, circle box x 292..374, y 208..291, two diameters.
    ((300, 250), GREEN, "on the wheel's horizontal diameter"),
    ((350, 250), GREEN, "on the wheel's horizontal diameter"),
    ((333, 230), GREEN, "on the wheel's vertical diameter"),
    ((333, 270), GREEN, "on the wheel's vertical diameter"),
    ((333, 208), GREEN, "top of the wheel"),
    ((310, 230), WHITE, "inside the wheel, between the diameters"),
    ((355, 270), WHITE, "inside the wheel, between the diameters"),
    ((333, 205), WHITE, "above the wheel"),
    ((417, 250), WHITE, "where the wheel would be outside"),
    # Far from everything.
    ((0, 0), WHITE, "top-left corner"),
    ((499, 499), WHITE, "bottom-right corner"),
    ((450, 60), WHITE, "outside the fixed circle"),
]
# Pixels that differ between the two pen modes.
STARTUP_COPY_PIXELS = STARTUP_COMMON_PIXELS + [
    ((333, 250), GREEN, "wheel centre, where the diameters cross (copy mode)"),
    ((292, 250), GREEN, "left end of the horizontal diameter on the rim (copy mode)"),
]
STARTUP_NOT_XOR_PIXELS = STARTUP_COMMON_PIXELS + [
    ((333, 250), WHITE, "wheel centre, green over green in not-xor mode"),
]
# Bounding boxes (left, top, right, bottom), inclusive, of each colour of the
# start-up picture in copy mode.
STARTUP_COPY_BOXES = {
    RED: (125, 125, 374, 374),
    GREEN: (292, 208, 374, 292),
}

# Pixels of Setting with the wheel outside (copy mode): the wheel's centre
# is at pixel (417, 250), its circle box x 375..457, y 208..291.
OUTSIDE_COPY_PIXELS = [
    ((125, 250), RED, "leftmost pixel of the fixed circle"),
    ((250, 125), RED, "top pixel of the fixed circle"),
    ((417, 250), GREEN, "wheel centre, where the diameters cross"),
    ((400, 250), GREEN, "on the wheel's horizontal diameter"),
    ((440, 250), GREEN, "on the wheel's horizontal diameter"),
    ((417, 230), GREEN, "on the wheel's vertical diameter"),
    ((417, 270), GREEN, "on the wheel's vertical diameter"),
    ((417, 208), GREEN, "top of the wheel"),
    ((417, 291), GREEN, "bottom of the wheel"),
    ((457, 245), GREEN, "rightmost column of the wheel's rim"),
    ((376, 245), WHITE, "inside the wheel near its left rim"),
    ((395, 230), WHITE, "inside the wheel, between the diameters"),
    ((417, 205), WHITE, "above the wheel"),
    ((465, 250), WHITE, "right of the wheel"),
    ((333, 250), WHITE, "where the wheel would be inside"),
    ((300, 250), WHITE, "where the wheel would be inside"),
    ((250, 250), WHITE, "centre of the fixed circle"),
]


def wrong_startup_pixels(picture):
    """The rows of STARTUP_COPY_PIXELS that picture does not show, each with
    the colour it shows instead."""
    return [(x, y, picture.pixel(x, y), colour, where)
            for (x, y), colour, where in STARTUP_COPY_PIXELS if picture.pixel(x, y) != colour]


ALARMING_STDERR = re.compile(
    r"error|warning|critical|fatal|abort|terminat|exception|segmentation|"
    r"sanitizer|leak|QStandardPaths|core dumped|cannot|could not|failed",
    re.IGNORECASE,
)


def status_kib(pid, *names):
    """{name: KiB} of the named memory fields of /proc/PID/status (VmRSS,
    VmHWM, RssAnon, ...)."""
    with open(f"/proc/{pid}/status") as f:
        fields = dict(line.split(":", 1) for line in f)
    missing = [name for name in names if name not in fields]
    if missing:
        raise HarnessError(f"no {', '.join(missing)} in /proc/{pid}/status")
    return {name: int(fields[name].split()[0]) for name in names}


def application_title(program):
    """The application title: the program file's name up to the first dot,
    its first character unchanged and the rest in lower case."""
    name = os.path.basename(program).split(".", 1)[0]
    return name[:1] + name[1:].lower()


class Rollwheel(PanelUser):
    """The program under test in a session: its own session (options go to
    Session) or one shared by several programs; file_size_limit: the bytes a
    file the program writes may reach (Session.start).  What the session
    offers (its X client, windows' frames, X clients run on its display, its
    folder) is asked of `session` itself."""

    def __init__(self, program, start_timeout=30, wait_for_windows=True, session=None,
                 file_size_limit=None, language=None, **session_options):
        self.program = os.path.abspath(program)
        # The language the program is started in (the session's unless
        # given), and its windows' captions in it.
        self.language = language or session_options.get("language") or (
            session.language if session is not None else "en")
        if language is not None and session is None:
            session_options["language"] = language
        texts = Catalogue(self.language)
        self.drawing_title = texts.text("window.drawing.caption")
        self.panel_title = texts.text("window.panel.caption")
        self.application_title = application_title(self.program)
        self.start_timeout = start_timeout
        self.file_size_limit = file_size_limit
        self.wait_for_windows = wait_for_windows
        self.session = session
        self._own_session = Session(**session_options) if session is None else None
        self.process = None
        self.pid = None  # the program's process (see _program_pid)
        self.drawing = None  # window id of the drawing window
        self.panel = None  # window id of the control panel

    def __enter__(self):
        if self._own_session is not None:
            self.session = self._own_session.__enter__()
        try:
            self._start_program()
            self.pid = self.process.pid
            if self.wait_for_windows:
                self.drawing = self.wait_for_program_window(self.drawing_title)
                self.panel = self.wait_for_program_window(self.panel_title)
                self.pid = self._program_pid()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, *exc):
        if self.process is not None:
            stop_process(self.process)
        if self._own_session is not None:
            self._own_session.__exit__(*exc)
        return False

    def _start_program(self):
        self.process = self.session.start([self.program], stdout=subprocess.DEVNULL,
                                          env=self.session.child_env(for_program=True, language=self.language),
                                          file_size_limit=self.file_size_limit)

    def wait_for_program_window(self, title):
        """Waits until the program shows a window titled title; its id."""
        return self.session.wait_for_window(
            title, self.start_timeout,
            why=lambda: f"; program running: {self.running()}; stderr: {self.stderr()!r}")

    def _program_pid(self):
        """The process that owns the drawing window (_NET_WM_PID): the started
        one, or the one it runs the program in (the Windows program's start
        command under Wine keeps its exit code so)."""
        owner = self.session.x.cardinals(self.drawing, "_NET_WM_PID")
        return owner[0] if owner else self.process.pid

    def on_accessibility_bus(self):
        """True when the program is connected to the accessibility bus."""
        return self.session.on_accessibility_bus(self.pid)

    # -------------------------------------------------------------- process
    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout):
        """Waits for the program to end; its exit code, or None if it still runs."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def vm_rss_kib(self):
        """The program's resident set size (VmRSS) in KiB."""
        return status_kib(self.pid, "VmRSS")["VmRSS"]

    def stderr(self):
        """What the program has written to its stderr so far."""
        return self.session.read_log("stderr.txt") if self.session else ""

    def alarming_stderr(self):
        """The lines of the program's stderr that look like trouble."""
        return [line for line in self.stderr().splitlines() if ALARMING_STDERR.search(line)]


# ------------------------------------------------------ test case support
class RollwheelTestCase(unittest.TestCase):
    """Base class of the end-to-end tests; the program comes from argv[1]."""

    program = None

    def session(self, window_manager=False, **options):
        """Starts a session that ends (all its processes killed) with the test;
        options go to Rollwheel (screen=...)."""
        app = Rollwheel(self.program, window_manager=window_manager, **options)
        app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        return app

    def assertPixels(self, picture, table, what=""):
        """Checks rows ((x, y), colour, description), one subTest each."""
        self.assertIsNotNone(picture, f"no picture could be captured {what}")
        for (x, y), colour, description in table:
            with self.subTest(pixel=(x, y), where=description):
                self.assertEqual(picture.pixel(x, y), colour, f"pixel ({x},{y}) {description} {what}")

    def assertStartupPicture(self, picture, what=""):
        """The whole start-up picture in copy mode: pixels, boxes, colours."""
        self.assertPixels(picture, STARTUP_COPY_PIXELS, what)
        for colour, box in STARTUP_COPY_BOXES.items():
            with self.subTest(bounding_box=colour):
                self.assertEqual(picture.bounding_box(colour), box, f"box of {colour} {what}")
        with self.subTest(check="only white, red and green"):
            others = {c: n for c, n in picture.colours().items() if c not in (WHITE, RED, GREEN)}
            self.assertEqual(others, {}, f"other colours {what}")

    def assertSamePicture(self, actual, expected, what=""):
        self.assertIsNotNone(actual, f"no picture could be captured {what}")
        if actual != expected:
            self.fail(f"pictures differ {what}: first differences (x, y, actual, expected) "
                      f"{actual.differences(expected)}; changed box {actual.changed_box(expected)}; "
                      f"colours {actual.describe()}")

    def assertNoErrorBox(self, app, seconds=1.0, what=""):
        """No error box shows up within seconds."""
        box = poll(app.error_box, seconds, 0.1)
        self.assertIsNone(box, f"an error box ({app.application_title!r}) showed up {what}")


def main(extra_tools=()):
    """Runs the calling module's tests; argv[1] is the program.  extra_tools:
    more programs the module needs (xclip, say)."""
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        sys.exit(f"usage: {sys.argv[0]} PATH/TO/rollwheel [unittest options]")
    program = sys.argv.pop(1)
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    for tool in ("Xvfb", "xdotool", "wmctrl", "openbox", "dbus-daemon", "dbus-send", *extra_tools):
        if shutil.which(tool) is None:
            sys.exit(f"missing tool: {tool}")
    RollwheelTestCase.program = program
    unittest.main(module="__main__", verbosity=2)
