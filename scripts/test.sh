#!/usr/bin/env bash
# Installs what is missing, builds Vorla and runs every test: the suite with ctest, then the
# same suite once more in a build with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=offscreen

# Each pass sets VORLA_TESTS itself, so that a cache left by another command never turns the
# tests off, and ctest fails a pass that finds no test (--no-tests=error).
echo "== build and test"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLA_TESTS=ON \
  -DVORLA_WERROR="${VORLA_WERROR:-OFF}"
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"

echo "== build and test with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLA_SANITIZE=ON -DVORLA_TESTS=ON \
  -DVORLA_WERROR="${VORLA_WERROR:-OFF}"
cmake --build build/sanitize -j "$jobs"
# LeakSanitizer is on: a leak of the program's own objects fails the pass; the memory that
# fontconfig, the platform plugins and Qt's global statics keep is named in lsan.supp.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
  ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  echo "== short fuzzing runs"
  bash scripts/fuzz.sh --short
fi
