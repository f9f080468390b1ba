#!/usr/bin/env bash
# Builds the game and runs it: a window when there is a display, a headless tour otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=OFF -DTULA_BENCH=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/host/tulagala "$@"
fi
exec build/host/tulagala "$@"
