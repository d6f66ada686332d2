"""The drawing window's keys and file dialogs, as the end-to-end tests'
methods (the program's own: actions.PanelUser).  A mixin of
RollwheelTestCase.
"""


class DrawingWindowUser:
    """Keys to the drawing window and answers to its file dialogs."""

    def activate(self, app, wid):
        app.focus(wid)

    def drawing_key(self, app, *keys):
        app.drawing_key(*keys)

    def answer_file_dialog(self, app, title, name):
        """The file's path; see PanelUser.answer_file_dialog."""
        return app.answer_file_dialog(title, name)
