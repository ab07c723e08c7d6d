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
# At the end it prints how many inputs were read, and how many a second in
# all and in each process. The game's data of each process (the lives that
# its loads end) is kept in a folder of its own that it removes at its end.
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
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
mkdir -p "$build/corpus"
eval "$(cmake -P tools/presetEnvironment.cmake fuzz)"
cd "$build"
rm -f fuzz-*.log
started=$(date +%s.%N)
status=0
./fuzz_saveFile -max_total_time="$seconds" "${runs[@]}" -workers="$workers" -jobs="$workers" \
    -detect_leaks=0 -print_final_stats=1 -dict=../../tests/hardening/fuzz/saveFile.dict \
    corpus ../../tests/hardening/saves || status=$?
ended=$(date +%s.%N)
# Each process's log ends with its count of inputs and its own rate.
cat fuzz-*.log 2>/dev/null | awk -v started="$started" -v ended="$ended" -v workers="$workers" '
    /^stat::number_of_executed_units:/ { inputs += $2 }
    /^stat::average_exec_per_sec:/ { rates += $2; processes++ }
    END {
        elapsed = ended - started
        if (elapsed <= 0) elapsed = 1
        printf "Inputs read: %d in %.0f s, %.0f a second", inputs, elapsed, inputs / elapsed
        if (processes > 0) printf ", %.0f a second in each of %d processes", rates / processes, processes
        printf "\n"
    }'
exit "$status"
