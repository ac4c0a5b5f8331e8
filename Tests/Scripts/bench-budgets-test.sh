#!/usr/bin/env bash
# scripts/bench-budgets.py on small results: a run whose figures are within
# their budgets and whose depths are flat passes; one figure (a time or a
# counter) over its budget, or depths apart by more than their limit, fails
# the run and is named; an empty result file is passed over.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

results() {  # results <file> <time at depth 50, ms> <first frame> <its unit>
  cat >"$1" <<JSON
{"benchmarks": [
 {"name": "BM_First/2", "run_name": "BM_First/2", "run_type": "iteration",
  "real_time": $3, "time_unit": "$4", "budget_ms": 100},
 {"name": "BM_Start", "run_name": "BM_Start", "run_type": "iteration", "real_time": 30,
  "time_unit": "ms", "ratio": ${5:-1.3}, "ratio_budget": 1.5},
 {"name": "BM_AtScreen/2/1/iterations:10_median", "run_name": "BM_AtScreen/2/1/iterations:10",
  "run_type": "aggregate", "aggregate_name": "median", "real_time": 6.0, "time_unit": "ms",
  "budget_ms": 8, "flat_pct": 20},
 {"name": "BM_AtScreen/2/1/iterations:10_mean", "run_name": "BM_AtScreen/2/1/iterations:10",
  "run_type": "aggregate", "aggregate_name": "mean", "real_time": 60.0, "time_unit": "ms",
  "budget_ms": 8, "flat_pct": 20},
 {"name": "BM_AtScreen/2/50/iterations:10", "run_name": "BM_AtScreen/2/50/iterations:10",
  "run_type": "iteration", "real_time": $2, "time_unit": "ms", "budget_ms": 8, "flat_pct": 20}
]}
JSON
}
results "$work/sound.json" 7.0 40000000 ns
python3 "$root/scripts/bench-budgets.py" "$work/sound.json" >"$work/sound.out" ||
  { echo "a run within its budgets failed:" >&2; cat "$work/sound.out" >&2; exit 1; }
grep -q 'BM_AtScreen/2 (2 depths)' "$work/sound.out" ||
  { echo "the depths were not grouped:" >&2; cat "$work/sound.out" >&2; exit 1; }
# A program whose benchmarks a filter left out writes an empty file: read
# beside the others, it is passed over.
: >"$work/filtered.json"
python3 "$root/scripts/bench-budgets.py" "$work/sound.json" "$work/filtered.json" \
  >"$work/filtered.out" ||
  { echo "an empty result file failed the run:" >&2; cat "$work/filtered.out" >&2; exit 1; }

check_fails() {  # check_fails <case> <time at depth 50> <first frame> <what must be named> [ratio]
  results "$work/$1.json" "$2" "$3" ms "${5:-}"
  if python3 "$root/scripts/bench-budgets.py" "$work/$1.json" >"$work/$1.out"; then
    echo "a run with $1 passed:" >&2; cat "$work/$1.out" >&2; exit 1
  fi
  grep -q "$4" "$work/$1.out" || { echo "$1 is not named:" >&2; cat "$work/$1.out" >&2; exit 1; }
}
check_fails "a figure over its budget" 7.0 120 'BM_First/2 .*OVER'
check_fails "depths apart" 7.9 40 'BM_AtScreen/2 (2 depths).*NOT FLAT'
check_fails "a ratio over its budget" 7.0 40 'BM_Start ratio .*OVER' 1.6
echo "bench-budgets: passes figures within budget and flat depths, names those that are not"
