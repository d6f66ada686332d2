#!/usr/bin/env bash
# The suite on a busy machine: clones HEAD into a fresh directory, keeps
# every core busy with a CPU hog (stress-ng), runs ./test.sh there RUNS times
# in a row (default 3), stops the hog and prints each run's result and time.
# Exits non-zero when any run failed.
#
#   scripts/loaded-proof.sh [RUNS]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
scripts/install-deps.sh test || exit 1

clone=$(mktemp -d /tmp/rollwheel-loaded-XXXXXX)
git clone --quiet . "$clone" || exit 1
echo "fresh clone of $(git rev-parse --short HEAD) in $clone"

stress-ng --cpu "$(nproc)" --quiet &
hog=$!
stop_hog() { kill "$hog" 2>/dev/null && wait "$hog" 2>/dev/null; }
trap stop_hog EXIT

results=()
failed=0
for run in $(seq "$runs"); do
  echo "=== run $run of $runs, load $(cut -d' ' -f1-3 /proc/loadavg)"
  started=$SECONDS
  if "$clone/test.sh"; then result=PASS; else result=FAIL; failed=1; fi
  results+=("$(printf 'run %d: %s %5d s (load afterwards %s)' "$run" "$result" \
    $((SECONDS - started)) "$(cut -d' ' -f1-3 /proc/loadavg)")")
done
stop_hog
trap - EXIT

echo "=== under a CPU hog on $(nproc) cores"
printf '%s\n' "${results[@]}"
exit $failed
