#!/usr/bin/env bash
# check-screenshot.sh on small made-up screens: the screen its reference was
# made of passes, and so does one with single blocks changed all over it;
# one whose round button is gone fails, though the button is less than 1%
# of the screen; asked under CI to write the reference, it fails and leaves
# the reference as it was.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert

check() {  # check <shot> [VAR=value...]: the script on the shot, CI unset unless told
  local shot=$1
  shift
  env -u CI -u VELLOMAR_UPDATE_REFERENCES "$@" \
    bash "$here/check-screenshot.sh" "$work/reference.png" "$work/$shot" >"$work/out" 2>&1
}

# A screen of cards, and a round 56-point button over them at the lower right.
"$convert" -size 390x844 xc:'#F2F2F7' -fill white \
  -draw 'roundrectangle 16,60 374,200 12,12' -draw 'roundrectangle 16,216 374,420 12,12' \
  -fill '#1C1C1E' -draw 'rectangle 32,80 220,96' -draw 'rectangle 32,236 180,252' \
  "$work/screen.png"
"$convert" "$work/screen.png" -fill '#0A84FF' -draw 'circle 346,740 346,768' "$work/shot.png"
check shot.png VELLOMAR_UPDATE_REFERENCES=1 ||
  { echo "the reference was not made:" >&2; cat "$work/out" >&2; exit 1; }
cp "$work/reference.png" "$work/kept.png"

check shot.png || { echo "the screen itself failed:" >&2; cat "$work/out" >&2; exit 1; }

# Noise: a dark dot in one block of every thirteenth row and column of
# blocks, well apart, some 0.7% of them.
dots=()
for ((y = 2; y < 844; y += 52)); do
  for ((x = 2; x < 390; x += 52)); do dots+=(-draw "rectangle $x,$y $((x + 1)),$((y + 1))"); done
done
"$convert" "$work/shot.png" +antialias -fill black "${dots[@]}" "$work/noise.png"
check noise.png || { echo "scattered noise failed:" >&2; cat "$work/out" >&2; exit 1; }

"$convert" "$work/screen.png" "$work/gone.png"
if check gone.png; then
  echo "the screen without its button passed:" >&2
  cat "$work/out" >&2
  exit 1
fi
grep -q 'of the 64 blocks of a square of 8x8' "$work/out" ||
  { echo "the button gone was not told as a patch:" >&2; cat "$work/out" >&2; exit 1; }

if check gone.png VELLOMAR_UPDATE_REFERENCES=1 CI=true; then
  echo "the reference was written under CI:" >&2
  cat "$work/out" >&2
  exit 1
fi
cmp -s "$work/reference.png" "$work/kept.png" ||
  { echo "the reference changed under CI" >&2; exit 1; }
echo "check-screenshot: its rules hold"
