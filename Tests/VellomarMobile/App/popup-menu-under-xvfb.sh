#!/usr/bin/env bash
# Drives `vellomar-samples --sample popup-menu` in a real window on its own Xvfb
# display with real X input (xdotool): the popup, open at the start, is
# closed by a drag down on its title bar, opened again by the button behind
# it and closed by a pick in its menu, then by a click on the dimmed area;
# a short drag first leaves it open. A screenshot of the display is kept of
# the open popup and of the screen at the end.
#   popup-menu-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
app=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
log=$scratch/app.log
# Waits are generous: on a busy 2-core machine other builds and tests share
# the cores.
wait_seconds=40
source "$(dirname "$0")/xvfb-test-helpers.sh"
require_tools Xvfb xdotool import

count() { grep -cx -- "popup-menu: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "popup-menu: $1" "$log"; }
# Where a text is drawn (its middle, window points), as last told.
at() {
  grep -F -- " $1" "$log" | grep -E "^popup-menu: at [0-9]+ [0-9]+ " |
    awk -v text="$1" '{ line = $0; sub("^popup-menu: at [0-9]+ [0-9]+ ", "", line);
                        if (line == text) where = $3 " " $4 } END { print where }'
}
has_place() { [ -n "$(at "$1")" ]; }
click() { xdotool mousemove --sync "$1" "$2" click 1; }
click_text() {
  local place
  place=$(at "$1")
  [ -n "$place" ] || fail "no place told for \"$1\""
  # shellcheck disable=SC2086
  click $place
}
shoot() { import -window root -crop 390x844+0+0 +repage "$scratch/$1.png"; }
# Opens the popup by the button behind it and waits until it rests.
show() {
  local shown settled
  shown=$(count shown)
  settled=$(count settled)
  click_text "Show menu"
  wait_until "the popup to show" more_than shown "$shown"
  wait_until "the popup at rest" more_than settled "$settled"
}
# Waits until the popup has closed and its texts have left (the dimmed
# area fades out meanwhile and takes clicks until it has).
closed() {  # what closed it, hidden and settled counts before
  wait_until "the popup to close by $1" more_than hidden "$2"
  wait_until "the popup gone after $1" more_than settled "$3"
}

start_xvfb
"$app" --sample popup-menu --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

wait_until "the open popup" has_place "Create New"
wait_until "the popup at rest" reported settled
shoot open
read -r title_x title_y <<<"$(at "Create New")"
read -r _ camera_y <<<"$(at "Use Camera")"

# The sheet is the title bar and the menu down to the camera row and a
# little below: a third of it is well over 20 points, well under 150.
drag "$title_x" "$title_y" "$title_x" $((title_y + 20))
sleep 1
[ "$(count hidden)" -eq 0 ] || fail "a short drag closed the popup"
settled=$(count settled)
drag "$title_x" "$title_y" "$title_x" $((title_y + 150))
closed "the drag" 0 "$settled"
[ "$camera_y" -gt "$title_y" ] || fail "the menu is not under the title"

show
hidden=$(count hidden)
settled=$(count settled)
click_text "Use Camera"
wait_until "the pick" reported "chose camera"
closed "the pick" "$hidden" "$settled"

show
hidden=$(count hidden)
settled=$(count settled)
click "$title_x" 200
closed "the dimmed area" "$hidden" "$settled"
has_place "Chose: camera" || fail "the screen behind does not show the pick"
shoot closed

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "the popup closed by a drag, a pick and the dimmed area; the screenshots are in $scratch"
