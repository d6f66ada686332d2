"""A language's texts as its catalogue's source (translations/*.ts) writes
them, by the table's identifiers: what the program shows in that language.
An entry the catalogue leaves unfinished shows its English, the source.

Python standard library only.
"""

import os
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                            "translations")
# Any catalogue holds every entry's English as its source.
_ENGLISH_SOURCE = "rollwheel_de.ts"


class Catalogue:
    def __init__(self, language):
        self.language = language
        self._texts = {}
        self._english = {}
        name = _ENGLISH_SOURCE if language == "en" else f"rollwheel_{language}.ts"
        for message in ElementTree.parse(os.path.join(TRANSLATIONS, name)).getroot().iter("message"):
            ident = message.findtext("comment")
            self._english[ident] = message.findtext("source")
            translation = message.find("translation")
            if language == "en" or translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
            if any(forms):
                self._texts[ident] = forms

    def translates(self, ident):
        return ident in self._texts

    def empty(self):
        return not self._texts

    def count(self, ident, n):
        """A count's form for n, %n filled, in a language of two forms (one,
        other), as English and German have."""
        forms = self._texts.get(ident)
        if forms is None:
            raise KeyError(f"{ident} is not translated")
        return (forms[0] if n == 1 else forms[-1]).replace("%n", str(n))

    def text(self, ident, *values):
        """The entry's text (a count's first form) with %1... filled."""
        text = self._texts.get(ident, [self._english[ident]])[0]
        for number, value in enumerate(values, 1):
            text = text.replace(f"%{number}", str(value))
        return text
