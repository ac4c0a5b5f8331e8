#!/usr/bin/env bash
# Builds the benchmarks (Benchmarks/) in a Release build of their own,
# build-bench/, and runs each; not part of the test run.
#   scripts/bench.sh [benchmark arguments...]   e.g. --benchmark_filter=Frame
# Last, CrmMemory (scripts/crm-memory.sh): the app's memory in its window
# against the stand-in's CRM-sized data set; a --benchmark_filter that does
# not take in its name skips it, as it skips the programs' benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

# The solver's peer, python3-kiwisolver (Benchmarks/KiwisolverPeer.py, run
# by SolverBenchmark on the same systems): for the benchmarks alone.
bash scripts/install-deps.sh python3-kiwisolver
# clang, as the app's build: GCC could not optimise a record screen's source
# within the 2 GB a step may take.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLOMAR_BENCHMARKS=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS= >/dev/null
cmake --build build-bench -j "${VELLOMAR_BENCH_JOBS:-$(nproc)}" --target benchmarks
# The programs run on two processors, as on a phone's share of a small CI
# machine: VELLOMAR_BENCH_CPUS (default 0,1) names them, e.g. =5 for one.
cpus=${VELLOMAR_BENCH_CPUS:-${VELLOMAR_BENCH_CPU:-0,1}}
run=(taskset -c "$cpus")
# The window's first frame (ColdStartBenchmark) needs a display: without one
# an Xvfb server of the run's own stands in, if there is one.
display=${DISPLAY:-}
# A desktop session's runtime folder, which the started programs share, as
# on a desktop; a shell without a session has none.
cleanup=()
trap 'for step in "${cleanup[@]}"; do eval "$step"; done' EXIT
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  cleanup+=('rm -rf "$XDG_RUNTIME_DIR"')
fi
# A desktop session's bus, with the Secret Service on it: without one, the
# started programs' D-Bus clients (the keychain's, SDL's) would each fork
# dbus-launch to start a bus of their own, which no desktop start does. The
# keyring is a throwaway one, kept in the run's own folder; it ends with the
# bus.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]] && command -v dbus-daemon >/dev/null; then
  session=$(mktemp -d)
  cleanup+=('rm -rf "$session"')
  { read -r DBUS_SESSION_BUS_ADDRESS && read -r bus; } < <(dbus-daemon --session --fork \
    --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
  cleanup=('kill "$bus"' "${cleanup[@]}")
  XDG_DATA_HOME="$session" bash scripts/start-keyring.sh vellomar-bench
fi
if [[ -z "$display" ]] && command -v Xvfb >/dev/null; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  cleanup+=('kill "$xvfb"; rm -f "$display_file"')
  for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.1; done
  [[ -s "$display_file" ]] && display=:$(head -1 "$display_file")
fi
echo "== machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) processors," \
  "$(free -g | awk '/^Mem:/ {print $2}') GB; programs on processors $cpus"
# How fast the host is on each of the processors, before the programs and
# after them (Benchmarks/HostSpeed.c): a shared machine's speed changes
# between spells, and a run's figures are read against its spell.
host_speed() {
  local part processor
  for part in ${cpus//,/ }; do
    for processor in $(seq "${part%-*}" "${part#*-}"); do
      echo "== host speed $1: $(taskset -c "$processor" build-bench/Benchmarks/host-speed)"
    done
  done
}
host_speed before
# Each program also writes its results as JSON, which the summary at the
# end reads (scripts/bench-budgets.py), unless the arguments name an output.
results=build-bench/results
rm -rf "$results" && mkdir -p "$results"
own_output=
for argument in "$@"; do [[ $argument == --benchmark_out=* ]] && own_output=1; done
# A program that ends before its last benchmark (a signal, an assertion)
# does not stop the run: the others still run, and the run fails at its end.
ended=()
for program in build-bench/Benchmarks/*Benchmark; do
  name=$(basename "$program")
  echo "== $name"
  output=()
  [[ -z "$own_output" ]] && output=(--benchmark_out="$results/$name.json" --benchmark_out_format=json)
  program_status=0
  if [[ $name == ColdStartBenchmark && -n "$display" ]]; then
    DISPLAY=$display "${run[@]}" "$program" "${output[@]}" "$@" || program_status=$?
  else
    "${run[@]}" "$program" "${output[@]}" "$@" || program_status=$?
  fi
  if ((program_status != 0)); then
    echo "$name: ended with status $program_status"
    ended+=("$name ($program_status)")
    # What it wrote of its results is no JSON the summary can read.
    [[ -z "$own_output" ]] && rm -f "$results/$name.json"
  fi
done

# The app itself at a CRM's size, in its window on a display that the
# window-flow driver starts for it.
filter=
for argument in "$@"; do
  [[ $argument == --benchmark_filter=* ]] && filter=${argument#--benchmark_filter=}
done
if [[ -z "$filter" ]] || python3 -c '
import re, sys
pattern = sys.argv[1]
negated = pattern.startswith("-")
found = re.search(pattern[1:] if negated else pattern, "CrmMemory") is not None
sys.exit(0 if found != negated else 1)' "$filter"; then
  echo "== CrmMemory"
  VELLOMAR_BENCH_CPUS=$cpus bash scripts/crm-memory.sh || crm_status=$?
fi

host_speed after

# Last, every figure that names a budget beside it, and whether all are
# within them.
if compgen -G "$results/*.json" >/dev/null; then
  echo "== budgets"
  python3 scripts/bench-budgets.py "$results"/*.json || status=$?
fi
if [[ -n "${crm_status:-}" ]]; then
  echo "CrmMemory: a figure over its budget, or its flow failed (above)"
  status=$crm_status
fi
if ((${#ended[@]} > 0)); then
  echo "ended before their last benchmark: ${ended[*]}"
  status=1
fi
exit "${status:-0}"
