#!/usr/bin/env python3
"""The Windows program's start command under Wine (scripts/wine.py) ends
with the code the program ended with, as Windows recorded it: zero only for
zero, every other code non-zero, and non-zero when there was no program to
run.  Wine's own cmd.exe, in the Wine prefix of WINEPREFIX, ends with the
codes asked of it.

Usage: python3 test_wine_exit_code.py, with WINEPREFIX set and the windows
preset's exit_code_launcher built (scripts/windows-check.sh runs it).
"""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from wine import CODE_BEYOND_A_BYTE, NO_CODE, write_start_command  # noqa: E402

# (the code cmd.exe ends with, what the start command ends with)
CODES = [
    (0, 0),
    (1, 1),
    (3, 3),
    (255, 255),
    (256, CODE_BEYOND_A_BYTE),  # a byte of it would read as 0
    (0xC0000005, CODE_BEYOND_A_BYTE),  # a crash's code: an access violation
]
TIMEOUT = 120


def cmd_exe():
    return os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", "system32", "cmd.exe")


class StartCommandExitCode(unittest.TestCase):

    def end_of(self, exe, *arguments):
        """(status, error output) of the start command for exe."""
        with tempfile.TemporaryDirectory() as folder:
            start = write_start_command(exe, folder, *arguments)
            result = subprocess.run([start], capture_output=True, text=True, timeout=TIMEOUT)
        return result.returncode, result.stderr

    def test_the_command_ends_with_the_programs_code(self):
        for code, expected in CODES:
            with self.subTest(code=hex(code)):
                # cmd.exe takes a code as a signed 32-bit number.
                signed = code - (1 << 32) if code >= 1 << 31 else code
                status, stderr = self.end_of(cmd_exe(), "/c", "exit", str(signed))
                self.assertEqual(status, expected, f"error output {stderr!r}")

    def test_no_program_is_no_code(self):
        with tempfile.TemporaryDirectory() as folder:
            status, stderr = self.end_of(os.path.join(folder, "missing.exe"))
        self.assertEqual(status, NO_CODE, f"error output {stderr!r}")
        self.assertIn("missing.exe", stderr)


if __name__ == "__main__":
    if "WINEPREFIX" not in os.environ:
        sys.exit("WINEPREFIX is not set")
    unittest.main(verbosity=2)
