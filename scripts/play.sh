#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUSKARA_TESTS=OFF -DTUSKARA_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
exec build/release/tuskara "$@"
