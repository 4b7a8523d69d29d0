#!/usr/bin/env bash
# Runs typical_run.py against the program on a virtual X server of its own (Xvfb picks a free
# display itself, so tests beside it and other X servers do not matter) in a session bus of
# its own. Usage: run_typical_run.sh VORLA_EXECUTABLE
set -euo pipefail
here=$(dirname "$0")
vorla=$1

scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
# Xvfb writes the display number once it takes connections.
for _ in $(seq 1200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

dbus-run-session -- /usr/bin/python3 "$here/typical_run.py" "$vorla"
