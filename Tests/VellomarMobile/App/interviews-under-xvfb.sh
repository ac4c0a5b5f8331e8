#!/usr/bin/env bash
# Drives `vellomar-samples --sample interviews` in a real window on its own Xvfb
# display with real X input (xdotool): the day's interview list; the record
# picker opened, a name typed into its search field, a found candidate
# chosen by its check button and confirmed; the assignee picker opened, one
# more person chosen and confirmed; an interview opened and its location
# handed over. Each step is checked by what the sample reports, and a
# screenshot of the display is kept at every step.
#   interviews-under-xvfb.sh <vellomar> <scratch folder>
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

count() { grep -cx -- "interviews: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "interviews: $1" "$log"; }

start_xvfb
"$app" --sample interviews --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where a text (or "check", "search") is drawn, window points, as last told
# before the latest "settled"; the one nearest to `near_y` when given.
at() {  # text [near_y]
  awk -v text="$1" -v near="${2:-}" '
    /^interviews: settled$/ { best = pending; pending = ""; bestd = -1; next }
    /^interviews: at [0-9]+ [0-9]+ / {
      line = $0; sub(/^interviews: at [0-9]+ [0-9]+ /, "", line)
      if (line != text) next
      d = (near == "") ? 0 : ($4 - near) * ($4 - near)
      if (pending == "" || d < pd) { pending = $3 " " $4; pd = d }
    }
    END { print best }' "$log"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
click_text() {  # text [near_y]
  local place
  place=$(at "$@")
  [ -n "$place" ] || fail "no place told for \"$1\""
  # shellcheck disable=SC2086
  click $place
}
shoot() { import -window root -crop 390x844+0+0 +repage "$scratch/$1.png"; }
# Runs the step, then waits until the window has come to rest again.
settle_after() {  # what, command...
  local what=$1 settled
  shift
  settled=$(count settled)
  "$@"
  wait_until "$what at rest" more_than settled "$settled"
}

wait_until "the day's interviews" reported "loaded 4"
wait_until "the list at rest" more_than settled 0
wait_until "the list's last card" test -n "$(at "Paramedic")"
shoot interview-list

# The record picker: type, choose the found candidate, confirm.
settle_after "the record picker" click_text "Candidates"
[ -n "$(at "search")" ] || fail "the record picker shows no search field"
shoot record-picker
click_text "search"
settle_after "the look-up" xdotool type --delay 120 "smi"
[ -n "$(at "Jane Smith")" ] || fail "the look-up found no Jane Smith"
[ -n "$(at "Priya Smith")" ] || fail "the look-up found no Priya Smith"
shoot record-picker-found
read -r _ jane_y <<<"$(at "Jane Smith")"
settle_after "the chosen candidate" click_text "check" "$jane_y"
shoot record-picker-chosen
settle_after "the confirmed pick" click_text "Confirm"
wait_until "the records reported" reported "records 101"

# The assignee picker: Ava Stone is assigned; add Noah Baker.
settle_after "the assignee picker" click_text "Assignees"
[ -n "$(at "Noah Baker")" ] || fail "the assignee picker lists no Noah Baker"
shoot assignee-picker
read -r _ noah_y <<<"$(at "Noah Baker")"
settle_after "the chosen assignee" click_text "check" "$noah_y"
shoot assignee-picker-chosen
settle_after "the confirmed assignees" click_text "Confirm"
wait_until "the assignees reported" reported "assignees 1,2"
shoot choices

# An interview's detail, and its location handed to the maps app.
settle_after "the interview detail" click_text "Registered Nurse"
wait_until "the detail shown" reported "showing Jane Smith"
[ -n "$(at "12 Park Row, Leeds")" ] || fail "the detail shows no location"
shoot interview-detail
click_text "12 Park Row, Leeds"
wait_until "the location handed over" \
  reported "opened https://maps.apple.com/?address=12%20Park%20Row%2C%20Leeds"

# The title bar's back button leads back to the day's list.
shown=$(count "showing Interviews")
click 30 69
wait_until "the list shown again" more_than "showing Interviews" "$shown"
sleep 1
shoot back-to-list

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "picked a candidate and an assignee and opened an interview; the screenshots are in $scratch"
