#!/usr/bin/env bash
# The task screens of the real app, `vellomar`, end to end in a real window
# on its own Xvfb display, against the local stand-in of the service, with
# real X input: signed in on a fresh profile and past the dashboard (as
# tasks-under-xvfb.sh does), a task is created from the tab bar's centre
# button (the create-new sheet's "Task" row opens the task editor): a typed
# title, today from the date sheet, a start time from its wheels, a reminder
# and a priority from their sheets, an assignee from the assignee picker
# and a candidate, found by typing part of the name, as the primary record
# through the record-type and record pickers. Saved, it is listed under
# today and the stand-in's journal holds what was sent. Opened, its detail
# shows the values; it is edited (a new title), completed and at last
# deleted after the alert. Last the tab's Interviews page opens today's
# first interview and goes back. Each state is read off a screenshot of the
# display (tesseract); the screenshots stay in the output folder, numbered
# in the order taken.
#
#   task-flow-under-xvfb.sh <vellomar> <output folder>
#
# Needs the stand-in running and VELLOMAR_SERVICE_HOST, _CA, _USER and
# _PASSWORD set, as CTest's "service" fixture does for the other window
# tests. Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
app=$1
out=$2

source "$(dirname "$0")/service-window-helpers.sh"
# Each check reads the whole display twice (two passes of the text reader):
# on a busy machine a wait may take several of them.
wait_seconds=60
run_in_fresh_session "$@"
start_app
sign_in_and_set_pin

click_word '^Continue$'
wait_until "today's tasks" shows "Today" "UPCOMING"
keep 5-tasks-today

# The centre (pixels) of the lowest word on the display matching the
# regular expression, as read last.
lowest_centre() {
  awk -F'\t' -v word="$1" '$1 != "level" && $12 ~ word && $8 + 0 >= low {
      low = $8 + 0; found = int($7 + $9 / 2) " " int($8 + $10 / 2) }
    END { if (found != "") print found }' "$out/display.tsv"
}
# Whether the display shows a word matching the regular expression.
shows_word() { read_display && [ -n "$(word_centre "$1")" ]; }
# Waits until the display shows the word, then clicks it (its first
# occurrence, or the lowest with "lowest").
tap() {  # regular expression, [lowest]
  local x y
  wait_until "\"$1\" on the display" shows_word "$1"
  # Taps are ignored while a screen or a sheet still moves in: the place
  # once it rests.
  sleep 0.7
  wait_until "\"$1\" on the display at rest" shows_word "$1"
  echo "tap $1"
  if [ "${2:-}" != lowest ]; then
    click_word "$1"
    return
  fi
  read -r x y <<<"$(lowest_centre "$1")"
  [ -n "$x" ] || fail "no word \"$1\" to click"
  click "$x" "$y"
}
# Whether the display no longer shows the text.
hides() { read_display && ! grep -qE -- "$1" "$out/display.txt"; }
# Turns the wheel under the pointer down (5) or up (4) the given times.
wheel() {  # button, times, [x y]
  xdotool mousemove --sync "${3:-$((195 * scale))}" "${4:-$((500 * scale))}"
  local turn
  for ((turn = 0; turn < $2; turn++)); do xdotool click "$1"; done
  sleep 0.5
}
# Turns the wheel over the list a step at a time until the display shows
# the texts.
scrolled_to() {
  shows "$@" && return 0
  wheel 5 5
  shows "$@"
}
journal() {
  curl -sS --cacert "$VELLOMAR_SERVICE_CA" "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests"
}
# The variables of the last request of the operation the stand-in answered
# with 200, as JSON; nothing when there is none.
sent() {
  journal | node -e '
    const journal = JSON.parse(require("fs").readFileSync(0, "utf8"));
    const found = journal.filter((r) => r.operationName === process.argv[1] && r.status === 200);
    if (found.length) console.log(JSON.stringify(found[found.length - 1].variables));' "$1"
}
was_sent() { [ -n "$(sent "$1")" ]; }

title="Offer letter for Daniel"
edited="Signed offer from Daniel"

