#!/usr/bin/env bash
# Runs every test function of a build's test executables on its own, each in a
# fresh process, so that no test passes only thanks to what an earlier one left
# behind:
#   tools/solo-tests.sh <build dir> [alone|reverse|shuffle] [seed]
# "reverse" and "shuffle" run each executable's functions in one process in
# that order instead; a shuffle prints its seed, and the same seed replays it.
# A failing run is named <executable>.<function> and rerun by hand as
#   <build dir>/<executable> <function>
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 <build dir> [alone|reverse|shuffle] [seed]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
order="${2:-alone}"
seed="${3:-$RANDOM}"
runs="$(mktemp -d)"
trap 'rm -rf "$runs"' EXIT
if [ "$order" = shuffle ]; then
    echo "== Shuffled with seed $seed"
fi
cmake -DBUILD="$build" -DOUT="$runs" -DORDER="$order" -DSEED="$seed" -P tools/soloTests.cmake
ctest --test-dir "$runs" --output-on-failure -j"$(nproc)"
