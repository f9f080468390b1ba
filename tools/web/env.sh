# Shared by the web scripts (sourced): where the toolchain and the caches are.

# Debian's emscripten runs its JavaScript optimiser with Node modules from Debian's own folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

web_cache_root() {
  local root="${XDG_CACHE_HOME:-$HOME/.cache}/tulagala-web"
  mkdir -p "$root"
  echo "$root"
}

web_jobs() {
  echo "${JOBS:-$(nproc)}"
}

# True when the browser build can be made here; says what is missing otherwise.
have_web_tools() {
  local tool
  for tool in emcc em++ emcmake node; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "web: $tool is not installed (tools/setup.sh installs emscripten)" >&2
      return 1
    fi
  done
  if [ ! -d /usr/share/nodejs/acorn ]; then
    echo "web: Node's acorn module is missing (tools/setup.sh installs node-acorn)" >&2
    return 1
  fi
}

need_tools() {
  have_web_tools || exit 3
}

# The browser: TULA_CHROMIUM, else chromium or chromium-browser on the PATH.
find_chromium() {
  if [ -n "${TULA_CHROMIUM:-}" ]; then
    echo "$TULA_CHROMIUM"
    return 0
  fi
  local name
  for name in chromium chromium-browser google-chrome; do
    if command -v "$name" >/dev/null 2>&1; then
      command -v "$name"
      return 0
    fi
  done
  return 1
}
