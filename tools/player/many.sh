#!/usr/bin/env bash
# Plays every house from many seeds at three window sizes, in parallel, and prints the summary.
# tools/player/many.sh [--seeds N] [--tours N] [--jobs J] [--houses H ...] [--out FILE] [--binary PATH]
set -euo pipefail
export EGL_PLATFORM="${EGL_PLATFORM:-surfaceless}"
exec python3 "$(dirname "$0")/many.py" "$@"
