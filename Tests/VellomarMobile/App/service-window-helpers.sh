# shellcheck shell=bash
# Shared by the window tests that run the app itself against the local
# stand-in of the service on a fresh profile: sourced by a script run as
#   <script> <vellomar> <output folder>
# with `app` and `out` set from its arguments.
#
# run_in_fresh_session "$@" first re-runs the script on a private session bus
# with a fresh profile (no settings, an empty keyring) and exits with its
# status; inside, it returns. start_app then starts Xvfb and the app in its
# window (launch_app starts it again on the same profile after close_app);
# sign_in_and_set_pin signs in with the sample account through the
# sign-in screen, sets and confirms a PIN by clicking the pad and waits for
# the daily dashboard, keeping 1-sign-in.png to 4-dashboard.png. The display
# is read with tesseract (shows, word_centre, line_bottom) and clicked with
# xdotool (click). Exits 77 (skipped) when Xvfb, xdotool, setxkbmap,
# ImageMagick, tesseract, curl, Node.js, D-Bus or gnome-keyring is missing.

run_in_fresh_session() {
  if [ -z "${VELLOMAR_SERVICE_WINDOW_SESSION:-}" ]; then
    for tool in Xvfb xdotool setxkbmap import convert tesseract curl node dbus-run-session gnome-keyring-daemon; do
      if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
      fi
    done
    for name in VELLOMAR_SERVICE_HOST VELLOMAR_SERVICE_CA VELLOMAR_SERVICE_USER VELLOMAR_SERVICE_PASSWORD; do
      if [ -z "${!name:-}" ]; then
        echo "FAILED: $name is not set: run this test through CTest, which starts the stand-in"
        exit 1
      fi
    done
    rm -rf "$out"
    mkdir -p "$out"
    # A fresh profile: no settings, no keyring, nothing of the user running
    # the test.
    profile=$(mktemp -d)
    trap 'rm -rf "$profile"' EXIT
    export HOME="$profile/home" XDG_DATA_HOME="$profile/data" XDG_CONFIG_HOME="$profile/config"
    export XDG_CACHE_HOME="$profile/cache" XDG_RUNTIME_DIR="$profile/run"
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    status=0
    VELLOMAR_SERVICE_WINDOW_SESSION=1 dbus-run-session -- bash "$0" "$@" 2>"$out/dbus.log" || status=$?
    exit "$status"
  fi
}

log=$out/app.log
scale=2
# fail, wait_until and the ending of what the test starts.
wait_seconds=40
source "$(dirname "${BASH_SOURCE[0]}")/xvfb-test-helpers.sh"

start_app() {
  # A throwaway keyring, created and unlocked without asking anyone.
  head -c 24 /dev/urandom | base64 | tr -d '\n' |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null

  # Xvfb picks a free display itself and tells its number (-displayfd).
  Xvfb -displayfd 3 -screen 0 800x1720x24 -nolisten tcp 3>"$out/display-number" 2>"$out/xvfb.log" &
  xvfb_pid=$!
  wait_until "Xvfb's display" test -s "$out/display-number"
  export DISPLAY=":$(head -1 "$out/display-number")"
  unset WAYLAND_DISPLAY
  # A layout with every character typed on a key of its own ("@" and "." of
  # the e-mail address included): xdotool types a character missing from the
  # layout by remapping a spare key for a moment, which a busy machine can
  # undo before the app reads the key.
  setxkbmap fr

  # The service starts from its sample data, with no fault rules and an
  # empty journal of requests, whatever the tests before changed (the
  # service tests run one at a time).
  curl -sS --fail --cacert "$VELLOMAR_SERVICE_CA" -X POST -H 'Content-Type: application/json' -d '{}' \
    "https://$VELLOMAR_SERVICE_HOST/__stand-in/reset" >/dev/null || fail "the stand-in does not answer"

  launch_app
}

# Starts the app in its window on the display of start_app, on the same
# profile: run again, it finds what it stored before.
launch_app() {
  "$app" --scale "$scale" --api-host "$VELLOMAR_SERVICE_HOST" --ca-file "$VELLOMAR_SERVICE_CA" \
    --web-application-url "https://$VELLOMAR_SERVICE_HOST/" >"$log" 2>&1 &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --name '^Vellomar$' | head -1)
  [ -n "$window" ] || fail "no window named Vellomar"
  geometry=$(xdotool getwindowgeometry "$window")
  window_size="$((390 * scale))x$((844 * scale))"
  grep -q "Geometry: $window_size" <<<"$geometry" ||
    fail "the window is not a phone's screen of 390x844 points: $geometry"
  xdotool windowmove --sync "$window" 0 0
  xdotool windowfocus --sync "$window"
}

# Reading the display and clicking what it shows; the PIN pad's keys.
source "$(dirname "${BASH_SOURCE[0]}")/ocr-test-helpers.sh"


# Closing ends the app through the scene's and the application's life
# cycle, which must end it cleanly.
close_app() {
  kill -TERM "$app_pid"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the app ended with $status"
}

sign_in_and_set_pin() {
  # A fresh installation starts at the sign-in screen in password mode.
  wait_until "the sign-in screen" shows "Email" "Password" "Sign In"
  read -r email_x email_y <<<"$(word_centre 'company')"  # the placeholder "name@company.com"
  read -r password_x password_y <<<"$(word_centre '^Enter$')"  # "Enter your password"
  if [ -z "$email_x" ] || [ -z "$password_x" ]; then fail "no sign-in fields on the screen"; fi
  click "$email_x" "$email_y"
  printf '%s' "$VELLOMAR_SERVICE_USER" | xdotool type --delay 80 --file -
  click "$password_x" "$password_y"
  # The password goes through a pipe, never onto a command line.
  printf '%s' "$VELLOMAR_SERVICE_PASSWORD" | xdotool type --delay 80 --file -
  # The address as typed, the password masked.
  wait_until "the typed address" shows "${VELLOMAR_SERVICE_USER//./[.]}"
  ! grep -qF -- "$VELLOMAR_SERVICE_PASSWORD" "$out/display.txt" || fail "the password shows in clear"
  keep 1-sign-in
  read -r sign_in_x sign_in_y <<<"$(word_centre '^Sign$')"
  click "$sign_in_x" "$sign_in_y"

  # A signed-in user sets a PIN.
  pin=2580
  wait_until "the PIN pad to set a PIN" shows "Set your 4-digit PIN" "Back to Sign In"
  keep 2-pin-set
  key_centres '4-digit'
  for ((i = 0; i < ${#pin}; i++)); do click_key "${pin:i:1}"; done
  wait_until "the PIN pad to confirm the PIN" shows "Confirm your PIN"
  keep 3-pin-confirm
  key_centres 'Confirm'
  for ((i = 0; i < ${#pin}; i++)); do click_key "${pin:i:1}"; done

  # The daily dashboard greets the signed-in user by first name (the sample
  # user's address is first.last@...).
  first_name=${VELLOMAR_SERVICE_USER%%.*}
  wait_until "the dashboard" shows "Hello, ${first_name^}" "Today at a glance" "Continue"
  keep 4-dashboard
}
