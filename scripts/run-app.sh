#!/usr/bin/env bash
# Builds the app and runs it: in a desktop window when there is a display
# (DISPLAY or WAYLAND_DISPLAY), else headless until it is idle, writing its
# window to build/vellomar.png. Any arguments replace those defaults (see
# `build/VellomarMobile/App/vellomar --help`: --scale 1|2, --headless,
# --screenshot FILE, --sample window-test...).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh vellomar
app=build/VellomarMobile/App/vellomar
args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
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
