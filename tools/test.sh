#!/usr/bin/env bash
# Checks the formatting, then builds and runs every test: a normal build, one with ASan and UBSan,
# and one with clang where it is installed; warnings are errors in all of them.
# [JOBS=N] tools/test.sh: N parallel build jobs and tests (default: the number of cores).
# At the end one table says, for each tree, how many tests passed and failed and how long it took;
# a failing tree still fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "test: JOBS wants a whole number from 1, got \"$jobs\"" >&2
  exit 2
fi
export JOBS="$jobs"
export EGL_PLATFORM=surfaceless
# No Mesa shader cache: tests leave the user's cache alone, and the cache's writer thread, still
# busy at exit, crashed LeakSanitizer's stop-the-world pass in the sanitizer run.
export MESA_SHADER_CACHE_DISABLE=true

# The four trees take about 6 GB; a full disk otherwise shows up late, as a failed link.
free_kb="$(df -Pk . | awk 'NR == 2 { print $4 }')"
if [ -n "$free_kb" ] && [ "$free_kb" -lt $((8 * 1024 * 1024)) ]; then
  echo "test: only $((free_kb / 1024 / 1024)) GB free here; the four trees need about 6 GB" >&2
fi

summary=()
# One row of the table: tree, passed, failed, seconds, and what stopped it when something did.
record() {
  summary+=("$(printf '%-14s %7s %7s %8s%s' "$1" "$2" "$3" "$4" "${5:+  $5}")")
}
print_summary() {
  local status=$?
  echo
  echo "== summary"
  printf '%-14s %7s %7s %8s\n' "tree" "passed" "failed" "seconds"
  local row
  for row in "${summary[@]}"; do
    echo "$row"
  done
  exit "$status"
}
trap print_summary EXIT

# Builds a tree and runs its tests, then records the counts from ctest's own report.
# test_tree NAME DIR TIMEOUT [cmake options...]; the environment of the call reaches ctest.
test_tree() {
  local name="$1" dir="$2" timeout="$3"
  shift 3
  local start=$SECONDS log
  log="$(mktemp)"
  if ! tools/build.sh "$dir" "$@"; then
    record "$name" "-" "-" "$((SECONDS - start))" "the build failed"
    rm -f "$log"
    return 1
  fi
  local rc=0
  ctest --test-dir "$dir" --no-tests=error --output-on-failure -j"$jobs" --timeout "$timeout" 2>&1 | tee "$log" ||
    rc=$?
  local line total failed
  line="$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1 || true)"
  rm -f "$log"
  if [ -n "$line" ]; then
    failed="$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")"
    total="$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")"
    record "$name" "$((total - failed))" "$failed" "$((SECONDS - start))" ""
  else
    record "$name" "-" "-" "$((SECONDS - start))" "ctest gave no count"
  fi
  return "$rc"
}

echo "== formatting"
tools/check_format.sh
python3 tools/check_layers.py

echo "== normal build"
test_tree normal build 300 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=ON -DTULA_BENCH=ON -DTULA_WERROR=ON

echo "== sanitizer build (address, undefined)"
# llvmpipe draws on the calling thread there: once in a while, after a render-texture test had
# passed, the leak checker's stop-the-world pass crashed on one of its idle worker threads at exit.
# The leak checker does not follow the thread-local blocks that dynamically loaded libraries (the GL
# driver) allocate: scanning them crashed its tracer at exit in about 3 runs of 2,000. Pointers held
# only there can add a leak report, never hide one (docs/reliability.md).
LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  test_tree sanitizer build-asan 600 \
  -DCMAKE_BUILD_TYPE=Debug -DTULA_SANITIZE=ON -DTULA_TESTS=ON -DTULA_BENCH=OFF -DTULA_WERROR=ON

# Where clang is installed, a third tree with it: warnings as errors there too, and the tests catch
# what differs between the compilers.
if command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; then
  echo "== clang build"
  CC=clang CXX=clang++ test_tree clang build-clang 300 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=ON -DTULA_BENCH=OFF -DTULA_WERROR=ON
else
  echo "== clang build skipped: clang is not installed"
  record clang "-" "-" "0" "skipped: clang is not installed"
fi

# The game built for the browser (emscripten) and tested in headless Chromium: every scenario's
# trace against the desktop's, and the page played. Its tests skip, saying why, where the toolchain
# could not be installed.
echo "== web build (the browser)"
test_tree web build-webtest 900 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTULA_TESTS=OFF -DTULA_BENCH=OFF -DTULA_WEB_TESTS=ON -DTULA_WERROR=ON
