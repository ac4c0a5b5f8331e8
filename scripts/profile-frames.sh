#!/usr/bin/env bash
# Profiles the timed frames of one benchmark program with perf, leaving out
# the fixtures made before them (Benchmarks/WindowFrames.h, ProfiledFrames):
#   scripts/profile-frames.sh OUT PROGRAM FILTER [perf record options...]
#   e.g. scripts/profile-frames.sh /tmp/home HomeScreenBenchmark 'BM_HomeFrameAtScreen/3$'
# Writes OUT.data (perf's) and OUT.txt (`perf script`: each sample's stack).
# The program is build-bench's (scripts/bench.sh builds it); it runs on the
# processors VELLOMAR_BENCH_CPUS names (default 0,1).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -ge 3 ]] || { echo "usage: $0 OUT PROGRAM FILTER [perf record options...]" >&2; exit 2; }
out=$1 program=build-bench/Benchmarks/$2 filter=$3
shift 3
[[ -x $program ]] || { echo "no $program: build it with scripts/bench.sh" >&2; exit 2; }
control=$(mktemp -u)
mkfifo "$control"
trap 'rm -f "$control"' EXIT
VELLOMAR_PERF_CONTROL=$control taskset -c "${VELLOMAR_BENCH_CPUS:-0,1}" \
  perf record -D -1 --control "fifo:$control" -F 4000 --call-graph dwarf,32768 -o "$out.data" "$@" \
  -- "$program" --benchmark_filter="$filter"
perf script -i "$out.data" -F ip,sym,dso >"$out.txt" 2>/dev/null
echo "profile: $out.data, stacks: $out.txt"
