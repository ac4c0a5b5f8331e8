#!/usr/bin/env bash
# The app's memory at a recruitment CRM's size: the optimised app of the run
# command (build-app/) in its window on an Xvfb display, driven with real
# input by the window-flow driver (Benchmarks/crm-memory.flow) against the
# stand-in serving its CRM-sized data set. It pages through 1,000 search
# results and then 1,000 of a job's candidate matches, samples the app's
# private memory at the start, midway and at the end of each, and prints
# each figure beside its budget; it fails when a figure is over its budget
# (memory that grows, a request for more than a page), or the list stops
# paging.
#   scripts/crm-memory.sh [--no-build]
# VELLOMAR_CRM_SEED (default 7) picks the data set; VELLOMAR_BENCH_CPUS (as
# scripts/bench.sh, default 0,1) the processors the app and the stand-in run
# on; the flow's screenshots and the app's output stay in build-app/crm-memory/
# (VELLOMAR_CRM_OUT names another folder, so that runs can go side by side).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != --no-build ]]; then
  bash scripts/build.sh --app --target vellomar >/dev/null
fi
out=${VELLOMAR_CRM_OUT:-$PWD/build-app/crm-memory}
cpus=${VELLOMAR_BENCH_CPUS:-${VELLOMAR_BENCH_CPU:-0,1}}
# The stand-in's sample account (cmake/ServiceFixture.cmake names it to CTest).
export VELLOMAR_SERVICE_USER=olivia.bennett@harbourfinch.example
export VELLOMAR_SERVICE_PASSWORD=Harbour-Finch-2024
# Paging 1,000 rows takes a few minutes; a step still waits as in the tests.
status=0
taskset -c "$cpus" /usr/bin/python3 Tests/VellomarMobile/App/window-flow.py \
  Benchmarks/crm-memory.flow --app build-app/VellomarMobile/App/vellomar --out "$out" \
  --crm-seed "${VELLOMAR_CRM_SEED:-7}" >"$out.log" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
  grep -E '^(FAILED|skipped)' "$out.log" || tail -20 "$out.log"
  echo "the flow's output: $out.log"
  exit "$status"
fi

/usr/bin/python3 - "$out/memory.json" <<'EOF'
import json
import sys

with open(sys.argv[1], encoding="utf-8") as file:
    measured = json.load(file)
memory, pages = measured["memory"], measured["pages"]
# Flat: the end within 20 % of the start. A thousand rows' own data (about
# 0.5 KB of answer each, a few KB as the view models keep them) come to a few
# MB, within that of the app's 80-120 MB; so do the caches, which are bounded
# (shadow masks 16 MB, images 100 and 50 MB of pixels; a row out of view keeps
# no picture). What grows with every row scrolled past (its views, laid-out
# texts, pictures) is not bounded, and shows.
FLAT = 0.20
over = False
for title, name, operation, page in (("search results", "search", "QuickSearchCandidates", 10),
                                     ("candidate matches", "matches", "CandidatesByKeyword", 50)):
    start, midway, end = (memory[f"{name}-{when}"] for when in ("start", "midway", "end"))
    for kind, what in (("private", "private memory"), ("heap", "heap in use")):
        if f"{kind}_kb" not in start:
            continue
        mb = [sample[f"{kind}_kb"] / 1024 for sample in (start, midway, end)]
        growth = mb[2] / mb[0] - 1
        verdict = "within" if growth <= FLAT else "OVER"
        over |= growth > FLAT
        print(f"{title}, 1,000 paged in, {what}: start {mb[0]:.1f} MB, midway {mb[1]:.1f} MB, "
              f"end {mb[2]:.1f} MB ({growth * 100:+.1f} %; budget flat, end within "
              f"{FLAT * 100:.0f} % of start: {verdict})")
    seen = pages[operation]
    verdict = "within" if seen["largest"] <= page else "OVER"
    over |= seen["largest"] > page
    print(f"{title}, largest request: {seen['largest']} rows in {seen['requests']} requests "
          f"({seen['reached']} rows asked for; budget a page of {page}: {verdict})")
sys.exit(1 if over else 0)
EOF
