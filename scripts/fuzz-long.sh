#!/usr/bin/env bash
# Builds the fuzz preset and runs the decimal reader fuzzer for a longer time.
# Usage: scripts/fuzz-long.sh [seconds]   (default 600)
# Inputs found along the way stay in build/fuzz/fuzz/corpus-long; a crash
# leaves its input in the current directory as crash-<hash>.
set -euo pipefail

seconds="${1:-600}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [seconds]" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

cmake --preset fuzz
cmake --build --preset fuzz --target decimal_reader_fuzz

work="build/fuzz/fuzz/corpus-long"
mkdir -p "$work"
exec build/fuzz/fuzz/decimal_reader_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -dict=fuzz/decimal_reader.dict "$work" fuzz/corpus
