"""End-to-end harness: runs the real rollwheel program in a real X window.

Each session starts its own Xvfb on a free display (-displayfd), optionally
openbox as window manager, and the program; it drives the program from
outside with xdotool/wmctrl and reads the drawing window's pixels with
ImageMagick.  Every process it starts is killed when the session ends, also
when a test fails (and, through PR_SET_PDEATHSIG, when the test process
itself dies).

Only the Python standard library is used.
"""

import contextlib
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# Colours of the picture.
WHITE = (255, 255, 255)
RED = (255, 0, 0)
GREEN = (0, 200, 0)
DARK_BLUE = (0, 0, 160)

DRAWING_TITLE = "Vantrel"
PANEL_TITLE = "Control panel"
DRAWING_SIZE = (500, 500)
DRAWING_POSITION = (280, 40)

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
# A label sizes to its text: click a little inside its top-left corner.
LABEL_POINTS = {
    "Direction": (77 + 10, 130 + 8),  # "Circle in" / "Circle out"
}
# The texts the number fields hold at start-up.
STARTUP_TEXTS = {
    "EditX1": "-6",
    "EditX2": "6",
    "EditY1": "-6",
    "EditR0": "3",
    "EditR": "1",
}

# Pixels of the picture Setting draws with the start-up values (world window
# -6..6 on both axes, R = 3, r = 1, wheel inside), in copy mode.
STARTUP_PIXELS = [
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
    # The wheel, green, in the box x 292..374, y 208..291, with two diameters.
    ((292, 250), GREEN, "left end of the wheel's horizontal diameter"),
    ((300, 250), GREEN, "on the wheel's horizontal diameter"),
    ((350, 250), GREEN, "on the wheel's horizontal diameter"),
    ((333, 250), GREEN, "wheel centre, where the diameters cross"),
    ((333, 230), GREEN, "on the wheel's vertical diameter"),
    ((333, 270), GREEN, "on the wheel's vertical diameter"),
    ((333, 208), GREEN, "top of the wheel"),
    ((310, 230), WHITE, "inside the wheel, between the diameters"),
    ((355, 270), WHITE, "inside the wheel, between the diameters"),
    ((333, 205), WHITE, "above the wheel"),
    # Far away from everything.
    ((0, 0), WHITE, "top-left corner"),
    ((499, 499), WHITE, "bottom-right corner"),
    ((450, 60), WHITE, "outside the fixed circle"),
]
# Bounding boxes (left, top, right, bottom), inclusive, of each colour.
STARTUP_BOXES = {
    RED: (125, 125, 374, 374),
}

ALARMING_STDERR = re.compile(
    r"error|warning|critical|fatal|abort|terminat|exception|segmentation|"
    r"sanitizer|leak|QStandardPaths|core dumped",
    re.IGNORECASE,
)


def poll(predicate, timeout, interval=0.05):
    """Calls predicate until it returns a true value or timeout seconds pass.

    Returns the last value predicate returned.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def _die_with_parent():
    """Run in a child before exec: it gets SIGKILL when the test dies."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except Exception:  # pragma: no cover - best effort only
        pass


def _ere_exact(text):
    """A POSIX extended regular expression matching exactly text."""
    return "^" + re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", text) + "$"


