#!/usr/bin/env bash
# Installs the dependencies and builds the project into a build folder.
#   scripts/build.sh [--app|--sanitize|--tsan] [cmake --build arguments...]
# Prints nothing but the build's own output; the build folder is build/
# (plain Debug), build-app/ (optimised with debug information: the app that
# the run command runs), build-sanitize/ or build-tsan/. The test build
# (--sanitize) is made with clang, so that it links the fuzz targets too, and
# so are the app's (--app) and the plain one: GCC needed over 2 GB to compile
# one record screen's source, optimised or not; and the thread sanitizer's:
# clang builds the runtime's tests with it in half the time GCC takes.
# BUILD_JOBS sets the build's jobs
# (default: every processor; the build's pool also caps them by memory).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The stand-in's packages: installed afresh (npm ci, which needs the
# network) only when node_modules does not match the lock file: it was not
# installed from this very lock file (whose hash is kept in node_modules once
# npm ci succeeded), or a package the lock file names is missing. So a
# second run of the README's commands needs no network.
if [ -f Tools/service/package-lock.json ]; then
  (
    cd Tools/service
    stamp=node_modules/.installed-from-lock
    lock=$(sha256sum package-lock.json | cut -d' ' -f1)
    if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ] || ! node -e '
        const fs = require("fs");
        const names = Object.keys(require("./package-lock.json").packages || {});
        process.exit(names.every((name) => !name || fs.existsSync(name)) ? 0 : 1);'; then
      npm ci --no-audit --no-fund --loglevel=error
      echo "$lock" >"$stamp"
    fi
  )
fi

build=build
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
args=(-DCMAKE_BUILD_TYPE=Debug "${clang[@]}")
case "${1:-}" in
  --app)
    # clang: GCC at -O2 -g needed over 2 GB for one record screen's source.
    build=build-app
    args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang[@]}")
    shift ;;
  --sanitize)
    build=build-sanitize
    args+=(-DVELLOMAR_SANITIZE=ON)
    shift ;;
  --tsan) build=build-tsan; args+=(-DVELLOMAR_TSAN=ON); shift ;;
esac

cmake -S . -B "$build" -G Ninja "${args[@]}" >/dev/null
cmake --build "$build" -j "${BUILD_JOBS:-$(nproc)}" "$@"
