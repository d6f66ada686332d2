#!/usr/bin/env python3
"""Makes the installable folder of the page (app/) a release: every file the
service worker keeps beside the page is named by its content
(rollwheel.0123456789abcdef.wasm), the page and the manifest name them so,
and the worker lists them with the release's name, a digest of every file,
which the page carries too.  So a new release is a new worker, byte for
byte, whatever changed in it, even the page alone; and no file kept under
one name ever has other bytes, so a stale copy in a browser's HTTP cache is
never taken for a new one.

Run again on a release whose files were changed, it names them anew.

Usage: app_release.py APP_FOLDER WORKER_TEMPLATE
"""
import argparse
import hashlib
import json
import re
from pathlib import Path

PAGE = "index.html"
MANIFEST_GLOB = "manifest*.webmanifest"
WORKER = "sw.js"
# A file's name, with the digest of an earlier naming if it has one.
NAMED = re.compile(r"^(?P<stem>.+?)(?:\.(?P<digest>[0-9a-f]{16}))?(?P<suffix>\.[A-Za-z0-9]+)$")
# Where the page carries the release's name.
RELEASE_META = re.compile(r'(<meta name="rollwheel-release" content=")[0-9a-f]*(">)')


def digest_of(data):
    return hashlib.sha256(data).hexdigest()[:16]


def name_by_content(app, path, referrers):
    """Renames the file after its content and rewrites its quoted relative
    name in the referring files; returns its new path."""
    parts = NAMED.match(path.name)
    if not parts:
        raise SystemExit(f"{path}: a name the release cannot take")
    named = path.with_name(f"{parts['stem']}.{digest_of(path.read_bytes())}{parts['suffix']}")
    if named == path:
        return path
    path.rename(named)
    old, new = (f'"{p.relative_to(app).as_posix()}"' for p in (path, named))
    for referrer in referrers:
        referrer.write_text(referrer.read_text().replace(old, new))
    return named


def kept_files(app):
    """What the worker keeps beside the page: every file but the page and
    the worker, in a stable order."""
    return sorted(p for p in app.rglob("*") if p.is_file() and p.name not in (PAGE, WORKER))


def release_name(app, page_text, worker_text):
    """The digest of the page (its release name left out), of the worker's
    source and of every file kept, with their names: a change to any of
    them is a new release."""
    digest = hashlib.sha256(RELEASE_META.sub(r"\1\2", page_text).encode())
    digest.update(b"\0" + worker_text.encode() + b"\0")
    for path in kept_files(app):
        digest.update(path.relative_to(app).as_posix().encode() + b"\0")
        digest.update(path.read_bytes())
    return digest.hexdigest()[:16]


def make_release(app, worker_template):
    page = app / PAGE
    page_text = page.read_text()
    if not RELEASE_META.search(page_text):
        raise SystemExit(f"{page} does not carry the release's name")
    manifests = list(app.glob(MANIFEST_GLOB))
    # Named in the order they refer to each other: the icons are named in
    # the manifest, the manifest and the module in the page.
    for path in kept_files(app):
        if path not in manifests:
            name_by_content(app, path, [*manifests, page])
    for manifest in manifests:
        name_by_content(app, manifest, [page])

    page_text = page.read_text()
    worker = worker_template.read_text()
    release = release_name(app, page_text, worker)
    page.write_text(RELEASE_META.sub(rf"\g<1>{release}\g<2>", page_text))
    files = [path.relative_to(app).as_posix() for path in kept_files(app)]
    for marker, value in (("/*@release@*/", release), ("/*@files@*/", files)):
        if marker not in worker:
            raise SystemExit(f"{worker_template} has no {marker}")
        worker = worker.replace(marker, json.dumps(value))
    (app / WORKER).write_text(worker)
    return release


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("app", type=Path, help="the app's folder")
    parser.add_argument("worker", type=Path, help="the service worker's source (web/app/sw.js)")
    args = parser.parse_args()
    print(make_release(args.app, args.worker))


if __name__ == "__main__":
    main()
