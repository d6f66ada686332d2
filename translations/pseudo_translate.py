#!/usr/bin/env python3
"""Fills a catalogue lupdate extracted from the table of user texts with a
pseudo-language for the tests: each text about 40 % longer, its letters
accented and a few wide characters added, inside brackets that show where a
text is cut off.  Placeholders (%1 to %9, %n), line breaks and keys stay as
they are; the language's tag becomes en-XA and it writes a decimal comma, so
that the tests see its hints.

    pseudo_translate.py EXTRACTED.ts USER_TEXTS.json OUTPUT.ts

USER_TEXTS.json is user_texts_dump's table: its keys are left as written and
its counts give the form for one.
"""
import json
import re
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

LANGUAGE = "en_XA"
TAG = "en-XA"

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ")
# Wide characters, two columns each on a terminal and wider than a Latin
# letter in a proportional font.
PADDING = "ｗｉｄｅ国字"
PLACEHOLDER = re.compile(r"%[1-9n]")
# Texts that name no language's words: numbers, joins of placeholders and
# file names.
KEPT = re.compile(r"^([-+0-9. ]|%[1-9n])*$|^[a-z_]+\.[a-z]+$")
# Flags each language sets, and what this one sets them to.
FLAGS = {"language": TAG, "language.decimal_comma": "yes"}


def pseudo(text):
    """text accented and padded; its placeholders and line breaks kept."""
    pieces = PLACEHOLDER.split(text)
    kept = PLACEHOLDER.findall(text)
    accented = pieces[0].translate(ACCENTED)
    for placeholder, piece in zip(kept, pieces[1:]):
        accented += placeholder + piece.translate(ACCENTED)
    # The brackets and the space count; a wide character takes two columns.
    columns = round(len(text) * 0.4) - 3
    padding = ""
    while columns > 0:
        character = PADDING[len(padding) % len(PADDING)]
        padding += character
        columns -= 2 if unicodedata.east_asian_width(character) in "WF" else 1
    return "[" + accented + (" " + padding if padding else "") + "]"


def translated(entry_id, source, texts):
    if entry_id in FLAGS:
        return FLAGS[entry_id]
    if entry_id in texts["keys"] or KEPT.match(source):
        return source
    return pseudo(source)


def main(extracted, json_path, output):
    with open(json_path, encoding="utf-8") as file:
        texts = json.load(file)
    tree = ElementTree.parse(extracted)
    root = tree.getroot()
    root.set("language", LANGUAGE)
    for message in root.iter("message"):
        source = message.findtext("source")
        entry_id = message.findtext("comment")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if forms:
            one, other = texts["counts"][entry_id]
            forms[0].text = pseudo(one)
            for form in forms[1:]:
                form.text = pseudo(other)
        else:
            translation.text = translated(entry_id, source, texts)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
