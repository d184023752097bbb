#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fault sweeps, short command writes, soak, bad input, fuzzing and a
# ThreadSanitizer run of the job and window tests; writes the outcomes to
# docs/robustness.md. --short samples the sweeps, soaks 100 jobs and fuzzes 60 s
# per target, writes its document into the build folder, and fails on any
# broken rule (a sweep position that ends in success, a changed file, a crash).
#
#   tools/measure/robustness.sh [--short] [--with-tsan|--no-tsan] [--build DIR]
#       [--fuzz-build DIR] [--tsan-build DIR] [--fuzz-seconds N] [--out FILE]
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
short=0
tsan=""
build="$here/build-measure"
fuzz_build="$here/build-fuzz"
tsan_build="$here/build-tsan"
fuzz_seconds=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1 ;;
    --with-tsan) tsan=1 ;;
    --no-tsan) tsan=0 ;;
    --build) build=$(realpath -m "$2"); shift ;;
    --fuzz-build) fuzz_build=$(realpath -m "$2"); shift ;;
    --tsan-build) tsan_build=$(realpath -m "$2"); shift ;;
    --fuzz-seconds) fuzz_seconds=$2; shift ;;
    --out) out=$(realpath -m "$2"); shift ;;
    *) echo "usage: $0 [--short] [--with-tsan|--no-tsan] [--build DIR] [--fuzz-build DIR] [--tsan-build DIR] [--fuzz-seconds N] [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
# The ThreadSanitizer build is a third build of the whole program: part of
# the full run, and of the short one only when asked for.
[ -z "$tsan" ] && tsan=$((1 - short))
[ -z "$fuzz_seconds" ] && fuzz_seconds=$([ $short = 1 ] && echo 60 || echo 300)
if [ -z "$out" ]; then
  if [ $short = 1 ]; then out="$build/measure/robustness-short.md"; else out="$here/docs/robustness.md"; fi
fi
jobs=$(nproc 2>/dev/null || echo 2)

say() { printf '[robustness] %s\n' "$*" >&2; }

configure() { # configure DIR ARGS...: once
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    say "configuring $dir"
    mkdir -p "$dir"
    cmake -S "$here" -B "$dir" -G Ninja "$@" > "$dir/configure.log" 2>&1 \
      || { cat "$dir/configure.log"; exit 1; }
  fi
}

build_targets() { # build_targets DIR TARGET...
  local dir=$1; shift
  say "building $* in $dir"
  cmake --build "$dir" --target "$@" > "$dir/measure-build.log" 2>&1 \
    || { tail -50 "$dir/measure-build.log"; exit 1; }
}

started=$SECONDS
work="$build/measure"
mkdir -p "$work"
rm -f "$work"/rob-*.md "$work"/rob-*.err
failed=()

configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
build_targets "$build" measure_harnesses fuzz_image_regression fuzz_save_regression \
  fuzz_natives_regression fuzz_blocks_regression
bin="$build/bin"

# Runs in the background; its section goes to rob-NAME.md.
pids=()
names=()
spawn() {
  local name=$1; shift
  ( "$@" > "$work/rob-$name.md" 2> "$work/rob-$name.err" ) &
  pids+=($!)
  names+=("$name")
}
collect() {
  local i
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      failed+=("${names[$i]}")
      say "  ${names[$i]}: RULE BROKEN (see $work/rob-${names[$i]}.err)"
    fi
  done
  pids=()
  names=()
}

# ---- fault sweeps and short writes ----------------------------------------
say "fault sweeps and short writes"
t0=$SECONDS
for kind in dump flash read-ram write-ram; do
  every=1
  if [ $short = 1 ]; then
    case $kind in dump) every=4 ;; flash) every=2 ;; esac
  fi
  for mode in fail vanish; do
    spawn "sweep-$kind-$mode" "$bin/measure-robust" sweep --kind $kind --mode $mode --every $every
  done
  spawn "short-$kind" "$bin/measure-robust" shortwrite --kind $kind
  spawn "interrupts-$kind" "$bin/measure-robust" interrupts --kind $kind --every $every
