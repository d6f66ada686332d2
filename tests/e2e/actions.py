"""What a user does with the program's windows, from outside: clicks and
keys through xdotool, the pictures the screen shows, the message boxes and
the texts the program copies (read with xclip).

Python standard library only.
"""

import subprocess
import time
from collections import namedtuple

from design import CONTROLS, DARK_BLUE, DIRECTION_LABEL_AREA
from picture import Picture
from session import HarnessError, poll
from xclient import die_with_parent, stop_process

# The direction label ("Circle in" / "Circle out") sizes to its text: it is
# clicked a little inside its top-left corner.
DIRECTION_LABEL = "Direction"
LABEL_POINTS = {DIRECTION_LABEL: (DIRECTION_LABEL_AREA[0] + 10, DIRECTION_LABEL_AREA[1] + 8)}


def control_point(name):
    """Where a control of the panel (or the direction label) is clicked."""
    if name in LABEL_POINTS:
        return LABEL_POINTS[name]
    left, top, width, height = CONTROLS[name]
    return left + width // 2, top + height // 2


def _box_message(copied):
    """The message of a message box from what Ctrl+C copied: the label's
    text or, on Windows (whose style leaves the label unselectable), Qt's
    copy of the whole box: its title, message and buttons, each after a line
    of dashes."""
    parts = copied.replace("\r\n", "\n").split("---------------------------\n")
    return parts[2].rstrip("\n") if len(parts) > 3 and parts[0] == "" else copied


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


class Capture(namedtuple("Capture", "picture begun done")):
    """A capture with the span of time.monotonic() it was taken in: its
    picture may show the screen at any moment from begun to done, so a time
    judged from captures takes the end of that span that holds for every
    such moment."""


# A capture of watch_animation: its span from the watch's start, its dark
# blue pixels, and whether it equals the picture before the roll.
Watched = namedtuple("Watched", "begun done dark_blue same")


