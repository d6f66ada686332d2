"""End-to-end harness: runs the real rollwheel program in a real X window.

A session starts its own Xvfb on a free display (-displayfd), optionally
openbox as window manager, and the program; it drives the program from
outside with xdotool and wmctrl, finds windows and reads their exact pixels
through libX11 (xclient), and reads texts the program copies with xclip.
Every process a session starts is ended when the session ends, also when a
test fails, and (through PR_SET_PDEATHSIG) when the test process itself
dies.  DISPLAY is passed to the children only.

Python standard library only.

    with Rollwheel(program) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        picture = app.capture()
        assert picture.pixel(125, 250) == RED
"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from xclient import XClient, die_with_parent, start_xvfb, stop_process

# Colours of the picture.
WHITE = (255, 255, 255)
RED = (255, 0, 0)
GREEN = (0, 200, 0)
DARK_BLUE = (0, 0, 160)
GREEN_OVER_RED = (0, 55, 255)  # not-xor of green drawn over red

DRAWING_TITLE = "Vantrel"
PANEL_TITLE = "Control panel"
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
# The direction label ("Circle in" / "Circle out") sizes to its text: it is
# clicked a little inside its top-left corner (77, 130).
DIRECTION_LABEL = "Direction"
LABEL_POINTS = {DIRECTION_LABEL: (77 + 10, 130 + 8)}
# Where the direction label's text shows, within the panel's client area.
DIRECTION_LABEL_AREA = (77, 130, 75, 20)

# The texts the number fields hold at start-up.
STARTUP_TEXTS = {
    "EditX1": "-6",
    "EditX2": "6",
    "EditY1": "-6",
    "EditR0": "3",
    "EditR": "1",
}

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

ALARMING_STDERR = re.compile(
    r"error|warning|critical|fatal|abort|terminat|exception|segmentation|"
    r"sanitizer|leak|QStandardPaths|core dumped|cannot|could not|failed",
    re.IGNORECASE,
)


def poll(predicate, timeout, interval=0.05):
    """Calls predicate until it returns a true value or timeout seconds pass;
    returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def control_point(name):
    """Where a control of the panel (or the direction label) is clicked."""
    if name in LABEL_POINTS:
        return LABEL_POINTS[name]
    left, top, width, height = CONTROLS[name]
    return left + width // 2, top + height // 2


def application_title(program):
    """The application title: the program file's name up to the first dot,
    its first character unchanged and the rest in lower case."""
    name = os.path.basename(program).split(".", 1)[0]
    return name[:1] + name[1:].lower()


class HarnessError(RuntimeError):
    pass


def _message_point(picture):
    """A point on the text of a message box's picture: the topmost dark
    pixel right of its icon (the red pixels), or None."""
    icon = picture.bounding_box(lambda x, y, c: c[0] > 180 and c[1] < 90 and c[2] < 90)
    left = icon[2] + 1 if icon else 0
    for y in range(picture.height):
        for x in range(left, picture.width):
            if max(picture.pixel(x, y)) < 90:
                return x, y
    return None


def _box_message(copied):
    """The message of a message box from what Ctrl+C copied: the label's
    text, or on Windows (where the label is not selectable) Qt's copy of the
    whole box, its title, message and buttons each after a line of dashes."""
    parts = copied.replace("\r\n", "\n").split("---------------------------\n")
    return parts[2].rstrip("\n") if len(parts) > 3 and parts[0] == "" else copied


