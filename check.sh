#!/usr/bin/env bash
# Installs what is missing, builds the game with two compilers and runs every
# test headless in both builds: GCC with optimisation and warnings as errors,
# then clang (Debian's own, 14 on Debian 12 and 19 on Debian 13) with
# AddressSanitizer and UndefinedBehaviorSanitizer, also with warnings as
# errors. In the GCC build every test function also runs on its own, and
# each test's functions in reverse order, so that none passes only thanks to
# what an earlier one left behind (half a minute on two cores).
# It builds the Debian package and validates it and the desktop files with the
# validators that are installed; last, it fuzzes the save reader for a minute.
# The two compilers warn about different faults; the sanitizers run on the
# clang build so that the tree is built twice, not three times, which keeps the
# whole check within a quarter of an hour on two cores.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${game_packages[@]}" "${test_packages[@]}"
jobs="$(nproc)"
started=$SECONDS

# The builds, their tests and their sanitizers' options are CMakePresets.json's.
echo "== GCC build in build/check"
cmake --preset check
cmake --build --preset check -j"$jobs"
echo "== Tests of the GCC build"
ctest --preset check -j"$jobs"
echo "== Each test function of the GCC build alone, then each test's in reverse order"
tools/solo-tests.sh build/check alone
tools/solo-tests.sh build/check reverse

echo "== The Debian package and the desktop files"
cpack --preset deb
# Each validator runs where it is installed; lintian is not among the packages
# installed above, it is large.
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate data/desktop/*.desktop
    echo "desktop entry is valid"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net data/desktop/*.metainfo.xml
fi
if command -v lintian >/dev/null; then
    lintian --fail-on error build/check/quillmoret_*.deb
    echo "lintian found no error in the package"
fi

echo "== clang $(clang++ -dumpversion) build with sanitizers in build/sanitize"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
echo "== Tests of the sanitizer build"
ctest --preset sanitize -j"$jobs"
echo "== The save reader's fuzzer in build/fuzz, for a minute"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz
echo "== All tests passed in both builds, the fuzzer found nothing, in $((SECONDS - started)) s"
