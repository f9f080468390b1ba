#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
export EGL_PLATFORM=surfaceless
# No Mesa shader cache: tests leave the user's cache alone, and the cache's writer thread, still
# busy at exit, crashed LeakSanitizer's stop-the-world pass in the sanitizer run.
export MESA_SHADER_CACHE_DISABLE=true

echo "== formatting"
tools/check_format.sh

echo "== normal build"
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=ON -DTULA_BENCH=ON -DTULA_WERROR=ON
ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs" --timeout 300

echo "== sanitizer build (address, undefined)"
tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTULA_SANITIZE=ON -DTULA_TESTS=ON -DTULA_BENCH=OFF -DTULA_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$jobs" --timeout 600
