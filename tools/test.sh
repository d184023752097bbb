#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, then builds and runs every test: the
# normal build, the AddressSanitizer/UndefinedBehaviorSanitizer build, and the
# Windows build (the whole program) under wine.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
jobs=$(nproc 2>/dev/null || echo 2)

"$here/tools/setup.sh"

build_and_test() {
  local dir=$1; shift
  printf '[test] configuring %s\n' "$dir"
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  printf '[test] building %s\n' "$dir"
  cmake --build "$dir" -j "$jobs"
  printf '[test] running the tests of %s\n' "$dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

mkdir -p "$here/build" "$here/build-asan"
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DNORVO_SANITIZE=ON

printf '[test] short runs of the benchmarks and of the fault, fuzz and soak sweeps\n'
"$here/tools/measure/performance.sh" --short --build "$here/build"
"$here/tools/measure/robustness.sh" --short --build "$here/build"

printf '[test] the Debian package: build, install, dump with the installed tool, remove\n'
"$here/tools/package-check.sh" "$here/build"

if [ -x "$here/tools/wine-check.sh" ]; then
  printf '[test] the Windows build under wine: tests, norvo-cli.exe end to end, the window, the packages\n'
  "$here/tools/wine-check.sh"
fi
printf '[test] all test runs passed\n'
