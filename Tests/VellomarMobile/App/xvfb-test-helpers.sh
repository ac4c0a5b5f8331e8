# shellcheck shell=bash
# Shared by the window tests: sourced after `log` names the app's output.
# They set `xvfb_pid` and `app_pid` to what they start; both are ended on
# exit. `wait_seconds` bounds each wait (20 unless set).

# Sanitizer builds: the desktop libraries' own lifelong allocations are not
# the app's leaks.
export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/desktop-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  return 0
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  echo "--- the app's output:"
  cat "$log" || true
  exit 1
}

# Polls until the condition holds, or fails after `wait_seconds`.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + ${wait_seconds:-20}))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if "$@"; then return 0; fi
    if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then fail "the app ended while waiting for $what"; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# Exits 77 (skipped) unless every tool named is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# Starts Xvfb on a display it picks itself (-displayfd), 600 × 1000 pixels,
# and points DISPLAY at it. `scratch` names the folder of its files.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp 3>"$scratch/display" \
    2>"$scratch/xvfb.log" &
  xvfb_pid=$!
  wait_until "Xvfb's display" test -s "$scratch/display"
  export DISPLAY=":$(head -1 "$scratch/display")"
  unset WAYLAND_DISPLAY
}

# A drag with the first button held, from x0 y0 to x1 y1 in eight steps.
drag() {
  local x0=$1 y0=$2 x1=$3 y1=$4 step
  xdotool mousemove --sync "$x0" "$y0" mousedown 1
  # Spread over a fifth of a second, as a hand moves: on a busy machine the
  # app would otherwise read the whole drag in one frame.
  for step in 1 2 3 4 5 6 7 8; do
    sleep 0.025
    xdotool mousemove --sync $((x0 + (x1 - x0) * step / 8)) $((y0 + (y1 - y0) * step / 8))
  done
  xdotool mouseup 1
}
