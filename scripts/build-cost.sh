#!/usr/bin/env bash
# Sums what a build folder's last build cost, from ninja's log of each step's
# time: CPU-minutes of compiling, archiving and linking, and the costliest
# steps. Each step runs on one core, so the sum is close to the CPU time.
#   scripts/build-cost.sh [build folder] [how many of the costliest steps]
set -euo pipefail
build=${1:-build}
top=${2:-15}
log="$build/.ninja_log"
[ -f "$log" ] || { echo "no $log: build first" >&2; exit 1; }

# A step built again appears again: the last line of each output counts.
costs=$(awk '/^#/ { next } { cost[$4] = ($2 - $1) / 1000 }
  END { for (out in cost) printf "%.1f %s\n", cost[out], out }' "$log" | sort -rn)

awk '{
    kind = "link"
    if ($2 ~ /\.o$/) kind = "compile"
    else if ($2 ~ /\.gch$/) kind = "pch"
    else if ($2 ~ /\.a$/) kind = "archive"
    else if ($2 ~ /^\//) kind = "other"
    sum[kind] += $1; count[kind]++; total += $1
  }
  END {
    for (kind in sum) printf "%-8s %5d steps %7.1f CPU-minutes\n", kind, count[kind], sum[kind] / 60
    printf "%-8s %5d steps %7.1f CPU-minutes\n", "total", NR, total / 60
  }' <<<"$costs"
echo "costliest steps (seconds):"
head -n "$top" <<<"$costs"
