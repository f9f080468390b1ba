#!/usr/bin/env bash
# The damaged pack on the sanitizer build: each pack file removed, emptied, cut in half and
# filled with random bytes in turn, while a house that reads it is played.
#   bash tools/monkey/damage_pack.sh [--sample N --seed S] [--program PATH] [--assets DIR] [--jobs J]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
args=("$@")
[[ " $* " == *" --program "* ]] || args+=(--program "$root/build-asan/host/tulagala")
[[ " $* " == *" --assets "* ]] || args+=(--assets "$root/build-asan/assets")
[[ " $* " == *" --out "* ]] || args+=(--out "$root/build-asan/damage")
exec "$python" "$here/damage_pack.py" "${args[@]}"
