# shellcheck shell=bash
# Shared by the window tests that run the app itself against the local
# stand-in of the service on a fresh profile: sourced by a script run as
#   <script> <vellomar> <output folder>
# with `app` and `out` set from its arguments.
#
# run_in_fresh_session "$@" first re-runs the script on a private session bus
# with a fresh profile (no settings, an empty keyring) and exits with its
# status; inside, it returns. start_app then starts Xvfb and the app in its
# window; sign_in_and_set_pin signs in with the sample account through the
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

  # The journal of the service's requests starts empty (the service tests
  # run one at a time).
  curl -sS --cacert "$VELLOMAR_SERVICE_CA" -X DELETE \
    "https://$VELLOMAR_SERVICE_HOST/__stand-in/requests" >/dev/null || fail "the stand-in does not answer"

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

# The display as it is now, cut to the window, in $out/display.png, and its
# text with each word's box (pixels), in $out/display.tsv: read once as it
# is, for dark text on a light ground, and once more with light text (on
# buttons, on the dashboard's brand colour) turned dark on white.
read_display() {
  import -window root -crop "${window_size}+0+0" +repage "$out/display.png" 2>/dev/null || return 1
  convert "$out/display.png" -colorspace gray -threshold 70% -fill black \
    -draw 'color 0,0 floodfill' -negate "$out/light-text.png" || return 1
  # One thread: tesseract's parallel mode crawls on a busy machine.
  OMP_THREAD_LIMIT=1 tesseract "$out/display.png" "$out/display" tsv >/dev/null 2>&1 || return 1
  OMP_THREAD_LIMIT=1 tesseract "$out/light-text.png" "$out/light-text" --psm 11 tsv \
    >/dev/null 2>&1 || return 1
  cat "$out/light-text.tsv" >>"$out/display.tsv"
  awk -F'\t' '$1 != "level" && $12 != "" { printf "%s%s", sep, $12; sep = " " } END { print "" }' \
    "$out/display.tsv" >"$out/display.txt"
}
# Whether the display shows every one of the texts (extended regular
# expressions, matched against the display's words in reading order).
shows() {
  read_display || return 1
  local text
  for text in "$@"; do grep -qE -- "$text" "$out/display.txt" || return 1; done
}
# Keeps the display as read last under the given name.
keep() { cp "$out/display.png" "$out/$1.png"; }
# The centre (pixels) of the first word on the display matching the regular
# expression, as read last (in either pass: each starts with a heading line).
word_centre() {
  awk -F'\t' -v word="$1" '$1 != "level" && $12 ~ word { print int($7 + $9 / 2), int($8 + $10 / 2); exit }' \
    "$out/display.tsv"
}
# The lowest pixel row of the line that holds the word matching the regular
# expression, as read last.
line_bottom() {
  awk -F'\t' -v word="$1" '
    $1 == "level" { pass++; next }
    { key = pass "/" $3 "/" $4 "/" $5; bottom = $8 + $10; if (bottom > low[key]) low[key] = bottom }
    $12 ~ word && !found { found = key }
    END { if (found != "") print low[found] }' "$out/display.tsv"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }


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

  # A signed-in user sets a PIN. The pad's keys lie at fixed places under its
  # caption: 8 points under the caption's line the dots' row (8 + 20 + 8
  # points) starts, and 8 + 16 points under that the keys, 72 points square
  # with 16 points between them, three to a row, centred on the screen.
  key_centres() {
    local bottom
    bottom=$(line_bottom "$1")
    [ -n "$bottom" ] || fail "no caption on the PIN pad"
    local top=$((bottom + (8 + 36 + 8 + 16) * scale))
    keys_x0=$(((195 - 88) * scale))
    keys_y0=$((top + 36 * scale))
  }
  click_key() {
    local digit=$1 column row
    if [ "$digit" = 0 ]; then
      column=1 row=3
    else
      column=$(((digit - 1) % 3)) row=$(((digit - 1) / 3))
    fi
    click $((keys_x0 + column * 88 * scale)) $((keys_y0 + row * 88 * scale))
    sleep 0.3
  }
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
