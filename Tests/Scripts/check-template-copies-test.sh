#!/usr/bin/env bash
# scripts/check-template-copies.sh on two small libraries:
#   check-template-copies-test.sh <C++ compiler>
# in both, one source calls a class template's member with its definition
# and the other calls the same member; in the faulty one the second source
# reads only the header that declares the member. The check must fail on
# that one, naming the member and the object, and pass on the other.
set -euo pipefail
cxx=$1
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >box.h <<'CODE'
template <class T> struct Box {
  T value;
  T twice() const;
};
CODE
cat >box-twice.h <<'CODE'
#include "box.h"
template <class T> T Box<T>::twice() const { return value + value; }
CODE
cat >with-definition.cpp <<'CODE'
#include "box-twice.h"
int first() { return Box<int>{1}.twice(); }
CODE
for header in box.h box-twice.h; do
  printf '#include "%s"\nint second() { return Box<int>{2}.twice(); }\n' "$header" >"second-$header.cpp"
done

library() {  # library <folder> <second source>
  mkdir -p "$1"
  "$cxx" -O0 -c with-definition.cpp -o "$1/with-definition.o"
  "$cxx" -O0 -Wno-undefined-func-template -c "$2" -o "$1/second.o"
  ar rc "$1/libbox.a" "$1/with-definition.o" "$1/second.o"
}
library faulty second-box.h.cpp
library sound second-box-twice.h.cpp

if bash "$root/scripts/check-template-copies.sh" "$work/faulty" 2>report; then
  echo "the check passed a library whose second source never read Box::twice" >&2
  exit 1
fi
grep -q 'libbox.a:second.o: Box<int>::twice() const' report ||
  { echo "the check's report does not name the call:" >&2; cat report >&2; exit 1; }
bash "$root/scripts/check-template-copies.sh" "$work/sound"
echo "check-template-copies: fails where a source never read the definition, passes where it did"
