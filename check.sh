#!/usr/bin/env bash
# Installs what is missing, builds the game twice (warnings as errors, then
# with AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test
# headless in both builds; builds the Debian package and validates it and the
# desktop files with the validators that are installed.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${game_packages[@]}" "${test_packages[@]}"
jobs="$(nproc)"

echo "== Normal build in build/check"
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMORET_WERROR=ON
cmake --build build/check -j"$jobs"
echo "== Tests of the normal build"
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

echo "== Sanitizer build in build/sanitize"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMORET_WERROR=ON -DQUILLMORET_SANITIZE=ON
cmake --build build/sanitize -j"$jobs"
echo "== Tests of the sanitizer build"
# Without halt_on_error a use-after-free that only UBSan's vptr check sees
# would be printed and the test would still pass.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
echo "== All tests passed in both builds"
