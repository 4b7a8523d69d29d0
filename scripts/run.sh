#!/usr/bin/env bash
# Installs what is missing, builds Vorla and starts it. The build folder is its own
# (build/run, without the tests), so that the test command's build/release keeps its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLA_TESTS=OFF
cmake --build build/run --target vorla

# The program is a desktop application: without a display Qt would abort. Say so in one line,
# with the way to get one on a machine that has none (install-deps.sh installed Xvfb).
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   ! { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
  echo "run.sh: Vorla needs a display and none is open here${DISPLAY:+ (cannot open \"$DISPLAY\")}; without one, run: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
exec ./build/run/vorla "$@"
