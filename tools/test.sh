#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, then builds and runs every test: the
# normal build, the AddressSanitizer/UndefinedBehaviorSanitizer build, and the
# Windows build (the whole program) under wine. Prints the wall time of each
# stage at the end, also when a stage fails.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
jobs=$(nproc 2>/dev/null || echo 2)

started=$SECONDS
stage_name=""
stage_start=$SECONDS
stage_times=()
end_stage() {
  if [ -n "$stage_name" ]; then
    stage_times+=("$(printf '%6d s  %s' $((SECONDS - stage_start)) "$stage_name")")
  fi
  stage_name=""
}
stage() {
  end_stage
  stage_name=$1
  stage_start=$SECONDS
}
print_stage_times() {
  local status=$?
  end_stage
  printf '[test] wall time per stage:\n'
  if [ ${#stage_times[@]} -gt 0 ]; then printf '[test] %s\n' "${stage_times[@]}"; fi
  printf '[test] %6d s  in all%s\n' $((SECONDS - started)) "$([ "$status" -eq 0 ] || echo ", failed")"
}
trap print_stage_times EXIT

stage "set-up"
"$here/tools/setup.sh"

# The package check installs and removes the package with root's rights:
# whether it can is known now rather than after every build.
stage "package check's preflight"
printf '[test] whether the package check can run here\n'
"$here/tools/package-check.sh" --preflight

build_and_test() {
  local dir=$1; shift
  stage "$dir: configure and build"
  printf '[test] configuring %s\n' "$dir"
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  printf '[test] building %s\n' "$dir"
  cmake --build "$dir" -j "$jobs"
  stage "$dir: tests"
  printf '[test] running the tests of %s\n' "$dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

mkdir -p "$here/build" "$here/build-asan"
build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DNORVO_SANITIZE=ON

stage "short benchmarks"
printf '[test] short runs of the benchmarks and of the fault, fuzz and soak sweeps\n'
"$here/tools/measure/performance.sh" --short --build "$here/build"
stage "short fault, fuzz and soak sweeps"
"$here/tools/measure/robustness.sh" --short --build "$here/build"

stage "package check"
printf '[test] the Debian package: build, install, dump with the installed tool, remove\n'
"$here/tools/package-check.sh" "$here/build"

if [ -x "$here/tools/wine-check.sh" ]; then
  stage "Windows build under wine (its own stages above)"
  printf '[test] the Windows build under wine: tests, norvo-cli.exe end to end, the window, the packages\n'
  "$here/tools/wine-check.sh"
fi
end_stage
printf '[test] all test runs passed\n'
