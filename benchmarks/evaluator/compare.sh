#!/usr/bin/env bash
# The evaluator against what a user would write instead, on the same grid of 10^6 points
# (cover 11..10010 mm x t 1..100 years over the example of the typical run): a plain C++ loop
# of the same formulas with std::to_chars, and NumPy with np.savetxt, each writing its CSV to
# a file. The outputs of the carbonation item are compared byte for byte. Three rounds, the
# programs interleaved; the evaluator on one core (--jobs 1), with chloride ingress too, and on
# every core. Prints microseconds per point and the ratios.
#   bash benchmarks/evaluator/compare.sh [path/to/vorla]   (default: build/release/vorla)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
vorla=${1:-$root/build/release/vorla}
[ -x "$vorla" ] || { echo "no program at $vorla: build it first (bash scripts/run.sh)" >&2; exit 2; }
python=/usr/bin/python3 # Debian's, with python3-numpy
"$python" -c 'import numpy' 2>/dev/null || { echo "NumPy missing: bash scripts/install-deps.sh" >&2; exit 2; }
export LC_ALL=C.UTF-8

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -std=c++20 -ffp-contract=off -o "$work/loop" "$here/carbonation_loop.cpp"

example=$root/examples/typical-run.vorla.json
points=1000000
cores=$(nproc)
carbonation=(--evaluate "$example" --sweep cover=11:10010:1 --sweep designLife=1:100:1)
chloride=(--evaluate "$example" --set selChloride=1 --set coastZoneChoice=2 --set coastDistance=0.5
          --sweep cover=26:10025:1 --sweep designLife=1:100:1)

# Seconds of wall time of one command, its standard output into the file named first (the
# evaluator writes there as a script's redirection would; --output adds an fsync).
seconds() {
    local out=$1 start end
    shift
    start=$(date +%s.%N)
    "$@" > "$out" 2> /dev/null || [ $? -eq 1 ] # status 1: a check failed at some point
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
per_point() { awk -v s="$1" -v n="$points" 'BEGIN { printf "%.2f", s * 1000000 / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $cores cores"
for round in 1 2 3; do
    # The last round's files go before the clock starts: truncating 100 MB of written CSV
    # takes 30 to 60 ms here, a fifth of the run on every core, and is no program's work.
    rm -f "$work"/*.csv
    ev=$(seconds "$work/evaluator.csv" "$vorla" "${carbonation[@]}" --jobs 1)
    lp=$(seconds /dev/null "$work/loop" "$work/loop.csv")
    np=$(seconds /dev/null "$python" "$here/carbonation_numpy.py" "$work/numpy.csv")
    cl=$(seconds "$work/chloride.csv" "$vorla" "${chloride[@]}" --jobs 1)
    all=$(seconds "$work/all.csv" "$vorla" "${carbonation[@]}" --jobs "$cores")
    cmp -s "$work/evaluator.csv" "$work/loop.csv" || { echo "the loop's CSV differs" >&2; exit 1; }
    cmp -s "$work/evaluator.csv" "$work/numpy.csv" || { echo "NumPy's CSV differs" >&2; exit 1; }
    cmp -s "$work/evaluator.csv" "$work/all.csv" || { echo "--jobs $cores differs" >&2; exit 1; }
    echo "round $round: µs a point: evaluator $(per_point "$ev") (carbonation + chloride" \
         "$(per_point "$cl"), all cores $(per_point "$all")), loop $(per_point "$lp")," \
         "NumPy $(per_point "$np")"
    echo "round $round: evaluator/loop $(ratio "$ev" "$lp")×, NumPy/evaluator $(ratio "$np" "$ev")×," \
         "all cores $(ratio "$ev" "$all")× one core = $(ratio "$(ratio "$ev" "$all")" "$cores") × $cores cores"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