done
flash_args=()
[ $short = 1 ] && flash_args=(--short)
spawn flashsizes "$bin/measure-robust" flashsizes "${flash_args[@]}"
collect
sweep_seconds=$((SECONDS - t0))

# ---- soak and bad input ----------------------------------------------------
say "soak and bad input"
t0=$SECONDS
soak_args=()
[ $short = 1 ] && soak_args=(--short)
spawn soak "$bin/measure-robust" soak "${soak_args[@]}"
spawn badinput "$bin/measure-robust" badinput
collect
soak_seconds=$((SECONDS - t0))

# ---- fuzzing ---------------------------------------------------------------
t0=$SECONDS
fuzz_targets=(image save natives blocks)
fuzz_ok=1
if command -v clang++-14 > /dev/null; then
  if [ ! -f "$fuzz_build/build.ninja" ]; then
    mkdir -p "$fuzz_build"
    say "configuring $fuzz_build"
    CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$fuzz_build" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVO_FUZZ=ON -DNORVO_SANITIZE=ON \
      -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
      > "$fuzz_build/configure.log" 2>&1 || { cat "$fuzz_build/configure.log"; exit 1; }
  fi
  fuzz_bins=()
  for t in "${fuzz_targets[@]}"; do fuzz_bins+=("fuzz_$t" "fuzz_${t}_regression"); done
  build_targets "$fuzz_build" "${fuzz_bins[@]}"
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # Two at a time on a small machine, all at once on a larger one.
  parallel=$([ "$jobs" -ge 4 ] && echo 4 || echo 2)
  say "fuzzing ${#fuzz_targets[@]} targets for $fuzz_seconds s each, $parallel at a time"
  fuzz_work="$fuzz_build/fuzz-run"
  mkdir -p "$fuzz_work"
  running=0
  for t in "${fuzz_targets[@]}"; do
    mkdir -p "$fuzz_work/corpus-$t" "$fuzz_work/artifacts-$t"
    rm -f "$fuzz_work/artifacts-$t"/*
    (cd "$fuzz_work" && "$fuzz_build/bin/fuzz_$t" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
       -artifact_prefix="$fuzz_work/artifacts-$t/" "$fuzz_work/corpus-$t" "$here/tests/fuzz/corpus/$t" \
       > "$fuzz_work/$t.log" 2>&1; echo $? > "$fuzz_work/$t.rc") &
    running=$((running + 1))
    if [ $running -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
  done
  wait
  # The regression run of every corpus in the sanitizer build too.
  (cd "$fuzz_build" && ctest -R '^fuzz_' --output-on-failure > "$fuzz_work/regression.log" 2>&1) || fuzz_ok=0
  {
    echo "## Fuzzing"
    echo
    echo "libFuzzer (clang 14) with AddressSanitizer and UndefinedBehaviorSanitizer, the product"
    echo "libraries instrumented for coverage (\`-fsanitize=fuzzer-no-link\`), $fuzz_seconds s per target,"
    echo "$parallel at a time; seeds from \`tests/fuzz/corpus/\`."
    echo
    echo "| target | what it feeds | runs | corpus kept | coverage (edges) | crashes or broken rules |"
    echo "|---|---|---|---|---|---|"
    for t in "${fuzz_targets[@]}"; do
      log="$fuzz_work/$t.log"
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
      cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
      kept=$(find "$fuzz_work/corpus-$t" -type f | wc -l)
      found=$(find "$fuzz_work/artifacts-$t" -type f | wc -l)
      case $t in
        image) what="the image header check and a flash job's load of the image through run()" ;;
        save) what="a save-RAM write job's load of the save file through run()" ;;
        natives) what="scripts built from the input calling natives with random argument lists" ;;
        blocks) what="the virtual device's block decoder and command executor" ;;
      esac
      echo "| fuzz_$t | $what | ${runs:-?} | $kept | ${cov:-?} | $found |"
      if [ "$found" -gt 0 ] || [ "$(cat "$fuzz_work/$t.rc")" != 0 ]; then
        fuzz_ok=0
        if [ $short = 0 ]; then
          # Every crash becomes a regression input.
          for a in "$fuzz_work/artifacts-$t"/*; do
            [ -f "$a" ] && cp "$a" "$here/tests/fuzz/corpus/$t/"
          done
        fi
      fi
    done
    echo
    echo "Regression run of every corpus file in the sanitizer build: $( [ $fuzz_ok = 1 ] && echo passed || echo '**failed**')."
    echo
  } > "$work/rob-fuzz.md"
  [ $fuzz_ok = 1 ] || failed+=(fuzz)
else
  echo "## Fuzzing"$'\n\n'"Not run: clang++-14 is not installed."$'\n' > "$work/rob-fuzz.md"
fi
# The corpus runs of the ordinary build: every input stays a test.
(cd "$build" && ctest -R '^fuzz_' > "$work/fuzz-regression.log" 2>&1) || failed+=(fuzz-regression)
fuzz_seconds_taken=$((SECONDS - t0))

# ---- ThreadSanitizer ---------------------------------------------------------
t0=$SECONDS
if [ "$tsan" = 1 ]; then
  configure "$tsan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVO_TSAN=ON
  say "building $tsan_build"
  cmake --build "$tsan_build" > "$tsan_build/measure-build.log" 2>&1 \
    || { tail -50 "$tsan_build/measure-build.log"; exit 1; }
  say "running the job and window tests under ThreadSanitizer"
  # Accesses inside uninstrumented libraries (Qt) are not races of ours:
  # TSan cannot see Qt's own locks there.
  export TSAN_OPTIONS="halt_on_error=0 ignore_noninstrumented_modules=1 history_size=4"
  (cd "$tsan_build" && ctest -R 'jobs|ui|driver|natives|images' -j "$jobs" --timeout 600 \
     > "$tsan_build/tsan-ctest.log" 2>&1) || true
  log="$tsan_build/Testing/Temporary/LastTest.log"
  {
    echo "## ThreadSanitizer"
    echo
    echo "Build \`$(basename "$tsan_build")\` (\`-DNORVO_TSAN=ON\`, gcc), \`ctest -R 'jobs|ui|driver|natives|images'\`"
    echo "with \`TSAN_OPTIONS=ignore_noninstrumented_modules=1\`: $(grep -c '^ *[0-9]*/[0-9]* Test' "$tsan_build/tsan-ctest.log") tests."
    echo
    grep -E '^ *[0-9]+/[0-9]+ Test' "$tsan_build/tsan-ctest.log" | sed 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: /- /; s/ \.\.\.*/: /'
    echo
    checks=$(grep -cE '^Totals: |^\[  PASSED  \]' "$log" || true)
    broken=$(grep -cE '^Totals: .* [1-9][0-9]* failed|^\[  FAILED  \]' "$log" || true)
    echo "A test listed as failed ended with ThreadSanitizer's exit status after printing its"
    echo "reports; test programs whose own checks failed: $broken of $checks."
    echo
    python3 "$here/tools/measure/tsan-summary.py" "$log" "$here/tools/measure/tsan-known.txt" \
      || echo "TSAN-UNEXPLAINED"
    echo
  } > "$work/rob-tsan.md"
  grep -q TSAN-UNEXPLAINED "$work/rob-tsan.md" && failed+=(tsan)
  grep -q 'checks failed: 0 of' "$work/rob-tsan.md" || failed+=(tsan-tests)
  sed -i '/TSAN-UNEXPLAINED/d' "$work/rob-tsan.md"
