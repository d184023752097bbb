#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program against the virtual device and writes the figures to
# docs/performance.md. --short runs a quick version of every measurement (for
# CI: it fails only on wrong results, never on times) and writes its document
# into the build folder instead.
#
#   tools/measure/performance.sh [--short] [--build DIR] [--out FILE]
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
short=0
build="$here/build-measure"
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1 ;;
    --build) build=$(realpath -m "$2"); shift ;;
    --out) out=$(realpath -m "$2"); shift ;;
    *) echo "usage: $0 [--short] [--build DIR] [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$out" ]; then
  if [ $short = 1 ]; then out="$build/measure/performance-short.md"; else out="$here/docs/performance.md"; fi
fi

say() { printf '[performance] %s\n' "$*" >&2; }

# The harnesses build with the project.
if [ ! -f "$build/build.ninja" ]; then
  say "configuring $build"
  mkdir -p "$build"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
fi
say "building the harnesses in $build"
cmake --build "$build" --target measure_harnesses > "$build/measure-build.log" 2>&1 \
  || { tail -50 "$build/measure-build.log"; exit 1; }

bin="$build/bin"
work="$build/measure"
mkdir -p "$work"
rm -f "$work"/perf-*.md "$work"/perf-*.err
quick=()
[ $short = 1 ] && quick=(--short)
failed=()

# One measurement: its section goes to perf-NAME.md, its diagnostics and
# RESULT line to perf-NAME.err.
measure() {
  local name=$1; shift
  say "measuring: $name"
  local start=$SECONDS
  if ! "$@" > "$work/perf-$name.md" 2> "$work/perf-$name.err"; then
    failed+=("$name")
    say "  $name: WRONG RESULT (see $work/perf-$name.err)"
  fi
  say "  $name took $((SECONDS - start)) s"
}

result() { # result NAME KEY: the value of KEY in the RESULT line of NAME
  sed -n "s/^RESULT .*\b$2=\([^ ]*\).*/\1/p" "$work/perf-$1.err" | tail -1
}

started=$SECONDS
load=$(cut -d' ' -f1-3 /proc/loadavg)
# The flat figures pinned: everything on CPU 0, then the device alone on CPU 1.
measure dump "$bin/measure-perf" dump --cpus one "${quick[@]}"
measure dump-two "$bin/measure-perf" dump --cpus two "${quick[@]}"
# Whole jobs and the catalogue search on the USB 1.1 full-speed model.
measure usb "$bin/measure-perf" usb "${quick[@]}"
measure search "$bin/measure-perf" search "${quick[@]}"
measure transactions "$bin/measure-perf" transactions "${quick[@]}"
measure erase "$bin/measure-perf" erase "${quick[@]}"
measure memory "$bin/measure-perf" memory "${quick[@]}"
measure flash "$bin/measure-perf" flash "${quick[@]}"
measure hostcpu "$bin/measure-perf" hostcpu "${quick[@]}"
if [ -x "$bin/measure-flood" ]; then
  measure flood env QT_QPA_PLATFORM=offscreen "$bin/measure-flood" "${quick[@]}"
fi
elapsed=$((SECONDS - started))

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
cores=$(nproc)
mem=$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
met() { awk -v v="$1" -v t="$2" -v op="$3" 'BEGIN {
  if (v == "") { print "not measured"; exit }
  ok = (op == "ge") ? (v >= t) : (op == "le") ? (v <= t) : (v < t);
  print ok ? "met" : "**missed**" }'; }

