# shellcheck shell=bash
# Shared by the window tests that read the display (tesseract) and click
# what it shows: sourced after xvfb-test-helpers.sh, with `out` naming the
# folder of the screenshots, `scale` the window's pixels per point and
# `window_size` its size in pixels ("780x1688"), the window at 0 0.

# The display as it is now, cut to the window, in $out/display.png, and its
# text with each word's box (pixels), in $out/display.tsv: read once as it
# is, for dark text on a light ground, and once more with light text (on
# buttons, on the dashboard's brand colour) turned dark on white.
read_display() {
  import -window root -crop "${window_size}+0+0" +repage "$out/display.png" 2>/dev/null || return 1
  convert "$out/display.png" -colorspace gray -threshold 70% -fill black \
    -draw 'color 0,0 floodfill' -negate "$out/light-text.png" || return 1
  # One thread each (tesseract's parallel mode crawls on a busy machine);
  # the two readings side by side, on a second core when there is one.
  OMP_THREAD_LIMIT=1 tesseract "$out/light-text.png" "$out/light-text" --psm 11 tsv \
    >/dev/null 2>&1 &
  local light=$!
  OMP_THREAD_LIMIT=1 tesseract "$out/display.png" "$out/display" tsv >/dev/null 2>&1 ||
    { wait "$light"; return 1; }
  wait "$light" || return 1
  cat "$out/light-text.tsv" >>"$out/display.tsv"
  awk -F'\t' '$1 != "level" && $12 != "" { printf "%s%s", sep, $12; sep = " " } END { print "" }' \
    "$out/display.tsv" >"$out/display.txt"
}
# Whether the display shows every one of the texts (extended regular
# expressions, matched against the display's words in reading order).
shows() {
  read_display || return 1
  local text
  for text in "$@"; do grep -qE -- "$text" "$out/display.txt" || return 1; done
}
# Keeps the display as read last under the given name.
keep() { cp "$out/display.png" "$out/$1.png"; }
# The centre (pixels) of the first word on the display matching the regular
# expression, as read last (in either pass: each starts with a heading line).
word_centre() {
  awk -F'\t' -v word="$1" '$1 != "level" && $12 ~ word { print int($7 + $9 / 2), int($8 + $10 / 2); exit }' \
    "$out/display.tsv"
}
# The lowest pixel row of the line that holds the word matching the regular
# expression, as read last.
line_bottom() {
  awk -F'\t' -v word="$1" '
    $1 == "level" { pass++; next }
    { key = pass "/" $3 "/" $4 "/" $5; bottom = $8 + $10; if (bottom > low[key]) low[key] = bottom }
    $12 ~ word && !found { found = key }
    END { if (found != "") print low[found] }' "$out/display.tsv"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# Clicks the first word on the display matching the regular expression, as
# read last.
click_word() {
  local x y
  read -r x y <<<"$(word_centre "$1")"
  [ -n "$x" ] || fail "no word \"$1\" to click"
  click "$x" "$y"
}

# The PIN pad's keys lie at fixed places under its caption: 8 points under the caption's line the dots' row (8 + 20 + 8
# points) starts, and 8 + 16 points under that the keys, 72 points square
# with 16 points between them, three to a row, centred on the screen.
key_centres() {
  local bottom
  bottom=$(line_bottom "$1")
  [ -n "$bottom" ] || fail "no caption on the PIN pad"
  local top=$((bottom + (8 + 36 + 8 + 16) * scale))
  keys_x0=$(((195 - 88) * scale))
  keys_y0=$((top + 36 * scale))
}
click_key() {
  local digit=$1 column row
  if [ "$digit" = 0 ]; then
    column=1 row=3
  else
    column=$(((digit - 1) % 3)) row=$(((digit - 1) / 3))
  fi
  click $((keys_x0 + column * 88 * scale)) $((keys_y0 + row * 88 * scale))
  sleep 0.3
}
