#!/usr/bin/env bash
# Start-up benchmark of Vorla under Xvfb, measured fairly against the smallest Qt Widgets main
# window (a QMainWindow with one label, benchmarks/shell/minimal_window.cpp):
# - both programs are started in turn, pair by pair (A B, then B A, ...) on one X server that is
#   never reset, so that the machine's drift cancels out; the figure is the median of the
#   per-pair ratios;
# - a launcher reads the monotonic clock and executes the program with a preload that
#   time-stamps every image put to the X server: the first one is the main window's first
#   paint on the screen (neither program's own hooks are used); once nothing has been put for
#   150 ms the preload records the peak memory and ends the program;
# - both windows are maximized over the whole 1600x1000 screen; a session bus runs, as on a
#   desktop; settings and runtime folders are fresh and private.
# Then the time from Start to the first step form painted, and from a step form's Next to the
# next form painted (median, 95th and 99th percentile), over whole runs on the real window;
# and the computations of a whole run without a screen (Google Benchmark).
#
# Environment: BENCH_WM=openbox (a window manager on the X server; default none),
# BENCH_RUNS (pairs, default 40), BENCH_RUNS_NEXT (runs through the forms, default 20),
# BENCH_MAX_STARTUP (1.4), BENCH_MAX_RSS (1.2). Prints last "startup R1x minimal, rss R2x" and
# exits 0 only when both are within their limits. Not part of the test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

runs=${BENCH_RUNS:-40}
runs_next=${BENCH_RUNS_NEXT:-20}
wm=${BENCH_WM:-}
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLA_BENCHMARKS=ON \
  -DVORLA_TESTS=OFF >/dev/null
cmake --build "$build" -j 6 --target vorla minimal_window launch paint_watch next_form_latency \
  run_benchmark >/dev/null
vorla=$PWD/$build/vorla
minimal=$PWD/$build/benchmarks/shell/minimal_window
launch=$PWD/$build/benchmarks/shell/launch
watch=$PWD/$build/benchmarks/shell/paint_watch.so
latency=$PWD/$build/benchmarks/shell/next_form_latency

# --- One X server (never reset), optionally a window manager, a session bus -----------------
scratch=$(mktemp -d)
display=
for n in $(seq 120 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1600x1000x24 -noreset -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
wm_pid=
bus=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "Xvfb did not start"; exit 1; }
mkdir -m 700 "$scratch/runtime" "$scratch/config"
export DISPLAY=$display XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$scratch/bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS
bus=$(sed -n 2p "$scratch/bus")
if [ "$wm" = openbox ]; then
  openbox >"$scratch/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.05
  done
elif [ -n "$wm" ]; then
  echo "unknown BENCH_WM=$wm (openbox or nothing)"
  exit 1
fi
export QT_QPA_PLATFORM=xcb PERF_QUIET_MS=150
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE \
  QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON VORLA_QUIT_AFTER_FIRST_PAINT
geometry=1600x1000+0+0

# One start: "<settled ms> <first paint ms> <puts> <peak RSS KiB>", or nothing.
one() {
  local out=$scratch/out
  rm -f "$out"
  PERF_OUT=$out timeout 30 "$launch" "$watch" "$1" -qwindowgeometry "$geometry" \
    >/dev/null 2>&1 </dev/null || true
  [ -s "$out" ] && cat "$out"
}

# --- Warm-up (fontconfig caches, the page cache), then the pairs in turn ---------------------
for _ in 1 2 3; do one "$minimal" >/dev/null; one "$vorla" >/dev/null; done
: >"$scratch/pairs"
for i in $(seq "$runs"); do
  if [ $((i % 2)) = 1 ]; then
    m=$(one "$minimal"); v=$(one "$vorla")
  else
    v=$(one "$vorla"); m=$(one "$minimal")
  fi
  [ -n "$m" ] && [ -n "$v" ] && echo "$m $v" >>"$scratch/pairs"
done
n=$(wc -l <"$scratch/pairs")
[ "$n" -ge $((runs / 2)) ] || { echo "only $n of $runs pairs measured"; exit 1; }

# --- Start and Next to the next form on the real window; a run's computations -----------------
echo "== Start and Next to the next form painted (${wm:-no window manager})"
"$latency" "$runs_next" | tail -n 2
echo
echo "== A whole run's computations, without a screen"
"$build/benchmarks/run_benchmark" --benchmark_min_time=0.2 2>/dev/null | grep wholeRun
echo

# Columns: 1 min settled, 2 min first, 3 min puts, 4 min rss, 5 vorla settled, 6 first, 7 puts,
# 8 rss.
median() {
  sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.6f\n", (a[NR/2]+a[NR/2+1])/2}'
}
col() { awk -v c="$1" '{print $c}' "$scratch/pairs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{print $a/$b}' "$scratch/pairs" | median; }
r_start=$(ratio 6 2); r_settled=$(ratio 5 1); r_rss=$(ratio 8 4)
echo "== Start-up, medians of $n pairs (Xvfb $geometry, ${wm:-no window manager})"
printf '%-44s %10s %10s %8s\n' "" minimal Vorla ratio
printf '%-44s %10.1f %10.1f %8.2f\n' "launch -> first paint on the screen (ms)" "$(col 2)" \
  "$(col 6)" "$r_start"
printf '%-44s %10.1f %10.1f %8.2f\n' "launch -> last paint before 150 ms quiet (ms)" "$(col 1)" \
  "$(col 5)" "$r_settled"
printf '%-44s %10.1f %10.1f %8.2f\n' "peak RSS (MiB)" "$(col 4 | awk '{print $1/1024}')" \
  "$(col 8 | awk '{print $1/1024}')" "$r_rss"
printf 'startup %.2fx minimal, rss %.2fx\n' "$r_start" "$r_rss"
awk -v s="$r_start" -v r="$r_rss" -v ms="${BENCH_MAX_STARTUP:-1.4}" -v mr="${BENCH_MAX_RSS:-1.2}" \
  'BEGIN {exit !(s <= ms && r <= mr)}'
