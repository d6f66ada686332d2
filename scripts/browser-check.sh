#!/usr/bin/env bash
# The browser stage: the C libraries for the browser (scripts/build-web-deps.sh,
# from the cache when it holds them), the toolkit-free cores built for
# WebAssembly with the web preset and every core test run under Node, then
# the page in the browsers.
#   scripts/browser-check.sh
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

# The page in the browsers (tests/browser) runs here, after the cores it is
# built on.  Where a check compares the page with this machine's program,
# the stage in test.sh waits for it as the windows stage does (early, then
# `flock build/logs/program.lock true`) and passes build/default/panel/rollwheel.
