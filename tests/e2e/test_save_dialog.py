#!/usr/bin/env python3
"""End-to-end: the save and record dialogs as a user meets them, on this
machine's program and on the Windows one under Wine.  Each dialog opens
with its name selected, so typing replaces it; a type is chosen from the
keyboard (Tab to the type box, Down, Shift+Tab back to the name, selected
again).  The typed name and the type against what is written: the typed
ending chooses the format when the program writes it, a bare name gets the
type's ending, another ending gets the error box naming the endings written
and no file.  The recording: .gif added to a bare name, any other ending
refused.  Print (Ctrl+P) opens the system's print dialog; where no printer
is set up and that dialog offers no file (Windows' under Wine:
ROLLWHEEL_NO_PRINTER=1), the error box says so instead.

Usage: python3 test_save_dialog.py PATH/TO/rollwheel
"""

import os

from design import DARK_BLUE
from harness import RollwheelTestCase, main
from session import poll

PNG, SVG = 0, 1
PNG_OPENING, SVG_OPENING = b"\x89PNG", b"<?xml"
# (typed, type, written or None for the box, the file's first bytes)
SAVES = [
    ("deltoid.svg", PNG, "deltoid.svg", SVG_OPENING),
    ("astroid", SVG, "astroid.svg", SVG_OPENING),
    ("cardioid", PNG, "cardioid.png", PNG_OPENING),
    ("nephroid.png", SVG, "nephroid.png", PNG_OPENING),
    ("pic.bmp", PNG, "pic.bmp", b"BM"),
    ("pic.jpg", SVG, "pic.jpg", b"\xff\xd8\xff"),
    ("worksheet.docx", PNG, None, None),
    ("worksheet.docx", SVG, None, None),
]
WRITTEN_ENDINGS = ".png, .svg, "


class SaveDialog(RollwheelTestCase):

    def drawn_session(self):
        app = self.session(window_manager=True)
        app.click_control("Setting")
        app.wait_until_idle()
        return app

    def folder_of(self, app):
        return os.path.dirname(app.session.log_path("stderr.txt"))

    def answer_by_typing(self, app, title, typed, file_type):
        """Chooses the type (steps down from the first), types over the
        selected name and presses Return."""
        dialog = poll(lambda: app.session.x.find_window(title), 30, 0.1)
        self.assertIsNotNone(dialog, f"no dialog {title!r}")
        app.focus(dialog)
        if file_type:
            app.key("Tab", *["Down"] * file_type, "shift+Tab")
        app.session.run(["xdotool", "type", "--delay", "30", "--", typed])
        app.key("Return")
        self.assertTrue(poll(lambda: app.session.x.find_window(title) is None, 30, 0.1),
                        f"the dialog {title!r} stayed open")

    def assertBoxNames(self, app, typed, endings):
        box = app.wait_for_error_box(60)
        self.assertIsNotNone(box, f"no error box for {typed}")
        _, text = app.error_box_message(box)
        self.assertIn(typed, text)
        self.assertIn(endings, text)
        app.key("Return")
        self.assertTrue(app.wait_for_no_other_window(10), "Return did not close the box")

    def test_the_typed_ending_else_the_type_names_the_picture_file(self):
        app = self.drawn_session()
        folder = self.folder_of(app)
        for typed, file_type, written, opening in SAVES:
            with self.subTest(typed=typed, file_type=file_type):
                before = set(os.listdir(folder))
                app.drawing_key("ctrl+s")
                self.answer_by_typing(app, "Save the picture", typed, file_type)
                if written is None:
                    self.assertBoxNames(app, typed, WRITTEN_ENDINGS)
                    self.assertEqual(set(os.listdir(folder)), before, "a file was written")
                    continue
                path = os.path.join(folder, written)
                self.assertTrue(poll(lambda: os.path.exists(path), 30, 0.1),
                                f"no {written}; new: {set(os.listdir(folder)) - before}")
                self.assertEqual(set(os.listdir(folder)) - before, {written})
                with open(path, "rb") as f:
                    self.assertEqual(f.read(len(opening)), opening, written)

    def test_a_recording_is_a_gif_and_nothing_else(self):
        app = self.drawn_session()
        folder = self.folder_of(app)
        before = set(os.listdir(folder))
        app.drawing_key("ctrl+r")
        self.answer_by_typing(app, "Record the next roll", "roll.mp4", 0)
        self.assertBoxNames(app, "roll.mp4", "the ending .gif or none")
        self.assertEqual(set(os.listdir(folder)), before)
        app.drawing_key("ctrl+r")
        self.answer_by_typing(app, "Record the next roll", "roll", 0)
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=60,
                                                  interval=0.05), "no roll")
        # Exit makes the running recording whole.
        app.click_control("Exit")
        path = os.path.join(folder, "roll.gif")
        self.assertTrue(poll(lambda: os.path.exists(path), 60, 0.1),
                        f"no roll.gif; new: {set(os.listdir(folder)) - before}")
        with open(path, "rb") as f:
            self.assertEqual(f.read(6), b"GIF89a")


    def test_print_asks_for_a_printer_or_says_there_is_none(self):
        app = self.drawn_session()
        app.drawing_key("ctrl+p")
        if os.environ.get("ROLLWHEEL_NO_PRINTER") == "1":
            self.assertBoxNames(app, "No printer is set up", "the picture cannot be printed")
        else:
            dialog = poll(lambda: app.session.x.find_window("Print"), 30, 0.1)
            self.assertIsNotNone(dialog, "no print dialog")
            app.focus(dialog)
            app.key("Escape")
            self.assertTrue(poll(lambda: app.session.x.find_window("Print") is None, 30, 0.1))
        self.assertTrue(app.running())


if __name__ == "__main__":
    main()
