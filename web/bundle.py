#!/usr/bin/env python3
"""Makes what a school gets from the page's sources and the built module.

- rollwheel.html: one self-contained file, the module (wasm embedded) and
  every script and style inlined, that runs opened from a file;
- app/: the same page for a web server, installable as an app: its module's
  wasm a file of its own, the web manifest, the icons, and a service worker
  that keeps it working offline and brings it each new release, every file
  named by its content (app_release.py).

The page's texts, keys and designed values come from the table of user texts
(platform/user_text_table.h), dumped as JSON by user_texts_dump: the
template's placeholders name its entries, and the scripts read theirs from
the module user_texts.js, made here.  A placeholder or a name the table lacks,
an entry of the page's own (page.*) that nothing shows, or a text left with a
placeholder of its own fails the build.

The translations (translations/rollwheel_LANG.ts, Qt Linguist's files: the
entry's identifier is each message's comment) are embedded in both, each
language as one JSON object, identifier -> text or, for a count, its forms;
the page hands the chosen one to the module and takes its own texts back
from it.  Each element that shows an entry names it (data-text for its own
text, data-text-ATTRIBUTE for an attribute), so that the page can show
every text again in another language.

The page's scripts are JavaScript modules; a page opened from a file cannot
load modules from beside it, so each module becomes a function scope here,
after the modules it imports, found from the entry module's imports.
"""
import argparse
import base64
import gzip
import hashlib
import json
import re
import shutil
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import app_release

IMPORT = re.compile(r'^import\s+(?:\{([^}]*)\}|\*\s+as\s+(\w+))\s+from\s+"\./([\w]+)\.js";\s*$', re.M)
EXPORT_DECLARATION = re.compile(r'^export\s+((?:async\s+)?function\*?|const|let|class)\s+(\w+)', re.M)
EXPORT_LIST = re.compile(r'^export\s+\{([^}]*)\};?\s*$', re.M)

# The template's placeholders: {{id}} an entry's text, {{FORM:id}} another
# form of an entry (FORMS).
PLACEHOLDER = re.compile(r"\{\{(?:([a-z-]+):)?([a-z0-9_.]+)\}\}")
# What the scripts read from user_texts.js.
TABLE_READ = re.compile(r'\b(text|keyChords|value)\("([a-z0-9_.]+)"\)')
TABLE_MODULE = "user_texts"
# A placeholder left in a text: %1 to %9, or a count's %n.
LEFT_PLACEHOLDER = re.compile(r"%[1-9n]")


class Table:
    """The table of user texts as the dump has it."""

    def __init__(self, path):
        table = json.loads(path.read_text())
        self.texts = table["texts"]
        self.counts = table["counts"]
        self.keys = table["keys"]
        self.values = table["values"]
        self.used = set()

    def text(self, entry_id):
        if entry_id not in self.texts:
            raise SystemExit(f"no user text {entry_id}")
        text = self.texts[entry_id]
        if LEFT_PLACEHOLDER.search(text):
            raise SystemExit(f"{entry_id}: the page cannot fill the placeholders of {text!r}")
        self.used.add(entry_id)
        return text

    def chords(self, entry_id):
        if entry_id not in self.keys:
            raise SystemExit(f"no key {entry_id}")
        self.used.add(entry_id)
        return self.keys[entry_id]

    def value(self, entry_id):
        if entry_id not in self.values:
            raise SystemExit(f"no designed value {entry_id}")
        return self.values[entry_id]

    def check_page_entries_used(self):
        unused = sorted(entry_id for entry_id in [*self.texts, *self.keys]
                        if entry_id.startswith("page.") and entry_id not in self.used)
        if unused:
            raise SystemExit("the page shows none of " + ", ".join(unused))


