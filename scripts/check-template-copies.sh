#!/usr/bin/env bash
# Fails when an object of the app's libraries calls an inline or template
# function whose definition its translation unit never saw.
#   scripts/check-template-copies.sh [build folder]   (default build-sanitize)
# Unoptimised, every translation unit that uses such a function emits a weak
# copy of it; one that only saw its declaration (a source that calls a
# publisher's operator without its header, in a batch where no other source
# brings it) leaves an undefined reference instead, which the test build's
# links fill from another object's weak copy. An optimised build inlines
# those copies away, and its link fails. So an undefined reference whose only
# definitions are weak copies in other objects is that fault, whatever the
# optimisation. Templates that a header declares `extern template` are
# instantiated once in a source, on purpose, and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sanitize}

mapfile -t archives < <(find "$build/" -name 'lib*.a' -not -path '*/_deps/*' | sort)
if ((${#archives[@]} == 0)); then
  echo "check-template-copies: no libraries in $build (build it first)" >&2
  exit 1
fi

extern=$(grep -rhoE 'extern template[^;]*' Platform VellomarAPI VellomarMobile || true)
nm -A "${archives[@]}" 2>/dev/null | python3 -c '
import re, subprocess, sys
from collections import defaultdict

# "archive.a:object.o: <address> <type> <symbol>" or, undefined, without the address.
strong, weak, undefined = set(), defaultdict(set), defaultdict(set)
for line in sys.stdin:
    where, _, rest = line.rstrip("\n").rpartition(": ")
    fields = rest.split()
    if len(fields) < 2:
        continue
    kind, symbol = fields[-2], fields[-1]
    if kind == "U":
        undefined[symbol].add(where)
    elif kind in "WVu":
        weak[symbol].add(where)
    elif kind in "TDBRC":
        strong.add(symbol)

faults = sorted((where, symbol) for symbol, users in undefined.items()
                if symbol in weak and symbol not in strong
                for where in users if where not in weak[symbol])
if not faults:
    sys.exit(0)

# The templates instantiated on purpose in one source: the class an
# "extern template class" declaration names, or the function of any other
# (the last name before its parameters), without template arguments.
names = set()
for declaration in sys.argv[1].splitlines():
    kind = re.match(r"extern template\s+(?:class|struct)\s+([\w:]+)", declaration)
    if kind:
        names.add(kind.group(1))
        continue
    head = declaration.split("(", 1)[0].split()
    if len(head) > 2:
        names.add(head[-1].split("<", 1)[0])
demangled = subprocess.run(["c++filt"], input="\n".join(s for _, s in faults),
                           capture_output=True, text=True, check=True).stdout.splitlines()
report = [(where, name) for (where, _), name in zip(faults, demangled)
          if not any(n + "<" in name or n + "(" in name for n in names)]
if report:
    print("These objects call functions whose definitions their sources never read "
          "(a header missing from the source that calls them; an optimised build does "
          "not link them):", file=sys.stderr)
    for where, name in report:
        print(f"  {where}: {name}", file=sys.stderr)
    sys.exit(1)
' "$extern"
