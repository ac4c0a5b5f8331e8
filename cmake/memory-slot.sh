#!/usr/bin/env bash
# Runs one compile or link step in one of the machine's memory slots:
#   memory-slot.sh <slots> <command...>
# The slots are lock files shared by every build of this project on the
# machine (every build folder, every clone), so however many builds run at
# once, at most <slots> steps, each allowed VELLOMAR_JOB_MEMORY, run
# together. A step takes the first free slot, or waits until one is free;
# the lock goes with the step's process and is let go when it ends.
slots=$1
shift
dir="${TMPDIR:-/tmp}/vellomar-memory-slots-$(id -u)"
mkdir -p "$dir" 2>/dev/null
if [ -w "$dir" ] && command -v flock >/dev/null; then
  while :; do
    for ((slot = 0; slot < slots; slot++)); do
      exec {lock}>>"$dir/$slot"
      if flock -n "$lock"; then exec "$@"; fi
      exec {lock}>&-
    done
    sleep 0.2
  done
fi
exec "$@"
