#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# optimised build, the sanitizer build, a short fuzzing run, both ways of
# installing on fresh Debian 12 roots, and the arm64 and armhf builds under
# qemu.  Every stage runs even when an earlier one failed; a summary line per
# stage (name, PASS or FAIL, seconds) ends the output, and the exit code is
# non-zero when any stage failed.
#
#   ./test.sh                 every stage
#   ./test.sh fuzz optimised  only the stages named
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test || exit 1

# One line per stage: "name|commands".
stages=(
  "optimised|cmake --preset default >/dev/null && cmake --build --preset default && ctest --preset default"
  "sanitizers|cmake --preset asan >/dev/null && cmake --build --preset asan && ctest --preset asan"
  "fuzz|cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --target decimal_reader_fuzz && ctest --test-dir build/fuzz --output-on-failure -R fuzz"
  "clean-root|scripts/clean-root-check.sh"
  "cross|scripts/cross-check.sh"
)

wanted() {
  [ $# -eq 1 ] && return 0
  local name=$1 arg
  shift
  for arg in "$@"; do [ "$arg" = "$name" ] && return 0; done
  return 1
}

summary=()
failed=0
for stage in "${stages[@]}"; do
  name=${stage%%|*}
  wanted "$name" "$@" || continue
  echo "=== stage $name"
  started=$SECONDS
  if bash -c "${stage#*|}"; then result=PASS; else result=FAIL; failed=1; fi
  summary+=("$(printf '%-12s %s %5d s' "$name" "$result" $((SECONDS - started)))")
done

if [ ${#summary[@]} -eq 0 ]; then
  echo "no stage named: $*; stages: ${stages[*]%%|*}" >&2
  exit 2
fi
echo "=== summary"
printf '%s\n' "${summary[@]}"
exit $failed
