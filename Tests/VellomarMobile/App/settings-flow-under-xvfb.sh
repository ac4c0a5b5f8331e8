#!/usr/bin/env bash
# The settings of the real app, `vellomar`, reached from its Tasks tab, in a
# real window on its own Xvfb display, against the local stand-in of the
# service, with real X input: signed in on a fresh profile (as
# sign-in-under-xvfb.sh does) and past the dashboard to the Tasks tab, the
# avatar opens the settings of the signed-in user and their back button
# leaves them again, as does a swipe from the leading edge; opened once
# more, the PIN is changed through the PIN settings (a new PIN, confirmed
# on the pad, which leaves the settings on top), the daily update is
# switched off (stored in the settings file) and the user logs out to the
# signed-out PIN pad. There the old PIN is refused and the new one
# unlocks, straight to the Tasks tab now that the daily update is off (the
# session renewed at the stand-in). Each state is read off a screenshot of
# the display (tesseract); the screenshots stay in the output folder:
#   5-tasks.png  6-settings.png  7-tasks-again.png  8-swiped-back.png
#   9-pin-settings.png  10-pin-set.png  11-pin-confirm.png
#   12-pin-changed.png  13-daily-update-off.png  14-signed-out.png
#   15-old-pin-refused.png  16-unlocked.png
#
#   settings-flow-under-xvfb.sh <vellomar> <output folder>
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
old_pin=$pin
new_pin=1357

enter_pin() {
  local digits=$1 i
  for ((i = 0; i < ${#digits}; i++)); do click_key "${digits:i:1}"; done
}
# The navigation bar's middle line, 47 points of status bar and half its 44
# points down; the avatar sits at its trailing end, 16 points of margin and
# half of its 40 points in, the back button at its leading end.
bar_y=$((69 * scale))
open_settings() {
  click $(((390 - 16 - 20) * scale)) "$bar_y"
  wait_until "the settings of the signed-in user" shows "Settings" "Olivia" "Bennett" \
    "${VELLOMAR_SERVICE_USER//./[.]}" "Daily" "Log Out" "Version"
}
tasks_tab() { shows "Today" "UPCOMING" "Quarterly planning"; }
# The stored value of a setting in the app's settings file (each kept as
# its JSON text).
stored_setting() {
  local file
  file=$(find "$XDG_DATA_HOME" -name 'VellomarMobile.json' | head -1)
  [ -n "$file" ] || return 1
  node -e 'const settings = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    console.log(settings[process.argv[2]] ?? "none");' "$file" "$1"
}

click_word '^Continue$'
wait_until "the Tasks tab" tasks_tab
keep 5-tasks
[ "$(stored_setting hideDashboard)" = false ] ||
  fail "the dashboard's Continue did not store the daily update on"

# The avatar opens the settings; their back button leaves them.
open_settings
keep 6-settings
click $((24 * scale)) "$bar_y"
tasks_tab_alone() { tasks_tab && ! grep -qE "Log Out" "$out/display.txt"; }
wait_until "the Tasks tab again" tasks_tab_alone
keep 7-tasks-again

# A swipe from the leading edge leaves them too, and the avatar opens them
# again afterwards.
open_settings
drag 4 $((400 * scale)) $((320 * scale)) $((400 * scale))
wait_until "the Tasks tab after the swipe back" tasks_tab_alone
keep 8-swiped-back

# Opened again: the PIN row opens the PIN settings, whose change row opens
# the PIN pad for a new PIN.
open_settings
click_word '^Biometrics$'
wait_until "the PIN settings" shows "PIN (Settings|SETTINGS)" "Change PIN"
keep 9-pin-settings
click_word '^Change$'
wait_until "the PIN pad to set a new PIN" shows "Set your 4-digit PIN" "Back to PIN"
# The pad's slide in may still be running: the picture once it has ended.
sleep 0.5
read_display || fail "cannot read the display"
keep 10-pin-set
key_centres '4-digit'
enter_pin "$new_pin"
wait_until "the PIN pad to confirm the new PIN" shows "Confirm your PIN"
keep 11-pin-confirm
key_centres 'Confirm'
enter_pin "$new_pin"
# One pop takes the pad and the PIN settings away together.
settings_on_top() { shows "Daily" "Log Out" && ! grep -qE "Change PIN|Confirm your PIN" "$out/display.txt"; }
wait_until "the settings back on top" settings_on_top
keep 12-pin-changed

# The daily update switch sits at the row's trailing end: 8 points of the
# page's inset, 16 of the row's and half the switch's 51 from the edge.
read -r _ daily_y <<<"$(word_centre '^Daily$')"
[ -n "$daily_y" ] || fail "no daily update row on the display"
click $(((390 - 8 - 16 - 25) * scale)) "$daily_y"
daily_update_off() { [ "$(stored_setting hideDashboard)" = true ]; }
wait_until "the daily update stored off" daily_update_off
sleep 0.5
read_display || fail "cannot read the display"
keep 13-daily-update-off

# Logging out leaves the PIN pad signed out (a PIN is stored), with no call
# to the service.
curl -sS --cacert "$VELLOMAR_SERVICE_CA" -X DELETE \
  "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests" >/dev/null || fail "the stand-in does not answer"
click_word '^Out$'
wait_until "the signed-out PIN pad" shows "Enter your PIN"
keep 14-signed-out

# The old PIN is refused; the new one renews the session and, the daily
# update off, opens the Tasks tab at once.
key_centres 'Enter'
enter_pin "$old_pin"
wait_until "the old PIN refused" shows "Incorrect PIN"
keep 15-old-pin-refused
refusal_gone() { shows "Enter your PIN" && ! grep -qE "Incorrect PIN" "$out/display.txt"; }
wait_until "the refusal gone" refusal_gone
key_centres 'Enter'
enter_pin "$new_pin"
wait_until "the Tasks tab after unlocking" tasks_tab
keep 16-unlocked
! grep -qE "Today at a glance" "$out/display.txt" || fail "the dashboard shows with the daily update off"
curl -sS --cacert "$VELLOMAR_SERVICE_CA" "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests" |
  node -e '
    const journal = JSON.parse(require("fs").readFileSync(0, "utf8"));
    process.exit(journal.some((request) => request.path === "/connect/token" &&
      request.form?.grant_type === "refresh_token" && request.status === 200) ? 0 : 1);' ||
  fail "the stand-in's journal shows no renewed session after unlocking"
! grep -qE -- "$old_pin|$new_pin" "$log" || fail "a PIN shows in the app's output"

close_app
echo "opened the settings from the Tasks tab and left them by the back button and by a swipe, changed the PIN, switched the daily update off, logged out and unlocked with the new PIN; the display showed:"
cat "$out/display.txt"
