#!/usr/bin/env bash
# scripts/in-test-session.sh under CI (CI=true) on three small CTest
# folders: one with a passing test, which passes; one whose only test
# skips, and one with no test at all, which both fail, so that a CI run
# cannot pass without a test having run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/passes" "$work/skips" "$work/empty"
printf 'add_test(passes true)\n' >"$work/passes/CTestTestfile.cmake"
printf 'add_test(skips sh -c "exit 77")\nset_tests_properties(skips PROPERTIES SKIP_RETURN_CODE 77)\n' \
  >"$work/skips/CTestTestfile.cmake"

session() {  # session <folder>: the CI's test run over that folder, in a bus of its own
  CI=true dbus-run-session -- bash "$root/scripts/in-test-session.sh" "$work/$1" >"$work/$1.log" 2>&1
}
session passes || { echo "a folder whose one test passes failed:" >&2; cat "$work/passes.log" >&2; exit 1; }
for name in skips empty; do
  if session "$name"; then
    echo "a folder whose tests ($name) ran none to the end passed under CI:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
done
echo "in-test-session: passes a run that tested, fails one that skipped or found no test"
