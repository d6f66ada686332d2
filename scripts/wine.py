"""Wine as the Windows checks use it (Python standard library only)."""

import os

WINE = "/usr/lib/wine/wine64"  # Debian 12 has no wine64 command
WINE_START = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine-start.sh")


def write_start_command(exe, folder):
    """Writes FOLDER/rollwheel, a command that starts the Windows program EXE
    on the session's display (named like the program, whose name the error
    box's title comes from); returns its path."""
    start = os.path.join(folder, "rollwheel")
    with open(start, "w") as f:
        f.write(f"#!/bin/sh\nexec {WINE_START} '{exe}'\n")
    os.chmod(start, 0o755)
    return start
