#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${game_packages[@]}"

echo "== Building the game in build/release"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j"$(nproc)" --target quillmoret

echo "== Starting Quillmoret 1.5"
exec build/release/quillmoret
