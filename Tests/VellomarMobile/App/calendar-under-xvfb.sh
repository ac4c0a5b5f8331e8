#!/usr/bin/env bash
# Drives `vellomar-samples --sample calendar` in a real window on its own Xvfb display
# with real X input (xdotool): moves the calendar card's month by its arrows,
# opens the year view by its title, goes to another year and month, resets
# to today and picks a day; then opens the date selector (picking a day of
# the next month that fills the grid's last week, and removing a date) and
# the time wheels: the start time confirmed untouched, then turned by a
# click on a row, the end time turned by a drag of a wheel, checking what
# the selector presenter published; last it taps below the card, which asks
# to close the calendar. A screenshot of the display is kept at every step.
#   calendar-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
app=$1
scratch=$2
source "$(dirname "$0")/xvfb-test-helpers.sh"
log=/dev/null
require_tools Xvfb xdotool import
rm -rf "$scratch"
mkdir -p "$scratch"
log=$scratch/app.log
# Waits are generous: on a busy 2-core machine other builds and tests share
# the cores.
wait_seconds=40

count() { grep -cx -- "calendar-test: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "calendar-test: $1" "$log"; }

start_xvfb
"$app" --sample calendar --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where a text is drawn (its middle, window points), as last told; of
# several alike, the last one of the view tree.
at() {
  grep -F -- " $1" "$log" | grep -E "^calendar-test: at [0-9]+ [0-9]+ " |
    awk -v text="$1" '{ line = $0; sub("^calendar-test: at [0-9]+ [0-9]+ ", "", line);
                        if (line == text) where = $3 " " $4 } END { print where }'
}
# Whether the texts last told (the batch before the last "settled") hold
# the text.
shows() {
  awk -v text="$1" '/^calendar-test: at / { if (fresh) { batch = ""; fresh = 0 }
                      line = $0; sub("^calendar-test: at [0-9]+ [0-9]+ ", "", line); batch = batch "\n" line "\n" }
                    /^calendar-test: settled$/ { fresh = 1; last = batch }
                    END { exit index(last, "\n" text "\n") ? 0 : 1 }' "$log"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
click_text() {
  local place
  place=$(at "$1")
  [ -n "$place" ] || fail "no place told for \"$1\""
  # shellcheck disable=SC2086
  click $place
}
shoot() { import -window root -crop 390x844+0+0 +repage "$scratch/$1.png"; }
# Waits until the window's texts have settled showing the text, and keeps
# a screenshot.
settled_on() {  # text, screenshot name
  wait_until "\"$1\" at rest" shows "$1"
  shoot "$2"
}
# Waits until the texts told last no longer hold the text: a sheet that
# went is told gone, so the next sheet alike is told afresh.
gone() { ! shows "$1"; }

settled_on "APRIL 2022" month-april
# The arrows are images at the two ends of the title's row.
read -r _ title_y <<<"$(at "APRIL 2022")"
forward() { click 362 "$title_y"; }
back() { click 28 "$title_y"; }

forward
settled_on "MAY 2022" month-may
back
back
settled_on "MARCH 2022" month-march

# The title opens the year view; its arrows move by years.
click_text "MARCH 2022"
settled_on "2022" year-2022
shows "SEPTEMBER" || shows "September" || fail "no month names in the year view"
forward
settled_on "2023" year-2023
if shows "JUNE"; then click_text "JUNE"; else click_text "June"; fi
settled_on "JUNE 2023" month-june-2023
reported "selected 2022-04-05" || fail "the card did not start on today"

# Today's row takes the card back to today's month and tells the owner.
picks=$(count "date selected")
click_text "TODAY"
settled_on "APRIL 2022" month-reset
wait_until "the reset's report" more_than "date selected" "$picks"
click_text "20"
wait_until "the 20th selected" reported "selected 2022-04-20"
sleep 0.5
shoot month-20th

# The date selector for a task without a date opens on today; the grid's
# last "1" is 1 May, which is picked and reported as the start of its day.
hidden=$(count hidden)
click_text "No date"
wait_until "the date sheet" reported "shown Select Date"
settled_on "Remove Date" date-sheet
click_text "1"
wait_until "1 May chosen" reported "chose date 2022-05-01 00:00"
wait_until "the date sheet to go" more_than hidden "$hidden"
wait_until "the sheet's texts gone" gone "Remove Date"

hidden=$(count hidden)
click_text "Task date"
wait_until "the date sheet again" more_than "shown Select Date" 1
settled_on "Remove Date" date-sheet-task
click_text "Remove Date"
wait_until "the date removed" reported "chose date none"
wait_until "the date sheet to go" more_than hidden "$hidden"
wait_until "the sheet's texts gone" gone "Remove Date"

# The time wheels report their first time when confirmed untouched.
hidden=$(count hidden)
click_text "Start time"
wait_until "the start time sheet" reported "shown Set Start Time"
settled_on "Done" start-time-sheet
click_text "Done"
wait_until "the start time" reported "chose startTime 09:30"
wait_until "the start time sheet to go" more_than hidden "$hidden"
wait_until "the sheet's texts gone" gone "Done"

# The wheels' band lies 147 points below the sheet's "Done" (the header,
# the gap above the wheels and half their 216 points); the minute wheel is
# in the middle, the hour wheel 60 points left of it, rows 34 points apart.
wheel_band() {
  local done_y
  read -r _ done_y <<<"$(at "Done")"
  echo $((done_y + 147))
}
# A click on the row below the minutes' band turns them one step (5 minutes).
hidden=$(count hidden)
click_text "Start time"
wait_until "the start time sheet again" more_than "shown Set Start Time" 1
settled_on "Done" start-time-sheet-again
band=$(wheel_band)
click 195 $((band + 34))
sleep 1
shoot start-time-turned
click_text "Done"
wait_until "the turned start time" reported "chose startTime 09:35"
wait_until "the start time sheet to go" more_than hidden "$hidden"
wait_until "the sheet's texts gone" gone "Done"

# A drag of the hour wheel one row up turns it an hour on.
hidden=$(count hidden)
click_text "End time"
wait_until "the end time sheet" reported "shown Set End Time"
settled_on "Done" end-time-sheet
band=$(wheel_band)
xdotool mousemove --sync 135 "$band" mousedown 1
for step in 10 20 30 34; do
  xdotool mousemove --sync 135 $((band - step))
  sleep 0.1
done
xdotool mouseup 1
sleep 1
shoot end-time-turned
click_text "Done"
wait_until "the turned end time" reported "chose endTime 11:45"
wait_until "the end time sheet to go" more_than hidden "$hidden"
wait_until "the sheet's texts gone" gone "Done"
settled_on "APRIL 2022" last

# The empty area below the card asks the owner to close the calendar.
picks=$(count "date selected")
click 195 560
wait_until "the close asked for" more_than "date selected" "$picks"

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "the calendar moved by month and year, and every sheet reported; the screenshots are in $scratch"
