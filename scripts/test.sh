#!/usr/bin/env bash
# Builds the project and runs every test.
#   scripts/test.sh [--sanitize|--plain|--tsan] [ctest arguments...]
# By default (or with --sanitize) the tests are built once with
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/, and
# every test runs there. --plain runs them on the plain build in build/ (the
# app's), --tsan on a ThreadSanitizer build in build-tsan/.
# Tests run inside a private D-Bus session with a throwaway, unlocked
# keyring, so they never touch a real user's secrets.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--sanitize)
build=build-sanitize
case "${1:-}" in
  --sanitize) shift ;;
  --plain) mode=(); build=build; shift ;;
  --tsan) mode=(--tsan); build=build-tsan; shift ;;
esac

bash scripts/build.sh "${mode[@]}"
dbus-run-session -- bash scripts/in-test-session.sh "$build" "$@"
