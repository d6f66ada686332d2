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

The page's scripts are JavaScript modules; a page opened from a file cannot
load modules from beside it, so each module becomes a function scope here,
after the modules it imports, found from the entry module's imports.
"""
import argparse
import base64
import json
import re
import shutil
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
    return "\n".join(lines) + "\n"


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


def page(template, css, module_js, scripts, app_head):
    for marker, text in (("<!--@app-head@-->", app_head), ("/*@css@*/", css.read_text()),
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
    parser.add_argument("--out", type=Path, required=True, help="folder for rollwheel.html and app/")
    args = parser.parse_args()

    table = Table(args.texts)
    template = filled_template(args.template.read_text(), table)
    scripts = page_scripts(args.entry, table)
    table.check_page_entries_used()

    icons = {int(re.search(r"-(\d+)\.png$", path.name).group(1)): path for path in args.icon}
    tab_icon = icons[min(icons, key=lambda size: abs(size - 32))]
    args.out.mkdir(parents=True, exist_ok=True)

    single_head = ('<link rel="icon" type="image/png" href="data:image/png;base64,'
                   + base64.b64encode(tab_icon.read_bytes()).decode() + '">')
    (args.out / "rollwheel.html").write_text(
        page(template, args.css, args.module.read_text(), scripts, single_head))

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
    index = page(template, args.css, app_module(args.app_module, app), scripts, app_head)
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
