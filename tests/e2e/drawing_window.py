"""What the end-to-end tests do in the drawing window: its keys and the
file dialogs its functions open.  A mixin of RollwheelTestCase.

Python standard library only.
"""

from session import poll


class DrawingWindowUser:
    """Keys to the drawing window and answers to its file dialogs."""

    def activate(self, app, wid):
        app.activate(wid)
        poll(lambda: app.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
             == str(wid), 10, 0.05)

    def drawing_key(self, app, *keys):
        self.activate(app, app.drawing)
        app.key(*keys)

    def answer_file_dialog(self, app, title, name):
        """Types a file name into the file dialog of that title and accepts
        it; the file goes into the program's folder, which no other name
        there begins like (no completion list takes the Return).  Returns
        the file's path."""
        dialog = poll(lambda: app.window_id(title), 20, 0.1)
        self.assertIsNotNone(dialog, f"no dialog {title!r}")
        self.activate(app, dialog)
        app.key("ctrl+a")
        app.run(["xdotool", "type", "--delay", "20", "--", name])
        app.key("Return")
        self.assertTrue(poll(lambda: app.window_id(title) is None, 20, 0.1),
                        f"the dialog {title!r} stayed open")
        return app.log_path(name)
