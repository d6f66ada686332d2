#!/usr/bin/env python3
"""End-to-end: the program on a Wayland desktop.  A headless weston (its
headless backend drawing with pixman, XWayland loaded) is the session, with
Qt's Wayland plugin installed.  With no platform chosen the program must come
up as an X11 client through XWayland; with QT_QPA_PLATFORM=wayland as a
Wayland client.  Either way both windows appear, Setting draws the start-up
picture and Exit ends the program with status 0; where the compositor put
the windows is printed.

The buttons are pressed through the accessibility bus (AT-SPI), which
reaches either kind of client; the picture is read from weston's screenshot.

Usage: python3 test_wayland.py PATH/TO/rollwheel [-v]
"""

import glob
import os
import re
import subprocess
import tempfile

import test_accessibility
from design import (
    DRAWING_POSITION, DRAWING_SIZE, DRAWING_TITLE, GREEN, PANEL_POSITION, PANEL_TITLE, RED, WHITE)
from harness import STARTUP_COPY_PIXELS, RollwheelTestCase, main
from picture import Picture
from session import HarnessError, poll
from test_accessibility import press, walk
from xclient import XClient, die_with_parent, stop_process

# The output; big enough for both windows wherever the shell puts them.
OUTPUT_SIZE = (1280, 1024)
START_SECONDS = 60
# A view in weston's scene graph: its role, what it is, where it is and the
# part of it that is opaque.
VIEW = re.compile(r"View \d+ \(role (?P<role>\S+), PID \d+, surface ID \d+, (?P<what>.*)\):\n"
                  r"\s*position: (?P<box>.*)\n(?:\s*\[opaque: (?P<opaque>.*)\]\n)?")
SETTING_SECONDS = 30
EXIT_SECONDS = 30

setUpModule = test_accessibility.setUpModule
tearDownModule = test_accessibility.tearDownModule


class Weston:
    """A headless weston with XWayland, in a runtime folder of its own."""

    def __init__(self, folder):
        self.folder = folder
        self.runtime = os.path.join(folder, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.socket = "rollwheel-wayland"
        self.log = os.path.join(folder, "weston.log")
        self.x_display = None
        self.process = None

    def env(self):
        env = dict(os.environ)
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket,
                   XDG_SESSION_TYPE="wayland", DISPLAY=self.x_display or "")
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def __enter__(self):
        # XWayland's sockets go where every X server's go; Xvfb alone uses
        # the abstract ones and may leave no folder there.
        os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)
        width, height = OUTPUT_SIZE
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland", "--debug",
             f"--socket={self.socket}", f"--width={width}", f"--height={height}",
             "--idle-time=0", f"--log={self.log}"],
            env=self.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        # XWayland starts when the first X client connects; weston listens
        # on its display at once.
        listening = poll(lambda: re.search(r"xserver listening on display (:\d+)", self.log_text()),
                         START_SECONDS, 0.1)
        if not listening:
            self.__exit__(None, None, None)
            raise HarnessError(f"weston offered no X display: {self.log_text()[-2000:]!r}")
        self.x_display = listening.group(1)
        return self

    def __exit__(self, *exc):
        stop_process(self.process)
        return False

    def log_text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def views(self):
        """The views on the screen, topmost first: (title of a top-level
        window or None, role, (left, top, right, bottom), the opaque box or
        None).  The role of a Wayland client's window is "xdg_toplevel", of
        an X11 client's through XWayland "(null)"."""
        graph = subprocess.run(["weston-debug", "scene-graph"], env=self.env(), timeout=30,
                               capture_output=True, text=True).stdout
        found = []
        for match in VIEW.finditer(graph):
            title = re.search(r"top-level window '([^']*)'", match["what"])
            opaque = match["opaque"] and tuple(int(v) for v in re.findall(r"-?\d+", match["opaque"]))
            found.append((title and title.group(1), match["role"],
                          tuple(int(v) for v in re.findall(r"-?\d+", match["box"])), opaque))
        return found

    def screenshot(self):
        """The whole output as a Picture."""
        for old in glob.glob(os.path.join(self.folder, "wayland-screenshot*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.env(), cwd=self.folder, timeout=30,
                       check=True, capture_output=True)
        png, = glob.glob(os.path.join(self.folder, "wayland-screenshot*.png"))
        width, height = OUTPUT_SIZE
        rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], timeout=30, check=True,
                             capture_output=True).stdout
        return Picture(width, height, rgb)


def visible_picture(views, screen):
    """The drawing window's picture in a screenshot, and the set of its
    pixels that views above it cover.  The picture is the opaque part of
    the window's view, less the frame's border around it."""
    index = next(i for i, view in enumerate(views) if view[0] == DRAWING_TITLE)
    left, top, right, bottom = views[index][3]
    width, height = DRAWING_SIZE
    left += (right - left - width) // 2
    top += (bottom - top - height) // 2
    covered = set()
    for _, _, (cover_left, cover_top, cover_right, cover_bottom), _ in views[:index]:
        covered.update((x - left, y - top)
                       for x in range(max(cover_left, left), min(cover_right, left + width))
                       for y in range(max(cover_top, top), min(cover_bottom, top + height)))
    return screen.crop(left, top, width, height), covered


