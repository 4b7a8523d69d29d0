#!/usr/bin/env bash
# Installs what is missing, builds Vorla and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLA_TESTS=OFF
cmake --build build/release --target vorla
exec ./build/release/vorla "$@"
