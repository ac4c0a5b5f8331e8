#!/usr/bin/env bash
# Builds the benchmarks (Benchmarks/) in a Release build of their own,
# build-bench/, and runs each; not part of the test run.
#   scripts/bench.sh [benchmark arguments...]   e.g. --benchmark_filter=Frame
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# GCC 12's optimiser warns falsely about some standard-library code at -O3
# (its bugs 105329, 105651): those stay warnings in this build.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_BENCHMARKS=ON \
  "-DCMAKE_CXX_FLAGS=-Wno-error=restrict -Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=maybe-uninitialized" \
  >/dev/null
cmake --build build-bench -j "$(nproc)" --target benchmarks
for program in build-bench/Benchmarks/*Benchmark; do
  echo "== $(basename "$program")"
  "$program" "$@"
done