mkdir -p "$(dirname "$out")"
{
  echo "# Performance"
  echo
  echo "Measured against the virtual device by \`tools/measure/performance.sh$([ $short = 1 ] && echo ' --short')\`,"
  echo "which regenerates this file. Ratios are taken within one run on one"
  echo "machine; times are medians of several runs unless a table says otherwise."
  echo
  echo "- Machine: $cpu, $cores cores, $mem, Linux $(uname -r); load average at the start: $load."
  echo "- Build: \`$build_type\` (gcc), folder \`$(basename "$build")\`; device: \`zuvuzu-sim\` over FUSE."
  echo "- Run: $(date -u '+%Y-%m-%d %H:%M UTC'), $elapsed s$([ $short = 1 ] && echo ', short version (fewer runs and cases)')."
  echo
  echo "The virtual device answers a transaction in microseconds (one CPU) to tens of"
  echo "microseconds (two CPUs), where the USB device takes about a millisecond or more;"
  echo "every fixed cost per transaction on the host therefore weighs far more here than"
  echo "on the hardware. The flat figures are taken pinned with \`taskset\`, once on one CPU"
  echo "and once on two; the sections on the modelled USB link start the virtual device"
  echo "with the USB 1.1 full-speed model, where jobs take the time a user would see."
  echo
  echo "## Targets"
  echo
  echo "| target | figure | |"
  echo "|---|---|---|"
  v=$(result dump ratio_whole); echo "| dump throughput at least 0.9 of a raw O_DIRECT reader | $v (whole program); $(result dump ratio_transfer) (transfer stages); $(result dump replay_ratio) (dump job against a replay of its own transactions) | $(met "$v" 0.9 ge) |"
  v=$(result dump-two ratio_whole); echo "| the same, program on CPU 0 and device on CPU 1 | ${v:-not measured} (whole program); $(result dump-two ratio_transfer) (transfer stages) | $(met "$v" 0.9 ge) |"
  echo "| MMC3 512+256 KiB dump on the USB 1.1 full-speed model | $(result usb mmc3_wall_s) s wall, $(result usb mmc3_modelled_s) s modelled; wall beyond the model $(result usb mmc3_beyond_percent) % | - |"
  echo "| 256+128 KiB flash onto flash-mmc3 on the model (erase 0.5 s) | $(result usb flash_wall_s) s wall, $(result usb flash_modelled_s) s modelled | - |"
  v=$(result search worst_ratio); echo "| catalogue search on the model at most 3 x the dump of the same cartridge (sample rows) | worst ${v}x, median $(result search median_ratio)x; $(result search identified) of $(result search rows) identified | $(met "$v" 3 le) |"
  v=$(result transactions above_modelled); echo "| device transactions per dump at most 1.05 x the least by modelled time, every board | $v of $(result transactions dumps) dumps above | $(met "$v" 0 le) |"
  v=$(result erase share_percent); echo "| CPU during a flash erase wait under 1 % of a core | $v % | $(met "$v" 1 lt) |"
  v=$(result erase flash_seconds); echo "| flash 256+128 KiB onto flash-mmc3 with 4 s chip erases on the USB full-speed model: at most 7.5 s | $v s | $(met "$v" 7.5 le) |"
  v=$(result erase chip_failures); echo "| every flash chip onto both flash boards read back bit-exact, the unknown chip refused untouched (USB model) | ${v:-?} failures | $(met "$v" 0 le) |"
  echo "| host CPU per dump (share of wall time) | $(result dump cpu_percent) % | - |"
  v=$(result hostcpu above_target); echo "| host CPU per dump at most 5 % of the modelled USB time, every board | all sizes: $v of $(result hostcpu counted) dumps above, worst $(result hostcpu worst_board) at $(result hostcpu worst_percent) %; largest dump of each board: $(result hostcpu largest_above) above, worst $(result hostcpu worst_largest_board) at $(result hostcpu worst_largest_percent) % | $(met "$v" 0 le) |"
  echo "| peak memory, largest dump (2 MiB PRG + 1 MiB CHR job) | $(result memory largest_mib) MiB (smallest dump: $(result memory baseline_mib) MiB) | - |"
  v=$(result flood longest_ms); echo "| window under a log flood: longest event-loop stall under 50 ms | ${v:-?} ms | $(met "$v" 50 lt) |"
  echo "| flash: image bytes per command-file byte (ceiling 480/512 = 0.9375) | $(result flash data_blocks) in data blocks, $(result flash whole_job) over the whole job | - |"
  echo "| flash: time per KiB, job over raw batches | $(result flash time_ratio) | - |"
  echo
  for name in dump dump-two usb search transactions erase memory flash hostcpu flood; do
    [ -f "$work/perf-$name.md" ] && cat "$work/perf-$name.md"
  done
  cat "$here/tools/measure/performance-notes.md"
} > "$out"
say "wrote $out in $elapsed s"
if [ ${#failed[@]} -gt 0 ]; then
  say "wrong results in: ${failed[*]}"
  exit 1
fi
