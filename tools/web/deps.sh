#!/usr/bin/env bash
# Builds the libraries the game links (zlib, libpng, pugixml, Box2D) for WebAssembly from Debian's
# source packages, into a cache outside the repository keyed by the package versions, and prints
# the cache's install prefix. Quiet when the cache is already there.
# tools/web/deps.sh [--print-key]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/env.sh

# Source package, binary package whose version names it, CMake options ("configure" for the
# library's own configure script: Debian's zlib source has no Windows files, which its CMake needs).
LIBS=(
  "zlib|zlib1g|configure"
  "libpng1.6|libpng16-16|-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF"
  "pugixml|libpugixml1v5|-DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF"
  "box2d|libbox2d2|-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DBUILD_SHARED_LIBS=OFF"
)

version_of() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || echo none
}

cache_key() {
  local key entry
  key="emscripten-$(version_of emscripten)"
  for entry in "${LIBS[@]}"; do
    IFS='|' read -r _ binary _ <<<"$entry"
    key+="_${binary}-$(version_of "$binary")"
  done
  # Version strings hold ':' and '+'; the folder name keeps letters, digits, '.', '-' and '_'.
  tr -c 'A-Za-z0-9._\n-' '-' <<<"$key"
}

if [ "${1:-}" = "--print-key" ]; then
  cache_key
  exit 0
fi

root="$(web_cache_root)"
prefix="$root/$(cache_key)"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

need_tools
work="$(mktemp -d "$root/build.XXXXXX")"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
log="$work/build.log"

build_one() {
  local source="$1" options="$2" src
  echo "web deps: building $source for WebAssembly" >&2
  (cd "$work" && apt-get source -qq --download-only "$source" >>"$log" 2>&1 &&
    dpkg-source -x --no-check ./"${source}"_*.dsc "$work/$source" >>"$log" 2>&1) || {
    echo "web deps: could not fetch the source package $source (is the deb-src entry there? run tools/setup.sh)" >&2
    tail -5 "$log" >&2
    return 1
  }
  src="$work/$source"
  if [ "$options" = "configure" ]; then
    (cd "$src" && emconfigure ./configure --static --prefix="$prefix" >>"$log" 2>&1 &&
      emmake make -j"$(web_jobs)" libz.a >>"$log" 2>&1 && emmake make install >>"$log" 2>&1) || {
      echo "web deps: building $source failed; the end of the log:" >&2
      tail -20 "$log" >&2
      return 1
    }
    return 0
  fi
  # shellcheck disable=SC2086
  emcmake cmake -S "$src" -B "$src/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    $options >>"$log" 2>&1 &&
    cmake --build "$src/build-wasm" -j"$(web_jobs)" >>"$log" 2>&1 &&
    cmake --install "$src/build-wasm" >>"$log" 2>&1 || {
    echo "web deps: building $source failed; the end of the log:" >&2
    tail -20 "$log" >&2
    return 1
  }
}

for entry in "${LIBS[@]}"; do
  IFS='|' read -r source _ options <<<"$entry"
  build_one "$source" "$options"
done
touch "$prefix/.complete"
echo "$prefix"
