#!/usr/bin/env bash
# Installs what is missing, builds Vorla and runs every test: the suite with ctest, then the
# same suite once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=offscreen

# Each pass sets VORLA_TESTS itself, so that a cache left by another command never turns the
# tests off, and ctest fails a pass that finds no test (--no-tests=error).
echo "== build and test"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLA_TESTS=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORLA_SANITIZE=ON -DVORLA_TESTS=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"

if [ -x scripts/fuzz.sh ]; then
  echo "== short fuzzing runs"
  bash scripts/fuzz.sh --short
fi
