"""Wine as the Windows checks use it (Python standard library only).

    python3 scripts/wine.py PROGRAM.exe FOLDER   writes FOLDER/rollwheel,
                                                 prints its path
    python3 scripts/wine.py --run PROGRAM.exe [ARGUMENT...]
                                                 runs PROGRAM under Wine on
                                                 this display, ends with its
                                                 exit code
    python3 scripts/wine.py --test PROGRAM.exe [ARGUMENT...]
                                                 the same, for a test program
                                                 (CTest's emulator), with the
                                                 Wine server left running

A Windows program's exit code is read from Windows, not from the Unix status
of its Wine process: Wine's server ends that process with SIGKILL when its
Unix teardown outlives the program's last thread by half a second, as on a
busy machine, and the status is then -9 whatever the program returned.  So
the program runs under the exit-code launcher (tests/e2e/exit_code_launcher.cpp,
built by the windows preset), which waits for it and writes the code Wine's
server recorded to a file before it ends itself.
"""

import os
import shlex
import signal
import subprocess
import sys
import tempfile

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from xclient import die_with_parent

HERE = os.path.dirname(os.path.abspath(__file__))
WINE = os.path.join(HERE, "wine.sh")
WINE_START = os.path.join(HERE, "wine-start.sh")
LAUNCHER = os.path.join(HERE, "..", "build", "windows", "tests", "exit_code_launcher.exe")
# What a run ends with for a code beyond a Unix status's byte (an exception
# code, say), and when the launcher gave no code.
CODE_BEYOND_A_BYTE = 255
NO_CODE = 125


def windows_path(path):
    """The Windows path of a file of this machine (Wine's drive Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def write_start_command(exe, folder, *arguments):
    """Writes FOLDER/rollwheel, a command that starts the Windows program EXE
    (with ARGUMENTS) on the session's display (named like the program, whose
    name the error box's title comes from) and ends with the program's exit
    code; returns its path.  The program runs in a process of its own, not
    the command's: its windows name it (_NET_WM_PID)."""
    start = os.path.join(folder, "rollwheel")
    command = [sys.executable, os.path.abspath(__file__), "--run", exe, *arguments]
    with open(start, "w") as f:
        f.write(f"#!/bin/sh\nexec {shlex.join(command)}\n")
    os.chmod(start, 0o755)
    return start


def run(wine, exe, *arguments):
    """Runs the Windows program EXE under the exit-code launcher, through
    WINE (WINE or WINE_START); its exit code, CODE_BEYOND_A_BYTE for one that
    a Unix status cannot hold, NO_CODE when the launcher wrote none (it says
    why on the error output).  Ending this command (SIGTERM) ends the
    launcher, and the program with it."""
    with tempfile.TemporaryDirectory(prefix="rollwheel-exit-code-") as folder:
        code_file = os.path.join(folder, "code")
        launcher = subprocess.Popen(
            [wine, LAUNCHER, windows_path(code_file), windows_path(exe), *arguments],
            preexec_fn=die_with_parent)
        signal.signal(signal.SIGTERM, lambda *_: launcher.terminate())
        status = launcher.wait()
        try:
            with open(code_file) as f:
                code = int(f.read())
        except (OSError, ValueError):
            print(f"wine.py: no exit code of {exe} (the launcher's status {status})",
                  file=sys.stderr)
            return NO_CODE
    if code > CODE_BEYOND_A_BYTE:
        print(f"wine.py: {exe} ended with code {code:#x}", file=sys.stderr)
        return CODE_BEYOND_A_BYTE
    return code


if __name__ == "__main__":
    runs = {"--run": WINE_START, "--test": WINE}
    if len(sys.argv) >= 3 and sys.argv[1] in runs:
        sys.exit(run(runs[sys.argv[1]], *sys.argv[2:]))
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    print(write_start_command(*sys.argv[1:]))
