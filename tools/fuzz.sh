#!/usr/bin/env bash
# Fuzzes the save reader for as long as one asks, in its own build tree:
#   tools/fuzz.sh [SECONDS] [WORKERS]
# e.g. tools/fuzz.sh 3600 8 runs eight fuzzing processes for an hour. New
# inputs collect in build/fuzz/corpus; a crash or a broken invariant leaves
# its input as build/fuzz/crash-* and stops. Replay one with
#   build/fuzz/fuzz_saveFile build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
workers="${2:-1}"
build=build/fuzz
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DQUILLMORET_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_saveFile
mkdir -p "$build/corpus"
# The toolkit's font set-up keeps a few bytes for the whole run, which the
# leak check would take for a fault of the first input.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
exec ./fuzz_saveFile -max_total_time="$seconds" -workers="$workers" -jobs="$workers" \
    -detect_leaks=0 -dict=../../tests/hardening/fuzz/saveFile.dict \
    corpus ../../tests/hardening/saves
