#!/usr/bin/env python3
"""Sums up a scripts/bench.sh run against its budgets.

   scripts/bench-budgets.py RESULT.json...

Reads Google Benchmark's JSON results and prints, for every benchmark that
names a budget, its figure beside that budget: a counter `budget_ms` is a
budget for the benchmark's time (the median of its repetitions where there
are several), a counter `NAME_budget` one for its counter NAME (a ratio,
say), and a counter `flat_pct` makes the rows that share a name up to
their last argument a group whose times must lie within that many per cent
of the group's fastest (where there are two or more). A benchmark that
names no budget at all is printed as such, and counts as over: every figure
a run prints is held to one, but for a peer's (a counter `peer`), the
floor or reference another benchmark's ratio is taken against. Exits 1 when a figure is over its budget, has
none or a group is not flat, so that the run's last lines say whether every
figure is within its budget."""
import json
import re
import sys
from collections import defaultdict

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# What Google Benchmark adds to a name for its run options, not arguments.
OPTIONS = re.compile(r"/(iterations|repeats|min_time|real_time|manual_time|threads)\b[^/]*")


def rows(paths):
    """The figure of each benchmark: its median aggregate, or its one run."""
    found = {}
    for path in paths:
        with open(path) as file:
            text = file.read()
        # A program whose benchmarks a filter left out writes nothing.
        if not text.strip():
            continue
        results = json.loads(text)
        for row in results.get("benchmarks", []):
            if row.get("error_occurred"):
                found[OPTIONS.sub("", row["run_name"])] = dict(row, failed=True)
                continue
            name = OPTIONS.sub("", row.get("run_name", row["name"]))
            if row.get("run_type") == "aggregate":
                if row.get("aggregate_name") == "median":
                    found[name] = row
            elif name not in found or found[name].get("run_type") != "aggregate":
                found[name] = row
    return found


def main(paths):
    figures = rows(paths)
    sound = True
    print(f"{'benchmark':58} {'figure':>9} {'budget':>8}")
    groups = defaultdict(list)
    for name, row in figures.items():
        if row.get("failed"):
            print(f"{name:58} {'failed':>9}   {row.get('error_message', '')}")
            sound = False
            continue
        ms = row["real_time"] * TO_MS[row.get("time_unit", "ns")]
        if "flat_pct" in row:
            groups[name.rsplit("/", 1)[0]].append((ms, row["flat_pct"], name))
        figures = [(name, ms, row["budget_ms"])] if "budget_ms" in row else []
        figures += [(f"{name} {counter[:-len('_budget')]}", row[counter[:-len("_budget")]], budget)
                    for counter, budget in row.items()
                    if counter.endswith("_budget") and counter[:-len("_budget")] in row]
        if "peer" in row and not figures:
            print(f"{name:58} {ms:9.2f} {'peer':>8}")
            continue
        if not figures and "flat_pct" not in row:
            print(f"{name:58} {ms:9.2f} {'none':>8}  NO BUDGET")
            sound = False
        for label, figure, budget in figures:
            within = figure <= budget
            sound &= within
            print(f"{label:58} {figure:9.2f} {budget:8.2f}  {'within' if within else 'OVER'}")
    for group, members in sorted(groups.items()):
        if len(members) < 2:
            continue
        times = [ms for ms, _, _ in members]
        spread = (max(times) / min(times) - 1) * 100
        limit = members[0][1]
        flat = spread <= limit
        sound &= flat
        print(f"{group + ' (' + str(len(members)) + ' depths)':58} {spread:8.1f}% {limit:7.0f}%  "
              f"{'flat' if flat else 'NOT FLAT'}")
    print("every figure within its budget" if sound else "some figures are over their budgets")
    return 0 if sound else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
