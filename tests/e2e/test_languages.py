#!/usr/bin/env python3
"""End-to-end: the program started in German, Arabic and Japanese (as a
desktop sets LANGUAGE and LANG) and switched during a roll, read through a
screen reader's client (pyatspi): the panel's and the menu's texts from the
catalogue, no control over another, Arabic mirrored with the picture as in
English, the error box and the description in the language.

Usage: python3 test_languages.py PATH/TO/rollwheel [-v]
"""

import glob
import os
import warnings

from catalogue import TRANSLATIONS, Catalogue
from harness import RollwheelTestCase, main, wrong_startup_pixels
from session import Session, poll
from test_accessibility import children, fresh, press, walk

LANGUAGES = ("de", "ar", "ja")
# What Setting draws with the start-up values, described: R, r, the edges.
SETTING_VALUES = (3, 1, -6, 6, -6, 6)
START_UP_FRAMES = 300  # 100 R / r

_desktop = None
pyatspi = None


def setUpModule():
    global _desktop, pyatspi
    _desktop = Session(accessibility=True).__enter__()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = _desktop.bus_address
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    warnings.filterwarnings("ignore", category=ImportWarning)
    import pyatspi as module
    pyatspi = module


def tearDownModule():
    if _desktop is not None:
        _desktop.__exit__(None, None, None)


def offered_languages():
    """The Language menu's order: English, then the catalogues by name."""
    names = sorted(os.path.basename(path) for path in glob.glob(os.path.join(TRANSLATIONS, "rollwheel_*.ts")))
    return ["en"] + [name[len("rollwheel_"):-len(".ts")] for name in names]


def with_period(message):
    """The error box's text: a period after a message ending above '.'."""
    return message + "." if message and message[-1].encode()[-1] > ord(".") else message