# --- A new task through the create-new sheet.
click $((195 * scale)) $(((844 - 34 - 30) * scale))
wait_until "the create-new sheet" shows "Create New" "Task"
keep 11-create-new
tap '^Task$' lowest
wait_until "the task editor" shows "New Task" "needs"
sleep 1
read_display
keep 12-task-editor
tap '^needs$'
printf '%s' "$title" | xdotool type --delay 80 --file -
wait_until "the typed title" shows "Offer letter"

# Today from the date sheet: its number in the grid below the sheet's
# title (the grid shows some days of the months around: a number above 20
# is its last occurrence, any other its first).
tap '^Date$'
wait_until "the date sheet" shows "Select Date"
keep 13-date-sheet
today_number=$(date +%-d)
occurrence=first
if [ "$today_number" -gt 20 ]; then occurrence=last; fi
# The sheet slides in: its grid is read once it shows today's number.
today_in_sheet() {
  read_display || return 1
  read -r _ sheet_top <<<"$(word_centre '^Select$')"
  [ -n "$sheet_top" ] || return 1
  read -r day_x day_y <<<"$(awk -F'\t' -v n="$today_number" -v which="$occurrence" -v top="$sheet_top" '
    $1 != "level" && $12 == n && $8 > top { found = int($7 + $9 / 2) " " int($8 + $10 / 2); if (which == "first") { print found; exit } }
    END { if (which == "last" && found != "") print found }' "$out/display.tsv")"
  [ -n "$day_x" ]
}
wait_until "today's number in the date sheet" today_in_sheet
click "$day_x" "$day_y"
wait_until "the date sheet to go" hides "Select Date"

# A start time: the minute wheel turned a step by a click on the row
# under its band (147 points below the sheet's "Done"), then Done.
tap '^Start$'
wait_until "the start time sheet" shows "Set Start Time" "Done"
read -r _ done_y <<<"$(word_centre '^Done$')"
click $((195 * scale)) $((done_y + (147 + 34) * scale))
sleep 1
read_display
keep 14-start-time
tap '^Done$'
wait_until "the start time sheet to go" hides "Set Start Time"
keep 15-date-and-time

# The lower rows come into view with the wheel.
wheel 5 5
tap '^Notify$'
wait_until "the reminder sheet" shows "Set Reminder" "1 hour before"
keep 16-reminder-sheet
tap '^hour$'
wait_until "the reminder sheet to go" hides "Set Reminder"
tap '^Priority$' lowest
wait_until "the priority sheet" shows "Set Priority" "High Priority"
keep 17-priority-sheet
tap '^High$' lowest
wait_until "the priority sheet to go" hides "Set Priority"
wait_until "the chosen reminder and priority" shows "1 hour before" "High"
keep 18-details

# An assignee from the assignee picker: a row's selection control (at its
# trailing end; the rest of the row takes no taps) chooses it.
control_x=$(((390 - 29) * scale))
tap '^Assignees$'
wait_until "the assignee picker" shows "Select users to assign" "Marcus Reid"
keep 19-assignee-picker
read -r _ marcus_y <<<"$(word_centre '^Marcus$')"
click "$control_x" "$marcus_y"
sleep 1
read_display
keep 20-assignee-chosen
tap '^Confirm$'
wait_until "the assignee picker to go" hides "Select users to assign"
sleep 1
wait_until "the editor again" shows "Record Type"
keep 20b-editor-assignees

# A candidate as the primary record: the record-type picker, then the
# record picker, searched by part of the name.
tap '^primary$'
wait_until "the record-type picker" shows "Primary Record" "Candidate" "Contact"
keep 21-record-type-picker
tap '^Candidate$' lowest
wait_until "the record picker" shows "Search candidates"
tap '^candidates$'
printf 'Okaf' | xdotool type --delay 120 --file -
wait_until "the candidate found" shows "Daniel Okafor"
keep 22-record-picker
read -r _ daniel_y <<<"$(lowest_centre '^Okafor$')"
click "$control_x" "$daniel_y"
sleep 1
read_display
keep 23-record-chosen
tap '^Confirm$'
wait_until "the record picker to go" hides "Search candidates"
wait_until "the chosen candidate in the editor" shows "Daniel Okafor"
wheel 4 10
wait_until "the filled editor" shows "Offer letter"
keep 24-editor-filled

