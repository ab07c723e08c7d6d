#!/usr/bin/env bash
# Plays the monkey test for as long as one asks, on the sanitizer build:
#   tools/monkey.sh [FIRST_SEED-LAST_SEED] [ACTIONS_PER_SEED]
# e.g. tools/monkey.sh 1-20 5000 plays 100,000 actions from twenty seeds, each
# seed starting in turn from a new game and from each fixture save. A failure
# prints its seed, its start and its last actions, and how to replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-1-20}"
actions="${2:-5000}"
build=build/sanitize
if [ ! -x "$build/test_monkey" ]; then
    cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
        "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DQUILLMORET_WERROR=ON -DQUILLMORET_SANITIZE=ON
fi
cmake --build "$build" -j"$(nproc)" --target test_monkey
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QUILLMORET_MONKEY_SEEDS="$seeds" QUILLMORET_MONKEY_ACTIONS="$actions" \
    "$build/test_monkey" play 2>&1 | grep -v "^QWARN.*This plugin does not support"