class Picture:
    """Raw 8-bit RGB pixels of a window's client area."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError(
                f"picture of {width}x{height} needs {width * height * 3} bytes, got {len(data)}")
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def __eq__(self, other):
        return (isinstance(other, Picture) and self.width == other.width
                and self.height == other.height and self.data == other.data)

    def __hash__(self):
        return hash(self.data)

    def colours(self):
        """Counts of every colour in the picture."""
        counts = {}
        data = self.data
        for i in range(0, len(data), 3):
            colour = (data[i], data[i + 1], data[i + 2])
            counts[colour] = counts.get(colour, 0) + 1
        return counts

    def count(self, colour):
        pattern = bytes(colour)
        data = self.data
        n = 0
        start = 0
        while True:
            i = data.find(pattern, start)
            if i < 0:
                return n
            if i % 3 == 0:
                n += 1
                start = i + 3
            else:
                start = i + 1

    def bounding_box(self, colour):
        """(left, top, right, bottom) of the pixels of colour, or None."""
        left = top = None
        right = bottom = -1
        for y in range(self.height):
            row = self.data[y * self.width * 3:(y + 1) * self.width * 3]
            xs = [x for x in range(self.width) if tuple(row[x * 3:x * 3 + 3]) == colour]
            if xs:
                if top is None:
                    top = y
                bottom = y
                left = xs[0] if left is None else min(left, xs[0])
                right = max(right, xs[-1])
        if top is None:
            return None
        return (left, top, right, bottom)

    def differences(self, other, limit=5):
        """Up to limit (x, y, mine, theirs) where the pictures differ."""
        found = []
        for i in range(0, min(len(self.data), len(other.data)), 3):
            if self.data[i:i + 3] != other.data[i:i + 3]:
                n = i // 3
                found.append((n % self.width, n // self.width,
                              tuple(self.data[i:i + 3]), tuple(other.data[i:i + 3])))
                if len(found) >= limit:
                    break
        return found

    def describe(self):
        counts = sorted(self.colours().items(), key=lambda item: -item[1])
        return ", ".join(f"{c}: {n}" for c, n in counts[:8])


class HarnessError(RuntimeError):
    pass


class Rollwheel:
    """A session: Xvfb (+ openbox when asked) + the program under test.

    Use as a context manager:

        with Rollwheel(program) as app:
            app.click_control("Setting")
            picture = app.capture()
    """

    def __init__(self, program, window_manager=False, start_timeout=10):
        self.program = os.path.abspath(program)
        self.application_title = application_title(self.program)
        self.window_manager = window_manager
        self.start_timeout = start_timeout
        self.display = None
        self.process = None
        self._xvfb = None
        self._openbox = None
        self._tmp = None
        self._stack = None
        self._stderr_path = None
        self.drawing = None
        self.panel = None

    # ----------------------------------------------------------------- set-up
    def __enter__(self):
        self._stack = contextlib.ExitStack()
        try:
            self._tmp = self._stack.enter_context(tempfile.TemporaryDirectory(prefix="rollwheel-e2e-"))
            self._start_xvfb()
            if self.window_manager:
                self._start_openbox()
            self._start_program()
            self.drawing = self.wait_for_window(DRAWING_TITLE, self.start_timeout)
            self.panel = self.wait_for_window(PANEL_TITLE, self.start_timeout)
            # Let the program finish its first paint of both windows.
            self.wait_for_picture(lambda p: p is not None, self.start_timeout)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, *exc):
        for name in ("process", "_openbox", "_xvfb"):
            process = getattr(self, name)
            if process is not None:
                _stop(process)
        if self._stack is not None:
            self._stack.close()
            self._stack = None
        return False

    def _child_env(self, program_env=False):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("XAUTHORITY", None)
        if program_env:
            env.pop("QT_QPA_PLATFORM", None)
            runtime = os.path.join(self._tmp, "runtime")
            os.makedirs(runtime, mode=0o700, exist_ok=True)
            os.chmod(runtime, 0o700)
            env["XDG_RUNTIME_DIR"] = runtime
        return env

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=_die_with_parent)
            os.close(write_end)
            write_end = None
            text = b""
            deadline = time.monotonic() + 15
            while not text.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise HarnessError("Xvfb did not report its display within 15 s")
                ready, _, _ = select.select([read_end], [], [], remaining)
                if ready:
                    chunk = os.read(read_end, 64)
                    if not chunk:
                        raise HarnessError(
                            f"Xvfb ended without a display (exit code {self._xvfb.poll()})")
                    text += chunk
            self.display = ":" + text.decode().strip()
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _start_openbox(self):
        self._openbox = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self._child_env(),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)

        def managing():
            if self._openbox.poll() is not None:
                raise HarnessError(f"openbox ended with code {self._openbox.returncode}")
            result = self.run(["wmctrl", "-m"], check=False)
            return result.returncode == 0 and "openbox" in result.stdout.lower()

        if not poll(managing, 10, 0.1):
            raise HarnessError("openbox did not take the screen within 10 s")

    def _start_program(self):
        self._stderr_path = os.path.join(self._tmp, "stderr.txt")
        with open(self._stderr_path, "wb") as stderr:
            self.process = subprocess.Popen(
                [self.program], env=self._child_env(program_env=True), cwd=self._tmp,
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=stderr,
                preexec_fn=_die_with_parent)

    # ------------------------------------------------------------ X commands
    def run(self, args, check=True, timeout=10, binary=False):
        """Runs an X client with this session's DISPLAY."""
        result = subprocess.run(args, env=self._child_env(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout, text=not binary)
        if check and result.returncode != 0:
            raise HarnessError(f"{args} failed with code {result.returncode}: {result.stderr}")
        return result

    def window_ids(self, title, visible=True):
        """Ids (decimal strings) of the windows whose title is exactly title."""
        args = ["xdotool", "search"]
        if visible:
            args.append("--onlyvisible")
        args += ["--name", _ere_exact(title)]
        result = self.run(args, check=False)
        ids = []
        for line in result.stdout.split():
            name = self.run(["xdotool", "getwindowname", line], check=False)
            if name.returncode == 0 and name.stdout.rstrip("\n") == title:
                ids.append(line)
        return ids

    def window_id(self, title, visible=True):
        """The id of the window titled exactly title, or None."""
        ids = self.window_ids(title, visible)
        return ids[0] if ids else None

    def wait_for_window(self, title, timeout=10):
        """Waits until a visible window titled exactly title exists; its id."""
        wid = poll(lambda: self.window_id(title), timeout, 0.1)
        if not wid:
            raise HarnessError(
                f"no visible window titled {title!r} within {timeout} s; "
                f"program running: {self.running()}; stderr: {self.stderr()!r}")
        return wid

    def wait_for_no_window(self, title, timeout=10):
        """Waits until no visible window is titled title; True if so."""
        return bool(poll(lambda: self.window_id(title) is None, timeout, 0.1))

    def window_info(self, wid):
        """xwininfo fields of a window: map state, absolute position, size."""
        result = self.run(["xwininfo", "-id", str(wid)], check=False)
        if result.returncode != 0:
            return None
        info = {}
        for key, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"),
                             ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                             ("width", r"Width:\s+(\d+)"),
                             ("height", r"Height:\s+(\d+)")):
            match = re.search(pattern, result.stdout)
            info[key] = int(match.group(1)) if match else None
        match = re.search(r"Map State:\s+(\w+)", result.stdout)
        info["map_state"] = match.group(1) if match else None
        return info

    def map_state(self, wid):
        info = self.window_info(wid)
        return info["map_state"] if info else None

    def wait_for_map_state(self, wid, state, timeout=10):
        return bool(poll(lambda: self.map_state(wid) == state, timeout, 0.1))

    # ----------------------------------------------------------- the mouse
    def click(self, wid, x, y):
        """Left click at client coordinates (x, y) of window wid."""
        self.run(["xdotool", "mousemove", "--window", str(wid), str(x), str(y),
                  "click", "1"])

    def click_control(self, name):
        """Clicks the centre of a panel control, or a label by its name."""
        if name in LABEL_POINTS:
            x, y = LABEL_POINTS[name]
        else:
            left, top, width, height = CONTROLS[name]
            x, y = left + width // 2, top + height // 2
        self.click(self.panel, x, y)

    # -------------------------------------------------------- the keyboard
    def key(self, *keys):
        """Presses keys (xdotool names: Tab, Return, ctrl+a, ...)."""
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type_into(self, name, text):
        """Clicks a field of the panel, selects all its text and types text."""
        self.click_control(name)
        self.key("ctrl+a")
        if text:
            self.run(["xdotool", "type", "--delay", "30", "--", text])
        else:
            self.key("BackSpace")

    # ------------------------------------------------------------- windows
    def close_window(self, wid):
        """Asks the window manager to close a window (WM_DELETE_WINDOW)."""
        self.run(["wmctrl", "-i", "-c", hex(int(wid))])

    def minimise(self, wid):
        self.run(["xdotool", "windowminimize", str(wid)])

    def activate(self, wid):
        self.run(["wmctrl", "-i", "-a", hex(int(wid))])

    # ------------------------------------------------------------- pictures
    def capture(self, wid=None):
        """The drawing window's client area (or wid's) as a Picture, or None
        when the window cannot be read (e.g. it is gone)."""
        wid = self.drawing if wid is None else wid
        try:
            result = self.run(["import", "-silent", "-window", str(wid), "-depth", "8", "rgb:-"],
                              check=False, binary=True)
        except subprocess.TimeoutExpired:
            return None
        if result.returncode != 0:
            return None
        size = len(result.stdout)
        width, height = DRAWING_SIZE if wid == self.drawing else (None, None)
        if width is None:
            info = self.window_info(wid)
            if not info:
                return None
            width, height = info["width"], info["height"]
        if size != width * height * 3:
            return None
        return Picture(width, height, result.stdout)

    def wait_for_picture(self, predicate, timeout=10, interval=0.1):
        """Captures until predicate(picture) holds; the last capture."""
        last = [None]

        def check():
            last[0] = self.capture()
            return last[0] is not None and predicate(last[0])

        poll(check, timeout, interval)
        return last[0]

    def wait_for_still_picture(self, timeout=15, gap=1.0):
        """Waits until two captures gap seconds apart are equal; that picture
        or None."""
        deadline = time.monotonic() + timeout
        previous = self.capture()
        while time.monotonic() < deadline:
            time.sleep(gap)
            current = self.capture()
            if current is not None and current == previous:
                return current
            previous = current
        return None

    # ------------------------------------------------------------- process
    def running(self):
        return self.process is not None and self.process.poll() is None

    def wait_exit(self, timeout):
        """Waits for the program to end; its exit code, or None if it runs on."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stderr(self):
        if not self._stderr_path or not os.path.exists(self._stderr_path):
            return ""
        with open(self._stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def alarming_stderr(self):
        """The lines of the program's stderr that look like trouble."""
        return [line for line in self.stderr().splitlines() if ALARMING_STDERR.search(line)]

    # ----------------------------------------------------------- error box
    def wait_for_error_box(self, timeout=10):
        """Waits for the error box (titled with the application title); its id."""
        return self.wait_for_window(self.application_title, timeout)

    def error_box(self):
        """The id of the visible error box, or None."""
        return self.window_id(self.application_title)


