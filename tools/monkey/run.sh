#!/usr/bin/env bash
# The monkey: seeded random play of every house on the sanitizer build's tulagala.
#   bash tools/monkey/run.sh --events N --seed S [--program PATH] [--jobs J] [--out DIR]
# The program defaults to build-asan/host/tulagala; failures and their reduced scripts go to
# the --out folder (default build-asan/monkey).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
args=("$@")
[[ " $* " == *" --program "* ]] || args+=(--program "$root/build-asan/host/tulagala")
[[ " $* " == *" --out "* ]] || args+=(--out "$root/build-asan/monkey")
exec "$python" "$here/monkey.py" "${args[@]}"
