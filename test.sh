#!/usr/bin/env bash
# Configures, builds and runs every test. In CI the tests run under AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own.
set -euo pipefail
cd "$(dirname "$0")"
build=${VT_BUILD_DIR:-build}
sanitize=OFF
discover=ON
if [ "${CI:-}" = "true" ] || [ "${VT_SANITIZE:-}" = "ON" ]; then
  sanitize=ON
  build=${VT_BUILD_DIR:-build-ci}
fi
# In CI each test executable runs as one test: the cases of one area share its start-up.
if [ "${CI:-}" = "true" ]; then
  discover=OFF
fi
cmake -S . -B "$build" -G Ninja -DVT_SANITIZE=$sanitize -DVT_DISCOVER_TESTS=$discover
cmake --build "$build" --parallel "$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Leaks inside the window system's libraries that our code cannot free (see the file).
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