# The application title: the program file's name up to the first dot, the
# first character unchanged and the rest in lower case.
def application_title(program):
    name = os.path.basename(program).split(".", 1)[0]
    return name[:1] + name[1:].lower()


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(3)
            return
        except subprocess.TimeoutExpired:
            pass
        process.kill()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        pass


# ------------------------------------------------------ test case support
class RollwheelTestCase(unittest.TestCase):
    """Base class: the program path comes from the command line."""

    program = None

    def session(self, window_manager=False):
        """Starts a session that ends (all processes killed) with the test."""
        app = Rollwheel(self.program, window_manager=window_manager)
        app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        return app

    def assertPixels(self, picture, table, what=""):
        """Checks ((x, y), colour, description) rows, one subTest each."""
        self.assertIsNotNone(picture, f"no picture could be captured {what}")
        for (x, y), colour, description in table:
            with self.subTest(pixel=(x, y), expect=colour, where=description):
                self.assertEqual(picture.pixel(x, y), colour,
                                 f"pixel ({x},{y}) {description} {what}")

    def assertStartupPicture(self, picture, what=""):
        """The picture Setting draws with the start-up values (copy mode)."""
        self.assertPixels(picture, STARTUP_PIXELS, what)
        for colour, box in STARTUP_BOXES.items():
            with self.subTest(bounding_box=colour):
                self.assertEqual(picture.bounding_box(colour), box,
                                 f"box of {colour} {what}")
        with self.subTest(check="only white, red and green"):
            others = {c: n for c, n in picture.colours().items()
                      if c not in (WHITE, RED, GREEN)}
            self.assertEqual(others, {}, f"unexpected colours {what}")

    def assertSamePicture(self, actual, expected, what=""):
        self.assertIsNotNone(actual, f"no picture could be captured {what}")
        if actual != expected:
            self.fail(f"pictures differ {what}: first differences (x, y, actual, expected) "
                      f"{actual.differences(expected)}; actual colours: {actual.describe()}")


def main():
    """Runs the tests of the calling module; argv[1] is the program."""
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} PATH/TO/rollwheel [unittest options]")
    program = sys.argv.pop(1)
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    for tool in ("Xvfb", "xdotool", "import", "xwininfo", "wmctrl", "openbox"):
        if shutil.which(tool) is None:
            sys.exit(f"missing tool: {tool}")
    RollwheelTestCase.program = program
    unittest.main(module="__main__", verbosity=2)
