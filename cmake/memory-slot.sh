#!/usr/bin/env bash
# Runs one compile or link step in one of the machine's memory slots:
#   memory-slot.sh <slots> <command...>
# The slots are lock files shared by every build of this project on the
# machine (every build folder, every clone), so however many builds run at
# once, at most <slots> steps, each allowed VELLOMAR_JOB_MEMORY, run
# together. A step takes the first free slot, or waits until one is free;
# the lock goes with the step's process and is let go when it ends.
# With VELLOMAR_STEP_LOG set to a file, each step appends a line to it once
# it ends: its peak resident memory in KiB, its wall and user seconds (the
# wait for a slot left out) and its output (`sort -rn` lists the heaviest).
slots=$1
shift

run() {
  if [ -n "${VELLOMAR_STEP_LOG:-}" ] && [ -x /usr/bin/time ]; then
    local output=? previous=
    for argument in "$@"; do
      [ "$previous" = -o ] && output=$argument
      previous=$argument
    done
    exec /usr/bin/time -a -o "$VELLOMAR_STEP_LOG" -f "%M %e %U $output" "$@"
  fi
  exec "$@"
}

dir="${TMPDIR:-/tmp}/vellomar-memory-slots-$(id -u)"
mkdir -p "$dir" 2>/dev/null
if [ -w "$dir" ] && command -v flock >/dev/null; then
  while :; do
    for ((slot = 0; slot < slots; slot++)); do
      exec {lock}>>"$dir/$slot"
      if flock -n "$lock"; then run "$@"; fi
      exec {lock}>&-
    done
    sleep 0.2
  done
fi
run "$@"
