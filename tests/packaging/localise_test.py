"""The package texts written into the desktop entry and the metainfo
(desktop/localise.py): each line naming an entry once in English and once a
language that translates it, in the form of the file's kind; a stale or
unfinished translation left out; the metainfo's text escaped."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LOCALISE = Path(__file__).resolve().parents[2] / "desktop" / "localise.py"

SOURCE = '''
    QT_TRANSLATE_NOOP3("Packaging", "A wheel & a circle", "package.comment"),
    QT_TRANSLATE_NOOP3("Packaging", "Say \\"roll\\"", "package.quote"),
    Text(QT_TRANSLATE_NOOP3("Rollwheel", "Rollwheel", "program.name")),
'''


def catalogue(language, messages):
    """A catalogue of (id, English, translation, unfinished) messages."""
    unfinished_type = ' type="unfinished"'
    body = "".join(
        f'<message><source>{english}</source><comment>{entry_id}</comment>'
        f'<translation{unfinished_type if unfinished else ""}>{translation}</translation></message>'
        for entry_id, english, translation, unfinished in messages)
    return f'<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="{language}">' \
           f'<context><name>Packaging</name>{body}</context></TS>'


CATALOGUES = {
    "de": [("package.comment", "A wheel &amp; a circle", "Ein Rad &amp; ein Kreis", False),
           ("package.quote", 'Say "roll"', 'Sag „roll“', False),
           ("program.name", "Rollwheel", "Rollwheel", False)],
    "fr": [("package.comment", "A wheel and a circle", "Une roue et un cercle", False),
           ("package.quote", 'Say "roll"', 'Dis « roll »', True)],
    "pt_BR": [("package.comment", "A wheel &amp; a circle", "Uma roda &lt;e&gt; um círculo", False)],
}


def localised(template, ending):
    with tempfile.TemporaryDirectory() as directory:
        folder = Path(directory)
        (folder / "texts.h").write_text(SOURCE)
        (folder / "template").write_text(template)
        catalogues = []
        for language, messages in CATALOGUES.items():
            path = folder / f"rollwheel_{language}.ts"
            path.write_text(catalogue(language, messages), encoding="utf-8")
            catalogues.append(str(path))
        output = folder / f"out{ending}"
        subprocess.run([sys.executable, str(LOCALISE), str(folder / "template"), str(output),
                        str(folder / "texts.h"), "--", *catalogues], check=True)
        return output.read_text(encoding="utf-8").splitlines()


class Localise(unittest.TestCase):

    def test_each_line_naming_an_entry_is_written_once_a_language(self):
        cases = [
            # template, ending, lines written
            ("Comment={{package.comment}}", ".desktop",
             ["Comment=A wheel & a circle", "Comment[de]=Ein Rad & ein Kreis",
              "Comment[pt_BR]=Uma roda <e> um círculo"]),
            ("  <summary>{{package.comment}}</summary>", ".xml",
             ["  <summary>A wheel &amp; a circle</summary>",
              '  <summary xml:lang="de">Ein Rad &amp; ein Kreis</summary>',
              '  <summary xml:lang="pt_BR">Uma roda &lt;e&gt; um círculo</summary>']),
            # French is stale for the comment and unfinished for the quote.
            ("Quote={{package.quote}}", ".desktop", ['Quote=Say "roll"', "Quote[de]=Sag „roll“"]),
            # A translation that is the English is not written again.
            ("Name={{program.name}}", ".desktop", ["Name=Rollwheel"]),
            ("Type=Application", ".desktop", ["Type=Application"]),
        ]
        for template, ending, lines in cases:
            with self.subTest(template):
                self.assertEqual(localised(template + "\n", ending), lines)

    def test_an_entry_the_sources_lack_fails(self):
        with self.assertRaises(subprocess.CalledProcessError):
            localised("Comment={{package.missing}}\n", ".desktop")


if __name__ == "__main__":
    unittest.main()
