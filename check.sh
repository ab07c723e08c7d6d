#!/usr/bin/env bash
# Installs what is missing, builds the game with two compilers and runs every
# test headless in both builds: GCC with optimisation and warnings as errors,
# then clang 14 with AddressSanitizer and UndefinedBehaviorSanitizer, also
# with warnings as errors; builds the Debian package and validates it and the
# desktop files with the validators that are installed; last, fuzzes the save
# reader for a minute. The two compilers warn about different faults; the
# sanitizers run on the clang build so that the tree is built twice, not three
# times, which keeps the whole check within a quarter of an hour on two cores.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${game_packages[@]}" "${test_packages[@]}"
jobs="$(nproc)"
started=$SECONDS

echo "== GCC build in build/check"
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Release -DQUILLMORET_WERROR=ON
cmake --build build/check -j"$jobs"
echo "== Tests of the GCC build"
ctest --test-dir build/check --output-on-failure -j"$jobs"

echo "== The Debian package and the desktop files"
(cd build/check && cpack -G DEB)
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

echo "== clang 14 build with sanitizers in build/sanitize"
# -O1 with line tables: the sanitizers' reports keep their file and line, and
# the long-running tests run several times faster than at -O0.
cmake -S . -B build/sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
    -DQUILLMORET_WERROR=ON -DQUILLMORET_SANITIZE=ON
cmake --build build/sanitize -j"$jobs"
echo "== Tests of the sanitizer build"
# Without halt_on_error a use-after-free that only UBSan's vptr check sees
# would be printed and the test would still pass.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
echo "== The save reader's fuzzer in build/fuzz, for a minute"
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DQUILLMORET_FUZZ=ON
cmake --build build/fuzz -j"$jobs" --target fuzz_saveFile
# New inputs go to a scratch folder; the committed corpus stays as it is.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
(cd build/fuzz && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./fuzz_saveFile -max_total_time=60 -detect_leaks=0 -print_final_stats=1 \
        -dict=../../tests/hardening/fuzz/saveFile.dict "$corpus" ../../tests/hardening/saves)
echo "== All tests passed in both builds, the fuzzer found nothing, in $((SECONDS - started)) s"
