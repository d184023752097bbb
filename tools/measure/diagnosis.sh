#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/diagnosis.md: every fault kind of the virtual device on the
# chips of five boards over seeded runs, 1,000 clean dumps of catalogued
# cartridges and the cost of reading twice (under a minute). --sample runs
# two runs a cell and 40 clean dumps, as the ctest diagnosis_sample does, and
# writes into the build folder.
#
#   tools/measure/diagnosis.sh [--sample] [--build DIR] [--out FILE]
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
counts=(--runs 20 --clean 1000)
sample=0
build="$here/build"
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sample) counts=(--runs 2 --clean 40); sample=1 ;;
    --build) build=$(realpath -m "$2"); shift ;;
    --out) out=$(realpath -m "$2"); shift ;;
    *) echo "usage: $0 [--sample] [--build DIR] [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$out" ]; then
  if [ "$sample" = 1 ]; then out="$build/measure/diagnosis-sample.md"
  else out="$here/docs/diagnosis.md"; fi
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target measure-diagnosis -j 5 >/dev/null
mkdir -p "$(dirname "$out")"
"$build/bin/measure-diagnosis" "${counts[@]}" --out "$out"
echo "[diagnosis] wrote $out" >&2
