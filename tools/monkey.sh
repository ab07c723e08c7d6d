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
    cmake --preset sanitize
fi
cmake --build --preset sanitize -j"$(nproc)" --target test_monkey
# Run without ctest, which would stop a long run at the test's time limit,
# with the sanitizers' options of the sanitizer build's tests.
export QT_QPA_PLATFORM=offscreen
eval "$(cmake -P tools/presetEnvironment.cmake sanitize)"
QUILLMORET_MONKEY_SEEDS="$seeds" QUILLMORET_MONKEY_ACTIONS="$actions" \
    "$build/test_monkey" play 2>&1 | grep -v "^QWARN.*This plugin does not support"
