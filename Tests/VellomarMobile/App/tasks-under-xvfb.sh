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
#   5-tasks-today.png  6-filter.png  7-another-day.png  8-today-again.png
#   9-completed.png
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
read -r continue_x continue_y <<<"$(word_centre '^Continue$')"
click "$continue_x" "$continue_y"
wait_until "today's tasks" shows "Today" "UPCOMING" "Team stand-up" "Review open requisitions"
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
read -r completed_x completed_y <<<"$(word_centre '^Completed$')"
click $((completed_x + 250 * scale)) "$completed_y"
sleep 0.5
read -r apply_x apply_y <<<"$(word_centre '^(Apply|Done)$')"
[ -n "$apply_x" ] || fail "no button that applies the filter"
click "$apply_x" "$apply_y"
wait_until "the completed section" shows "COMPLETED" "Follow up on placement"

# Another day through the calendar bar's next-day footer button, and back.
read -r bar_x bar_y <<<"$(word_centre '^Today$')"
click "$bar_x" "$bar_y"
sleep 1
read_display
keep 7-calendar
