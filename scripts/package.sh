#!/usr/bin/env bash
# Installs what is needed, makes a Release build of the game and writes its Debian package:
# build/package/tuskara_<version>_<arch>.deb. Given a build folder (bash scripts/package.sh build/test), it
# packages that build instead, so the test run reuses the build it has just tested.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=${1:-build/release}
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTUSKARA_TESTS=OFF -DTUSKARA_BENCH=OFF >/dev/null
else
  cmake -S . -B "$build" >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
rm -rf build/package
cpack --config "$build/CPackConfig.cmake" -B build/package >/dev/null
rm -rf build/package/_CPack_Packages
ls build/package/tuskara_*.deb