tap '^Create$'
wait_until "the task sent" was_sent AddUserTask
added=$(sent AddUserTask)
for part in "\"title\":\"$title\"" '"priority":"HIGH"' '"reminderMinutes":60' '"id":102' '"primaryRecord":{"candidate":{"id":2001}}' \
            '"isAllDay":false'; do
  grep -qF -- "$part" <<<"$added" || fail "the add variables lack $part: $added"
done
wait_until "the new task in today's list" scrolled_to "Offer letter"
keep 25-task-created

# --- The new task's detail, edited, completed and deleted. Completed
# tasks show once the filter asks for them.
tap '^FILTERS'
wait_until "the filter picker" shows "View Completed Tasks"
read -r _ completed_y <<<"$(word_centre '^Completed$')"
click $(((390 - 16 - 26) * scale)) "$completed_y"
sleep 0.5
tap '^(Apply|APPLY)$'
wait_until "the filter in force" shows "FILTERS [(]2[)]"

wait_until "the new task in the list" scrolled_to "Offer letter"
tap '^letter$'
wait_until "the task detail" shows "Mark Complete" "Offer letter" "High" "Daniel Okafor" "1 hour before"
keep 26-task-detail
tap '^Edit$'
wait_until "the task editor" shows "Edit Task" "Offer letter"
tap '^Offer$'
xdotool key --delay 80 ctrl+a BackSpace
printf '%s' "$edited" | xdotool type --delay 80 --file -
wait_until "the new title typed" shows "Signed offer"
keep 27-task-edited
tap '^Save$'
wait_until "the update sent" was_sent UpdateUserTask
grep -qF "\"title\":\"$edited\"" <<<"$(sent UpdateUserTask)" || fail "the update lacks the new title"
wait_until "the detail with the new title" shows "Mark Complete" "Signed offer"
keep 28-detail-edited

tap '^Mark$'
wait_until "the completion sent" was_sent UpdateUserTaskCompletion
# A completed title is struck through, which the text reader reads poorly:
# the completed section's count and the task's record under its title tell
# it. The edit reloaded the day from its first page, so the list may stand
# at its top: it is turned to its end, where the completed section lies
# (its title stays in sight, pinned at the top while its rows show).
completed_row() {
  local heading record
  read_display || return 1
  heading=$(awk -F'\t' '$1 != "level" && $12 ~ /^COMPLETED/ { print $8; exit }' "$out/display.tsv")
  read -r _ record <<<"$(lowest_centre '^Okafor$')"
  grep -qE "COMPLETED [(]2[)]" "$out/display.txt" && [ -n "$heading" ] && [ -n "$record" ] &&
    [ "$record" -gt "$heading" ]
}
completed_row_scrolled() { completed_row && return 0; wheel 5 20; completed_row; }
wait_until "the completed task" completed_row_scrolled
keep 29-completed

tap '^Okafor$' lowest
wait_until "the completed task's detail" shows "Completed Task" "Delete Task"
keep 30-completed-detail
tap '^Delete$'
wait_until "the delete alert" shows "Delete this task[?]"
keep 31-delete-alert
# The alert's Delete: the right-hand button of the alert in the middle of
# the screen (the screen's own Delete Task lies under the dim, lower down).
sleep 0.7
click $((270 * scale)) $((475 * scale))
wait_until "the deletion sent" was_sent DeleteUserTask
wait_until "the list without the task" shows "Today" "UPCOMING"
! grep -qE "Signed offer" "$out/display.txt" || fail "the deleted task is still listed"
keep 32-task-deleted

# --- Today's interviews on the tab's second page; the first one's detail.
tap '^Interviews$'
wait_until "today's interviews" shows "INTERVIEWS [(]" "Senior Software Engineer"
keep 33-interviews
tap '^Senior$'
wait_until "the interview detail" shows "INTERVIEW DETAILS" "Daniel Okafor"
keep 34-interview-detail
click $((24 * scale)) $((69 * scale))
wait_until "the interviews again" shows "INTERVIEWS [(]" "Senior Software Engineer"
keep 35-interviews-again

close_app
echo "a task created, edited, completed and deleted, and an interview opened; the display showed:"
cat "$out/display.txt"
