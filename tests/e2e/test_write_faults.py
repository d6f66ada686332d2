#!/usr/bin/env python3
"""End-to-end: files that cannot be written.  The picture saved where no file
can be, or onto a disk that fills up (the program runs with a limit on the
size of the files it writes, so that a write fails as on a full disk), and a
recording whose file stops growing in the middle of the roll.  Each time the
error box names the path and the reason; once it is closed the program goes
on (a roll ends as usual, Setting draws the start-up picture) and nothing is
left in the folder, neither the file nor a temporary one.

Usage: python3 test_write_faults.py PATH/TO/rollwheel
"""

import os
import shutil

from design import DARK_BLUE, GREEN
from harness import STARTUP_COPY_PIXELS, STARTUP_NOT_XOR_PIXELS, RollwheelTestCase, main

# The largest file the program may write in the rows that fill the disk:
# less than the picture as a PNG, and than a roll as a GIF (about 140 KiB),
# more than a GIF's first frames.
PNG_LIMIT = 1024
# Less than the start-up picture as an SVG drawing (855 bytes).
SVG_LIMIT = 512
GIF_LIMIT = 24 * 1024


def regular_file(folder, name):
    with open(os.path.join(folder, name), "w") as f:
        f.write("not a folder\n")


def read_only_folder(folder, name):
    os.mkdir(os.path.join(folder, name), 0o555)


# (name, prepare(folder) or None, typed path, path the box names, reason,
# file size limit or None).  A path is relative to the program's folder.
SAVE_FAULTS = [
    ("the folder is a file", lambda folder: regular_file(folder, "worksheet"),
     "worksheet/lesson.png", "worksheet/lesson.png", "Not a directory", None),
    ("the disk fills up while the picture is written", None,
     "lesson.png", "lesson.png", "File too large", PNG_LIMIT),
    ("the folder of a drawing is a file", lambda folder: regular_file(folder, "worksheet"),
     "worksheet/lesson.svg", "worksheet/lesson.svg", "Not a directory", None),
    ("the disk fills up while the drawing is written", None,
     "lesson.svg", "lesson.svg", "File too large", SVG_LIMIT),
]
# Permissions bind every user but root.
if os.geteuid() != 0:
    SAVE_FAULTS.append(("a folder without write permission",
                        lambda folder: read_only_folder(folder, "locked"),
                        "locked/lesson.png", "locked/lesson.png", "Permission denied", None))


class WriteFaults(RollwheelTestCase):

    def drawn_session(self, file_size_limit=None):
        app = self.session(window_manager=True, file_size_limit=file_size_limit)
        app.click_control("Setting")
        app.wait_until_idle()
        return app

    def folder_of(self, app):
        return os.path.dirname(app.session.log_path("stderr.txt"))

    def assertErrorBoxNames(self, app, path, reason):
        """The error box names the path and the reason; Return closes it."""
        box = app.wait_for_error_box(60)
        self.assertIsNotNone(box, f"no error box; windows: "
                                  f"{[app.session.x.title(w) for w in app.other_windows()]}")
        title, text = app.error_box_message(box)
        self.assertEqual(title, app.application_title)
        prefix = f"Cannot write {path}: "
        self.assertTrue(text.startswith(prefix), f"box says {text!r}, not {prefix!r}...")
        said = text[len(prefix):].rstrip(".")
        if reason is None:
            self.assertTrue(said and "unknown" not in said.lower(), f"no reason in {text!r}")
        else:
            self.assertEqual(said, reason, f"box says {text!r}")
        app.key("Return")
        self.assertTrue(app.wait_for_no_other_window(10), "Return did not close the box")

    def assertGoesOn(self, app, pixels):
        self.assertTrue(app.running(), "the program ended")
        app.click_control("Setting")
        app.wait_until_idle()
        self.assertPixels(app.wait_for_picture(lambda p: p.count(GREEN) > 0), pixels,
                          "after the fault and Setting")

    def test_a_picture_that_cannot_be_saved(self):
        for name, prepare, typed, named, reason, limit in SAVE_FAULTS:
            with self.subTest(name):
                app = self.drawn_session(limit)
                folder = self.folder_of(app)
                if prepare:
                    prepare(folder)
                before = set(os.listdir(folder))
                app.drawing_key("ctrl+s")
                app.answer_file_dialog("Save the picture", typed)
                path = named if os.path.isabs(named) else os.path.join(folder, named)
                self.assertErrorBoxNames(app, path, reason)
                self.assertNoErrorBox(app, 1.0, "after the box was closed")
                self.assertEqual(set(os.listdir(folder)), before, "files left in the folder")
                self.assertGoesOn(app, STARTUP_COPY_PIXELS)
                shutil.rmtree(os.path.join(folder, "locked"), ignore_errors=True)

    def test_a_recording_whose_disk_fills_up_mid_roll(self):
        app = self.drawn_session(GIF_LIMIT)
        folder = self.folder_of(app)
        before = set(os.listdir(folder))
        app.drawing_key("ctrl+r")
        path = app.answer_file_dialog("Record the next roll", "lesson.gif")
        self.assertTrue(app.wait_for_no_other_window())
        app.wait_until_idle()
        plain = app.capture()
        app.click_control("Start")
        self.assertIsNotNone(app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, timeout=30,
                                                  interval=0.02), "no roll")
        self.assertErrorBoxNames(app, path, "File too large")
        # The roll goes on to its end, the picture back as it was, without
        # another box.
        self.assertSamePicture(app.wait_for_picture(lambda p: p == plain, timeout=120), plain,
                               "after the roll")
        self.assertNoErrorBox(app, 1.0, "after the roll")
        self.assertEqual(set(os.listdir(folder)), before, "files left in the folder")
        self.assertGoesOn(app, STARTUP_NOT_XOR_PIXELS)


if __name__ == "__main__":
    main()
