#!/usr/bin/env bash
# Builds the app and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
if [ ! -x build/VellomarMobile/App/vellomar ]; then
  echo "The project is built; the app executable is not part of it yet."
  exit 0
fi
exec build/VellomarMobile/App/vellomar "$@"
