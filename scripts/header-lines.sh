#!/usr/bin/env bash
# How many lines of the project's own headers each source of a folder reads:
# every source under the folder is run through the preprocessor for its list
# of headers (the command of compile_commands.json), and the lines of those
# under the repository are summed, each header once. Configure the build
# folder with -DVELLOMAR_UNITY=OFF, so that a source is compiled on its own.
# With precompiled headers (VELLOMAR_PCH on, the default) the headers its
# target precompiles are read as text and count, as the compiler reads them
# for the source; with -DVELLOMAR_PCH=OFF only the source's own includes
# count.
#   scripts/header-lines.sh <build folder> <source folder> [count]
# for example `scripts/header-lines.sh build-hdr VellomarMobile/Screens/Details`
# prints the 15 biggest sources (or count of them) with their line counts,
# biggest first, and the folder's total. VELLOMAR_SCAN_JOBS sets how many run
# at once (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

build=${1:?build folder}
folder=${2:?source folder}
count=${3:-15}
jobs=${VELLOMAR_SCAN_JOBS:-3}
list=$(mktemp)
trap 'rm -f "$list"' EXIT
. scripts/compile-commands.sh
compile_command_list "$build" "$root/${folder%/}/" "$list"
[ -s "$list" ] || { echo "no sources under $folder in $build" >&2; exit 2; }

# One line per source: its line count and its path.
xargs -P "$jobs" -d '\n' -I{} bash -c '
  IFS=$'"'"'\t'"'"' read -r dir file command <<<"$1"
  cd "$dir"
  deps=$(eval "$command -M -MF - -E -o /dev/null \"$file\"") || {
    echo "cannot preprocess $file" >&2; exit 255; }
  lines=$(printf "%s\n" "$deps" | tr " \\\\" "\n\n" | grep -E "\.(h|hpp|inl|def)$" |
            xargs -r realpath -m | grep "^$2/" | grep -v "^$2/build" | sort -u |
            xargs -r cat | wc -l)
  printf "%s\t%s\n" "$lines" "${file#"$2"/}"' _ {} "$root" <"$list" |
  sort -rn >"$list.out"
head -n "$count" "$list.out"
awk -F'\t' '{ s += $1; if ($1 > m) m = $1 } END {
  printf "%d sources, %d lines of project headers in all, at most %d in one\n", NR, s, m }' "$list.out"
rm -f "$list.out"
