#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Idempotent and quiet
# when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev nlohmann-json3-dev libpugixml-dev
  libpng-dev zlib1g-dev
  libsdl2-dev libsdl2-mixer-dev
  libfreetype-dev fonts-dejavu-core
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libgbm1
  xvfb xauth x11-utils openbox python3
  clang-format
  libmp3lame-dev lame librsvg2-dev espeak-ng
  libpixman-1-dev
  emscripten node-acorn dpkg-dev chromium
)

# The browser build compiles a few libraries from Debian's source packages (tools/web/deps.sh):
# apt-get source needs a deb-src entry, kept in a sources file of our own.
SOURCES_FILE=/etc/apt/sources.list.d/tulagala-deb-src.sources
SOURCES_TEXT='Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

sources_missing=0
if [ "$(cat "$SOURCES_FILE" 2>/dev/null)" != "$SOURCES_TEXT" ]; then
  sources_missing=1
fi

if [ ${#missing[@]} -eq 0 ] && [ "$sources_missing" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
if [ "$sources_missing" -eq 1 ]; then
  echo "setup: adding the source package entry $SOURCES_FILE"
  printf '%s\n' "$SOURCES_TEXT" | $SUDO tee "$SOURCES_FILE" >/dev/null
fi
$SUDO apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
