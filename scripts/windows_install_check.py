#!/usr/bin/env python3
"""The Windows installer under Wine, in the Wine prefix of WINEPREFIX: a
silent install, its Start-menu entry and "Apps and features" entry, the
installed program drawing Setting's picture as this machine's program does,
then a silent uninstall that leaves no file and no registry entry of it.

Wine's user is an administrator, so this installs for all users (the
per-user install is the same installer with the current user's folders).

Usage: python3 scripts/windows_install_check.py REFERENCE_PROGRAM SETUP.exe
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from cross_pictures import pictures
from wine import WINE, windows_path, write_start_command

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Rollwheel"
SHORTCUT = "ProgramData/Microsoft/Windows/Start Menu/Programs/Rollwheel.lnk"
# Where Wine and the installers put passing files of their own.
PASSING = re.compile(r"^(windows/temp|users/[^/]+/(AppData/Local/)?Temp)(/|$)", re.IGNORECASE)


def drive_c():
    return os.path.join(os.environ["WINEPREFIX"], "drive_c")


def files():
    """Every file and folder of drive C, but Wine's passing ones."""
    found = set()
    for folder, subfolders, names in os.walk(drive_c()):
        relative = os.path.relpath(folder, drive_c())
        for name in subfolders + names:
            path = os.path.normpath(os.path.join(relative, name))
            if not PASSING.match(path):
                found.add(path)
    return found


def wine(*args, check=True):
    return subprocess.run([WINE, *args], capture_output=True, text=True, check=check, timeout=120)


def registry_value(root, name):
    """A value of the uninstall entry under root (HKLM or HKCU), or None."""
    result = wine("reg", "query", f"{root}\\{UNINSTALL_KEY}", "/v", name, check=False)
    match = re.search(rf"{name}\s+REG_\w+\s+(.*)", result.stdout)
    return match.group(1).strip() if result.returncode == 0 and match else None


def registry_mentions():
    """Lines of the exported Software keys that name the program."""
    mentions = []
    with tempfile.TemporaryDirectory() as folder:
        for root in ("HKEY_LOCAL_MACHINE\\Software", "HKEY_CURRENT_USER\\Software"):
            export = os.path.join(folder, "export.reg")
            wine("regedit", "/E", windows_path(export), root)
            with open(export, encoding="utf-16", errors="replace") as f:
                mentions += [line for line in f if "rollwheel" in line.lower()]
    return mentions


def unix_path(windows_path):
    return wine("winepath", "-u", windows_path).stdout.strip()


def main():
    reference, setup = sys.argv[1:3]
    # From the file's name alone: the folders above it may hold "rollwheel-".
    version = re.fullmatch(r"rollwheel-(.+)-setup\.exe", os.path.basename(setup)).group(1)
    failures = []

    def check(condition, what):
        print(("ok: " if condition else "FAILED: ") + what)
        if not condition:
            failures.append(what)

    before = files()
    check(not registry_mentions(), "no registry entry names the program before the install")
    started = time.monotonic()
    result = subprocess.run([WINE, setup, "/S"], capture_output=True, timeout=300)
    print(f"silent install: code {result.returncode}, {time.monotonic() - started:.1f} s")
    check(result.returncode == 0, "the silent install ends with code 0")

    location = registry_value("HKLM", "InstallLocation")
    check(location is not None, "an Apps and features entry for all users")
    check(registry_value("HKLM", "DisplayVersion") == version,
          f"the entry's version is {version}")
    check(registry_value("HKLM", "DisplayName") == "Rollwheel", "the entry's name")
    folder = unix_path(location) if location else ""
    installed = os.path.join(folder, "rollwheel.exe")
    check(os.path.isfile(installed), f"the program installed in {location}")
    check(os.path.isfile(os.path.join(drive_c(), SHORTCUT)), "the Start-menu entry")
    print("installed:", sorted(files() - before))

    if os.path.isfile(installed):
        with tempfile.TemporaryDirectory() as bin_folder:
            start = write_start_command(installed, bin_folder)
            expected, _, _ = pictures(reference, 0)
            drawn, _, _ = pictures(start, 0, expected)
            check(drawn == expected and drawn is not None,
                  "the installed program draws Setting's picture as this machine's program")

        # The uninstaller copies itself away and returns at once; the
        # folder goes when that copy is done.
        result = wine(os.path.join(location, "uninstall.exe"), "/S", check=False)
        check(result.returncode == 0, "the silent uninstall starts")
        deadline = time.monotonic() + 120
        while os.path.exists(folder) and time.monotonic() < deadline:
            time.sleep(0.5)
    left = files() - before
    check(not left, f"the uninstall leaves no file behind: {sorted(left)}")
    check(registry_value("HKLM", "InstallLocation") is None
          and registry_value("HKCU", "InstallLocation") is None,
          "the uninstall removes the Apps and features entry")
    mentions = registry_mentions()
    check(not mentions, f"no registry entry names the program after the uninstall: {mentions}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
