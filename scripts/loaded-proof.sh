#!/usr/bin/env bash
# The suite on a busy machine: keeps every core busy with a CPU hog
# (stress-ng) and runs ./test.sh RUNS times (default 1), each time as SUITES
# suites side by side (default 2), each in a fresh clone of HEAD, so that
# every suite has the hog and the other suites beside it.  Prints each
# suite's result and time and the highest load average seen during the run;
# a suite's output is in its clone's test.log.  Exits non-zero when any
# suite failed.
#
#   scripts/loaded-proof.sh [RUNS [SUITES]]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1}
suites=${2:-2}
scripts/install-deps.sh test || exit 1

stress-ng --cpu "$(nproc)" --quiet &
hog=$!
# The one-minute load average, every 5 s, into the file named by $loads.
loads=$(mktemp)
{ while sleep 5; do cut -d' ' -f1 /proc/loadavg; done >"$loads"; } &
sampler=$!
stop_helpers() { kill "$hog" "$sampler" 2>/dev/null; wait "$hog" "$sampler" 2>/dev/null; }
trap 'stop_helpers; rm -f "$loads"' EXIT

# Runs the suite in CLONE into CLONE/test.log; prints its line.
run_suite() {
  local clone=$1 started=$SECONDS result=PASS
  "$clone/test.sh" >"$clone/test.log" 2>&1 || result=FAIL
  printf '%s: %s %5d s\n' "$clone" $result $((SECONDS - started))
}

failed=0
for run in $(seq "$runs"); do
  echo "=== run $run of $runs: $suites suites side by side, load $(cut -d' ' -f1-3 /proc/loadavg)"
  : >"$loads"
  clones=()
  for _ in $(seq "$suites"); do
    clone=$(mktemp -d /tmp/rollwheel-loaded-XXXXXX)
    git clone --quiet . "$clone" || exit 1
    clones+=("$clone")
  done
  results=$(for clone in "${clones[@]}"; do run_suite "$clone" & done; wait)
  echo "$results"
  echo "highest load average: $(sort -g "$loads" | tail -n 1)"
  [[ "$results" != *FAIL* ]] || failed=1
done
exit $failed
