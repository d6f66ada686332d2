"""Puts the end-to-end tooling (tests/e2e: the session, the harness, the
designed values) on the import path of the scripts that drive the program:
imported before them."""

import os
import sys

E2E_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "e2e")
if E2E_DIR not in sys.path:
    sys.path.insert(0, E2E_DIR)
