#!/usr/bin/env bash
# The Tasks tab of the real app, `vellomar`, in a real window on its own
# Xvfb display, against the local stand-in of the service, with real X
# input: signed in on a fresh profile (as sign-in-under-xvfb.sh does), past
# the dashboard the home screen opens on the Tasks tab with today's tasks of
# the sample data; the filter picker is set to show completed tasks; another
# day is chosen and today again; and a task's checkbox is clicked, after
# which the task shows under the completed section. Each state is read off
# a screenshot of the display (tesseract); the screenshots stay in the
# output folder:
#   5-tasks-today.png  6-filter.png  7-calendar.png  8-another-day.png
#   9-today-again.png  10-completed.png
#
#   tasks-under-xvfb.sh <vellomar> <output folder>
#
# Run through CTest, which starts the stand-in (fixture "service"). Exits 77
# (skipped) when a tool it needs is missing.
set -euo pipefail
app=$1
out=$2

source "$(dirname "$0")/service-window-helpers.sh"
run_in_fresh_session "$@"
start_app
sign_in_and_set_pin

# The sample data's open tasks of today, and one that is completed today.
click_word '^Continue$'
wait_until "today's tasks" shows "Today" "UPCOMING" "Team stand-up" "Quarterly planning"
keep 5-tasks-today
! grep -qE "Follow up on placement" "$out/display.txt" ||
  fail "a completed task shows while the filter hides completed tasks"

# The filter picker, from the first section's trailing title: completed
# tasks too.
read -r filters_x filters_y <<<"$(word_centre '^FILTERS')"
[ -n "$filters_x" ] || fail "no filter title over the list"
click "$filters_x" "$filters_y"
wait_until "the filter picker" shows "View Completed Tasks"
keep 6-filter
# The switch at the trailing end of "View Completed Tasks", then Apply.
read -r completed_x completed_y <<<"$(word_centre '^Completed$')"
[ -n "$completed_x" ] || fail "no completed-tasks switch in the filter picker"
click $(((390 - 16 - 26) * scale)) "$completed_y"
sleep 0.5
read_display
read -r apply_x apply_y <<<"$(word_centre '^(Apply|APPLY|Done)$')"
[ -n "$apply_x" ] || fail "no button that applies the filter"
click "$apply_x" "$apply_y"
wait_until "the filter in force" shows "FILTERS [(]2[)]"

# The calendar card from the calendar bar; tomorrow's number in its grid
# (the grid shows some days of the months around: a number above 20 or one
# of the next month is its last occurrence, any other its first).
today_number=$(date +%-d)
tomorrow_number=$(date -d tomorrow +%-d)
read -r bar_x bar_y <<<"$(word_centre '^Today$')"
click "$bar_x" "$bar_y"
wait_until "the calendar card" shows "$(date +%B | tr '[:lower:]' '[:upper:]')"
keep 7-calendar
occurrence=first
if [ "$tomorrow_number" -gt 20 ] || [ "$tomorrow_number" -lt "$today_number" ]; then occurrence=last; fi
read -r next_x next_y <<<"$(awk -F'\t' -v n="$tomorrow_number" -v which="$occurrence" -v top=$((90 * scale)) '
  $1 != "level" && $12 == n && $8 > top { found = int($7 + $9 / 2) " " int($8 + $10 / 2); if (which == "first") { print found; exit } }
  END { if (which == "last" && found != "") print found }' "$out/display.tsv")"
[ -n "$next_x" ] || fail "tomorrow's number is not in the calendar"
click "$next_x" "$next_y"
wait_until "tomorrow's tasks" shows "Lunch with Grace"
! grep -qE "Team stand-up" "$out/display.txt" || fail "today's tasks still show on another day"
keep 8-another-day

# Back to today with the calendar's reset row.
# (The calendar bar's icon, at the leading end of the navigation bar.)
click $((24 * scale)) $((69 * scale))
wait_until "the calendar card again" shows "TODAY"
read -r reset_x reset_y <<<"$(word_centre '^TODAY$')"
click "$reset_x" "$reset_y"
wait_until "today's tasks again" shows "Today" "Team stand-up"
keep 9-today-again

# Completing a task by its checkbox moves it under COMPLETED, further
# down the list (struck through there: its time, 9:15, tells it).
# The rows of today settle first (the avatars and the overdue row arrive a
# moment later and move the rows): a click on a moving row may open it.
sleep 2
read_display
read -r task_x task_y <<<"$(word_centre '^stand-up$')"
[ -n "$task_x" ] || fail "the task to complete is not on the screen"
click $((36 * scale)) "$task_y"
sleep 1
xdotool mousemove --sync $((195 * scale)) $((500 * scale))
completed_below() {
  xdotool click 5
  read_display || return 1
  local heading task
  heading=$(awk -F'\t' '$1 != "level" && $12 ~ /^COMPLETED/ { print $8; exit }' "$out/display.tsv")
  task=$(awk -F'\t' '$1 != "level" && $12 == "9:15" { print $8; exit }' "$out/display.tsv")
  [ -n "$heading" ] && [ -n "$task" ] && [ "$task" -gt "$heading" ] &&
    grep -qE "UPCOMING [(]4[)]" "$out/display.txt" && grep -qE "COMPLETED [(]2[)]" "$out/display.txt"
}
wait_until "the task under COMPLETED" completed_below
keep 10-completed
curl -sS --cacert "$VELLOMAR_SERVICE_CA" "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests" |
  node -e '
    const journal = JSON.parse(require("fs").readFileSync(0, "utf8"));
    process.exit(journal.some((request) => request.operationName === "UpdateUserTaskCompletion" &&
      request.status === 200) ? 0 : 1);' ||
  fail "the stand-in's journal shows no completion"

close_app
echo "today's tasks, the filter, another day and back, a task completed; the display showed:"
cat "$out/display.txt"
