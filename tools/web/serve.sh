#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine; prints the address to open.
# [TULA_WEB_PORT=8080] tools/web/serve.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/build.sh build build-web >/dev/null
port="${TULA_WEB_PORT:-8080}"
echo "Tula Gala in a browser: http://127.0.0.1:$port/index.html  (Ctrl-C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
