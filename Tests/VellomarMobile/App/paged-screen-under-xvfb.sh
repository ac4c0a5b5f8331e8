#!/usr/bin/env bash
# Drives `vellomar-samples --sample paged-screen` in a real window on its own Xvfb
# display with real X input (xdotool): a swipe to the next page (made as the
# window takes the focus back), a tap on a tab, a pull that refreshes the
# list, a drag that scrolls it, then closes the window. After each step a
# screenshot of the display is kept in the scratch folder (swiped.png,
# tapped.png, refreshed.png, scrolled.png) and read with tesseract: it must
# show the page the input left on screen.
#   paged-screen-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool, ImageMagick or tesseract is
# missing.
set -euo pipefail
app=$1
scratch=$2
log=$scratch/app.log
source "$(dirname "$0")/xvfb-test-helpers.sh"
require_tools Xvfb xdotool import convert tesseract
rm -rf "$scratch"
mkdir -p "$scratch"
# A busy machine draws slowly; every wait polls, within a minute.
wait_seconds=60

reported() { grep -qx -- "paged-screen: $1" "$log"; }
reported_matching() { grep -qE -- "^paged-screen: $1\$" "$log"; }

start_xvfb

"$app" --sample paged-screen --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

wait_until "the sample's layout" reported_matching "at list [0-9]+ [0-9]+"
wait_until "the first page of tasks" reported_matching "loaded 0 [1-9][0-9]*"
at() { grep "^paged-screen: at $1 " "$log" | tail -1 | cut -d' ' -f4-5; }
# The display, read; true when it shows the text.
shows() {
  local name=$1 text=$2
  import -window root "$scratch/$name.png" 2>/dev/null || return 1
  # Grey text reads better enlarged and in black and white.
  convert "$scratch/$name.png" -colorspace Gray -resize 200% -threshold 80% \
    "$scratch/$name-read.png" 2>/dev/null || return 1
  # One thread: tesseract's parallel mode crawls on a busy machine.
  OMP_THREAD_LIMIT=1 tesseract "$scratch/$name-read.png" "$scratch/$name" >/dev/null 2>&1 ||
    return 1
  grep -q "$text" "$scratch/$name.txt"
}
read -r list_x list_y <<<"$(at list)"
# Whether the display shows the line under tab N in the selected (brand)
# colour and under the other tabs none; the line is 19 points below a
# tab's centre.
tab_marked() {
  local selected=$1 tab x y colour
  import -window root "$scratch/tabs.png" 2>/dev/null || return 1
  for tab in 0 1 2; do
    read -r x y <<<"$(at tab$tab)"
    colour=$(convert "$scratch/tabs.png" -format "%[pixel:p{$x,$((y + 19))}]" info:) || return 1
    if [ "$tab" -eq "$selected" ]; then
      [ "$colour" = "srgb(29,122,252)" ] || return 1
    else
      [ "$colour" = "srgb(255,255,255)" ] || return 1
    fi
  done
}

# A swipe to the left brings the next page, and its tab with it. It also
# brings the window back to the front, which must not cost the swipe (a
# touch screen has no focus to give): the focus goes to the root window
# first, and the app is held still while the window takes the focus back and
# the drag is made, so that it reads the two at once, as a busy machine does.
xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '' | head -1)"
kill -STOP "$app_pid"
xdotool windowfocus "$window"
drag $((list_x + 150)) "$list_y" $((list_x - 150)) "$list_y" ||
  { kill -CONT "$app_pid"; fail "the swipe could not be made"; }
kill -CONT "$app_pid"
wait_until "the swipe to the interviews" reported "page 1"
wait_until "the interviews on the display" shows swiped "Interview 1"
wait_until "the interviews tab marked on the display" tab_marked 1

# A tap on the last tab pages there.
click_at() { xdotool mousemove --sync $1 $2 click 1; }
click_at $(at tab2)
wait_until "the tap on the documents tab" reported "page 2"
wait_until "the documents on the display" shows tapped "Document 1"
wait_until "the documents tab marked on the display" tab_marked 2
wait_until "the first page of documents" reported_matching "loaded 2 [1-9][0-9]*"

# A pull past the top refreshes the list, which ends once the rows came.
drag "$list_x" $((list_y - 150)) "$list_x" $((list_y + 250))
wait_until "the refresh to start" reported "refreshing 2"
wait_until "the refresh to end" reported "refreshed 2"
wait_until "the refreshed rows on the display" shows refreshed "Row 1 of 60, refreshed 1"

# A drag up scrolls the list under the header.
drag "$list_x" $((list_y + 200)) "$list_x" $((list_y - 150))
wait_until "the list to scroll" reported_matching "scrolled 2 -[1-9][0-9]*"
wait_until "later documents on the display" shows scrolled "Document [5-9]"

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
grep -q "^paged-screen: closed$" "$log" || fail "the scene did not disconnect"
grep -q "^paged-screen: terminating$" "$log" || fail "the application did not terminate"
echo "the paged screen paged by swipe and by tab, refreshed and scrolled; its screenshots are in $scratch"
