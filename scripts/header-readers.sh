#!/usr/bin/env bash
# How many of the project's sources read a header, directly or through
# others: each source of a build folder configured without unity batches
# (-DVELLOMAR_UNITY=OFF) is run through the preprocessor for its list of
# headers, and the sources whose list names the header are counted.
#   scripts/header-readers.sh <build folder> <header path part> [-v]
# for example `scripts/header-readers.sh build-dev nlohmann/json.hpp`;
# -v lists the sources too. VELLOMAR_SCAN_JOBS sets how many run at once
# (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?build folder}
header=${2:?header}
verbose=${3:-}
jobs=${VELLOMAR_SCAN_JOBS:-3}
list=$(mktemp)
trap 'rm -f "$list"' EXIT
. scripts/compile-commands.sh
compile_command_list "$build" "" "$list"

total=$(wc -l <"$list")
readers=$(
  while IFS=$'\t' read -r dir file command; do
    printf '%s\t%s\t%s\n' "$dir" "$file" "$command"
  done <"$list" |
    xargs -P "$jobs" -d '\n' -I{} bash -c '
      IFS=$'"'"'\t'"'"' read -r dir file command <<<"$1"
      cd "$dir"
      if eval "$command -M -MF - -E -o /dev/null \"$file\"" 2>/dev/null | grep -q -- "$2"; then
        echo "$file"
      fi' _ {} "$header" 2>/dev/null | sort
)
count=$(printf '%s' "$readers" | grep -c . || true)
if [ "$verbose" = -v ]; then printf '%s\n' "$readers" | sed "s|^$PWD/||"; fi
awk -v c="$count" -v t="$total" -v h="$header" \
  'BEGIN { printf "%s: read by %d of %d sources (%.0f%%)\n", h, c, t, t ? 100 * c / t : 0 }'