# The key names of the portable text that differ from the browser's
# (KeyboardEvent.key, as aria-keyshortcuts writes them too).
BROWSER_KEY = {"Space": " ", "Esc": "Escape", "Menu": "ContextMenu", "Del": "Delete",
               "Ins": "Insert", "PgUp": "PageUp", "PgDown": "PageDown", "Return": "Enter",
               "Left": "ArrowLeft", "Right": "ArrowRight", "Up": "ArrowUp", "Down": "ArrowDown"}


def aria_keys(chord):
    """A chord as aria-keyshortcuts writes it, e.g. "Control+S"."""
    modifiers = [name for name, held in (("Control", chord["ctrl"]), ("Alt", chord["alt"]),
                                         ("Shift", chord["shift"]), ("Meta", chord["meta"])) if held]
    key = {"Space": "Space"}.get(chord["key"], BROWSER_KEY.get(chord["key"], chord["key"]))
    return "+".join([*modifiers, key])


def browser_chord(chord):
    """A chord as the scripts match it: the key as KeyboardEvent.key gives
    it, in lower case, and, for a letter or digit, its KeyboardEvent.code."""
    key = chord["key"]
    code = ("Key" + key if re.fullmatch(r"[A-Z]", key)
            else "Digit" + key if re.fullmatch(r"[0-9]", key) else None)
    return {"ctrl": chord["ctrl"], "shift": chord["shift"], "alt": chord["alt"],
            "meta": chord["meta"], "key": BROWSER_KEY.get(key, key).lower(), "code": code}


def in_tag(text, at):
    """Whether position `at` of the HTML lies inside a tag (an attribute)."""
    return text.rfind("<", 0, at) > text.rfind(">", 0, at)


# An opening tag, up to where its attributes end.
OPENING_TAG = re.compile(r"<([a-zA-Z][\w-]*)\b[^<>]*?(?=/?>)")
ATTRIBUTE_BEFORE = re.compile(r'([a-zA-Z][\w-]*)="$')


def named_entries(template):
    """The template with each element that shows an entry's text naming it:
    data-text="id" for its own text, data-text-ATTRIBUTE="id" for an
    attribute that is the entry's text alone."""
    insertions = []
    for match in PLACEHOLDER.finditer(template):
        if match.group(1) is not None:
            continue
        entry_id = match.group(2)
        if in_tag(template, match.start()):
            attribute = ATTRIBUTE_BEFORE.search(template, 0, match.start())
            if not attribute or template[match.end()] != '"':
                raise SystemExit(f"{{{{{entry_id}}}}}: an attribute holds more than the entry's text")
            attribute_name = attribute.group(1)
            tag_start = template.rfind("<", 0, match.start())
            name = f"data-text-{attribute_name}"
        else:
            tag_start = template.rfind("<", 0, match.start())
            if not template[tag_start:match.start()].strip().endswith(">") or template[tag_start + 1] == "/" \
                    or template[template.index(">", tag_start) + 1:match.start()].strip():
                raise SystemExit(f"{{{{{entry_id}}}}}: a text must follow its element's opening tag")
            name = "data-text"
        tag = OPENING_TAG.match(template, tag_start)
        insertions.append((tag.end(), f' {name}="{entry_id}"'))
    for at, text in sorted(insertions, reverse=True):
        template = template[:at] + text + template[at:]
    return template


def filled_template(template, table):
    """The template with every placeholder filled from the table."""

    def form(name, entry_id):
        if name is None:
            return table.text(entry_id)
        if name == "value":
            return json.dumps(table.value(entry_id))
        if name == "key":
            return table.chords(entry_id)[0]["text"]
        if name == "aria-keys":
            return aria_keys(table.chords(entry_id)[0])
        raise SystemExit(f"{{{{{name}:{entry_id}}}}}: no such form of an entry")

    def fill(match):
        text = form(match.group(1), match.group(2))
        text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        if in_tag(template, match.start()):
            return text.replace('"', "&quot;").replace("\n", "&#10;")
        return text.replace("\n", "<br>")

    return PLACEHOLDER.sub(fill, template)


