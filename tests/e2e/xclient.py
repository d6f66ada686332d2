"""A small X client for the test and benchmark harnesses: libX11 through
ctypes, so that finding a window, reading its geometry and capturing its
exact pixels is a round trip of a few milliseconds, with no process started
per question.

    server = start_xvfb(log_file)        # its own display, -noreset
    x = XClient(server.display)
    wid = x.find_window("Control panel")
    width, height, rgb = x.capture(wid)  # 8-bit R, G, B per pixel
    x.close(); server.stop()

Python standard library only.
"""

import ctypes
import ctypes.util
import os
import select
import signal
import subprocess
import time

IS_VIEWABLE = 2
MAP_STATES = {0: "IsUnMapped", 1: "IsUnviewable", 2: "IsViewable"}
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0
_ANY_PROPERTY_TYPE = 0
_SUCCESS = 0
_LSB_FIRST = 0


class XError(RuntimeError):
    pass


def die_with_parent():
    """Runs in a child before exec: it gets SIGKILL when its parent dies."""
    try:
        ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except Exception:
        pass


def stop_process(process, grace=3):
    """Ends a child process and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
            return
        except subprocess.TimeoutExpired:
            process.kill()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        pass


class Xvfb:
    """An Xvfb server on a free display (-displayfd)."""

    def __init__(self, process, display):
        self.process = process
        self.display = display

    def stop(self):
        stop_process(self.process)


def start_xvfb(log=subprocess.DEVNULL, timeout=15, screen="1280x1024x24"):
    """Starts Xvfb on a display it picks itself; returns once the server
    accepts clients.  -noreset: the server must not reset when a short-lived
    client (xdotool, wmctrl) is the last to disconnect, or a client
    connecting at that moment is refused."""
    read_end, write_end = os.pipe()
    process = None
    try:
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=die_with_parent)
        os.close(write_end)
        write_end = None
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise XError(f"Xvfb did not report its display within {timeout} s")
            if select.select([read_end], [], [], remaining)[0]:
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise XError(f"Xvfb ended (code {process.poll()}) without a display")
                text += chunk
        return Xvfb(process, ":" + text.decode().strip())
    except BaseException:
        if process is not None:
            stop_process(process)
        raise
    finally:
        os.close(read_end)
        if write_end is not None:
            os.close(write_end)


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]  # sizeof(XEvent)


# X errors (a window gone between two requests) make the call fail; they
# must not end the process, as Xlib's default handler does.
_IGNORE_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)


def _load_xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    ulong, ptr, cint = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int
    x.XOpenDisplay.restype = ptr
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ulong
    x.XDefaultRootWindow.argtypes = [ptr]
    x.XQueryTree.argtypes = [ptr, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                             ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowAttributes.argtypes = [ptr, ulong, ctypes.POINTER(_WindowAttributes)]
    x.XTranslateCoordinates.argtypes = [ptr, ulong, ulong, cint, cint, ctypes.POINTER(cint),
                                        ctypes.POINTER(cint), ctypes.POINTER(ulong)]
    x.XGetImage.restype = ctypes.POINTER(_Image)
    x.XGetImage.argtypes = [ptr, ulong, cint, cint, ctypes.c_uint, ctypes.c_uint, ulong, cint]
    x.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
    x.XInternAtom.restype = ulong
    x.XInternAtom.argtypes = [ptr, ctypes.c_char_p, cint]
    x.XGetWindowProperty.argtypes = [ptr, ulong, ulong, ctypes.c_long, ctypes.c_long, cint, ulong,
                                     ctypes.POINTER(ulong), ctypes.POINTER(cint),
                                     ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
    x.XSendEvent.argtypes = [ptr, ulong, cint, ctypes.c_long, ctypes.POINTER(_ClientMessage)]
    x.XFlush.argtypes = [ptr]
    x.XSync.argtypes = [ptr, cint]
    x.XFree.argtypes = [ptr]
    x.XCloseDisplay.argtypes = [ptr]
    x.XSetErrorHandler(_IGNORE_ERRORS)
    return x


class XClient:
    """One connection to an X display."""

    def __init__(self, display):
        self._x = _load_xlib()
        self._dpy = self._x.XOpenDisplay(display.encode())
        if not self._dpy:
            raise XError(f"cannot open display {display}")
        self.root = self._x.XDefaultRootWindow(self._dpy)
        self._atoms = {}

    def close(self):
        if self._dpy:
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # --------------------------------------------------------------- windows
    def _atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self._x.XInternAtom(self._dpy, name.encode(), False)
        return self._atoms[name]

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self._x.XQueryTree(self._dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
            return []
        try:
            return [children[i] for i in range(count.value)]
        finally:
            if children:
                self._x.XFree(children)

    def _property(self, window, name, max_longs=1024):
        """(type atom, format, bytes) of a window property, or None."""
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        items, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = self._x.XGetWindowProperty(
            self._dpy, window, self._atom(name), 0, max_longs, False, _ANY_PROPERTY_TYPE,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(items),
            ctypes.byref(after), ctypes.byref(data))
        if status != _SUCCESS or not actual_type.value:
            if data:
                self._x.XFree(data)
            return None
        try:
            # Xlib returns 32-bit items as C longs.
            size = {8: 1, 16: ctypes.sizeof(ctypes.c_short), 32: ctypes.sizeof(ctypes.c_long)}
            return (actual_type.value, actual_format.value,
                    ctypes.string_at(data, items.value * size[actual_format.value]))
        finally:
            self._x.XFree(data)

    def cardinals(self, window, name):
        """A 32-bit property (CARDINAL, WINDOW, ...) as a list of ints, or None."""
        value = self._property(window, name)
        if value is None or value[1] != 32:
            return None
        return list((ctypes.c_long * (len(value[2]) // ctypes.sizeof(ctypes.c_long)))
                    .from_buffer_copy(value[2]))

    def title(self, window):
        """The window's title (_NET_WM_NAME, else WM_NAME), or None."""
        for name in ("_NET_WM_NAME", "WM_NAME"):
            value = self._property(window, name)
            if value is not None and value[1] == 8:
                return value[2].decode("utf-8", errors="replace")
        return None

    def client_windows(self):
        """Every client window: a named window on the root or, under a
        window manager, inside the frame it is reparented into."""
        found = []
        stack = self._children(self.root)
        while stack:
            window = stack.pop()
            if self.title(window) is not None:
                found.append(window)
            else:
                stack.extend(self._children(window))
        return found

    def attributes(self, window):
        attributes = _WindowAttributes()
        if not self._x.XGetWindowAttributes(self._dpy, window, ctypes.byref(attributes)):
            return None
        return attributes

    def map_state(self, window):
        """IsViewable, IsUnMapped, IsUnviewable, or None if it does not exist."""
        attributes = self.attributes(window)
        return MAP_STATES.get(attributes.map_state) if attributes else None

    def find_windows(self, title, visible=True):
        """The client windows titled exactly title (only the viewable ones
        when visible)."""
        return [w for w in self.client_windows()
                if self.title(w) == title and (not visible or self.map_state(w) == "IsViewable")]

    def find_window(self, title, visible=True):
        """The first (viewable) client window titled exactly title, or None."""
        windows = self.find_windows(title, visible)
        return windows[0] if windows else None

    def windows_of_process(self, pid, visible=True):
        """The client windows whose _NET_WM_PID is pid."""
        return [w for w in self.client_windows()
                if self.cardinals(w, "_NET_WM_PID") == [pid]
                and (not visible or self.map_state(w) == "IsViewable")]

    def geometry(self, window):
        """{x, y (client area on the screen), width, height, map_state}, or
        None if the window does not exist."""
        attributes = self.attributes(window)
        if attributes is None:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not self._x.XTranslateCoordinates(self._dpy, window, self.root, 0, 0, ctypes.byref(x),
                                             ctypes.byref(y), ctypes.byref(child)):
            return None
        return {"x": x.value, "y": y.value, "width": attributes.width,
                "height": attributes.height, "map_state": MAP_STATES.get(attributes.map_state)}

    def request_close(self, window):
        """Sends WM_DELETE_WINDOW, the close request a window manager sends."""
        event = _ClientMessage(type=_CLIENT_MESSAGE, send_event=True, window=window,
                               message_type=self._atom("WM_PROTOCOLS"), format=32)
        event.data[0] = self._atom("WM_DELETE_WINDOW")
        self._x.XSendEvent(self._dpy, window, False, _NO_EVENT_MASK, ctypes.byref(event))
        self._x.XSync(self._dpy, False)

    # ---------------------------------------------------------------- pixels
    def capture_area(self, left, top, width, height, window=None):
        """The exact pixels of an area of window (default: the screen, the
        root window) as 8-bit R, G, B bytes, or None if it cannot be read."""
        image = self._x.XGetImage(self._dpy, self.root if window is None else window,
                                  left, top, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            return None
        try:
            im = image.contents
            if (im.bits_per_pixel != 32 or im.byte_order != _LSB_FIRST
                    or (im.red_mask, im.green_mask, im.blue_mask) != (0xFF0000, 0xFF00, 0xFF)):
                raise XError(f"unexpected X image: depth {im.depth}, {im.bits_per_pixel} bpp, "
                             f"byte order {im.byte_order}")
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            stride = im.bytes_per_line
        finally:
            self._x.XDestroyImage(image)
        if stride != 4 * width:
            raw = b"".join(raw[y * stride:y * stride + 4 * width] for y in range(height))
        rgb = bytearray(3 * width * height)
        rgb[0::3] = raw[2::4]
        rgb[1::3] = raw[1::4]
        rgb[2::3] = raw[0::4]
        return bytes(rgb)

    def capture(self, window):
        """(width, height, R G B bytes) of the window's client area as the
        screen shows it, or None if the window is not viewable.  The pixels
        are read from the root window, so a window on top shows as it does
        on the screen, and a window that is gone yields None, never an
        error."""
        info = self.geometry(window)
        if not info or info["map_state"] != "IsViewable":
            return None
        rgb = self.capture_area(info["x"], info["y"], info["width"], info["height"])
        if rgb is None or self.geometry(window) != info:
            return None  # only a picture taken while the window stayed put counts
        return info["width"], info["height"], rgb
