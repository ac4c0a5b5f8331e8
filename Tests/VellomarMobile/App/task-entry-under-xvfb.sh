#!/usr/bin/env bash
# Drives `vellomar-samples --sample task-entry` in a real window on its own Xvfb
# display with real X input (xdotool): creates a task (typed title, a
# priority and a reminder picked in the selector sheets), saves it, opens
# it, completes it, opens it again and deletes it after the alert; then
# edits the title of a sample task. Checks the mutation variables the
# sample's facade was sent, and keeps a screenshot of each screen.
#   task-entry-under-xvfb.sh <vellomar> <scratch folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
app=$1
scratch=$2
for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
rm -rf "$scratch"
mkdir -p "$scratch"
log=$scratch/app.log
# Waits are generous: on a busy 2-core machine other builds and tests share
# the cores.
wait_seconds=40
source "$(dirname "$0")/xvfb-test-helpers.sh"

count() { grep -cx -- "task-entry-test: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "task-entry-test: $1" "$log"; }
reported_like() { grep -q -- "^task-entry-test: $1" "$log"; }

Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
wait_until "Xvfb's display" test -s "$scratch/display"
export DISPLAY=":$(head -1 "$scratch/display")"
unset WAYLAND_DISPLAY

"$app" --sample task-entry --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where a text is drawn (its middle, window points), as last told.
at() {
  grep -F -- " $1" "$log" | grep -E "^task-entry-test: at [0-9]+ [0-9]+ " |
    awk -v text="$1" '{ line = $0; sub("^task-entry-test: at [0-9]+ [0-9]+ ", "", line);
                        if (line == text) where = $3 " " $4 } END { print where }'
}
# The last screen at rest shows the text.
settled_with() {
  awk -v text="$1" '/^task-entry-test: settled$/ { seen = found; found = 0; next }
                    /^task-entry-test: at / { line = $0; sub("^task-entry-test: at [0-9]+ [0-9]+ ", "", line);
                                              if (line == text) found = 1 }
                    END { exit !seen }' "$log"
}
# The last screen at rest no longer shows the text.
settled_without() {
  awk -v text="$1" '/^task-entry-test: settled$/ { seen = !found; found = 0; next }
                    /^task-entry-test: at / { line = $0; sub("^task-entry-test: at [0-9]+ [0-9]+ ", "", line);
                                              if (line == text) found = 1 }
                    END { exit !seen }' "$log"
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
# Clicks a text once the screen at rest shows it.
tap() {
  wait_until "\"$1\" on the screen" settled_with "$1"
  click_text "$1"
}

# A new task: its day is picked already; type a title, pick a priority and
# a reminder, then save.
tap "New task for today"
wait_until "the task editor" reported "screen TaskEntryViewController"
tap "What needs to be done?"
xdotool type --delay 30 "Call back Jordan"
wait_until "the typed title" settled_without "What needs to be done?"
shoot entry-typed
# The lower rows come into view with the wheel.
xdotool mousemove --sync 195 600
for turn in 1 2 3 4 5; do xdotool click 5; done
tap "Priority"
wait_until "the priority sheet" reported "shown Set Priority"
tap "High Priority"
wait_until "the priority sheet to go" settled_without "Set Priority"
tap "Notify Me"
wait_until "the reminder sheet" reported "shown Set Reminder"
tap "1 hour before"
wait_until "the reminder sheet to go" settled_without "Set Reminder"
shoot entry-filled
tap "Create"
wait_until "the task sent" reported_like "added "
added=$(grep "^task-entry-test: added " "$log" | tail -1)
for part in '"title":"Call back Jordan"' '"priority":"HIGH"' '"reminder":"NONE","reminderMinutes":60' \
            '"assignees":[{"id":' '"isAllDay":false'; do
  grep -qF -- "$part" <<<"$added" || fail "the add variables lack $part: $added"
done
grep -qE '"startAt":"[0-9-]+T[0-9:]+\.000Z"' <<<"$added" || fail "no UTC start: $added"
! grep -q '"candidates"' <<<"$added" || fail "untouched lists were sent: $added"
wait_until "the done toast" reported "toast Task created"
wait_until "the list again" reported "screen TaskEntrySampleController"

# Open it, complete it.
tap "open: Call back Jordan"
wait_until "the task detail" settled_with "Mark Complete"
shoot detail-open
tap "Mark Complete"
wait_until "the completion sent" reported_like "completed [0-9]* 1"
wait_until "the list with the completed task" settled_with "done: Call back Jordan"

# Open it again, delete it after the alert.
tap "done: Call back Jordan"
wait_until "the completed task's detail" settled_with "Completed Task"
shoot detail-completed
tap "Delete Task"
wait_until "the alert" reported "alert Delete this task?"
wait_until "the alert at rest" settled_with "The task will be removed for everyone assigned to it."
shoot delete-alert
tap "Delete"
wait_until "the deletion sent" reported_like "deleted [0-9]"
wait_until "the list without the task" settled_with "New task for today"
! settled_with "done: Call back Jordan" || fail "the deleted task is still listed"

# Edit a sample task's title.
tap "open: Prepare the shortlist for th"
wait_until "the sample task's detail" settled_with "Edit"
tap "Edit"
wait_until "the edit form" settled_with "Edit Task"
tap "Edit Task*"
xdotool key --delay 30 ctrl+End
xdotool type --delay 30 " now"
tap "Save"
wait_until "the update sent" reported_like "updated "
grep "^task-entry-test: updated " "$log" | tail -1 | grep -qF 'candidates before Friday now"' ||
  fail "the update lacks the edited title"
wait_until "the update toast" reported "toast Task updated"
wait_until "the detail again" reported "screen TaskDetailViewController"
settled=$(count settled)
wait_until "the detail at rest" more_than settled "$settled"
shoot detail-edited

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "a task was created, completed and deleted, and one edited; the screenshots are in $scratch"