def table_module(sources, table):
    """The module user_texts.js: the entries the scripts name, and their
    readers."""
    named = {"text": {}, "keyChords": {}, "value": {}}
    for source in sources:
        for reader, entry_id in TABLE_READ.findall(source):
            if reader == "text":
                named[reader][entry_id] = table.text(entry_id)
            elif reader == "keyChords":
                named[reader][entry_id] = [browser_chord(chord) for chord in table.chords(entry_id)]
            else:
                named[reader][entry_id] = table.value(entry_id)
    lines = ["// The page's entries of the table of user texts (platform/user_text_table.h)."]
    for reader, entries in named.items():
        lines.append(f"const {reader}Entries = {json.dumps(entries, separators=(',', ':'))};")
        lines.append(f"export function {reader}(id) {{\n"
                     f"  if (!(id in {reader}Entries)) throw new Error(\"no entry \" + id);\n"
                     f"  return {reader}Entries[id];\n}}")
    lines.append("// The texts in another language: textOf(id) gives each.\n"
                 "export function retext(textOf) {\n"
                 "  for (const id of Object.keys(textEntries)) textEntries[id] = textOf(id);\n}")
    return "\n".join(lines) + "\n"


def language_tag(name):
    """Qt's name of a language ("pt_BR") as a BCP 47 tag ("pt-BR")."""
    return name.replace("_", "-")


def read_translation(path, table):
    """A Qt Linguist file's texts of the table (its context "Rollwheel") as
    (its language, the catalogue: identifier -> text, or a count's forms).  An entry left untranslated is not in it
    (the module then shows the English); the keys stay the table's."""
    root = ElementTree.parse(path).getroot()
    language = root.get("language")
    if not language:
        raise SystemExit(f"{path}: no language")
    catalogue = {}
    messages = [message for context in root.iter("context") if context.findtext("name") == "Rollwheel"
                for message in context.iter("message")]
    for message in messages:
        entry_id = (message.findtext("comment") or "").strip()
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("obsolete", "vanished"):
            continue
        if entry_id not in table.texts:
            raise SystemExit(f"{path}: no user text {entry_id!r}")
        if entry_id in table.keys:
            continue
        highest = highest_placeholder(message.findtext("source") or "")
        if message.get("numerus") == "yes":
            if entry_id not in table.counts:
                raise SystemExit(f"{path}: {entry_id} has forms but no count")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if forms and all(forms):
                catalogue[entry_id] = forms
            translated = forms
        else:
            if entry_id in table.counts:
                raise SystemExit(f"{path}: {entry_id} is a count without forms")
            translated = [translation.text or ""]
            if translated[0]:
                catalogue[entry_id] = translated[0]
        if any(highest_placeholder(text) > highest for text in translated):
            raise SystemExit(f"{path}: {entry_id} names a placeholder the English lacks")
    catalogue.setdefault("language", language_tag(language))
    return language, catalogue, numerus_forms(messages, path)


def numerus_forms(messages, path):
    """How many plural forms the file's counts have (lupdate writes the
    language's number, translated or not)."""
    counts = {len(message.find("translation").findall("numerusform"))
              for message in messages if message.get("numerus") == "yes"
              and message.find("translation") is not None}
    if len(counts) > 1:
        raise SystemExit(f"{path}: counts with different numbers of forms, {sorted(counts)}")
    return counts.pop() if counts else None


def highest_placeholder(text):
    return max([int(digit) for digit in re.findall(r"%([1-9])", text)], default=0)


def compact(value):
    """JSON without spaces, safe inside a script element."""
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).replace("<", "\\u003c")


