#!/usr/bin/env bash
# Builds the app and runs it.
#
# With no arguments it shows the app working out of the box: when no API
# host is configured (VELLOMAR_API_HOST unset) it starts the local stand-in
# of the service (Tools/service), points the app at it with its CA file,
# prints the sample account to sign in with, and stops the stand-in when the
# app ends. With a display the app decides how to show itself; without one
# it runs headless until it is idle and writes its window to
# build/vellomar.png. Any arguments are handed to the app unchanged and
# start nothing (see `build-app/VellomarMobile/App/vellomar --help`).
# The app is built optimised with debug information in build-app/, so that
# what a user sees is what the benchmarks measure.
# VELLOMAR_APP_BUILD=sanitize runs the test build's app (build-sanitize/)
# instead: CI checks this command that way, on the build its tests already
# made.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${VELLOMAR_APP_BUILD:-}" = sanitize ]; then
  bash scripts/build.sh --sanitize --target vellomar
  app=build-sanitize/VellomarMobile/App/vellomar
  # What the desktop's own libraries keep until exit is not the app's leak.
  export LSAN_OPTIONS="suppressions=$PWD/Tests/VellomarMobile/App/desktop-lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
else
  bash scripts/build.sh --app --target vellomar
  app=build-app/VellomarMobile/App/vellomar
fi
mkdir -p build
args=("$@")

if [ ${#args[@]} -eq 0 ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    args=(--headless --screenshot build/vellomar.png)
  fi

  if [ -z "${VELLOMAR_API_HOST:-}" ]; then
    service_dir=build/run-app-service
    # Any free port, so that a stand-in of the tests or of another checkout
    # is left alone.
    started=$(node Tools/service/stand-in.js start --port 0 --data-dir "$service_dir")
    trap 'node Tools/service/stand-in.js stop --data-dir "$service_dir" >/dev/null 2>&1 || true' EXIT
    host=$(printf '%s\n' "$started" | sed -n 's/^API host: *//p')
    ca_file=$(printf '%s\n' "$started" | sed -n 's/^CA file: *//p')
    if [ -z "$host" ] || [ -z "$ca_file" ]; then
      printf 'run-app: the stand-in of the service did not start:\n%s\n' "$started" >&2
      exit 1
    fi
    export VELLOMAR_API_HOST="$host"
    export VELLOMAR_API_CA_FILE="$ca_file"
    export VELLOMAR_WEB_APPLICATION_URL="https://$host/"
    export VELLOMAR_VALID_DOCUMENT_TYPES_LINK="https://$host/help/document-types"
    echo "run-app: the local stand-in of the service runs at https://$host"
    echo "run-app: sign in as olivia.bennett@harbourfinch.example with the password Harbour-Finch-2024"
  fi
fi

if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  "$app" "${args[@]}"
  exit $?
fi
# Without a desktop session there is no keychain service: run the app in a
# private session bus with a keyring of its own, started and unlocked before
# the app asks for it.
dbus-run-session -- bash -c '
  bash scripts/start-keyring.sh vellomar
  exec "$0" "$@"' "$app" "${args[@]}"
