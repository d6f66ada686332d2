#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# optimised build, the sanitizer build, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test

cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target decimal_reader_fuzz
ctest --test-dir build/fuzz --output-on-failure -R fuzz

# Both ways of installing, on fresh Debian 12 roots.
scripts/clean-root-check.sh
scripts/cross-check.sh
