#!/usr/bin/env bash
# Start-up benchmark of Vorla under Xvfb: the time from launch to the first paint of the main
# window and the peak memory, side by side with a minimal Qt Widgets program that shows one
# maximized window and quits; then the time from a step form's Next to the next form painted.
# Not part of the test suite. Options through the environment: BENCH_DISPLAY (default :199),
# BENCH_RUNS (default 40).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

display=${BENCH_DISPLAY:-:199}
runs=${BENCH_RUNS:-40}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLA_BENCHMARKS=ON -DVORLA_TESTS=OFF >/dev/null
cmake --build "$build" --target vorla minimal_window next_form_latency >/dev/null
vorla=$build/vorla
minimal=$build/benchmarks/shell/minimal_window
latency=$build/benchmarks/shell/next_form_latency

scratch=$(mktemp -d)
# -noreset: the server is not reset when the last client leaves, so no run pays for a reset.
Xvfb "$display" -screen 0 1600x1000x24 -noreset -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config # the user's own stay untouched
mkdir -m 700 "$XDG_RUNTIME_DIR"
export VORLA_QUIT_AFTER_FIRST_PAINT=1

echo "== launch to first paint (each program ends after its first paint)"
hyperfine -N --warmup 5 --runs "$runs" --export-json "$scratch/startup.json" \
  --command-name "minimal Qt Widgets program" "$minimal" \
  --command-name "Vorla" "$vorla"

# Peak resident memory of one run of each, the median of several.
peak() {
  for _ in $(seq 9); do /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; done | sort -n | sed -n 5p
}
mem_minimal=$(peak "$minimal")
mem_vorla=$(peak "$vorla")

python3 - "$scratch/startup.json" "$mem_minimal" "$mem_vorla" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
m, v = results["minimal Qt Widgets program"], results["Vorla"]
mm, mv = int(sys.argv[2]), int(sys.argv[3])
print()
print(f"{'':28} {'minimal':>12} {'Vorla':>12} {'ratio':>8}")
print(f"{'launch to first paint (ms)':28} {m['mean']*1e3:12.1f} {v['mean']*1e3:12.1f} {v['mean']/m['mean']:8.2f}")
print(f"{'  median (ms)':28} {m['median']*1e3:12.1f} {v['median']*1e3:12.1f} {v['median']/m['median']:8.2f}")
print(f"{'peak memory (MiB)':28} {mm/1024:12.1f} {mv/1024:12.1f} {mv/mm:8.2f}")
PY

echo
echo "== Next on a step form to the next form painted"
unset VORLA_QUIT_AFTER_FIRST_PAINT
"$latency" 20
