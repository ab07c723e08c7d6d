#!/usr/bin/env bash
# Fuzzes the save reader for as long as one asks, in its own build tree:
#   tools/fuzz.sh [SECONDS] [WORKERS] [INPUTS]
# e.g. tools/fuzz.sh 3600 8 runs eight fuzzing processes for an hour, and
# tools/fuzz.sh 86400 12 10000000 has twelve of them read ten million inputs
# between them, stopping early only after a day. New inputs collect in
# build/fuzz/corpus and each process logs to build/fuzz/fuzz-N.log; a crash
# or a broken invariant leaves its input as build/fuzz/crash-* and stops.
# Replay one with
#   build/fuzz/fuzz_saveFile build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
workers="${2:-1}"
inputs="${3:-}"
runs=()
if [[ -n "$inputs" ]]; then
    runs=(-runs=$(((inputs + workers - 1) / workers)))
fi
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DQUILLMORET_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_saveFile
mkdir -p "$build/corpus"
# The toolkit's font set-up keeps a few bytes for the whole run, which the
# leak check would take for a fault of the first input.
# A smaller quarantine keeps each process's memory flat over a long run.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=64
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
exec ./fuzz_saveFile -max_total_time="$seconds" "${runs[@]}" -workers="$workers" -jobs="$workers" \
    -detect_leaks=0 -dict=../../tests/hardening/fuzz/saveFile.dict \
    corpus ../../tests/hardening/saves
