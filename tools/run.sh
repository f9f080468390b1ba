#!/usr/bin/env bash
# Builds the game and runs it: a window when there is a display (extra arguments go to tulagala);
# otherwise the player's grand tour, headless, whose trace, snapshots and contact sheet go to
# build/tour/ (extra arguments go to tools/player/play.py, e.g. --seed 7 or --size 800x480).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=OFF -DTULA_BENCH=OFF
program="$root/build/host/tulagala"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi

out="$root/build/tour"
rm -rf "$out"
mkdir -p "$out"
echo "run: no display; the player tours the whole game headless (tools/player/play.py --tour)"
export EGL_PLATFORM=surfaceless
if python3 "$root/tools/player/play.py" --tour --seed 1 --binary "$program" --snapshots "$out" \
  --trace "$out/trace.txt" "$@"; then
  echo "run: the trace, the snapshots and their contact sheet are in $out:"
  (cd "$out" && ls -1 trace.txt ./*.png | sed 's|^\./||; s|^|  |')
else
  status=$?
  echo "run: the tour stopped (exit $status); what it traced is in $out/trace.txt" >&2
  exit "$status"
fi
