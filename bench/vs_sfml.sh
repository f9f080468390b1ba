#!/usr/bin/env bash
# Runs the renderer-against-SFML benchmark properly: SFML's context needs an X display (GLX), so
# under xvfb-run; ours draws on EGL surfaceless; both on llvmpipe with the same thread count.
# Usage: bash bench/vs_sfml.sh [BUILD_DIR] [--frames N] [--reps R]   (default BUILD_DIR: build-rel)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-rel
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  BUILD_DIR=$1
  shift
fi
BIN="$BUILD_DIR/bench/bench_vs_sfml"
if [ ! -x "$BIN" ]; then
  echo "vs_sfml: $BIN not found (build with -DTULA_BENCH=ON and libsfml-dev installed)" >&2
  exit 1
fi
export EGL_PLATFORM=surfaceless
export LIBGL_ALWAYS_SOFTWARE=1
export GALLIUM_DRIVER=llvmpipe
export MESA_SHADER_CACHE_DISABLE=true
export LP_NUM_THREADS="${LP_NUM_THREADS:-4}"
exec xvfb-run -a -s "-screen 0 1024x768x24" "$BIN" "$@"
