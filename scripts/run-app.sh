#!/usr/bin/env bash
# Builds the app and runs it. There is no desktop window yet, so by default
# the app runs headless until it is idle and writes its window to
# build/vellomar.png; any arguments replace those defaults
# (see `build/VellomarMobile/App/vellomar --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh --target vellomar
app=build/VellomarMobile/App/vellomar
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=(--headless --screenshot build/vellomar.png)
fi

if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec "$app" "${args[@]}"
fi
# Without a desktop session there is no keychain service: run the app in a
# private session bus with a throwaway keyring.
exec dbus-run-session -- bash -c '
  printf "vellomar" | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
  exec "$0" "$@"' "$app" "${args[@]}"