def box(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.x, extents.y, extents.x + extents.width, extents.y + extents.height)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Languages(RollwheelTestCase):

    def started(self, language):
        # One program at a time: the harness finds its windows by their
        # titles, which languages may share ("Vantrel").
        for running in getattr(self, "_running", []):
            running.__exit__(None, None, None)
        app = self.session(session=_desktop, language=language)
        self._running = [app]
        desktop = pyatspi.Registry.getDesktop(0)
        application = poll(lambda: next((c for c in children(desktop)
                                         if c is not None and c.get_process_id() == app.pid), None), 20, 0.2)
        self.assertIsNotNone(application, "the program did not register with the accessibility bus")
        return app, application

    def window(self, application, title):
        window = poll(lambda: next((w for w in children(application) if fresh(w).name == title), None), 10, 0.1)
        self.assertIsNotNone(window, f"no window {title!r} among {[fresh(w).name for w in children(application)]}")
        return window

    def node(self, under, role, name):
        found = poll(lambda: next((n for _, n in walk(under) if n.getRole() == role and n.name == name), None),
                     10, 0.1)
        self.assertIsNotNone(found, f"no {role} named {name!r}")
        return found

    def controls(self, app, application):
        """The panel's controls in the order they were made: (role, name, box)."""
        panel = self.window(application, app.panel_title)
        roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL, pyatspi.ROLE_SLIDER)
        return box(panel), [(n.getRole(), n.name, box(n)) for _, n in walk(panel)[1:] if n.getRole() in roles]

    def picture(self, app, application):
        texts = Catalogue(app.language)
        drawing = self.window(application, app.drawing_title)
        return self.node(drawing, pyatspi.ROLE_IMAGE, texts.text("picture.name"))

    def setting(self, app, application):
        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, Catalogue(app.language).text("panel.setting")))

    def test_the_panel_and_the_menu_speak_the_language(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                texts = Catalogue(language)
                if texts.empty():
                    self.skipTest(f"the {language} catalogue translates nothing yet")
                app, application = self.started(language)
                self.assertTrue(any(texts.translates(i) for i in ("panel.setting", "panel.exit", "panel.course")))
                for role, ident in ((pyatspi.ROLE_PUSH_BUTTON, "panel.setting"), (pyatspi.ROLE_PUSH_BUTTON, "panel.exit"),
                                    (pyatspi.ROLE_LABEL, "panel.course"), (pyatspi.ROLE_LABEL, "panel.side.inside"),
                                    (pyatspi.ROLE_TEXT, "panel.x1.name"), (pyatspi.ROLE_SLIDER, "panel.speed.name")):
                    self.node(application, role, texts.text(ident))
                action = self.picture(app, application).queryAction()
                names = {action.getName(i) for i in range(action.nActions)}
                for ident in ("menu.trace", "menu.copy", "menu.language", "menu.traced_point"):
                    self.assertIn(texts.text(ident), names)

    def test_no_control_covers_another_and_none_leaves_the_panel(self):
        app, application = self.started("en")
        _, english = self.controls(app, application)
        designed = {(i, j) for i, a in enumerate(english) for j, b in enumerate(english)
                    if i != j and overlap(a[2], b[2])}
        for language in LANGUAGES:
            with self.subTest(language=language):
                app, application = self.started(language)
                panel, controls = self.controls(app, application)
                self.assertEqual([c[0] for c in controls], [c[0] for c in english])
                for i, (_, name, area) in enumerate(controls):
                    self.assertTrue(panel[0] <= area[0] and area[2] <= panel[2] and panel[1] <= area[1]
                                    and area[3] <= panel[3], f"{name!r} {area} outside the panel {panel}")
                    for j, (_, other, other_area) in enumerate(controls):
                        if i != j and (i, j) not in designed:
                            self.assertFalse(overlap(area, other_area), f"{name!r} {area} over {other!r} {other_area}")

    def test_arabic_mirrors_the_panel_and_not_the_picture(self):
        english, application = self.started("en")
        self.setting(english, application)
        expected = english.wait_for_picture(lambda p: not wrong_startup_pixels(p))
        app, application = self.started("ar")
        texts = Catalogue("ar")
        setting, exit_ = (box(self.node(application, pyatspi.ROLE_PUSH_BUTTON, texts.text(i)))
                          for i in ("panel.setting", "panel.exit"))
        self.assertGreater(setting[0], exit_[0], "Setting is not right of Exit")
        self.setting(app, application)
        self.assertSamePicture(app.wait_for_picture(lambda p: p == expected), expected, "Arabic's Setting")

    def test_the_error_box_and_the_description_speak_the_language(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                texts = Catalogue(language)
                if texts.empty():
                    self.skipTest(f"the {language} catalogue translates nothing yet")
                app, application = self.started(language)
                self.setting(app, application)
                picture = self.picture(app, application)
                said = texts.text("describe.setting.inside", *SETTING_VALUES)
                self.assertTrue(poll(lambda: fresh(picture).description == said, 10, 0.1),
                                f"{fresh(picture).description!r} is not {said!r}")
                field = self.node(application, pyatspi.ROLE_TEXT, texts.text("panel.x1.name"))
                field.queryEditableText().setTextContents("2,5")
                self.setting(app, application)
                comma = texts.text("language.decimal_comma") == "yes"
                expected = with_period(texts.text("fault.decimal_comma", "2,5", "2.5") if comma
                                       else texts.text("fault.not_a_number", "2,5"))
                alert = poll(lambda: next((n for _, n in walk(application) if n.getRole() == pyatspi.ROLE_ALERT),
                                          None), 10, 0.2)
                self.assertIsNotNone(alert, "no error box")
                self.assertIn(expected, [n.name for _, n in walk(alert) if n.getRole() == pyatspi.ROLE_LABEL])
                app.key("Return")
                self.assertTrue(app.wait_for_no_other_window(), "the error box did not close")

    def test_a_switch_during_a_roll_changes_the_texts_and_the_roll_goes_on(self):
        german = Catalogue("de")
        app, application = self.started("en")
        english = Catalogue("en")
        self.setting(app, application)
        picture = self.picture(app, application)
        press(self.node(application, pyatspi.ROLE_PUSH_BUTTON, english.text("panel.start")))
        rolling = english.text("describe.rolling.inside").split("%")[0]
        self.assertTrue(poll(lambda: fresh(picture).description.startswith(rolling), 10, 0.05),
                        fresh(picture).description)
        # The languages' menu (the function that L opens); German is the item
        # so many down.
        press(picture, english.text("menu.language"))
        self.assertTrue(poll(lambda: app.other_windows(), 10, 0.1), "no languages' menu")
        app.key(*["Down"] * (offered_languages().index("de") + 1), "Return")
        self.node(application, pyatspi.ROLE_PUSH_BUTTON, german.text("panel.setting"))
        self.window(application, german.text("window.panel.caption"))
        # Still rolling, said in German...
        rolling = german.text("describe.rolling.inside").split("%")[0]
        self.assertTrue(poll(lambda: fresh(picture).description.startswith(rolling), 10, 0.05),
                        fresh(picture).description)
        # The roll went on to its end, told in German.
        rolled = german.count("describe.rolled", START_UP_FRAMES)
        self.assertTrue(poll(lambda: fresh(picture).description.startswith(rolled), 60, 0.1),
                        f"{fresh(picture).description!r} does not begin with {rolled!r}")


if __name__ == "__main__":
    main(extra_tools=("dbus-daemon", "dbus-send"))
