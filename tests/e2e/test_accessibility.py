#!/usr/bin/env python3
"""End-to-end: the program as a screen reader sees it, through a real AT-SPI
client (pyatspi) on a private session bus: the accessible tree with its
roles, names and descriptions, the picture's description after Setting and
during a roll, and the side switch pressed through its action.

Usage: python3 test_accessibility.py PATH/TO/rollwheel [-v]
With ROLLWHEEL_PRINT_TREE=1 the tree after Setting is printed.
"""

import math
import os
import sys
import warnings

from design import DARK_BLUE, DRAWING_TITLE, GREEN, PANEL_TITLE
from harness import OUTSIDE_COPY_PIXELS, RollwheelTestCase, main
from session import Session, poll

PICTURE_NAME = "Picture of the rolling wheel"
# What the picture says after Setting with the start-up values.
SETTING_INSIDE = ("Fixed circle of radius 3 in red, centred at 0, 0; wheel of radius 1 in green, "
                  "inside it, at its start. Shown: x from -6 to 6, y from -6 to 6.")
SETTING_OUTSIDE = SETTING_INSIDE.replace("inside it", "outside it")
# The controls and the picture as a screen reader names them: (role as
# AT-SPI names it, name).  The browser tests read them too.
READ_NAMES = [
    ("push button", "Setting"), ("push button", "Start"), ("push button", "Exit"),
    ("text", "x1, left edge"), ("text", "x2, right edge"), ("text", "y1, bottom edge"),
    ("text", "y2, top edge, derived for square pixels"),
    ("text", "R, fixed circle radius"), ("text", "r, wheel radius"),
    ("slider", "Speed, from max at the top to min at the bottom"),
    ("label", "Circle in"), ("label", "Course"),
    ("image", PICTURE_NAME),
]
# The fixed circle's radius and centre in pixels with the start-up values.
FIXED_RADIUS_PIXELS = 125
CENTRE = (250, 250)
# The picture's actions, the drawing window's functions: {name: their keys}.
TRACE = "Trace the rim point"
PROJECTOR = "Projector view"
PROJECTOR_SAID = " Projector view: the picture is drawn smooth from its figures, not pixel for pixel."
PICTURE_ACTIONS = {
    TRACE: "T", "Save the picture...": "Ctrl+S", "Copy the picture": "Ctrl+C",
    "Record the next roll...": "Ctrl+R", "Larger view": "Ctrl++;Ctrl+=", "Smaller view": "Ctrl+-",
    "Designed size": "Ctrl+0", "Full screen": "F11", PROJECTOR: "P", "Language": "L",
    "Setting": "N", "Start": "Space",
    "Roll until the curve closes": "Shift+Space", "Stop the roll": "S", "Pause": "K;Pause",
    "Step forward": "Right;.", "Step back": "Left;,", "Show angles": "A", "Curves in colours": "C",
    "Traced point...": "", "Print...": "Ctrl+P", "Help": "F1", "ShowMenu": "",
}

_desktop = None


def setUpModule():
    """One session with the accessibility bus for this test's programs and
    its screen reader: the accessibility bus is started before the
    programs, which then register at start-up, and pyatspi joins it once."""
    global _desktop, pyatspi
    _desktop = Session(accessibility=True).__enter__()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = _desktop.bus_address
    # pyatspi uses calls that the GObject bindings call old; that is its own.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    import pyatspi as module  # reads the bus address from the environment
    pyatspi = module


def tearDownModule():
    if _desktop is not None:
        _desktop.__exit__(None, None, None)


def fresh(accessible):
    """The accessible with nothing cached: names and descriptions change."""
    accessible.clearCache()
    return accessible


def children(accessible):
    return [fresh(accessible.getChildAtIndex(i)) for i in range(accessible.childCount)]


def walk(accessible, depth=0):
    """[(depth, accessible)] of the tree below accessible, itself first."""
    found = [(depth, fresh(accessible))]
    for child in children(accessible):
        found += walk(child, depth + 1)
    return found


def actions(accessible):
    """{action name: key binding}."""
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i): action.getKeyBinding(i) for i in range(action.nActions)}


