#!/usr/bin/env bash
# Runs CTest for a build folder inside the current (private) D-Bus session.
#   scripts/in-test-session.sh <build folder> [ctest arguments...]
set -euo pipefail
build=$1
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
export XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# A keyring of the tests' own, serving before the first test asks for it.
bash "$(dirname "$0")/start-keyring.sh" vellomar-tests

# Twice as many tests as processors: a window flow spends about a quarter of
# its time waiting (on the app's animations, which run at real time, on the
# stand-in and on the driver's polls), so two tests a processor keep it busy.
jobs=$(($(nproc) * 2))
# A test registered without a time-out of its own (TIMEOUT) gets this one,
# so a test that hangs fails instead of holding CI up until its own limit.
timeout=300

# Under CI (CI=true) a test that CTest counts as skipped (its
# SKIP_RETURN_CODE, say a window flow without Xvfb) fails the run: a skipped
# check is a check CI did not make. The GoogleTest programs fail their own
# skipped cases under CI (Tests/Support/TestMain.cpp). A run that finds no
# test at all (an empty build folder, a label or -R that matches nothing)
# fails too: CTest alone would only log it.
run_ctest() {
  local log="$scratch/ctest.log" status=0
  ctest --test-dir "$build" --output-on-failure --no-tests=error --timeout "$timeout" -j "$jobs" "$@" |
    tee "$log" || status=$?
  if [ "${CI:-}" = true ] && grep -q '(Skipped)$' "$log"; then
    echo "CI: these tests were skipped, which counts as a failure here:" >&2
    grep '(Skipped)$' "$log" >&2
    status=1
  fi
  return "$status"
}

# Every test, those of dates and calendars in two more time zones among
# them (as tests of their own, see cmake/Vellomar.cmake).
run_ctest "$@"
