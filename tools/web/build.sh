#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (the page, tulagala.js, .wasm and .data):
# the native build's asset pack, the WebAssembly libraries (tools/web/deps.sh), then the web tree.
# [TULA_WERROR=ON] tools/web/build.sh [NATIVE_BUILD_DIR [WEB_BUILD_DIR]]; exit code 3 when the
# toolchain is missing. TULA_WERROR=ON makes warnings errors, as in the test trees.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/env.sh
native="${1:-build}"
web="${2:-build-web}"
if ! have_web_tools; then
  echo "web: skipped, the browser build needs emscripten and node-acorn (tools/setup.sh installs them)"
  exit 3
fi

if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native" -j"$(web_jobs)" --target tula_assets >/dev/null
deps="$(tools/web/deps.sh)"
emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTULA_WERROR="${TULA_WERROR:-OFF}" -DTULA_WEB_DEPS="$deps" -DTULA_WEB_ASSETS="$(cd "$native" && pwd)/assets" >/dev/null
cmake --build "$web" -j"$(web_jobs)"
