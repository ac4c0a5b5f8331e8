#!/usr/bin/env bash
# Builds the project and runs every test.
#   scripts/test.sh [--sanitize|--plain|--tsan] [ctest arguments...]
# By default (or with --sanitize) the tests are built once with
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/, and
# every test runs there. --plain runs them on the plain build in build/ (the
# app's). --tsan builds and runs only the threaded code's tests (Platform's
# Dispatch, Reactive, Async, Net and GraphQL, the app's Foundation with its
# named queues, and the facade's hop from the client's queue: CTest label
# "tsan", build target tsan-tests) with ThreadSanitizer, in build-tsan/: the
# code whose threads the rest of the app only uses, and a build small
# enough for every CI run.
# Tests run inside a private D-Bus session with a throwaway, unlocked
# keyring, so they never touch a real user's secrets.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--sanitize)
build=build-sanitize
only=()
case "${1:-}" in
  --sanitize) shift ;;
  --plain) mode=(); build=build; shift ;;
  --tsan)
    mode=(--tsan --target tsan-tests)
    build=build-tsan
    only=(-L tsan)
    shift ;;
esac

bash scripts/build.sh "${mode[@]}"
dbus-run-session -- bash scripts/in-test-session.sh "$build" "${only[@]}" "$@"
