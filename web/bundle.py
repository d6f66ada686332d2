#!/usr/bin/env python3
"""Makes what a school gets from the page's sources and the built module.

- rollwheel.html: one self-contained file, the module (wasm embedded) and
  every script and style inlined, that runs opened from a file;
- app/: the same page for a web server, installable as an app: the web
  manifest, the icons, and a service worker that keeps it working offline.

The page's scripts are JavaScript modules; a page opened from a file cannot
load modules from beside it, so each module becomes a function scope here,
its imports read from the modules before it.
"""
import argparse
import base64
import hashlib
import json
import re
import shutil
from pathlib import Path

IMPORT = re.compile(r'^import\s+(?:\{([^}]*)\}|\*\s+as\s+(\w+))\s+from\s+"\./([\w]+)\.js";\s*$', re.M)
EXPORT_DECLARATION = re.compile(r'^export\s+((?:async\s+)?function\*?|const|let|class)\s+(\w+)', re.M)
EXPORT_LIST = re.compile(r'^export\s+\{([^}]*)\};?\s*$', re.M)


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


def inline_safe(text, what):
    if re.search(r"</script", text, re.I):
        raise SystemExit(f"{what} holds </script and cannot be inlined")
    return text


def page(template, css, module_js, page_modules, app_head):
    scripts = "const modules = {};\n" + "".join(
        module_scope(path.stem, path.read_text()) for path in page_modules)
    html = template.read_text()
    for marker, text in (("<!--@app-head@-->", app_head), ("/*@css@*/", css.read_text()),
                         ("/*@module@*/", inline_safe(module_js.read_text(), "the module")),
                         ("/*@page@*/", inline_safe(scripts, "the page's scripts"))):
        if marker not in html:
            raise SystemExit(f"{template}: no {marker}")
        html = html.replace(marker, text, 1)
    return html


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--template", type=Path, required=True)
    parser.add_argument("--css", type=Path, required=True)
    parser.add_argument("--module", type=Path, required=True, help="the module's JS, wasm embedded")
    parser.add_argument("--manifest", type=Path, required=True)
    parser.add_argument("--service-worker", type=Path, required=True)
    parser.add_argument("--icon", type=Path, action="append", required=True,
                        help="an icon render, rollwheel-SIZE.png")
    parser.add_argument("--scalable-icon", type=Path, required=True, help="the icon's drawing, SVG")
    parser.add_argument("--out", type=Path, required=True, help="folder for rollwheel.html and app/")
    parser.add_argument("modules", type=Path, nargs="+", help="the page's modules, each after those it imports")
    args = parser.parse_args()

    icons = {int(re.search(r"-(\d+)\.png$", path.name).group(1)): path for path in args.icon}
    tab_icon = icons[min(icons, key=lambda size: abs(size - 32))]
    args.out.mkdir(parents=True, exist_ok=True)

    single_head = ('<link rel="icon" type="image/png" href="data:image/png;base64,'
                   + base64.b64encode(tab_icon.read_bytes()).decode() + '">')
    (args.out / "rollwheel.html").write_text(
        page(args.template, args.css, args.module, args.modules, single_head))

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
    ])
    index = page(args.template, args.css, args.module, args.modules, app_head)
    (app / "index.html").write_text(index)

    manifest = json.loads(args.manifest.read_text())
    manifest["icons"] = [{"src": f"icons/{path.name}", "sizes": f"{size}x{size}", "type": "image/png"}
                         for size, path in sorted(icons.items()) if size >= 48]
    # Any size from the drawing, for the launchers that want one larger than
    # the renders.
    manifest["icons"].append({"src": f"icons/{args.scalable_icon.name}", "sizes": "any",
                              "type": "image/svg+xml"})
    (app / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2) + "\n")

    # The service worker's cache is named by the files it keeps, so that a
    # new build replaces the old one.
    kept = ["./", "index.html", "manifest.webmanifest"] + [
        f"icons/{path.name}" for path in [*icons.values(), args.scalable_icon]]
    digest = hashlib.sha256()
    for name in kept[1:]:
        digest.update((app / name).read_bytes())
    worker = args.service_worker.read_text()
    worker = worker.replace("/*@version@*/", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("/*@files@*/", json.dumps(kept))
    (app / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