class Picture:
    """8-bit RGB pixels of a window's client area."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError(f"{width}x{height} needs {width * height * 3} bytes, got {len(data)}")
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def __eq__(self, other):
        return (isinstance(other, Picture) and (self.width, self.height) == (other.width, other.height)
                and self.data == other.data)

    def __hash__(self):
        return hash(self.data)

    def crop(self, left, top, width, height):
        rows = [self.data[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                for y in range(height)]
        return Picture(width, height, b"".join(rows))

    def colours(self):
        """{colour: number of pixels}."""
        counts = {}
        data = self.data
        for i in range(0, len(data), 3):
            colour = (data[i], data[i + 1], data[i + 2])
            counts[colour] = counts.get(colour, 0) + 1
        return counts

    def count(self, colour):
        """Number of pixels of colour."""
        pattern = bytes(colour)
        n, start = 0, 0
        while True:
            i = self.data.find(pattern, start)
            if i < 0:
                return n
            if i % 3 == 0:
                n += 1
                start = i + 3
            else:
                start = i + 1

    def all_of(self, colour):
        return self.count(colour) == self.width * self.height

    def bounding_box(self, match):
        """(left, top, right, bottom), inclusive, of the pixels for which
        match(x, y, colour) holds (or which equal match, a colour); None."""
        if isinstance(match, tuple):
            colour = match
            match = lambda x, y, c: c == colour  # noqa: E731
        left = top = right = bottom = None
        for y in range(self.height):
            for x in range(self.width):
                if match(x, y, self.pixel(x, y)):
                    left = x if left is None else min(left, x)
                    right = x if right is None else max(right, x)
                    top = y if top is None else top
                    bottom = y
        return None if top is None else (left, top, right, bottom)

    def colour_box(self, colour):
        """(left, top, right, bottom), inclusive, of the pixels of colour, or
        None: bounding_box for one colour, row by row, fast enough to run on
        every capture."""
        pattern = bytes(colour)
        stride = 3 * self.width
        left = top = right = bottom = None
        for y in range(self.height):
            row = self.data[y * stride:(y + 1) * stride]
            first = row.find(pattern)
            while first >= 0 and first % 3:
                first = row.find(pattern, first + 1)
            if first < 0:
                continue
            last = row.rfind(pattern)
            while last % 3:
                last = row.rfind(pattern, 0, last + 2)
            left = first // 3 if left is None else min(left, first // 3)
            right = last // 3 if right is None else max(right, last // 3)
            top = y if top is None else top
            bottom = y
        return None if top is None else (left, top, right, bottom)

    def changed_box(self, other):
        """Bounding box of the pixels where this picture differs from other."""
        return self.bounding_box(lambda x, y, c: c != other.pixel(x, y))

    def differences(self, other, limit=6):
        """Up to limit (x, y, this colour, other colour) where the pictures differ."""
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
        text = ", ".join(f"{c}: {n}" for c, n in counts[:6])
        return text + (" ..." if len(counts) > 6 else "")


class Rollwheel:
    """A session: Xvfb (and openbox when asked) and the program under test."""

    def __init__(self, program, window_manager=False, start_timeout=30, accessibility=False,
                 wait_for_windows=True, screen="1280x1024x24"):
        self.program = os.path.abspath(program)
        self.screen = screen  # Xvfb's screen: width x height x depth
        self.application_title = application_title(self.program)
        self.window_manager = window_manager
        self.start_timeout = start_timeout
        self.accessibility = accessibility
        self.wait_for_windows = wait_for_windows
        self.display = None
        self.x = None  # XClient on the session's display
        self.process = None
        self.drawing = None  # window id of the drawing window
        self.panel = None  # window id of the control panel
        self._xvfb = None
        self._openbox = None
        self._dbus = None
        self._dbus_address = None
        self._accessibility_address = None
        self._tmp = None
        self._stack = None

    # ----------------------------------------------------------------- set-up
    def __enter__(self):
        self._stack = contextlib.ExitStack()
        try:
            self._tmp = self._stack.enter_context(tempfile.TemporaryDirectory(prefix="rollwheel-e2e-"))
            self._start_xvfb()
            if self.window_manager:
                self._start_openbox()
            if self.accessibility:
                self._start_accessibility_bus()
            self._start_program()
            if self.wait_for_windows:
                self.drawing = self.wait_for_window(DRAWING_TITLE, self.start_timeout)
                self.panel = self.wait_for_window(PANEL_TITLE, self.start_timeout)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, *exc):
        for process in (self.process, self._openbox, self._dbus):
            if process is not None:
                stop_process(process)
        if self.x is not None:
            self.x.close()
            self.x = None
        if self._xvfb is not None:
            self._xvfb.stop()
            self._xvfb = None
        if self._stack is not None:
            self._stack.close()
            self._stack = None
        return False

    def _log(self, name):
        return os.path.join(self._tmp, name)

    def _read_log(self, name):
        try:
            with open(self._log(name), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def _child_env(self, for_program=False):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("XAUTHORITY", None)
        if self._dbus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self._dbus_address
        # A runtime folder of the session's own: the accessibility bus puts
        # its socket there, and sessions run side by side.
        runtime = self._log("runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        if for_program:
            env.pop("QT_QPA_PLATFORM", None)
            if self.accessibility:
                env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    def _start_xvfb(self):
        with open(self._log("xvfb.txt"), "wb") as log:
            self._xvfb = start_xvfb(log, screen=self.screen)
        self.display = self._xvfb.display
        self.x = XClient(self.display)

    def _start_accessibility_bus(self):
        """A session bus of our own with the accessibility bus running on
        it, as on a desktop with a screen reader."""
        read_end, write_end = os.pipe()
        try:
            with open(self._log("dbus.txt"), "wb") as log:
                self._dbus = subprocess.Popen(
                    ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                    pass_fds=(write_end,), env=self._child_env(), stdin=subprocess.DEVNULL,
                    stdout=log, stderr=log, preexec_fn=die_with_parent)
            os.close(write_end)
            write_end = None
            with os.fdopen(read_end, "rb") as f:
                read_end = None
                self._dbus_address = f.readline().decode().strip()
            if not self._dbus_address:
                raise HarnessError(f"dbus-daemon gave no address: {self._read_log('dbus.txt')!r}")
        finally:
            for fd in (read_end, write_end):
                if fd is not None:
                    os.close(fd)
        self._activate_accessibility_bus()

    def _activate_accessibility_bus(self):
        """Starts the accessibility bus, as a desktop session does: the
        toolkit only joins one that is there already."""
        result = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=False)
        match = re.search(r'string "([^"]+)"', result.stdout)
        if result.returncode != 0 or not match:
            raise HarnessError(f"no accessibility bus: {result.stderr!r} "
                               f"{self._read_log('dbus.txt')!r}")
        self._accessibility_address = match.group(1)

    def _bus_call(self, method, *args):
        result = self.run(["dbus-send", f"--bus={self._accessibility_address}", "--print-reply",
                           "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                           f"org.freedesktop.DBus.{method}", *args], check=False)
        return result.stdout if result.returncode == 0 else ""

    def on_accessibility_bus(self):
        """True when the program is connected to the accessibility bus."""
        for name in re.findall(r'string "(:[^"]+)"', self._bus_call("ListNames")):
            pid = re.search(r"uint32 (\d+)",
                            self._bus_call("GetConnectionUnixProcessID", f"string:{name}"))
            if pid and int(pid.group(1)) == self.process.pid:
                return True
        return False

    def _start_openbox(self):
        with open(self._log("openbox.txt"), "wb") as log:
            self._openbox = subprocess.Popen(
                ["openbox", "--sm-disable"], env=self._child_env(), stdin=subprocess.DEVNULL,
                stdout=log, stderr=log, preexec_fn=die_with_parent)

        def managing():
            if self._openbox.poll() is not None:
                raise HarnessError(f"openbox ended with code {self._openbox.returncode}: "
                                   f"{self._read_log('openbox.txt')!r}")
            result = self.run(["wmctrl", "-m"], check=False)
            return result.returncode == 0 and "openbox" in result.stdout.lower()

        if not poll(managing, 10, 0.1):
            raise HarnessError("openbox did not take the screen within 10 s")

    def _start_program(self):
        with open(self._log("stderr.txt"), "wb") as stderr:
            self.process = subprocess.Popen(
                [self.program], env=self._child_env(for_program=True), cwd=self._tmp,
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=stderr,
                preexec_fn=die_with_parent)

    # ------------------------------------------------------------ X clients
    def run(self, args, check=True, timeout=60, binary=False):
        """Runs an X client on this session's display."""
        result = subprocess.run(args, env=self._child_env(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout, text=not binary)
        if check and result.returncode != 0:
            raise HarnessError(f"{args} failed with code {result.returncode}: {result.stderr!r}")
        return result

    # -------------------------------------------------------------- windows
    def window_ids(self, title, visible=True):
        """Ids of the (visible) windows whose title is exactly title."""
        return self.x.find_windows(title, visible)

    def window_id(self, title, visible=True):
        """The id of the (visible) window titled exactly title, or None."""
        return self.x.find_window(title, visible)

    def wait_for_window(self, title, timeout=30):
        """Waits until a visible window is titled exactly title; its id."""
        wid = poll(lambda: self.window_id(title), timeout, 0.1)
        if not wid:
            raise HarnessError(f"no visible window titled {title!r} within {timeout} s; program "
                               f"running: {self.running()}; stderr: {self.stderr()!r}")
        return wid

    def wait_for_no_window(self, title, timeout=30):
        """Waits until no visible window is titled title; True if so."""
        return bool(poll(lambda: self.window_id(title) is None, timeout, 0.1))

    def window_info(self, wid):
        """{x, y (client area on the screen), width, height, map_state}, or
        None if the window does not exist."""
        return self.x.geometry(int(wid))

    def map_state(self, wid):
        """IsViewable, IsUnMapped, IsUnviewable, or None if it does not exist."""
        return self.x.map_state(int(wid))

    def wait_for_map_state(self, wid, states, timeout=30):
        """Waits until the window's map state is one of states; the last one."""
        states = (states,) if isinstance(states, str) or states is None else tuple(states)
        last = [None]

        def check():
            last[0] = self.map_state(wid)
            return last[0] in states

        poll(check, timeout, 0.1)
        return last[0]

    def frame_position(self, wid):
        """Screen position of the window's frame (client position minus the
        frame extents the window manager reports)."""
        info = self.window_info(wid)
        extents = self.x.cardinals(int(wid), "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        return info["x"] - extents[0], info["y"] - extents[2]

    def close_window(self, wid):
        """A normal close request through the window manager (WM_DELETE_WINDOW)."""
        self.run(["wmctrl", "-i", "-c", hex(int(wid))])

    def minimise(self, wid):
        self.run(["xdotool", "windowminimize", str(wid)])

    def activate(self, wid):
        """Activates (and de-iconifies) a window through the window manager."""
        self.run(["wmctrl", "-i", "-a", hex(int(wid))])

    # ---------------------------------------------------------- mouse, keys
    def click(self, wid, x, y, pause=True):
        """Left click at client coordinates (x, y) of window wid.  xdotool
        pauses 100 ms after a click; pause=False leaves that out."""
        self.run(["xdotool", "mousemove", "--window", str(wid), str(x), str(y), "click",
                  *([] if pause else ["--delay", "0"]), "1"])

    def click_control(self, name, pause=True):
        """Clicks the centre of a control of the panel, or the direction label."""
        self.click(self.panel, *control_point(name), pause)

    def click_controls_at_once(self, names, keys=()):
        """Clicks the controls one after the other, then presses keys, all
        from one xdotool run: the X server queues every event before the
        program handles the first, so what follows a click on Start is
        handled while that animation runs, however busy the machine."""
        args = ["xdotool"]
        for name in names:
            x, y = control_point(name)
            args += ["mousemove", "--window", str(self.panel), str(x), str(y),
                     "click", "--delay", "0", "1"]
        if keys:
            args += ["key", "--delay", "40", *keys]
        self.run(args)

    def key(self, *keys):
        """Presses keys (xdotool names: Tab, Return, ctrl+a, Down, ...)."""
        self.run(["xdotool", "key", "--delay", "40", *keys])

    def type_into(self, name, text):
        """Clicks a field of the panel, selects all its text, types text."""
        self.click_control(name)
        self.key("ctrl+a")
        if text:
            self.run(["xdotool", "type", "--delay", "40", "--", text])
        else:
            self.key("BackSpace")

    # ------------------------------------------------------------- pictures
    def capture(self, wid=None):
        """The client area of the drawing window (or of wid) as the screen
        shows it, a Picture, or None if the window is not viewable (e.g. it
        is gone)."""
        shot = self.x.capture(int(self.drawing if wid is None else wid))
        return Picture(*shot) if shot else None

    def wait_for_picture(self, predicate, timeout=30, interval=0.1, wid=None):
        """Captures until predicate(picture) holds or timeout; the last capture."""
        last = [None]

        def check():
            last[0] = self.capture(wid)
            return last[0] is not None and predicate(last[0])

        poll(check, timeout, interval)
        return last[0]

    def _direction_label(self):
        picture = self.capture(self.panel)
        return picture.crop(*DIRECTION_LABEL_AREA) if picture else None

    def wait_until_idle(self, timeout=30):
        """Returns once the program has handled every earlier click or key.

        The program handles input in order: the direction label is clicked
        twice and its text must change and change back (the direction ends
        as it was).  Not to be used while a modal box is open."""
        before = self._direction_label()
        self.click_control(DIRECTION_LABEL)
        if not poll(lambda: self._direction_label() not in (None, before), timeout, 0.05):
            raise HarnessError(f"the direction label did not change within {timeout} s")
        self.click_control(DIRECTION_LABEL)
        if not poll(lambda: self._direction_label() == before, timeout, 0.05):
            raise HarnessError(f"the direction label did not change back within {timeout} s")

    def watch_animation(self, before, timeout=20, still=1.0):
        """Captures the drawing window after a Start until the animation is
        over: the picture has changed (a frame was seen) and has then stayed
        equal to before for still seconds.  Returns a dict:

          frames:  [(seconds since the call, dark blue pixels, equal to before)]
          dark_blue_seen, ended (bool), end (seconds until the first capture
          equal to before after the last changed one), final (last capture).
        """
        start = time.monotonic()
        frames = []
        changed_at = None
        equal_since = None
        final = None
        while time.monotonic() - start < timeout:
            picture = self.capture()
            now = time.monotonic() - start
            if picture is None:
                time.sleep(0.05)
                continue
            final = picture
            same = picture == before
            frames.append((now, picture.count(DARK_BLUE), same))
            if not same:
                changed_at = now
                equal_since = None
            elif changed_at is not None:
                if equal_since is None:
                    equal_since = now
                elif now - equal_since >= still:
                    break
            time.sleep(0.05)
        ended = equal_since is not None and frames[-1][0] - equal_since >= still
        return {
            "frames": frames,
            "dark_blue_seen": any(blue for _, blue, _ in frames),
            "ended": ended,
            "end": equal_since,
            "final": final,
        }

    # -------------------------------------------------------------- error box
    def error_box(self):
        """The id of the visible error box (titled with the application title), or None."""
        return self.window_id(self.application_title)

    def wait_for_error_box(self, timeout=30):
        """Waits for the error box; its id, or None."""
        return poll(self.error_box, timeout, 0.1)

    def other_windows(self):
        """Ids of the program's visible windows other than the panel and the
        drawing window (a message box, whatever its title)."""
        if not self.running():
            return []
        return [wid for wid in self.x.windows_of_process(self.process.pid)
                if wid not in (self.panel, self.drawing)]

    def wait_for_other_window(self, timeout=30):
        """Waits for a visible window of the program other than the panel and
        the drawing window; its id, or None."""
        windows = poll(self.other_windows, timeout, 0.1)
        return windows[0] if windows else None

    def wait_for_no_other_window(self, timeout=30):
        """Waits until the program shows only the panel and the drawing window."""
        return bool(poll(lambda: not self.other_windows(), timeout, 0.1))

    def window_name(self, wid):
        """The title of a window, or None if it does not exist."""
        return self.x.title(int(wid))

    def error_box_message(self, box=None, timeout=15):
        """(title, text) of the open message box.

        The title is the window's name.  The text is copied: Qt's own copy of
        a whole message box on Ctrl+C exists on Windows only, so the message
        label (selectable by mouse in Qt's Fusion style) is clicked, which
        gives it the focus, and Ctrl+A, Ctrl+C copy its whole text to the
        clipboard.  The label is found on the box's picture: the topmost dark
        (text) pixel right of the red icon.  The box stays open; Return still
        presses its default button."""
        box = box or self.wait_for_other_window(timeout)
        if box is None:
            raise HarnessError("no message box is open")
        title = self.window_name(box)
        picture = self.wait_for_picture(lambda p: _message_point(p) is not None, timeout, 0.1, box)
        point = _message_point(picture) if picture else None
        if point is None:
            raise HarnessError(f"no text found on the message box {box} ({title!r})")
        text = self.copied_text(lambda: (self.click(box, *point), self.key("ctrl+a", "ctrl+c")),
                                timeout)
        return title, _box_message(text)

    def field_text(self, name, timeout=15):
        """The text of a number field of the panel: the field is clicked (so
        the focus moves to it) and its text copied to the clipboard."""
        return self.copied_text(lambda: (self.click_control(name), self.key("ctrl+a", "ctrl+c")),
                                timeout)

    def clipboard(self, selection="clipboard"):
        """The text of an X selection (clipboard or primary), or None if none
        can be read."""
        result = self.run(["xclip", "-selection", selection, "-o"], check=False, binary=True)
        return result.stdout.decode("utf-8", errors="replace") if result.returncode == 0 else None

    def copied_text(self, copy, timeout=15):
        """Calls copy(), which makes the program copy a text, and returns the
        text from the clipboard.

        Before the call an xclip of ours takes the clipboard with a marker
        text; it ends as soon as another client (the program) takes the
        clipboard over, so the text read afterwards is the program's new copy,
        never an older one."""
        marker_text = f"rollwheel-e2e-marker-{time.monotonic_ns()}"
        marker = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self._child_env(),
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        try:
            marker.stdin.write(marker_text.encode())
            marker.stdin.close()
            if not poll(lambda: self.clipboard() == marker_text, timeout, 0.02):
                raise HarnessError("xclip did not take the clipboard")
            copy()
            try:
                marker.wait(timeout)
            except subprocess.TimeoutExpired:
                raise HarnessError(f"the program did not take the clipboard within {timeout} s")
            text = poll(self.clipboard, timeout, 0.05)
            if text is None:
                raise HarnessError("the clipboard could not be read after the copy")
            return text
        finally:
            stop_process(marker)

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
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise HarnessError("no VmRSS line in /proc/PID/status")

    def stderr(self):
        """What the program has written to its stderr so far."""
        return self._read_log("stderr.txt") if self._tmp else ""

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
