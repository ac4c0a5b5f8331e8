#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, and
# those named as arguments (scripts/bench.sh names its peers').
# Packages already present are skipped, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache lld pkg-config clang-format
  # clang makes the test build (with the fuzz targets); its sanitizer and
  # libFuzzer runtimes are only recommended by it, so they are named.
  clang libclang-rt-dev
  libgtest-dev libgmock-dev
  libicu-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev
  libpango1.0-dev libfribidi-dev libcairo2-dev libjpeg-dev libpng-dev libpoppler-glib-dev fonts-inter libgumbo-dev
  # Fontconfig's fallbacks behind Inter for names in other scripts: Chinese,
  # Japanese and Korean (WenQuanYi Micro Hei, 5 MB) and Arabic and Hebrew
  # (DejaVu Sans); emoji in colour (Noto Color Emoji, 10 MB).
  fonts-wqy-microhei fonts-dejavu-core fonts-noto-color-emoji
  # Unicode's test of the bidirectional algorithm (BidiCharacterTest.txt),
  # whose sequences a long paragraph's pieces are checked against.
  unicode-data
  libsecret-1-dev gnome-keyring dbus dbus-x11 libsecret-tools
  # The keychain's tests run a stand-in Secret Service written with these.
  python3-dbus python3-gi
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us libasound2-dev espeak-ng sox
  xdg-utils
  libsdl2-dev xvfb x11-xkb-utils xdotool imagemagick tesseract-ocr tesseract-ocr-eng libbenchmark-dev
  nodejs npm openssl curl python3
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node's npm may come from the Node.js distribution rather than Debian.
if command -v npm >/dev/null 2>&1; then
  missing=("${missing[@]/npm/}")
fi
missing=($(printf '%s\n' "${missing[@]}" | grep -v '^$' || true))

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