else
  printf '## ThreadSanitizer\n\nNot part of this run (see the full run: `tools/measure/robustness.sh`).\n\n' > "$work/rob-tsan.md"
fi
tsan_seconds=$((SECONDS - t0))
elapsed=$((SECONDS - started))

# ---- the document ------------------------------------------------------------
sweep_line() { # positions and broken runs of a sweep
  sed -n 's/^RESULT sweep .*transactions=\([0-9]*\) positions=\([0-9]*\) bad=\([0-9]*\).*/\1 \2 \3/p' "$work/rob-$1.err"
}
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
mkdir -p "$(dirname "$out")"
{
  echo "# Robustness"
  echo
  echo "Produced by \`tools/measure/robustness.sh$([ $short = 1 ] && echo ' --short')\`, which regenerates this"
  echo "file, on $cpu ($jobs cores), Linux $(uname -r), $(date -u '+%Y-%m-%d %H:%M UTC')."
  echo "Time: $elapsed s (sweeps $sweep_seconds s, soak and bad input $soak_seconds s, fuzzing $fuzz_seconds_taken s, ThreadSanitizer $tsan_seconds s)."
  echo
  echo "## Outcome"
  echo
  if [ ${#failed[@]} -eq 0 ]; then
    echo "Every rule held."
  else
    echo "Rules broken in: ${failed[*]} (details in the sections below)."
  fi
  echo
  echo "## Fault sweep"
  echo
  echo "Each job kind runs in this process on one worker (\`FamicomThread\`, as the window"
  echo "has it) against a fresh mount of the virtual device that fails (\`--fail-after N\`:"
  echo "transaction N and every later one answer EIO) or vanishes (\`--vanish-after N-1\`:"
  echo "its files are gone from transaction N on), for every transaction N of the job,"
  echo "counted first from the device log of a clean run. A run keeps the rules when the"
  echo "job reports failure (\`error(0)\`, which the window shows as \">Operation failure.\")"
  echo "after a line saying why, the folder of its file is as it was (a dump or save read"
  echo "meets no file on odd positions and an old one on even positions; a flash or save"
  echo "write keeps its input), a save write that began has its backup of the old save"
  echo "(\`backups/\` in the data folder), and the same worker then runs a good job on a fresh mount"
  echo "whose result is checked byte for byte (the dump, the save file, or the device's"
  echo "battery RAM and flash chips saved at its stop)."
  echo
  echo "| job | device | transactions | positions tried | runs that broke a rule |"
  echo "|---|---|---|---|---|"
  for kind in dump flash read-ram write-ram; do
    for mode in fail vanish; do
      read -r total tried bad <<< "$(sweep_line "sweep-$kind-$mode")"
      echo "| $kind | $([ $mode = fail ] && echo fails || echo vanishes) | ${total:-?} | ${tried:-?} | ${bad:-?} |"
    done
  done
  echo
  echo "The first failure line of each run, grouped:"
  echo
  for kind in dump flash read-ram write-ram; do
    for mode in fail vanish; do cat "$work/rob-sweep-$kind-$mode.md"; done
  done
  echo "## Short command writes"
  echo
  echo "The device's \`--fail-after\` fails every later transaction too, so a write that"
  echo "the operating system takes only in part is always followed by a failing one."
  echo "Here the platform layer is wrapped so that batch N of a job reaches the device"
  echo "cut to half (whole blocks) and is reported as that many bytes written, as a"
  echo "\`write()\` cut short by a device error is; every other call goes through. Every"
  echo "such job must fail."
  echo
  for kind in dump flash read-ram write-ram; do cat "$work/rob-short-$kind.md"; done
  echo "## Interrupts"
  echo
  echo "A stop at every step of each job kind, in this process on one worker: the"
  echo "worker's log lines and progress reports come one per device transfer or stage,"
  echo "and the stop (what Ctrl-C, SIGTERM, SIGHUP and Cancel ask for) is set on the"
  echo "worker's thread right after the K-th of them, for every K of a clean run. A"
  echo "stop that takes effect must end the job with the one line \"Stopped by the user.\""
  echo "(no script trace, no finish line for the stage it cut), as a stop (the tool's"
  echo "exit status 128 + the signal), with the file folder as it was and, for a save"
  echo "write that began, the backup of the old save; one that comes after the last"
  echo "step may let the job succeed, but then nothing may say it stopped. The same"
  echo "worker then runs a good job on a fresh mount."
  echo
  for kind in dump flash read-ram write-ram; do cat "$work/rob-interrupts-$kind.md"; done
  cat "$work/rob-flashsizes.md"
  cat "$work/rob-soak.md"
  cat "$work/rob-badinput.md"
  cat "$work/rob-fuzz.md"
  cat "$work/rob-tsan.md"
  cat "$here/tools/measure/robustness-notes.md"
} > "$out"
say "wrote $out in $elapsed s"
if [ ${#failed[@]} -gt 0 ]; then
  say "rules broken in: ${failed[*]}"
  exit 1
fi
