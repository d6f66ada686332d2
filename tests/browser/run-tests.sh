#!/usr/bin/env bash
# The page in the browsers: every *.test.mjs here under node's test runner,
# on the single file PAGE_HTML, against the desktop program's pictures.
#   tests/browser/run-tests.sh PAGE_HTML DESKTOP_PROGRAM
# The npm packages come from the lock file (npm ci) and stay installed while
# it is unchanged.  ROLLWHEEL_ENGINES=chromium,webkit,firefox picks engines.
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,6s/^# \{0,1\}//p' "$0" >&2; exit 2; }
page=$(realpath "$1")
desktop=$(realpath "$2")
cd "$(dirname "$0")"
if ! cmp -s package-lock.json node_modules/.rollwheel-lock; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.rollwheel-lock
fi
# Three files at a time: each drives one browser at a time.
ROLLWHEEL_PAGE=$page ROLLWHEEL_DESKTOP=$desktop exec node --test --test-concurrency=3 ./*.test.mjs
