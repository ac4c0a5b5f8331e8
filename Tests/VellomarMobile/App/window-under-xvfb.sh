#!/usr/bin/env bash
# Drives `vellomar-samples --sample window-test` in a real window on its own Xvfb
# display with real X input (xdotool, through the XTEST extension), the way a
# person would: a click on a button, typing into a text field, a drag that
# scrolls the list, a push and a left-edge drag that pops it, then closes
# the window. A screenshot of the display itself (not the app's own PNG) must
# show the screen in the state the input left it.
#   window-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool, setxkbmap, ImageMagick or tesseract
# is missing.
set -euo pipefail
app=$1
scratch=$2
log=$scratch/app.log
# fail, wait_until (the app answers through its output, which has no other
# way to signal), the display, drags and the ending of what the test starts.
# Waits are generous: on a busy 2-core machine the sanitizer build, the other
# tests and tesseract share the cores.
wait_seconds=40
source "$(dirname "$0")/xvfb-test-helpers.sh"
require_tools Xvfb xdotool setxkbmap import tesseract
rm -rf "$scratch"
mkdir -p "$scratch"

reported() { grep -qx -- "window-test: $1" "$log"; }
reported_matching() { grep -qE -- "^window-test: $1\$" "$log"; }

start_xvfb
# The same layout as the sign-in test. The typed text is plain ASCII: on a
# busy machine xdotool's typing of "é" (a key press and its dead-key or
# remapped form) now and then lost the character before the app read it.
setxkbmap fr

"$app" --sample window-test --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
geometry=$(xdotool getwindowgeometry "$window")
grep -q "Geometry: 390x844" <<<"$geometry" || fail "the window is not 390x844: $geometry"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where the sample's views are (their centres in window points, told after
# each layout).
wait_until "the sample's layout" reported_matching "at push [0-9]+ [0-9]+"
at() { grep "^window-test: at $1 " "$log" | tail -1 | cut -d' ' -f4-5; }
click() { xdotool mousemove --sync $1 $2 click 1; }

# A click on the button fires its action.
click $(at tap)
wait_until "the button's action" reported "tapped 1"

# Typed text lands in the text field, Backspace takes a character back.
click $(at field)
xdotool type --delay 120 'hello'
wait_until "the typed text" reported "text hello"
xdotool key BackSpace
wait_until "Backspace" reported "text hell"

# A drag on the list scrolls it.
read -r list_x list_y <<<"$(at list)"
drag "$list_x" $((list_y + 100)) "$list_x" $((list_y - 100))
wait_until "the list to scroll" reported_matching "scrolled [1-9][0-9]*"

# A pushed screen, and a drag from the left edge that pops it.
click $(at push)
wait_until "the pushed screen" reported "showing Details"
drag 3 400 330 400
wait_until "the pop" reported "showing Window test"

# What the display shows: the first screen again, with the tap counted and
# the text typed.
# Only the window (at the display's corner) is read: less to read, and no
# black border for tesseract to make text of.
shows_expected_screen() {
  import -window root -crop 390x844+0+0 +repage "$scratch/display.png" 2>/dev/null || return 1
  # One thread: tesseract's parallel mode crawls on a busy machine.
  OMP_THREAD_LIMIT=1 tesseract "$scratch/display.png" "$scratch/display" >/dev/null 2>&1 || return 1
  grep -q "Window test" "$scratch/display.txt" && grep -q "Taps: 1" "$scratch/display.txt" &&
    grep -q "Typed: h.ll" "$scratch/display.txt"
}
if ! (wait_until "the screenshot to show the first screen" shows_expected_screen); then
  echo "--- what the last screenshot read ($scratch/display.png):"
  cat "$scratch/display.txt" 2>/dev/null || true
  exit 1
fi

# Closing ends the app through the scene's and the application's life cycle.
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
grep -q "^window-test: closed$" "$log" || fail "the scene did not disconnect"
grep -q "^window-test: terminating$" "$log" || fail "the application did not terminate"
echo "the window took the clicks, text, drags and close; the display showed:"
cat "$scratch/display.txt"
