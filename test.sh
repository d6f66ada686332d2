#!/usr/bin/env bash
# Installs what the stages need and is missing, builds everything and runs
# every test, in stages that run side by side: much of their time goes to
# waiting (for animation frames, for apt, for qemu, for Wine) rather than to
# the CPU.  Within a stage, ctest runs several tests at once (the test
# presets' jobs).  Each stage writes build/logs/NAME.log and, as it ends, a
# line: its name, PASS or FAIL, its seconds and CPU seconds.  Every stage
# runs even when another failed; the output ends with the logs of the stages
# that failed and the stages' lines, and the exit code is non-zero when any
# failed.
#
#   ./test.sh                 every stage
#   ./test.sh fuzz optimised  only the stages named (and only their packages)
set -uo pipefail
cd "$(dirname "$0")"
# One line a stage: its name, when it starts, the package group it needs
# (scripts/install-deps.sh) and its command.  A stage starts at once (now),
# once this machine's optimised program is built (built), or at once though
# it runs the program later (early): it then waits with
# `flock build/logs/program.lock true`, as the lock is held while the program
# is built.  Qt for Windows, the windows stage's first step, is the longest
# chain of work from nothing, so it runs at the others' priority: at a lower
# one it got the cores only once the other stages had ended.
stages=(
  "optimised  built  test        cmake --build --preset default && ctest --preset default -LE soak"
  "soak       built  test        ctest --preset default -L soak"
  "sanitizers now    test        cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan"
  "fuzz       now    fuzz        cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target decimal_reader_fuzz && ctest --preset fuzz"
  "clean-root now    clean-root  scripts/clean-root-check.sh"
  "cross      built  cross       scripts/cross-check.sh build/default/panel/rollwheel"
  "windows    early  windows     scripts/build-windows-qt.sh >/dev/null && flock build/logs/program.lock true && scripts/windows-check.sh build/default/panel/rollwheel"
  "browser    early  web         scripts/browser-check.sh"
)
# The optimised program's build (preset default) configures the tests.
program_packages=test

declare -A start package_group command
names=()
for line in "${stages[@]}"; do
  read -r name when group rest <<<"$line"
  names+=("$name") start[$name]=$when package_group[$name]=$group command[$name]=$rest
done
for name in "$@"; do
  [ -n "${start[$name]+set}" ] || { echo "no stage named $name; stages: ${names[*]}" >&2; exit 2; }
done
# The stages asked for (all when none is named), in order.
wanted=()
for name in "${names[@]}"; do
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then wanted+=("$name"); fi
done
# The wanted stages that start at WHEN: now, early or built.
stages_at() { for name in "${wanted[@]}"; do [ "${start[$name]}" != "$1" ] || echo "$name"; done; }

# What the wanted stages need, installed once before they run side by side
# (apt runs one at a time); the stages' own scripts then find it installed.
groups=()
for name in "${wanted[@]}"; do groups+=("${package_group[$name]}"); done
if [ -n "$(stages_at built)$(stages_at early)" ]; then groups+=("$program_packages"); fi
scripts/install-deps.sh "${groups[@]}" || exit 1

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
exec {program_lock}>build/logs/program.lock
flock "$program_lock"
for name in $(stages_at now) $(stages_at early); do run_stage "$name" {program_lock}>&- & done
program=not-needed
if [ -n "$(stages_at built)$(stages_at early)" ]; then
  echo "=== $(date +%T) building the optimised program (log: build/logs/program.log)"
  program=failed
  { cmake --preset default && cmake --build --preset default --target rollwheel; } \
    >build/logs/program.log 2>&1 && program=built
fi
# The early stages go on (to fail at once when the program did not build).
exec {program_lock}>&-
if [ $program = built ]; then
  for name in $(stages_at built); do run_stage "$name" & done
elif [ $program = failed ]; then
  echo "=== the optimised program did not build; the stages that run it are not run:"
  cat build/logs/program.log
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
