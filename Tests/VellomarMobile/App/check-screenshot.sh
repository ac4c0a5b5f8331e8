#!/usr/bin/env bash
# Compares a screenshot with the reference picture kept for it, so that a
# blank, garbled or changed screen fails.
#   check-screenshot.sh REFERENCE SHOT [COMMAND...]
# With a COMMAND, runs it first (the program that writes SHOT) and fails
# when it fails. The reference is kept at a quarter of the shot's width and
# height, each of its pixels the average of a 4x4 block of the shot's: small
# to keep, and deaf to the noise of font hinting and antialiasing, which
# moves single pixels, while a missing label, a wrong colour or an empty
# screen changes whole blocks. The shot passes when at most 1% of its
# blocks differ from the reference by more than 10% of the colour range,
# and at most half of those of any square of 8x8 blocks: noise is
# scattered, while a button gone leaves a patch of differing blocks,
# however small a share of the screen it is.
#
# A changed look updates its reference in the same commit: run the test
# (or this script) with VELLOMAR_UPDATE_REFERENCES=1, for example
#   VELLOMAR_UPDATE_REFERENCES=1 ctest --test-dir build-sanitize -R 'Headless|Screenshot'
# and look at the new pictures (references/ beside this script) before
# committing them. Under CI (CI=true) that fails instead: CI compares.
# Without ImageMagick the check fails, naming it.
set -euo pipefail

reference=$1
shot=$2
shift 2
if (($#)); then
  rm -f "$shot"
  "$@"
fi
[ -f "$shot" ] || {
  echo "check-screenshot: no screenshot was written to $shot" >&2
  exit 1
}

# Debian's own ImageMagick (another convert may come first on the path).
convert=/usr/bin/convert compare=/usr/bin/compare
for tool in "$convert" "$compare"; do
  [ -x "$tool" ] || {
    echo "check-screenshot: $tool is missing: install imagemagick (scripts/install-deps.sh)" >&2
    exit 1
  }
done

small="${shot%.png}.quarter.png"
"$convert" "$shot" -alpha off -scale 25% -strip "PNG24:$small"
if [ "${VELLOMAR_UPDATE_REFERENCES:-}" = 1 ]; then
  if [ "${CI:-}" = true ]; then
    echo "check-screenshot: VELLOMAR_UPDATE_REFERENCES=1 under CI: $reference is compared" \
      "there, never written" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$reference")"
  cp "$small" "$reference"
  echo "check-screenshot: wrote the reference $reference"
  exit 0
fi
[ -f "$reference" ] || {
  echo "check-screenshot: no reference $reference; make it with VELLOMAR_UPDATE_REFERENCES=1" >&2
  exit 1
}

size() { "$convert" "$1" -format '%wx%h' info:; }
if [ "$(size "$small")" != "$(size "$reference")" ]; then
  echo "check-screenshot: $shot at a quarter is $(size "$small"), its reference" \
    "$reference is $(size "$reference")" >&2
  exit 1
fi
diff="${shot%.png}.diff.png"
# compare exits 1 when the pictures differ at all; the count decides here.
differing=$("$compare" -metric AE -fuzz 10% "$small" "$reference" "$diff" 2>&1 >/dev/null || true)
differing=${differing%% *}
# A large count may come as a floating-point number ("1.2e+04").
[[ "$differing" =~ ^[0-9.e+]+$ ]] && differing=$(printf '%.0f' "$differing")
pixels=$("$convert" "$reference" -format '%[fx:w*h]' info:)
allowed=$((pixels / 100))
if ! [[ "$differing" =~ ^[0-9]+$ ]] || ((differing > allowed)); then
  echo "check-screenshot: $shot differs from $reference in $differing of $pixels blocks" \
    "(at most $allowed may); the differences: $diff" >&2
  exit 1
fi
# The differing blocks white, the rest black; the most of them in any 8x8
# square (their mean there, times 64).
mask="${shot%.png}.differing.png"
"$compare" -fuzz 10% -highlight-color white -lowlight-color black -compose src \
  "$small" "$reference" "$mask" 2>/dev/null || true
patch=$("$convert" "$mask" -colorspace gray -virtual-pixel black -statistic Mean 8x8 \
  -format '%[fx:round(maxima*64)]' info:)
if ! [[ "$patch" =~ ^[0-9]+$ ]] || ((patch > 32)); then
  echo "check-screenshot: $shot differs from $reference in $patch of the 64 blocks of" \
    "a square of 8x8 (at most 32 may); the differences: $diff" >&2
  exit 1
fi
echo "check-screenshot: $shot matches $reference ($differing of $pixels blocks differ," \
  "at most $patch of any 8x8)"
