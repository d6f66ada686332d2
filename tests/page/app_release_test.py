"""The app's releases (web/app_release.py): a release is named by all it
is made of, the worker's source included, so any change is a new worker
that an installed app takes."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "web"))
import app_release  # noqa: E402

PAGE = '<!doctype html><meta name="rollwheel-release" content=""><script src="program.js"></script>'
WORKER = "const release = /*@release@*/;\nconst files = /*@files@*/;\n"


class ReleaseNames(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.root = Path(self.directory.name)

    def tearDown(self):
        self.directory.cleanup()

    def release(self, name, worker=WORKER, page=PAGE, program="draw();"):
        """A release made of this page, program and worker source."""
        app = self.root / name
        app.mkdir()
        (app / "index.html").write_text(page)
        (app / "program.js").write_text(program)
        template = self.root / (name + ".sw.js")
        template.write_text(worker)
        return app_release.make_release(app, template), app

    def test_each_part_names_the_release(self):
        made, app = self.release("made")
        self.assertIn(made, (app / "index.html").read_text())
        self.assertIn(f'"{made}"', (app / "sw.js").read_text())
        cases = {
            "the same parts": ({}, True),
            "the worker's source changed": ({"worker": WORKER + "// mended\n"}, False),
            "the page changed": ({"page": PAGE + "<p>"}, False),
            "a kept file changed": ({"program": "draw(); again();"}, False),
        }
        for number, (case, (parts, same)) in enumerate(cases.items()):
            with self.subTest(case):
                name, _ = self.release(f"case{number}", **parts)
                self.assertEqual(name == made, same, f"{name} against {made}")


if __name__ == "__main__":
    unittest.main()