def scene_after_setting(weston):
    """The views and a screenshot once the fixed circle shows on the picture
    (Setting draws the picture in one paint), or None."""
    views = weston.views()
    screen = weston.screenshot()
    picture, covered = visible_picture(views, screen)
    drawn = any(colour == RED and (x, y) not in covered and picture.pixel(x, y) == RED
                for (x, y), colour, _ in STARTUP_COPY_PIXELS)
    return (views, screen) if drawn else None


def both_windows(weston):
    """The scene's views once the panel and the drawing window both show."""
    views = weston.views()
    titles = {view[0] for view in views}
    return views if {PANEL_TITLE, DRAWING_TITLE} <= titles else None


class WaylandSession(RollwheelTestCase):

    def start(self, weston, platform):
        env = weston.env()
        env.update(DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        stderr = open(os.path.join(weston.folder, "stderr.txt"), "wb")
        self.addCleanup(stderr.close)
        process = subprocess.Popen([self.program], env=env, cwd=weston.folder,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=stderr, preexec_fn=die_with_parent)
        self.addCleanup(stop_process, process)
        return process

    def application(self, process):
        def find():
            desktop = test_accessibility.pyatspi.Registry.getDesktop(0)
            for candidate in test_accessibility.children(desktop):
                if candidate is not None and candidate.get_process_id() == process.pid:
                    return candidate
            return None
        found = poll(find, START_SECONDS, 0.2)
        self.assertIsNotNone(found, "the program did not register with the accessibility bus")
        return found

    def button(self, application, name):
        for _, node in walk(application):
            if node.getRole() == test_accessibility.pyatspi.ROLE_PUSH_BUTTON and node.name == name:
                return node
        self.fail(f"no button {name!r}")

    def x_windows(self, weston):
        """Titles of the viewable X windows on XWayland's display."""
        with XClient(weston.x_display) as x:
            return {title for title in (PANEL_TITLE, DRAWING_TITLE) if x.find_window(title)}

    def assertVisibleStartupPicture(self, views, screen):
        """The start-up picture where no other view covers it: the table's
        pixels, at least half of them visible, and no colour but white, red
        and green."""
        picture, covered = visible_picture(views, screen)
        visible = [row for row in STARTUP_COPY_PIXELS if row[0] not in covered]
        self.assertGreaterEqual(len(visible), len(STARTUP_COPY_PIXELS) // 2,
                                f"other windows cover the picture: {views}")
        self.assertPixels(picture, visible, "on the Wayland screen after Setting")
        others = {picture.pixel(x, y) for y in range(picture.height) for x in range(picture.width)
                  if (x, y) not in covered} - {WHITE, RED, GREEN}
        self.assertEqual(others, set(), "colours other than the picture's")

    def check_session(self, platform, kind, x_windows):
        with tempfile.TemporaryDirectory(prefix="rollwheel-wayland-") as folder, \
                Weston(folder) as weston:
            process = self.start(weston, platform)
            views = poll(lambda: both_windows(weston), START_SECONDS, 0.5)
            self.assertIsNotNone(views, f"both windows did not appear: {weston.views()}")
            for title, role, box, _ in views:
                if title in (PANEL_TITLE, DRAWING_TITLE):
                    print(f"  {title}: {'Wayland' if role == 'xdg_toplevel' else 'XWayland'} "
                          f"window, its view at {box}")
                    self.assertEqual(role, kind, title)
            self.assertEqual(self.x_windows(weston), x_windows)
            application = self.application(process)
            press(self.button(application, "Setting"))
            scene = poll(lambda: scene_after_setting(weston), SETTING_SECONDS, 0.5)
            self.assertIsNotNone(scene, "no red on the picture after Setting")
            self.assertVisibleStartupPicture(*scene)
            press(self.button(application, "Exit"))
            try:
                status = process.wait(EXIT_SECONDS)
            except subprocess.TimeoutExpired:
                status = None
            self.assertEqual(status, 0, "Exit did not end the program with status 0")
            print(f"  designed client areas: panel at {PANEL_POSITION}, drawing at "
                  f"{DRAWING_POSITION}; weston's log ends:\n    " +
                  "\n    ".join(weston.log_text().splitlines()[-6:]))

    def test_no_platform_chosen_runs_through_xwayland(self):
        self.check_session(None, "(null)", {PANEL_TITLE, DRAWING_TITLE})

    def test_wayland_chosen_runs_as_a_wayland_client(self):
        self.check_session("wayland", "xdg_toplevel", set())


if __name__ == "__main__":
    main(extra_tools=("weston", "weston-debug", "weston-screenshooter", "convert"))