def catalogues_script(table, translations, unlisted):
    """The languages the page offers, each by its own name, and their
    catalogues, as the page's JSON script element; the unlisted ones only
    by ?lang=."""
    languages = [{"key": "en", "tag": table.texts["language"], "name": table.texts["language.name"],
                  "pluralForms": 2}]
    for key, catalogue, forms in translations + unlisted:
        languages.append({"key": key, "tag": catalogue["language"],
                          "name": catalogue.get("language.name", key), "pluralForms": forms,
                          **({"hidden": True} if (key, catalogue, forms) in unlisted else {})})
    data = {"languages": languages,
            "catalogues": {key: catalogue for key, catalogue, _ in translations + unlisted}}
    return f'<script type="application/json" id="Catalogues">{compact(data)}</script>'


def report_sizes(translations):
    """What each language adds to the page: its catalogue's bytes, and
    gzip -9's."""
    total = total_zipped = 0
    for key, catalogue, _ in translations:
        text = compact({key: catalogue}).encode()
        zipped = len(gzip.compress(text, compresslevel=9))
        total, total_zipped = total + len(text), total_zipped + zipped
        print(f"language {key}: {len(text)} bytes, {zipped} with gzip -9")
    print(f"languages: {total} bytes, {total_zipped} with gzip -9 each alone")


def imports_of(source):
    return [match.group(3) for match in IMPORT.finditer(source)]


def modules_in_order(entry):
    """The page's modules from the entry module's imports on, each after those
    it imports, as (name, source); the table's module without a source."""
    folder = entry.parent
    ordered, visiting, done = [], [], set()

    def visit(name):
        if name in done:
            return
        if name in visiting:
            cycle = visiting[visiting.index(name):] + [name]
            raise SystemExit("the page's modules import each other: " + " -> ".join(cycle))
        visiting.append(name)
        source = None if name == TABLE_MODULE else (folder / f"{name}.js").read_text()
        for imported in imports_of(source or ""):
            visit(imported)
        visiting.pop()
        done.add(name)
        ordered.append((name, source))

    visit(entry.stem)
    return ordered


def module_scope(name, source):
    """The module as a scope that returns its exports."""
    exports = []

    def take_list(match):
        exports.extend(part.strip() for part in match.group(1).split(",") if part.strip())
        return ""

    def take_declaration(match):
        exports.append(match.group(2))
        return f"{match.group(1)} {match.group(2)}"

    def take_import(match):
        names, namespace, module = match.groups()
        if namespace:
            return f"const {namespace} = modules.{module};"
        return f"const {{ {names.strip()} }} = modules.{module};"

    body = IMPORT.sub(take_import, source)
    if re.search(r'^\s*import\b', body, re.M):
        raise SystemExit(f"{name}: an import the bundle cannot take")
    body = EXPORT_LIST.sub(take_list, body)
    body = EXPORT_DECLARATION.sub(take_declaration, body)
    returned = ", ".join(exports)
    return f"modules.{name} = (() => {{\n{body}\nreturn {{ {returned} }};\n}})();\n"


def page_scripts(entry, table):
    modules = modules_in_order(entry)
    sources = [source for _, source in modules if source is not None]
    generated = table_module(sources, table)
    return "const modules = {};\n" + "".join(
        module_scope(name, generated if source is None else source) for name, source in modules)


def inline_safe(text, what):
    if re.search(r"</script", text, re.I):
        raise SystemExit(f"{what} holds </script and cannot be inlined")
    return text


def page(template, css, module_js, scripts, app_head, catalogues):
    for marker, text in (("<!--@app-head@-->", app_head), ("<!--@catalogues@-->", catalogues),
                         ("/*@css@*/", css.read_text()),
                         ("/*@module@*/", inline_safe(module_js, "the module")),
                         ("/*@page@*/", inline_safe(scripts, "the page's scripts"))):
        if marker not in template:
            raise SystemExit(f"the template has no {marker}")
        template = template.replace(marker, text, 1)
    return template


