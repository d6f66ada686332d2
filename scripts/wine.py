"""Wine as the Windows checks use it (Python standard library only).

    python3 scripts/wine.py PROGRAM.exe FOLDER   writes FOLDER/rollwheel,
                                                 prints its path
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WINE = os.path.join(HERE, "wine.sh")
WINE_START = os.path.join(HERE, "wine-start.sh")


def write_start_command(exe, folder):
    """Writes FOLDER/rollwheel, a command that starts the Windows program EXE
    on the session's display (named like the program, whose name the error
    box's title comes from); returns its path."""
    start = os.path.join(folder, "rollwheel")
    with open(start, "w") as f:
        f.write(f"#!/bin/sh\nexec {WINE_START} '{exe}'\n")
    os.chmod(start, 0o755)
    return start


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    print(write_start_command(*sys.argv[1:]))
