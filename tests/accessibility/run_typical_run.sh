#!/usr/bin/env bash
# Runs typical_run.py against the program on a virtual X server of its own (Xvfb picks a free
# display itself, so tests beside it and other X servers do not matter) in a session bus of
# its own. Usage: run_typical_run.sh VORLA_EXECUTABLE [SCRIPT [ARGUMENTS...]], the script
# typical_run.py unless another of this folder is named.
set -euo pipefail
here=$(dirname "$0")
vorla=$1
script=${2:-typical_run.py}
shift $(($# < 2 ? $# : 2))
. "$here/../xvfb.sh"

scratch=$(mktemp -d)
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }; rm -rf "$scratch"' EXIT
start_xvfb "$scratch"

# The scripts import each other: no byte-code caches in the source tree.
export PYTHONDONTWRITEBYTECODE=1
dbus-run-session -- /usr/bin/python3 "$here/$script" "$vorla" "$@"
