#!/usr/bin/env bash
# Builds the benchmarks (Benchmarks/) in a Release build of their own,
# build-bench/, and runs each; not part of the test run.
#   scripts/bench.sh [benchmark arguments...]   e.g. --benchmark_filter=Frame
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_BENCHMARKS=ON \
  -DCMAKE_CXX_FLAGS= >/dev/null
cmake --build build-bench -j "${VELLOMAR_BENCH_JOBS:-$(nproc)}" --target benchmarks
# VELLOMAR_BENCH_CPU=N runs the programs on that processor alone, for steadier
# figures on a machine that is doing other work.
run=()
[ -n "${VELLOMAR_BENCH_CPU:-}" ] && run=(taskset -c "$VELLOMAR_BENCH_CPU")
echo "== machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) processors"
for program in build-bench/Benchmarks/*Benchmark; do
  echo "== $(basename "$program")"
  "${run[@]}" "$program" "$@"
done
