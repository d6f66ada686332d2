#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in stages
# that run side by side: much of their time goes to waiting (for animation
# frames, for apt, for qemu, for Wine) rather than to the CPU.  Within a
# stage, ctest runs several tests at once (the test presets' jobs).  Each stage writes
# build/logs/NAME.log and, as it ends, a line: its name, PASS or FAIL, its
# seconds and CPU seconds.  Every stage runs even when another failed; the
# output ends with the logs of the stages that failed and the stages' lines,
# and the exit code is non-zero when any failed.
#
#   ./test.sh                 every stage
#   ./test.sh fuzz optimised  only the stages named
set -uo pipefail
cd "$(dirname "$0")"
# Everything the stages need, installed before they run side by side.
scripts/install-deps.sh all || exit 1

# One line a stage: its name, when it starts (at once, or once this
# machine's optimised program is built) and its command.
stages=(
  "optimised  built  cmake --build --preset default && ctest --preset default -LE soak"
  "soak       built  ctest --preset default -L soak"
  "sanitizers now    cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan"
  "fuzz       now    cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target decimal_reader_fuzz && ctest --preset fuzz"
  "clean-root now    scripts/clean-root-check.sh"
  "cross      built  scripts/cross-check.sh build/default/panel/rollwheel"
  "windows    built  scripts/windows-check.sh build/default/panel/rollwheel"
)

declare -A start command
names=()
for line in "${stages[@]}"; do
  read -r name when rest <<<"$line"
  names+=("$name") start[$name]=$when command[$name]=$rest
done
for name in "$@"; do
  [ -n "${start[$name]+set}" ] || { echo "no stage named $name; stages: ${names[*]}" >&2; exit 2; }
done
# The stages asked for (all when none is named), in order.
wanted=()
for name in "${names[@]}"; do
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then wanted+=("$name"); fi
done
# The wanted stages that start at WHEN: now, or once the program is built.
stages_at() { for name in "${wanted[@]}"; do [ "${start[$name]}" != "$1" ] || echo "$name"; done; }

mkdir -p build/logs
# Runs one stage into its log and prints its line (also kept as NAME.result).
run_stage() {
  local name=$1 outcome=PASS real user system TIMEFORMAT='%0R %0U %0S'
  echo "=== $(date +%T) $name started (log: build/logs/$name.log)"
  { time bash -c "${command[$name]}" >"build/logs/$name.log" 2>&1 || outcome=FAIL; } \
    2>"build/logs/$name.time"
  read -r real user system <"build/logs/$name.time"
  printf '%-12s %s %5d s  (CPU %d s)\n' "$name" $outcome "$real" $((user + system)) |
    tee "build/logs/$name.result"
}
# Stopping the suite stops the stages running beside it.
trap 'kill $(jobs -p) 2>/dev/null; exit 130' INT TERM

rm -f build/logs/*.result
for name in $(stages_at now); do run_stage "$name" & done
if [ -n "$(stages_at built)" ]; then
  echo "=== $(date +%T) building the optimised program (log: build/logs/program.log)"
  if { cmake --preset default && cmake --build --preset default --target rollwheel; } \
       >build/logs/program.log 2>&1; then
    for name in $(stages_at built); do run_stage "$name" & done
  else
    echo "=== the optimised program did not build; the stages that run it are not run:"
    cat build/logs/program.log
  fi
fi
wait

failed=0
for name in "${wanted[@]}"; do
  if ! grep -qs PASS "build/logs/$name.result"; then
    failed=1
    echo "=== log of $name"
    cat "build/logs/$name.log" 2>/dev/null
  fi
done
echo "=== summary"
for name in "${wanted[@]}"; do
  cat "build/logs/$name.result" 2>/dev/null || printf '%-12s FAIL (not run)\n' "$name"
done
exit $failed
