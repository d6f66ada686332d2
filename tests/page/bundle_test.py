"""The page's bundler (web/bundle.py): the modules in the order their imports
ask for, a cycle refused, and the template filled from the table of user
texts, a placeholder or an entry it cannot place failing the build."""
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "web"))
import bundle  # noqa: E402

TABLE = {
    "texts": {"language": "en", "page.title": "Rollwheel", "page.quote": "Say \"a\" & <b>",
              "page.lines": "one\ntwo", "page.left": "from %1 to 2", "panel.start": "Start"},
    "counts": {},
    "keys": {"page.key": [{"text": "Ctrl+S", "ctrl": True, "shift": False, "alt": False,
                           "meta": False, "key": "S"}]},
    "values": {"image.width": 500, "traced_point.step": 0.05},
}


class Folder:
    """A folder of files for one case."""

    def __init__(self, files):
        self.directory = tempfile.TemporaryDirectory()
        self.path = Path(self.directory.name)
        for name, text in files.items():
            (self.path / name).write_text(text)

    def __enter__(self):
        return self.path

    def __exit__(self, *exc):
        self.directory.cleanup()


def table(**changes):
    with Folder({"table.json": json.dumps({**TABLE, **changes})}) as folder:
        return bundle.Table(folder / "table.json")


class ModuleOrder(unittest.TestCase):
    def test_each_module_comes_after_those_it_imports(self):
        files = {
            "program.js": 'import { b } from "./b.js";\nimport { a } from "./a.js";\n',
            "b.js": 'import { a } from "./a.js";\nexport const b = a;\n',
            "a.js": "export const a = 1;\n",
            "unused.js": "export const u = 0;\n",
        }
        with Folder(files) as folder:
            order = [name for name, _ in bundle.modules_in_order(folder / "program.js")]
        self.assertEqual(order, ["a", "b", "program"])

    def test_a_cycle_is_refused_with_its_modules(self):
        files = {
            "program.js": 'import { a } from "./a.js";\n',
            "a.js": 'import { b } from "./b.js";\nexport const a = 1;\n',
            "b.js": 'import { a } from "./a.js";\nexport const b = 2;\n',
        }
        with Folder(files) as folder, self.assertRaises(SystemExit) as refused:
            bundle.modules_in_order(folder / "program.js")
        self.assertIn("a -> b -> a", str(refused.exception))

    def test_the_tables_module_is_made_from_what_the_scripts_read(self):
        source = 'import { text, value } from "./user_texts.js";\nvalue("image.width"); text("page.title");\n'
        module = bundle.table_module([source], table())
        self.assertIn('"image.width":500', module)
        self.assertIn('"page.title":"Rollwheel"', module)
        self.assertNotIn("page.quote", module)
        with self.assertRaises(SystemExit):
            bundle.table_module(['value("no.such")'], table())


class Template(unittest.TestCase):
    def test_placeholders_are_filled_as_their_place_asks(self):
        filled = bundle.filled_template(
            '<html lang="{{language}}"><p title="{{page.quote}}">{{page.quote}}</p>'
            '<label>{{page.lines}}</label><b aria-keyshortcuts="{{aria-keys:page.key}}">'
            '<kbd>{{key:page.key}}</kbd></b><input step="{{value:traced_point.step}}">', table())
        self.assertEqual(
            filled,
            '<html lang="en"><p title="Say &quot;a&quot; &amp; &lt;b&gt;">Say "a" &amp; &lt;b&gt;</p>'
            '<label>one<br>two</label><b aria-keyshortcuts="Control+S"><kbd>Ctrl+S</kbd></b>'
            '<input step="0.05">')

    def test_what_the_table_cannot_fill_fails(self):
        for template in ("{{no.such}}", "{{shout:page.title}}", "{{value:page.title}}",
                         "{{key:page.title}}", "{{page.left}}"):
            with self.subTest(template), self.assertRaises(SystemExit):
                bundle.filled_template(template, table())

    def test_an_entry_of_the_page_that_nothing_shows_fails(self):
        texts = table()
        bundle.filled_template("{{page.title}} {{page.quote}} {{page.lines}} {{key:page.key}}", texts)
        with self.assertRaises(SystemExit) as refused:
            texts.check_page_entries_used()
        self.assertIn("page.left", str(refused.exception))
        bundle.filled_template("{{page.title}}", texts)
        texts.texts["page.left"] = "from 0 to 2"
        bundle.filled_template("{{page.left}}", texts)
        texts.check_page_entries_used()


if __name__ == "__main__":
    unittest.main()
