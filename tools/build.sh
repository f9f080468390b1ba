#!/usr/bin/env bash
# Configures and builds one tree: [JOBS=N] tools/build.sh DIR [cmake options...]
# JOBS is the number of parallel build jobs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "build: JOBS wants a whole number from 1, got \"$jobs\"" >&2
  exit 2
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j"$jobs"
