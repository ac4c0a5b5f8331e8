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
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "no $commands: configure the folder first" >&2; exit 2; }
if grep -q '\.unity/batch_' "$commands"; then
  echo "$build compiles unity batches: configure one with -DVELLOMAR_UNITY=OFF" >&2
  exit 2
fi

jobs=${VELLOMAR_SCAN_JOBS:-3}
list=$(mktemp)
trap 'rm -f "$list"' EXIT
# One line per source: its folder, then its command with the object and the
# compiler cache left out and the preprocessor's header list asked for.
jq -r '.[] | select(.file | endswith(".cpp")) |
       [.directory, .file, (.command
         | sub("^.*?ccache "; "")
         | sub(" -o [^ ]+"; "")
         | sub(" -c [^ ]+"; ""))] | @tsv' "$commands" >"$list"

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
