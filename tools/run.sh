#!/usr/bin/env bash
# Builds the game and runs it: a window when there is a display; otherwise a headless tour whose
# trace and snapshots go to build/tour/. Extra arguments go to tulagala.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=OFF -DTULA_BENCH=OFF
program="$root/build/host/tulagala"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

tour="$root/tests/scenarios/tour.txt"
out="$root/build/tour"
rm -rf "$out"
mkdir -p "$out"
echo "run: no display; touring the game headless with $tour"
export EGL_PLATFORM=surfaceless
if (cd "$out" && "$program" --headless --data-dir "$out/data" --script "$tour" "$@" >"$out/trace.txt"); then
  echo "run: the trace and the snapshots are in $out:"
  (cd "$out" && ls -1 trace.txt ./*.png | sed 's|^\./||; s|^|  |')
else
  status=$?
  echo "run: the tour stopped (exit $status); what it traced is in $out/trace.txt" >&2
  exit "$status"
fi
