#!/usr/bin/env bash
# Drives `vellomar-samples --sample selector` in a real window on its own Xvfb display
# with real X input (xdotool): opens every kind of selector sheet from the
# sample's buttons, through the app's selector presenter and root view
# controller, picks in each by a click (the task filter by a switch and
# Apply), closes one by a drag, and checks what the presenter published.
# A screenshot of the display is kept of every sheet at rest and of the
# screen at the end.
#   selector-under-xvfb.sh <vellomar> <scratch folder>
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

count() { grep -cx -- "selector-test: $1" "$log" || true; }
more_than() { [ "$(count "$1")" -gt "$2" ]; }
reported() { grep -qx -- "selector-test: $1" "$log"; }

Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
wait_until "Xvfb's display" test -s "$scratch/display"
export DISPLAY=":$(head -1 "$scratch/display")"
unset WAYLAND_DISPLAY

"$app" --sample selector --scale 1 >"$log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# Where a text is drawn (its middle, window points), as last told: a text
# of a sheet ("at"), or of the screen behind ("button").
at() {  # text [kind]
  local kind=${2:-at}
  grep -F -- " $1" "$log" | grep -E "^selector-test: $kind [0-9]+ [0-9]+ " |
    awk -v text="$1" -v kind="$kind" '{ line = $0; sub("^selector-test: " kind " [0-9]+ [0-9]+ ", "", line);
                        if (line == text) where = $3 " " $4 } END { print where }'
}
has_place() { [ -n "$(at "$@")" ]; }
click() { xdotool mousemove --sync "$1" "$2" click 1; }
click_text() {  # text [kind]
  local place
  place=$(at "$@")
  [ -n "$place" ] || fail "no place told for \"$1\""
  # shellcheck disable=SC2086
  click $place
}
shoot() { import -window root -crop 390x844+0+0 +repage "$scratch/$1.png"; }

wait_until "the sample's buttons" has_place "Document type" button

# Opens the sheet of a button, waits until it rests, keeps a screenshot.
open_sheet() {  # button title, sheet title, screenshot name
  local settled
  settled=$(count settled)
  click_text "$1" button
  wait_until "the sheet \"$2\"" reported "shown $2"
  wait_until "the sheet \"$2\" at rest" more_than settled "$settled"
  shoot "$3"
}
# Picks by a click and waits for the presenter's choice and the sheet's end.
pick() {  # text, expected choice
  local hidden
  hidden=$(count hidden)
  click_text "$1"
  wait_until "the choice $2" reported "chose $2"
  wait_until "the sheet to go" more_than hidden "$hidden"
}

# The task filter: a switch changes the filter, Apply reports it.
open_sheet "Filter tasks" "Filter Tasks" filter
read -r _ completed_y <<<"$(at "View Completed Tasks")"
hidden=$(count hidden)
click 349 "$completed_y"
click_text "Apply"
wait_until "the filter" reported "chose taskFilter overdue=1 completed=1 sort=DUE_DATE"
wait_until "the filter sheet to go" more_than hidden "$hidden"

open_sheet "Priority" "Set Priority" priority
pick "High Priority" "taskPriority HIGH"

# A drag down beyond the limit closes the sheet without a choice.
open_sheet "Priority" "Set Priority" priority-again
read -r title_x title_y <<<"$(at "Set Priority")"
chosen=$(grep -c "^selector-test: chose " "$log")
hidden=$(count hidden)
xdotool mousemove --sync "$title_x" "$title_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync "$title_x" $((title_y + 25 * step))
done
xdotool mouseup 1
wait_until "the dragged sheet to go" more_than hidden "$hidden"
[ "$(grep -c "^selector-test: chose " "$log")" -eq "$chosen" ] || fail "the drag made a choice"

open_sheet "Reminder" "Set Reminder" reminder
pick "15 minutes before" "taskReminder 15"

open_sheet "Create new" "Create New" create-new
pick "Task" "command task"

open_sheet "Call app" "Call with" call-app
pick "Phone" "callOption phone"

open_sheet "Mail app" "Email with" mail-app
pick "Gmail" "emailOption gmail"

open_sheet "Card actions" "Actions" card-actions
pick "Add Note" "cardMenuAction sample-card addNote"

open_sheet "Document type" "Document Type" document-type
pick "Cover letter" "chooseDocumentType Cover letter"
shoot last-choice

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "every sheet opened, took its pick and went; the screenshots are in $scratch"
