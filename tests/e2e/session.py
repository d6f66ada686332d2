"""A desktop session for programs under test: its own Xvfb on a free display
(-displayfd), openbox as window manager when asked, a session bus with the
accessibility bus when asked, and the programs started in it.

Every process a session starts ends when the session ends, also when a test
fails, and (through PR_SET_PDEATHSIG) when the test process itself dies.
DISPLAY and the buses' addresses are passed to the children only.

    with Session(window_manager=True) as session:
        process = session.start(["build/default/panel/rollwheel"])
        panel = session.wait_for_window("Control panel")

Python standard library only.
"""

import contextlib
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

from xclient import XClient, die_with_parent, start_xvfb, stop_process


class HarnessError(RuntimeError):
    pass


def poll(predicate, timeout, interval=0.05):
    """Calls predicate until it returns a true value or timeout seconds pass;
    returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def limited_child(file_size_limit):
    """What a program runs before exec: it dies with its parent and writes no
    file past file_size_limit bytes, where a write fails (EFBIG) as on a full
    disk instead of SIGXFSZ ending the program (an ignored signal stays
    ignored across exec)."""
    def prepare():
        die_with_parent()
        resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    return prepare


class Session:
    """Xvfb, optionally openbox and the accessibility bus, and the programs
    started in them."""

    def __init__(self, window_manager=False, accessibility=False, screen="1280x1024x24",
                 language="en"):
        self.window_manager = window_manager
        self.accessibility = accessibility
        # The programs' language, as a user's desktop sets it: English unless
        # a test asks for another, whatever the developer's desktop has.
        self.language = language
        self.screen = screen  # Xvfb's screen: width x height x depth
        self.display = None
        self.x = None  # XClient on the session's display
        self.xvfb = None
        self.bus_address = None  # the session bus, when accessibility is asked for
        self._accessibility_address = None
        self._processes = []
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
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self._processes):
            stop_process(process)
        self._processes = []
        if self.x is not None:
            self.x.close()
            self.x = None
        if self.xvfb is not None:
            self.xvfb.stop()
            self.xvfb = None
        if self._stack is not None:
            self._stack.close()
            self._stack = None
        return False

    def log_path(self, name):
        """A file of the session's own folder (logs, the programs' folder)."""
        return os.path.join(self._tmp, name)

    def read_log(self, name):
        try:
            with open(self.log_path(name), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def child_env(self, for_program=False, language=None):
        """The environment of a process of the session: its display and bus;
        for a program under test also the X platform, the accessibility
        switch and the language (the session's unless given)."""
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("XAUTHORITY", None)
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        # A runtime folder of the session's own: the accessibility bus puts
        # its socket there, and sessions run side by side.
        runtime = self.log_path("runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        if for_program:
            for variable in ("LC_ALL", "LC_MESSAGES"):
                env.pop(variable, None)
            language = language or self.language
            env["LANGUAGE"] = language
            env["LANG"] = "C.UTF-8" if language == "en" else f"{language}.UTF-8"
            env.pop("QT_QPA_PLATFORM", None)
            if self.accessibility:
                env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return env

    def start(self, argv, log_name="stderr.txt", env=None, file_size_limit=None, **popen):
        """Starts a program of the session, in the session's folder, its
        stderr (and stdout, unless popen redirects it) to log_name; it is
        stopped when the session ends.  file_size_limit: the bytes a file it
        writes may reach (see limited_child)."""
        prepare = die_with_parent if file_size_limit is None else limited_child(file_size_limit)
        with open(self.log_path(log_name), "ab") as log:
            options = dict(stdin=subprocess.DEVNULL, stdout=log, stderr=log)
            options.update(popen)
            process = subprocess.Popen(argv, env=env or self.child_env(for_program=True),
                                       cwd=self._tmp, preexec_fn=prepare, **options)
        self._processes.append(process)
        return process

    def _start_xvfb(self):
        with open(self.log_path("xvfb.txt"), "wb") as log:
            self.xvfb = start_xvfb(log, screen=self.screen)
        self.display = self.xvfb.display
        self.x = XClient(self.display)

    def _start_openbox(self):
        openbox = self.start(["openbox", "--sm-disable"], "openbox.txt", env=self.child_env())

        def managing():
            if openbox.poll() is not None:
                raise HarnessError(f"openbox ended with code {openbox.returncode}: "
                                   f"{self.read_log('openbox.txt')!r}")
            result = self.run(["wmctrl", "-m"], check=False)
            return result.returncode == 0 and "openbox" in result.stdout.lower()

        if not poll(managing, 10, 0.1):
            raise HarnessError("openbox did not take the screen within 10 s")

    # ------------------------------------------------------------- the buses
    def _start_accessibility_bus(self):
        """A session bus of our own with the accessibility bus running on
        it, as on a desktop with a screen reader."""
        read_end, write_end = os.pipe()
        try:
            self.start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                       "dbus.txt", env=self.child_env(), pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            with os.fdopen(read_end, "rb") as f:
                read_end = None
                self.bus_address = f.readline().decode().strip()
            if not self.bus_address:
                raise HarnessError(f"dbus-daemon gave no address: {self.read_log('dbus.txt')!r}")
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
                               f"{self.read_log('dbus.txt')!r}")
        self._accessibility_address = match.group(1)

    def _bus_call(self, method, *args):
        result = self.run(["dbus-send", f"--bus={self._accessibility_address}", "--print-reply",
                           "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                           f"org.freedesktop.DBus.{method}", *args], check=False)
        return result.stdout if result.returncode == 0 else ""

    def on_accessibility_bus(self, pid):
        """True when process pid is connected to the accessibility bus."""
        for name in re.findall(r'string "(:[^"]+)"', self._bus_call("ListNames")):
            connection = re.search(r"uint32 (\d+)",
                                   self._bus_call("GetConnectionUnixProcessID", f"string:{name}"))
            if connection and int(connection.group(1)) == pid:
                return True
        return False

    # ------------------------------------------------------------ X clients
    def run(self, args, check=True, timeout=60, binary=False):
        """Runs an X client on this session's display."""
        result = subprocess.run(args, env=self.child_env(), stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout, text=not binary)
        if check and result.returncode != 0:
            raise HarnessError(f"{args} failed with code {result.returncode}: {result.stderr!r}")
        return result

    # -------------------------------------------------------------- windows
    def wait_for_window(self, title, timeout=30, interval=0.1, why=lambda: ""):
        """Waits until a visible window is titled exactly title; its id.
        why() tells more when none comes."""
        wid = poll(lambda: self.x.find_window(title), timeout, interval)
        if not wid:
            raise HarnessError(f"no visible window titled {title!r} within {timeout} s{why()}")
        return wid

    def wait_for_no_window(self, title, timeout=30):
        """Waits until no visible window is titled title; True if so."""
        return bool(poll(lambda: self.x.find_window(title) is None, timeout, 0.1))

    def wait_for_map_state(self, wid, states, timeout=30):
        """Waits until the window's map state is one of states; the last one."""
        states = (states,) if isinstance(states, str) or states is None else tuple(states)
        last = [None]

        def check():
            last[0] = self.x.map_state(wid)
            return last[0] in states

        poll(check, timeout, 0.1)
        return last[0]

    def frame_box(self, wid):
        """(left, top, right, bottom), right and bottom exclusive, of the
        window on the screen with the frame extents the window manager
        reports (none without one)."""
        info = self.x.geometry(wid)
        left, right, top, bottom = self.x.cardinals(wid, "_NET_FRAME_EXTENTS") or [0, 0, 0, 0]
        return (info["x"] - left, info["y"] - top,
                info["x"] + info["width"] + right, info["y"] + info["height"] + bottom)

    def frame_position(self, wid):
        """Screen position of the window's frame."""
        return self.frame_box(wid)[:2]

    def close_window(self, wid):
        """A normal close request through the window manager (WM_DELETE_WINDOW)."""
        self.run(["wmctrl", "-i", "-c", hex(int(wid))])

    def minimise(self, wid):
        self.run(["xdotool", "windowminimize", str(wid)])

    def activate(self, wid):
        """Activates (and de-iconifies) a window through the window manager."""
        self.run(["wmctrl", "-i", "-a", hex(int(wid))])
