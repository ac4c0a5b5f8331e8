#!/usr/bin/env bash
# Builds the project and runs every test.
#   scripts/test.sh [--sanitize|--tsan] [ctest arguments...]
# Tests run inside a private D-Bus session with a throwaway, unlocked
# keyring, so they never touch a real user's secrets.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=()
build=build
case "${1:-}" in
  --sanitize) mode=(--sanitize); build=build-sanitize; shift ;;
  --tsan) mode=(--tsan); build=build-tsan; shift ;;
esac

bash scripts/build.sh "${mode[@]}"
dbus-run-session -- bash scripts/in-test-session.sh "$build" "$@"
