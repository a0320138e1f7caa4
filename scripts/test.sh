#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: once in a plain build, whose Debian package is then
# made and checked, and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUSKARA_BENCH=ON -DTUSKARA_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The Debian package of the build just tested, and what a player's machine would make of it.
bash scripts/package.sh build/test >/dev/null
bash tests/install/check_package.sh build/package/tuskara_*.deb

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTUSKARA_SANITIZE=ON -DTUSKARA_BENCH=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
# The slow unwinder follows leaks through the libraries SDL loads and unloads, so the suppressions can tell
# SDL's own from ours.
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
