#!/usr/bin/env bash
# Signs in with the real app, `vellomar`, in a real window on its own Xvfb
# display, against the local stand-in of the service, with real X input
# (xdotool) the way a person would on a new phone: the app starts on a fresh
# profile (no settings, an empty keyring) at the sign-in screen; the sample
# account's e-mail address and password are typed into it and "Sign In" is
# clicked; a new PIN is set and confirmed by clicking the pad's keys; the
# daily dashboard follows with the signed-in user's greeting. Then the app
# runs again after the service itself restarted, and the PIN unlocks it; and
# once more after the service ended the session, when the PIN pad says so
# and leads to the sign-in screen with the address kept. Each state is read
# off a screenshot of the display itself (tesseract), and the screenshots
# stay in the output folder:
#   1-sign-in.png  2-pin-set.png  3-pin-confirm.png  4-dashboard.png
#   5-pin-enter.png  6-unlocked.png  7-session-ended.png
#
#   sign-in-under-xvfb.sh <vellomar> <output folder>
#
# Run through CTest, which starts the stand-in (fixture "service") and names
# it and its sample account in VELLOMAR_SERVICE_HOST, VELLOMAR_SERVICE_CA,
# VELLOMAR_SERVICE_USER and VELLOMAR_SERVICE_PASSWORD. Exits 77 (skipped)
# when Xvfb, xdotool, setxkbmap, ImageMagick, tesseract, curl, Node.js, D-Bus
# or gnome-keyring is missing.
set -euo pipefail
app=$1
out=$2

source "$(dirname "$0")/service-window-helpers.sh"
run_in_fresh_session "$@"
start_app
sign_in_and_set_pin
# The service answered the password sign-in and the current user's load.
curl -sS --cacert "$VELLOMAR_SERVICE_CA" "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests" |
  node -e '
    const journal = JSON.parse(require("fs").readFileSync(0, "utf8"));
    const answered = (path, operation) => journal.some((request) =>
      request.path === path && request.operationName === operation && request.status === 200);
    process.exit(answered("/connect/token", null) && answered("/graphql", "CurrentUser") ? 0 : 1);' ||
  fail "the stand-in's journal shows no sign-in and current user"

unlock_with_pin() {
  wait_until "the PIN pad to unlock" shows "Enter your PIN" "Forgot PIN"
  key_centres 'Enter'
  for ((i = 0; i < ${#pin}; i++)); do click_key "${pin:i:1}"; done
}

# Run again after the service restarted: the session it issued outlives the
# restart, and the PIN unlocks.
close_app
node "$(dirname "$0")/../../../Tools/service/stand-in.js" start --port "${VELLOMAR_SERVICE_HOST##*:}" \
  --data-dir "$(dirname "$VELLOMAR_SERVICE_CA")" >/dev/null || fail "the stand-in did not start again"
launch_app
unlock_with_pin
keep 5-pin-enter
wait_until "the dashboard after the unlock" shows "Hello, ${first_name^}" "Continue"
keep 6-unlocked

# Run again after the service ended the session: the right PIN cannot unlock
# it, so the pad says so and gives way to the sign-in screen, address kept.
close_app
curl -sS --fail --cacert "$VELLOMAR_SERVICE_CA" -X POST -H 'Content-Type: application/json' \
  -d '{"which": "refresh"}' "https://$VELLOMAR_SERVICE_HOST/__stand-in/tokens/expire" >/dev/null ||
  fail "the stand-in does not end the sessions"
launch_app
unlock_with_pin
wait_until "the sign-in screen with the address kept" \
  shows "session has ended" "${VELLOMAR_SERVICE_USER//./[.]}" "Sign In"
keep 7-session-ended

close_app
echo "signed in, set a PIN, reached the dashboard, unlocked after a restart of the service and"
echo "was led back to the sign-in when the service ended the session; the display showed:"
cat "$out/display.txt"
