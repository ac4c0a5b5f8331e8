#!/usr/bin/env bash
# Signs in with the real app, `vellomar`, in a real window on its own Xvfb
# display, against the local stand-in of the service, with real X input
# (xdotool) the way a person would on a new phone: the app starts on a fresh
# profile (no settings, an empty keyring) at the sign-in screen; the sample
# account's e-mail address and password are typed into it and "Sign In" is
# clicked; a new PIN is set and confirmed by clicking the pad's keys; the
# daily dashboard follows with the signed-in user's greeting. Each state is
# read off a screenshot of the display itself (tesseract), and the
# screenshots stay in the output folder:
#   1-sign-in.png  2-pin-set.png  3-pin-confirm.png  4-dashboard.png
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

close_app
echo "signed in, set a PIN and reached the dashboard; the display showed:"
cat "$out/display.txt"
