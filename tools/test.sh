#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: a normal build, one with ASan and UBSan,
# and one with clang where it is installed; warnings are errors in all of them.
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
# llvmpipe draws on the calling thread there: once in a while, after a render-texture test had
# passed, the leak checker's stop-the-world pass crashed on one of its idle worker threads at exit.
LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --no-tests=error --output-on-failure -j"$jobs" --timeout 600

# Where clang is installed, a third tree with it: warnings as errors there too, and the tests catch
# what differs between the compilers.
if command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; then
  echo "== clang build"
  CC=clang CXX=clang++ tools/build.sh build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=ON -DTULA_BENCH=OFF -DTULA_WERROR=ON
  ctest --test-dir build-clang --no-tests=error --output-on-failure -j"$jobs" --timeout 300
else
  echo "== clang build skipped: clang is not installed"
fi
