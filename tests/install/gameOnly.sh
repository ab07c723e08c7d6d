#!/usr/bin/env bash
# An install right after a build of the game alone, as play.sh builds it: the
# compressed changelog and manual page are made by that build too, so nothing
# the install takes is missing. Their old copies are removed first, then only
# the game's target is built (which finds the game itself up to date) and the
# build is installed into a fresh prefix.
# Usage: gameOnly.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -f "$build/changelog.gz" "$build/quillmoret.6.gz"
"$cmake" --build "$build" --target quillmoret >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "building the game alone failed"; }
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed after a build of the game alone"; }
for file in share/doc/quillmoret/changelog.gz share/man/man6/quillmoret.6.gz; do
    gzip -t "$work/prefix/$file" || fail "$file is not installed whole"
done
echo "the game alone builds everything its install takes"
