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
