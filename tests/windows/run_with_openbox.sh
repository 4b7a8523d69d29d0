#!/usr/bin/env bash
# Runs a test program on a virtual X server of its own with the openbox window manager (Xvfb
# picks a free display itself, so tests beside it and other X servers do not matter).
# Usage: run_with_openbox.sh TEST_EXECUTABLE [ARGUMENTS...]
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or dbus-run-session is missing.
set -euo pipefail
for tool in Xvfb openbox xdotool xprop dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/../xvfb.sh"

scratch=$(mktemp -d)
xvfb_pid=
pids=()
cleanup() {
  [ -z "$xvfb_pid" ] || pids=("$xvfb_pid" "${pids[@]}")
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
start_xvfb "$scratch"

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
# openbox owns the window-manager selection once it manages the screen.
for _ in $(seq 1200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# A session bus, as on a desktop: without one Qt D-Bus tries to autolaunch a bus for the
# display and keeps the half-read reply until the process ends.
QT_QPA_PLATFORM=xcb dbus-run-session -- "$@"
