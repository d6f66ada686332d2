#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# optimised build, its 200-animation soak, the sanitizer build, a short
# fuzzing run, both ways of installing on fresh Debian 12 roots, and the arm64
# and armhf builds under qemu.
#
# The stages run side by side, since much of their time goes to waiting (for
# animation frames, for apt, for qemu) rather than to the CPU; those that run
# this machine's optimised program start once it is built.  Each stage writes
# its own log (build/logs/NAME.log); a line per stage (name, PASS or FAIL, its
# seconds and CPU seconds) ends the output, after the logs of the stages that
# failed.  Every stage runs even when another failed; the exit code is
# non-zero when any failed.
#
#   ./test.sh                 every stage
#   ./test.sh fuzz optimised  only the stages named
set -uo pipefail
cd "$(dirname "$0")"
# Everything any stage needs, installed before they run side by side.
scripts/install-deps.sh cross || exit 1

all_stages=(optimised soak sanitizers fuzz clean-root cross)
declare -A command=(
  [optimised]="cmake --build --preset default && ctest --preset default -LE soak"
  [soak]="ctest --preset default -L soak"
  [sanitizers]="cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan"
  [fuzz]="cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target decimal_reader_fuzz && ctest --test-dir build/fuzz --output-on-failure -R fuzz"
  [clean-root]="scripts/clean-root-check.sh"
  [cross]="scripts/cross-check.sh build/default/panel/rollwheel"
)
# The stages that run this machine's optimised program (the soak and the
# cross check's reference) start once it is built.
program_stages=(optimised soak cross)

for name in "$@"; do
  if [ -z "${command[$name]+set}" ]; then
    echo "no stage named $name; stages: ${all_stages[*]}" >&2
    exit 2
  fi
done
wanted=()
for name in "${all_stages[@]}"; do
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then wanted+=("$name"); fi
done
is_wanted() { [[ " ${wanted[*]} " == *" $1 "* ]]; }
any_wanted() {
  local name
  for name in "$@"; do is_wanted "$name" && return 0; done
  return 1
}

mkdir -p build/logs
declare -A pid result
begin() {
  local name=$1
  echo "=== $(date +%T) $name started (log: build/logs/$name.log)"
  (
    started=$SECONDS
    bash -c "${command[$name]}"
    status=$?
    echo $((SECONDS - started)) >"build/logs/$name.seconds"
    times >"build/logs/$name.times"  # this shell's, then its children's user and system time
    exit $status
  ) >"build/logs/$name.log" 2>&1 &
  pid[$name]=$!
}
# Waits for the next stage to end and reports it.
finish_next() {
  local done_pid name seconds cpu outcome=PASS
  wait -n -p done_pid || outcome=FAIL
  for name in "${!pid[@]}"; do
    [ "${pid[$name]}" = "$done_pid" ] || continue
    unset "pid[$name]"
    seconds=$(cat "build/logs/$name.seconds")
    cpu=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, "m"); n += t[1] * 60 + t[2] }
                         printf "%d", n }' "build/logs/$name.times")
    record "$name" $outcome "$seconds" "$cpu"
  done
}
# The stage's summary line, also printed as it ends: record NAME OUTCOME SECONDS CPU [WHY]
record() {
  result[$1]=$(printf '%-12s %s %5d s  (CPU %d s)' "$1" "$2" "$3" "$4")
  echo "=== $(date +%T) ${result[$1]}${5:+: $5}"
}
# Stopping the suite stops the stages running beside it.
trap 'kill $(jobs -p) 2>/dev/null; exit 130' INT TERM

for name in sanitizers fuzz clean-root; do
  is_wanted "$name" && begin "$name"
done

program_built=false
if any_wanted "${program_stages[@]}"; then
  echo "=== $(date +%T) building the optimised program (log: build/logs/program.log)"
  cmake --preset default >build/logs/program.log 2>&1 &&
    cmake --build --preset default --target rollwheel >>build/logs/program.log 2>&1 &&
    program_built=true
fi
for name in "${program_stages[@]}"; do
  is_wanted "$name" || continue
  if $program_built; then
    begin "$name"
  else
    { echo "the optimised program did not build:"; cat build/logs/program.log; } >"build/logs/$name.log"
    record "$name" FAIL 0 0 "the optimised program did not build"
  fi
done

while [ ${#pid[@]} -gt 0 ]; do finish_next; done

failed=0
for name in "${wanted[@]}"; do
  [[ "${result[$name]}" == *FAIL* ]] || continue
  failed=1
  echo "=== log of $name"
  cat "build/logs/$name.log"
done
echo "=== summary"
for name in "${wanted[@]}"; do echo "${result[$name]}"; done
exit $failed
