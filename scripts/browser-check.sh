#!/usr/bin/env bash
# The browser stage: the C libraries for the browser (scripts/build-web-deps.sh,
# from the cache when it holds them), the toolkit-free cores built for
# WebAssembly with the web preset and every core test run under Node, then
# the page in the browsers.
#   scripts/browser-check.sh [DESKTOP_PROGRAM]
# The page's pictures are checked against DESKTOP_PROGRAM's (by default
# build/default/panel/rollwheel, which ./test.sh builds meanwhile and
# unlocks build/logs/program.lock when it is).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. scripts/common.sh
scripts/install-deps.sh web

log "GMP, MPFR and giflib for the browser"
scripts/build-web-deps.sh >/dev/null

log "the toolkit-free cores for the browser (preset web)"
cmake --preset web >/dev/null
cmake --build --preset web

log "core tests under Node"
ctest --preset web --no-tests=error

log "the page in Chromium, WebKit and Firefox"
desktop=${1:-build/default/panel/rollwheel}
if [ -e build/logs/program.lock ]; then flock build/logs/program.lock true; fi
tests/browser/run-tests.sh build/web/web/rollwheel.html "$desktop"