def app_module(module_js, app):
    """The app's module's JS, its wasm copied into the app as
    rollwheel.wasm and named so in it."""
    wasm = module_js.with_suffix(".wasm")
    text = module_js.read_text()
    if f'"{wasm.name}"' not in text:
        raise SystemExit(f"{module_js} does not name {wasm.name}")
    shutil.copyfile(wasm, app / "rollwheel.wasm")
    return text.replace(f'"{wasm.name}"', '"rollwheel.wasm"')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", type=Path, required=True)
    parser.add_argument("--texts", type=Path, required=True, help="the table of user texts, JSON")
    parser.add_argument("--css", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True, help="the module's JS, wasm embedded")
    parser.add_argument("--app-module", type=Path, required=True,
                        help="the app's module's JS, its wasm beside it")
    parser.add_argument("--entry", type=Path, required=True, help="the page's entry module")
    parser.add_argument("--manifest", type=Path, required=True)
    parser.add_argument("--service-worker", type=Path, required=True)
    parser.add_argument("--icon", type=Path, action="append", required=True,
                        help="an icon render, rollwheel-SIZE.png")
    parser.add_argument("--scalable-icon", type=Path, required=True, help="the icon's drawing, SVG")
    parser.add_argument("--translation", type=Path, action="append", default=[],
                        help="a language's Qt Linguist file, rollwheel_LANG.ts")
    parser.add_argument("--unlisted-translation", type=Path, action="append", default=[],
                        help="a language the menu does not list (the tests'), shown by ?lang=")
    parser.add_argument("--out", type=Path, required=True, help="folder for rollwheel.html and app/")
    parser.add_argument("--sizes", action="store_true",
                        help="print what each language adds to the page, plain and with gzip -9")
    args = parser.parse_args()

    table = Table(args.texts)
    translations = sorted((read_translation(path, table) for path in args.translation), key=lambda t: t[0])
    unlisted = sorted((read_translation(path, table) for path in args.unlisted_translation), key=lambda t: t[0])
    catalogues = catalogues_script(table, translations, unlisted)
    if args.sizes:
        report_sizes(translations + unlisted)
    template = filled_template(named_entries(args.template.read_text()), table)
    scripts = page_scripts(args.entry, table)
    table.check_page_entries_used()

    icons = {int(re.search(r"-(\d+)\.png$", path.name).group(1)): path for path in args.icon}
    tab_icon = icons[min(icons, key=lambda size: abs(size - 32))]
    args.out.mkdir(parents=True, exist_ok=True)

    single_head = ('<link rel="icon" type="image/png" href="data:image/png;base64,'
                   + base64.b64encode(tab_icon.read_bytes()).decode() + '">')
    (args.out / "rollwheel.html").write_text(
        page(template, args.css, args.module.read_text(), scripts, single_head, catalogues))

    app = args.out / "app"
    if app.exists():
        shutil.rmtree(app)
    (app / "icons").mkdir(parents=True)
    for path in [*icons.values(), args.scalable_icon]:
        shutil.copyfile(path, app / "icons" / path.name)
    largest = icons[max(icons)]
    app_head = "\n".join([
        '<link rel="manifest" href="manifest.webmanifest">',
        f'<link rel="icon" type="image/png" href="icons/{tab_icon.name}">',
        f'<link rel="apple-touch-icon" href="icons/{largest.name}">',
        '<meta name="theme-color" content="#4d79b8">',
        '<meta name="apple-mobile-web-app-capable" content="yes">',
        '<meta name="rollwheel-release" content="">',
    ])
    index = page(template, args.css, app_module(args.app_module, app), scripts, app_head, catalogues)
    (app / "index.html").write_text(index)

    manifest = json.loads(args.manifest.read_text())
    manifest["icons"] = [{"src": f"icons/{path.name}", "sizes": f"{size}x{size}", "type": "image/png"}
                         for size, path in sorted(icons.items()) if size >= 48]
    # Any size from the drawing, for the launchers that want one larger than
    # the renders.
    manifest["icons"].append({"src": f"icons/{args.scalable_icon.name}", "sizes": "any",
                              "type": "image/svg+xml"})
    (app / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")

    app_release.make_release(app, args.service_worker)


if __name__ == "__main__":
    main()