def press(accessible, name="Press"):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index(name))


def tree_text(application):
    lines = []
    for depth, node in walk(application):
        line = f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
        if node.description:
            line += f": {node.description!r}"
        bound = actions(node)
        if "Press" in bound and node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            line += f" (action Press, key {bound['Press']})"
        lines.append(line)
    return "\n".join(lines)


class ScreenReader(RollwheelTestCase):

    def session(self):
        """The program, in the session the screen reader listens to."""
        return super().session(session=_desktop)

    def application(self, app):
        """The program's accessible application, once it has registered."""
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for candidate in children(desktop):
                if candidate is not None and candidate.get_process_id() == app.pid:
                    return candidate
            return None
        found = poll(find, 20, 0.2)
        self.assertIsNotNone(found, "the program did not register with the accessibility bus")
        return found

    def node(self, application, role, name):
        for _, node in walk(application):
            if node.getRole() == role and node.name == name:
                return node
        self.fail(f"no {role} named {name!r} in the tree:\n{tree_text(application)}")

    def description_of(self, picture, expected, timeout=10):
        return poll(lambda: fresh(picture).description == expected and expected, timeout, 0.1) \
            or fresh(picture).description

    def test_tree_roles_names_and_the_picture_after_setting(self):
        app = self.session()
        application = self.application(app)
        windows = {fresh(w).name: w.getRole() for w in children(application)}
        self.assertEqual(windows, {PANEL_TITLE: pyatspi.ROLE_FRAME,
                                   DRAWING_TITLE: pyatspi.ROLE_FRAME})

        expected = [(getattr(pyatspi, "ROLE_" + role.upper().replace(" ", "_")), name)
                    for role, name in READ_NAMES]
        for role, name in expected:
            with self.subTest(role=str(role), name=name):
                node = self.node(application, role, name)
                if role != pyatspi.ROLE_LABEL or name == "Circle in":
                    self.assertTrue(node.description, "no description (tooltip)")

        side = self.node(application, pyatspi.ROLE_LABEL, "Circle in")
        with self.subTest("the side switch offers Press with its shortcut"):
            self.assertEqual(actions(side), {"Press": "Alt+C"})
            self.assertIn("Alt+C", side.description)

        picture = self.node(application, pyatspi.ROLE_IMAGE, PICTURE_NAME)
        setting = self.node(application, pyatspi.ROLE_PUSH_BUTTON, "Setting")
        press(setting)
        self.assertEqual(self.description_of(picture, SETTING_INSIDE), SETTING_INSIDE)
        self.assertStartupPicture(app.wait_for_picture(lambda p: p.count(GREEN) > 0),
                                  "after Setting pressed through its action")
        if os.environ.get("ROLLWHEEL_PRINT_TREE"):
            print("\n" + tree_text(application), file=sys.stderr)

    def test_side_switch_action_puts_the_wheel_outside_and_start_rolls_it_there(self):
        app = self.session()
        application = self.application(app)
        side = self.node(application, pyatspi.ROLE_LABEL, "Circle in")
        press(side)
        self.assertTrue(poll(lambda: fresh(side).name == "Circle out", 10, 0.1),
                        f"the label says {fresh(side).name!r}")

        picture = self.node(application, pyatspi.ROLE_IMAGE, PICTURE_NAME)
        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, "Setting"))
        self.assertEqual(self.description_of(picture, SETTING_OUTSIDE), SETTING_OUTSIDE)
        before = app.wait_for_picture(lambda p: p.count(GREEN) > 0)
        self.assertPixels(before, OUTSIDE_COPY_PIXELS, "after the side switch's action and Setting")

        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, "Start"))
        # Each description is read once: the roll may be over by a second read.
        described = []

        def says_rolling():
            described.append(fresh(picture).description)
            return described[-1].startswith("Wheel rolling")

        rolling = poll(says_rolling, 10, 0.05)
        with self.subTest("the picture says it rolls outside"):
            self.assertTrue(rolling, f"description {described[-1]!r}")
            self.assertRegex(described[-1],
                             r"^Wheel rolling outside the fixed circle: frame \d+ of 300\.$")
        seen = []
        def frame_outside():
            shot = app.capture()
            if shot is None or not shot.count(DARK_BLUE):
                return False
            seen.append(min(math.dist(CENTRE, (x, y)) for x, y in dark_blue_pixels(shot)))
            return len(seen) >= 3
        poll(frame_outside, 20, 0.05)
        with self.subTest("the rolling wheel is drawn outside the fixed circle"):
            self.assertTrue(seen, "no frame of the wheel was seen")
            self.assertGreaterEqual(min(seen), FIXED_RADIUS_PIXELS - 1)
        ended = poll(lambda: fresh(picture).description.startswith("Rolled 300 frames"), 60, 0.2)
        self.assertTrue(ended, f"description {fresh(picture).description!r}")
        self.assertTrue(fresh(picture).description.endswith(SETTING_OUTSIDE))

    def test_the_picture_offers_the_drawing_windows_functions(self):
        app = self.session()
        application = self.application(app)
        picture = self.node(application, pyatspi.ROLE_IMAGE, PICTURE_NAME)
        self.assertEqual(actions(picture), PICTURE_ACTIONS)

        press(picture, TRACE)
        self.assertTrue(poll(lambda: "traced" in fresh(picture).description, 10, 0.1),
                        f"description {fresh(picture).description!r}")
        action = fresh(picture).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertTrue(action.getDescription(names.index(TRACE)).endswith("Now on."),
                        action.getDescription(names.index(TRACE)))

        press(picture, "ShowMenu")
        menu = app.wait_for_other_window(10)
        self.assertIsNotNone(menu, "no context menu")
        app.key("Escape")
        self.assertTrue(app.wait_for_no_other_window(), "the context menu stayed open")

    def test_the_projector_view_is_a_switch_the_description_tells_of(self):
        app = self.session()
        application = self.application(app)
        picture = self.node(application, pyatspi.ROLE_IMAGE, PICTURE_NAME)
        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, "Setting"))
        self.assertEqual(self.description_of(picture, SETTING_INSIDE), SETTING_INSIDE)
        exact = app.wait_for_picture(lambda p: p.count(GREEN) > 0)

        press(picture, PROJECTOR)
        said = SETTING_INSIDE + PROJECTOR_SAID
        self.assertEqual(self.description_of(picture, said), said)
        action = fresh(picture).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertTrue(action.getDescription(names.index(PROJECTOR)).endswith("Now on."))
        smooth = app.wait_for_picture(lambda p: p != exact)
        self.assertNotEqual(smooth, exact, "the picture is not drawn again")
        self.assertEqual((smooth.width, smooth.height), (exact.width, exact.height))

        press(picture, PROJECTOR)
        self.assertEqual(self.description_of(picture, SETTING_INSIDE), SETTING_INSIDE)
        self.assertSamePicture(app.wait_for_picture(lambda p: p == exact), exact,
                               "the exact view back")

    def test_a_fault_is_an_alert_with_its_text(self):
        app = self.session()
        application = self.application(app)
        x1 = self.node(application, pyatspi.ROLE_TEXT, "x1, left edge")
        x1.queryEditableText().setTextContents("1e400")
        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, "Setting"))
        self.assertIsNotNone(app.wait_for_other_window(), "no error box")

        def alert():
            for _, node in walk(application):
                if node.getRole() == pyatspi.ROLE_ALERT:
                    return node
            return None
        box = poll(alert, 10, 0.2)
        self.assertIsNotNone(box, f"no alert in the tree:\n{tree_text(application)}")
        texts = [node.name for _, node in walk(box) if node.getRole() == pyatspi.ROLE_LABEL]
        self.assertIn("Floating point overflow.", texts)
        app.key("Return")
        self.assertTrue(app.wait_for_no_other_window(), "the error box did not close")


def dark_blue_pixels(picture):
    colour = bytes(DARK_BLUE)
    return [(i // 3 % picture.width, i // 3 // picture.width)
            for i in range(0, len(picture.data), 3) if picture.data[i:i + 3] == colour]


if __name__ == "__main__":
    main(extra_tools=("dbus-daemon", "dbus-send"))
