#!/usr/bin/env python3
"""Writes the translations of the package texts into the desktop entry or
the AppStream metainfo.

    localise.py TEMPLATE OUTPUT SOURCE.h... -- CATALOGUE.ts...

A line of the template that names an entry as {{id}} is written with the
English from the sources (desktop/package_texts.h, the table of user texts)
and then once for each catalogue that translates it differently, in the
form of the output's kind (its ending: .desktop or .xml):

    Comment={{package.comment}}        Comment[de]=...
    <summary>{{package.summary}}</summary>
                                       <summary xml:lang="de">...</summary>

A translation whose English is not the sources' (a catalogue not yet
brought up to date), or that is unfinished, is left out.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from xml.sax.saxutils import escape

PLACEHOLDER = re.compile(r"\{\{([a-z0-9_.]+)\}\}")
MARKED = re.compile(r'QT_TRANSLATE_NOOP3\("[A-Za-z]+", "((?:[^"\\]|\\.)*)", "([a-z0-9_.]+)"\)')


def english_texts(sources):
    """id -> English, from the marked entries of the sources."""
    texts = {}
    for source in sources:
        for text, entry_id in MARKED.findall(Path(source).read_text(encoding="utf-8")):
            texts[entry_id] = re.sub(r"\\(.)", r"\1", text)
    return texts


def translations(catalogue, english):
    """(language, {id: translation}) of a catalogue, its current entries only."""
    root = ElementTree.parse(catalogue).getroot()
    found = {}
    for message in root.iter("message"):
        entry_id = message.findtext("comment")
        translation = message.find("translation")
        if (english.get(entry_id) == message.findtext("source") and translation.get("type") is None
                and translation.text):
            found[entry_id] = translation.text
    return root.get("language"), found


def localised_lines(line, entry_id, english, languages, xml):
    if entry_id not in english:
        sys.exit(f"localise.py: no entry {entry_id}")
    quote = escape if xml else (lambda text: text)
    lines = [line.replace("{{" + entry_id + "}}", quote(english[entry_id]))]
    for language, texts in languages:
        text = texts.get(entry_id)
        if text is None or text == english[entry_id]:
            continue
        localised = line.replace("{{" + entry_id + "}}", quote(text))
        if xml:
            localised = re.sub(r"<([a-z]+)>", rf'<\1 xml:lang="{language}">', localised, count=1)
        else:
            localised = re.sub(r"^([A-Za-z]+)=", rf"\1[{language}]=", localised, count=1)
        lines.append(localised)
    return lines


def main(arguments):
    if "--" not in arguments or len(arguments) < 4:
        sys.exit(__doc__)
    split = arguments.index("--")
    template, output, sources = arguments[0], arguments[1], arguments[2:split]
    english = english_texts(sources)
    languages = sorted(translations(catalogue, english) for catalogue in arguments[split + 1:])
    xml = output.endswith(".xml")
    written = []
    for line in Path(template).read_text(encoding="utf-8").splitlines():
        named = PLACEHOLDER.findall(line)
        if len(named) > 1:
            sys.exit(f"localise.py: more than one entry on a line: {line}")
        written += localised_lines(line, named[0], english, languages, xml) if named else [line]
    Path(output).write_text("\n".join(written) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
