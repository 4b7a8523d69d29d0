#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz and runs each over its seed corpus in fuzz/corpus/<target>.
#
#   bash scripts/fuzz.sh --short   bounded runs for CI: FUZZ_SECONDS (default 20) per target
#   bash scripts/fuzz.sh           a longer session: FUZZ_SECONDS (default 900) per target,
#                                  on FUZZ_JOBS parallel workers (default half the cores)
#
# New inputs go to build/fuzz/corpus-run/<target>; the committed seeds are only read. Any
# finding (crash, sanitizer report, broken invariant, time-out, leak) fails the script and
# leaves the input in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

short=0
case "${1:-}" in
  --short) short=1 ;;
  "") ;;
  *) echo "usage: $0 [--short]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh

build=build/fuzz
targets=(step_machine entry_reading exercise_reading random_section)

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLA_FUZZ=ON -DVORLA_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

if [ "$short" -eq 1 ]; then
  seconds=${FUZZ_SECONDS:-20}
  jobs=1
else
  seconds=${FUZZ_SECONDS:-900}
  jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
fi

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus-run/$target"
  mkdir -p "$corpus"
  log="$build/fuzz-$target.log"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$build/findings/$target-")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  if [ "$jobs" -gt 1 ]; then
    options+=(-fork="$jobs")
  fi
  echo "== fuzzing $target for ${seconds}s ($jobs worker(s)); log in $log"
  if "$build/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    # The last status line: executions, coverage (cov: edges, ft: features), corpus size.
    grep -E '^#[0-9]+' "$log" | tail -1 || true
  else
    status=1
    echo "!! $target: finding (see $log and $build/findings/)" >&2
    grep -E '^(step machine|entry reading|SUMMARY|==[0-9]+==ERROR)|runtime error' "$log" | head -5 >&2 || true
  fi
done
exit "$status"