class PanelUser:
    """The user's actions on the program.  Mixed into the program's class,
    which has `session` (a session.Session), `process`, the window ids
    `panel` and `drawing`, and `application_title` (the error box's)."""

    # ---------------------------------------------------------- mouse, keys
    def click(self, wid, x, y, pause=True):
        """Left click at client coordinates (x, y) of window wid.  xdotool
        pauses 100 ms after a click; pause=False leaves that out."""
        self.session.run(["xdotool", "mousemove", "--window", str(wid), str(x), str(y), "click",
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
        self.session.run(args)

    def key(self, *keys):
        """Presses keys (xdotool names: Tab, Return, ctrl+a, Down, ...)."""
        self.session.run(["xdotool", "key", "--delay", "40", *keys])

    def type_into(self, name, text):
        """Clicks a field of the panel, selects all its text, types text."""
        self.click_control(name)
        self.key("ctrl+a")
        if text:
            self.session.run(["xdotool", "type", "--delay", "40", "--", text])
        else:
            self.key("BackSpace")

    # -------------------------------------------------------- drawing window
    def focus(self, wid):
        """Activates a window through the window manager and waits until it
        is the active one."""
        self.session.activate(wid)
        poll(lambda: self.session.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
             == str(wid), 10, 0.05)

    def drawing_key(self, *keys):
        """Presses keys in the drawing window (its functions' keys)."""
        self.focus(self.drawing)
        self.key(*keys)

    def traced_setting(self, R=None, r=None, outside=False):
        """Setting with the fixed circle's radius R and the wheel's r typed
        (None: as the fields are) and the wheel put outside if asked, then
        the trace switched on by its key in the drawing window.  Returns the
        picture Setting drew, before any trace."""
        for name, text in (("EditR0", R), ("EditR", r)):
            if text is not None:
                self.type_into(name, text)
        if outside:
            self.click_control(DIRECTION_LABEL)
        self.click_control("Setting")
        self.wait_until_idle()
        plain = self.capture()
        self.drawing_key("t")
        return plain

    def answer_file_dialog(self, title, name):
        """Types a file name into the file dialog of that title and accepts
        it; the file goes into the program's folder, which no other name
        there begins like (no completion list takes the Return).  Returns
        the file's path."""
        dialog = poll(lambda: self.session.x.find_window(title), 20, 0.1)
        if dialog is None:
            raise HarnessError(f"no dialog {title!r}")
        self.focus(dialog)
        self.key("ctrl+a")
        self.session.run(["xdotool", "type", "--delay", "20", "--", name])
        self.key("Return")
        if not poll(lambda: self.session.x.find_window(title) is None, 20, 0.1):
            raise HarnessError(f"the dialog {title!r} stayed open")
        return self.session.log_path(name)

    # ------------------------------------------------------------- pictures
    def capture(self, wid=None):
        """The client area of the drawing window (or of wid) as the screen
        shows it, a Picture, or None if the window is not viewable (e.g. it
        is gone)."""
        shot = self.session.x.capture(int(self.drawing if wid is None else wid))
        return Picture(*shot) if shot else None

    def timed_capture(self, wid=None):
        """A Capture of the drawing window (or of wid); its picture may be None."""
        begun = time.monotonic()
        picture = self.capture(wid)
        return Capture(picture, begun, time.monotonic())

    def wait_for_capture(self, predicate, timeout=30, interval=0.1, wid=None):
        """Timed captures until predicate(picture) holds or timeout; the last one."""
        last = [None]

        def check():
            last[0] = self.timed_capture(wid)
            return last[0].picture is not None and predicate(last[0].picture)

        poll(check, timeout, interval)
        return last[0]

    def wait_for_picture(self, predicate, timeout=30, interval=0.1, wid=None):
        """Captures until predicate(picture) holds or timeout; the last capture."""
        return self.wait_for_capture(predicate, timeout, interval, wid).picture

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
            raise HarnessError(f"the direction label did not change within {timeout} s; "
                               f"other windows of the program: {self.other_windows()}")
        self.click_control(DIRECTION_LABEL)
        if not poll(lambda: self._direction_label() == before, timeout, 0.05):
            raise HarnessError(f"the direction label did not change back within {timeout} s")

    def wait_for_roll_end(self, timeout=120):
        """After a click on Start: returns the picture once the roll has
        ended, whether or not its wheel (dark blue) was ever captured.

        Every picture of a roll shows its wheel.  A picture without it after
        the program has handled the click (wait_until_idle) is therefore
        the roll's end; one taken before may only precede the roll."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.wait_for_picture(lambda p: not p.count(DARK_BLUE),
                                  max(0.0, deadline - time.monotonic()), 0.05)
            self.wait_until_idle()
            final = self.capture()
            if final is not None and not final.count(DARK_BLUE):
                return final
        raise HarnessError(f"the roll did not end within {timeout} s")

    def watch_animation(self, before, timeout=20, still=1.0):
        """Captures the drawing window after a Start until the animation is
        over: the picture has changed (a frame was seen) and has then stayed
        equal to before for still seconds.  Returns a dict:

          frames:  [Watched (span in seconds since the call, dark blue
                   pixels, equal to before)]
          dark_blue_seen, ended (bool), final (last capture), and the span
          in which the roll ended: ended_after (when the last changed
          capture began) and ended_by (when the first capture equal to
          before after it was done), both None until it ended.
        """
        start = time.monotonic()
        frames = []
        last_changed = None
        first_equal = None
        final = None
        while time.monotonic() - start < timeout:
            shot = self.timed_capture()
            if shot.picture is None:
                time.sleep(0.05)
                continue
            final = shot.picture
            watched = Watched(shot.begun - start, shot.done - start, final.count(DARK_BLUE),
                              final == before)
            frames.append(watched)
            if not watched.same:
                last_changed = watched
                first_equal = None
            elif last_changed is not None:
                if first_equal is None:
                    first_equal = watched
                elif watched.done - first_equal.done >= still:
                    break
            time.sleep(0.05)
        ended = first_equal is not None and frames[-1].done - first_equal.done >= still
        return {
            "frames": frames,
            "dark_blue_seen": any(frame.dark_blue for frame in frames),
            "ended": ended,
            "ended_after": last_changed.begun if first_equal else None,
            "ended_by": first_equal.done if first_equal else None,
            "final": final,
        }

    # -------------------------------------------------------------- error box
    def error_box(self):
        """The id of the visible error box (titled with the application title), or None."""
        return self.session.x.find_window(self.application_title)

    def wait_for_error_box(self, timeout=30):
        """Waits for the error box; its id, or None."""
        return poll(self.error_box, timeout, 0.1)

    def other_windows(self):
        """Ids of the program's visible windows other than the panel and the
        drawing window (a message box, whatever its title)."""
        if not self.running():
            return []
        return [wid for wid in self.session.x.windows_of_process(self.pid)
                if wid not in (self.panel, self.drawing)]

    def wait_for_other_window(self, timeout=30):
        """Waits for a visible window of the program other than the panel and
        the drawing window; its id, or None."""
        windows = poll(self.other_windows, timeout, 0.1)
        return windows[0] if windows else None

    def wait_for_no_other_window(self, timeout=30):
        """Waits until the program shows only the panel and the drawing window."""
        return bool(poll(lambda: not self.other_windows(), timeout, 0.1))

    def error_box_message(self, box=None, timeout=15):
        """(title, text) of the open message box.

        The title is the window's name.  The text is copied: the message
        label (selectable by mouse in Qt's Fusion style) is clicked, which
        gives it the focus, and Ctrl+A, Ctrl+C copy its whole text to the
        clipboard; on Windows, Ctrl+C copies the whole box instead, and the
        message is read from that.  The label is found on the box's picture: the topmost dark
        (text) pixel right of the red icon.  The box stays open; Return still
        presses its default button."""
        box = box or self.wait_for_other_window(timeout)
        if box is None:
            raise HarnessError("no message box is open")
        title = self.session.x.title(box)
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
        result = self.session.run(["xclip", "-selection", selection, "-o"], check=False, binary=True)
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
            ["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self.session.child_env(),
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
