#!/usr/bin/env bash
# Drives `vellomar-samples --sample settings` in a real window on its own Xvfb
# display with real X input (xdotool), the way a signed-in user would: the
# settings screen opens the PIN settings, a new PIN is set and confirmed on
# the PIN pad (which leaves the settings on top again), the daily update is
# switched off, and the user logs out to the signed-out PIN pad. Each state
# is read off a screenshot of the display (tesseract) and off what the
# sample tells, and the screenshots stay in the output folder:
#   1-settings.png  2-pin-settings.png  3-swiped-back.png  4-pin-set.png
#   5-pin-confirm.png  6-pin-changed.png  7-daily-update-off.png
#   8-signed-out.png
#
#   settings-under-xvfb.sh <vellomar> <output folder>
#
# The sample signs in on a design-time root; it reaches no service. Exits
# 77 (skipped) when Xvfb, xdotool, ImageMagick or tesseract is missing.
set -euo pipefail
app=$1
out=$2
log=$out/app.log
scale=2
window_size="$((390 * scale))x$((844 * scale))"
# A busy machine draws slowly; every wait polls, within a minute.
wait_seconds=60
source "$(dirname "$0")/xvfb-test-helpers.sh"
require_tools Xvfb xdotool import convert tesseract
source "$(dirname "$0")/ocr-test-helpers.sh"
rm -rf "$out"
mkdir -p "$out"

told() { grep -qx -- "settings: $1" "$log"; }
# How often the sample has told the line so far.
times_told() { grep -cx -- "settings: $1" "$log" || true; }
# Whether the sample has told the line more than COUNT times.
told_more_than() { [ "$(times_told "$1")" -gt "$2" ]; }

Xvfb -displayfd 3 -screen 0 800x1720x24 -nolisten tcp 3>"$out/display-number" 2>"$out/xvfb.log" &
xvfb_pid=$!
wait_until "Xvfb's display" test -s "$out/display-number"
export DISPLAY=":$(head -1 "$out/display-number")"
unset WAYLAND_DISPLAY

"$app" --sample settings --scale "$scale" >"$log" 2>&1 &
app_pid=$!
window=$(timeout 30 xdotool search --sync --name '^Vellomar$' | head -1)
[ -n "$window" ] || fail "no window named Vellomar"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"

# The settings of the signed-in sample user.
wait_until "the settings screen" told "showing SettingsViewController"
wait_until "the settings on the display" shows "Settings" "Daily" "Support" "Log Out" "Version"
keep 1-settings

# The PIN row opens the PIN settings.
click_word '^Biometrics$'
wait_until "the PIN settings" told "showing PinSettingsViewController"
wait_until "the PIN settings on the display" shows "PIN" "Change PIN"
keep 2-pin-settings

# A swipe from the leading edge takes the pad away again.
click_word '^Change$'
wait_until "the PIN pad" told "showing PinPadViewController"
wait_until "the PIN pad on the display" shows "Set your 4-digit PIN"
drag 4 $((400 * scale)) $((320 * scale)) $((400 * scale))
wait_until "the PIN settings uncovered" told_more_than "showing PinSettingsViewController" 1
wait_until "the PIN settings on the display again" shows "Change PIN"
keep 3-swiped-back

# The next tap pushes a new pad. A new PIN, set and confirmed on it; one
# pop leaves the settings on top, the PIN stored.
pin=2580
click_word '^Change$'
wait_until "a new PIN pad" told_more_than "showing PinPadViewController" 2
wait_until "the PIN pad to set a PIN" shows "Set your 4-digit PIN" "Back to PIN"
keep 4-pin-set
key_centres '4-digit'
for ((i = 0; i < ${#pin}; i++)); do click_key "${pin:i:1}"; done
wait_until "the PIN pad to confirm the PIN" shows "Confirm your PIN"
keep 5-pin-confirm
key_centres 'Confirm'
settings_shown=$(times_told "showing SettingsViewController")
for ((i = 0; i < ${#pin}; i++)); do click_key "${pin:i:1}"; done
wait_until "the new PIN stored" told "pin changed"
wait_until "the settings back on top" told_more_than "showing SettingsViewController" "$settings_shown"
wait_until "the settings on the display again" shows "Daily" "Log Out"
keep 6-pin-changed
! grep -q -- "$pin" "$log" || fail "the PIN shows in the app's output"

# The daily update switch sits at the row's trailing end: 8 points of the
# page's inset, 16 of the row's and half the switch's 51 from the edge.
read_display || fail "cannot read the display"
read -r _ daily_y <<<"$(word_centre '^Daily$')"
[ -n "$daily_y" ] || fail "no daily update row on the display"
click $(((390 - 8 - 16 - 25) * scale)) "$daily_y"
wait_until "the daily update switched off" told "hideDashboard true"
sleep 0.5
read_display || fail "cannot read the display"
keep 7-daily-update-off

# Logging out leaves the PIN pad signed out (a PIN is stored).
click_word '^Out$'
wait_until "the sign-out" told "signed out"
wait_until "the signed-out PIN pad" told "pad loggedOut"
wait_until "the PIN pad on the display" shows "Enter your PIN"
keep 8-signed-out

# Closing ends the app through the scene's and the application's life cycle.
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the app ended with $status"
echo "opened the settings, swiped a PIN pad away, changed the PIN, switched the daily update off and logged out:"
grep '^settings: ' "$log"
