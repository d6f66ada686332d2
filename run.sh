#!/usr/bin/env bash
# Installs what is missing, builds the program (tests and benchmarks left
# out) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
# Configure only a missing tree or one older than the presets; otherwise the
# build re-runs CMake by itself when a CMakeLists.txt changed, and does
# nothing when everything is up to date.
if [ ! -f build/run/CMakeCache.txt ] || [ CMakePresets.json -nt build/run/CMakeCache.txt ]; then
  cmake --preset run >/dev/null
fi
# Ninja itself rather than through cmake --build, whose start-up would double
# the time an up-to-date start takes.
ninja -C build/run rollwheel
exec build/run/panel/rollwheel
