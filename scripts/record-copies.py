#!/usr/bin/env python3
"""How much of the four record kinds' own code is a copy of another kind's.

A kind is its description (`<Kind>DetailKind.h`), its Details tab (the
view model with its configuration and table of cards), its controllers
(the screen's, the Details tab's with the screens its cards open, and the
names of its Notes and Documents tabs), its builder lines and its names in
the shared names headers. For each of those roles, takes each kind's code,
replaces the kind's own name (in any letter case) by one placeholder and
counts the code lines that also stand in another kind's code of the same
role. Code lines are those that are not blank, not comments, not lone
punctuation and not #include or #pragma lines; white space is folded.

Most roles are files of the kind's own. The facade calls of the
descriptions, the builder's one-line functions and the shared names
headers hold every kind in one file: there a line
belongs to the kind last named at or above it (a kind's block of lines),
and a line before any kind is named belongs to none. Files of a kind's
folder that no role names are listed under "other".

    scripts/record-copies.py [--repo DIR] [--names NAMES] [--verbose]

--names all replaces all four kinds' names instead of the kind's own.
--verbose lists the duplicated lines of each role.
"""

import argparse
import re
import sys
from pathlib import Path

KINDS = ["Candidate", "Company", "Contact", "Job"]
DETAILS = "VellomarMobile/Screens/Details/{Kind}"
SHELL = "VellomarMobile/Application/Shell/ViewModelBuilderImplementations/"

# Role -> glob patterns relative to the repository; {Kind} is the kind.
ROLES = {
    "description": [DETAILS + "/{Kind}DetailKind.h"],
    "Details-tab view model": [DETAILS + "/{Kind}DetailHomePageViewModel.*"],
    "controllers": [DETAILS + "/{Kind}DetailViewController.*"],
    "builder source": [SHELL + "{Kind}DetailViewModelBuilder.cpp"],
    "names": ["VellomarMobile/Application/ViewModelBuilderProtocols/{Kind}DetailViewModelBuilder.h"],
}
# Role -> files that hold every kind, a block of lines each.
SHARED = {
    "description": ["VellomarMobile/Screens/Details/Record/RecordKindCalls.cpp"],
    "builder source": [SHELL + "RecordDetailViewModelBuilder.cpp"],
    "names": [
        "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h",
        "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h",
    ],
}
NAMED = re.compile("|".join(KINDS))
SOURCE = {".h", ".hpp", ".cpp", ".cc"}
PUNCTUATION = re.compile(r"^[\s{}()\[\];,.:<>&*=+\-!?|]*$")


def code_lines(text):
    """The file's code lines, white space folded."""
    lines = []
    in_block = False
    for raw in text.splitlines():
        line = raw.strip()
        if in_block:
            if "*/" not in line:
                continue
            line = line.split("*/", 1)[1].strip()
            in_block = False
        if line.startswith("/*"):
            if "*/" not in line:
                in_block = True
                continue
            line = line.split("*/", 1)[1].strip()
        if not line or line.startswith("//"):
            continue
        if line.startswith("#include") or line.startswith("#pragma"):
            continue
        if PUNCTUATION.match(line):
            continue
        lines.append(" ".join(line.split()))
    return lines


def normalised(line, kind, names):
    pattern = "|".join(KINDS) if names == "all" else kind
    return re.sub(pattern, "@", line, flags=re.IGNORECASE)


def kind_files(repo, kind, patterns):
    files = []
    for pattern in patterns:
        files.extend(sorted(repo.glob(pattern.format(Kind=kind))))
    return [f for f in files if f.is_file() and f.suffix in SOURCE]


def shared_lines(repo, role):
    """Each kind's code lines of the role's shared files, by blocks."""
    lines = {k: [] for k in KINDS}
    for pattern in SHARED.get(role, []):
        path = repo / pattern
        if not path.is_file():
            continue
        owner = None
        for line in code_lines(path.read_text()):
            named = NAMED.findall(line)
            if named:
                owner = named[-1]
            if owner:
                lines[owner].append(line)
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", default=Path(__file__).resolve().parent.parent, type=Path)
    parser.add_argument("--names", choices=["own", "all"], default="own")
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()
    repo = options.repo

    all_roles = list(ROLES) + [r for r in SHARED if r not in ROLES]
    roles = {role: {k: kind_files(repo, k, ROLES.get(role, [])) for k in KINDS} for role in all_roles}
    named = {f for files in roles.values() for fs in files.values() for f in fs}
    roles["other"] = {
        k: sorted(
            f
            for f in (repo / DETAILS.format(Kind=k)).rglob("*")
            if f.is_file() and f.suffix in SOURCE and f not in named
        )
        for k in KINDS
    }

    total_dup = total_all = 0
    width = max(len(r) for r in roles)
    for role, files in roles.items():
        shared = shared_lines(repo, role)
        per_kind = {
            k: [
                normalised(l, k, options.names)
                for l in [l for f in fs for l in code_lines(f.read_text())] + shared.get(k, [])
            ]
            for k, fs in files.items()
        }
        sets = {k: set(lines) for k, lines in per_kind.items()}
        dup = count = 0
        repeated = []
        for k, lines in per_kind.items():
            others = set().union(*(sets[o] for o in KINDS if o != k))
            for line in lines:
                count += 1
                if line in others:
                    dup += 1
                    repeated.append(f"    {k}: {line}")
        total_dup += dup
        total_all += count
        share = f"{100 * dup / count:5.1f} %" if count else "    - "
        print(f"{role:<{width}}  {dup:5d} / {count:5d}  {share}")
        if options.verbose:
            print("\n".join(repeated))
    share = 100 * total_dup / total_all if total_all else 0.0
    print(f"{'total':<{width}}  {total_dup:5d} / {total_all:5d}  {share:5.1f} %")
    return 0


if __name__ == "__main__":
    sys.exit(main())
