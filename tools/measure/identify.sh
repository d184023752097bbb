#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/identification.md: Info's search by reading over every
# licensed catalogue row the virtual device models (a few minutes). --sample
# runs one row per mapper and size, as the ctest identification_sample does,
# and writes into the build folder.
#
#   tools/measure/identify.sh [--sample] [--build DIR] [--out FILE]
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
sample=()
build="$here/build"
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --sample) sample=(--sample) ;;
    --build) build=$(realpath -m "$2"); shift ;;
    --out) out=$(realpath -m "$2"); shift ;;
    *) echo "usage: $0 [--sample] [--build DIR] [--out FILE]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$out" ]; then
  if [ ${#sample[@]} -gt 0 ]; then out="$build/measure/identification-sample.md"
  else out="$here/docs/identification.md"; fi
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target measure-identify -j 6 >/dev/null
mkdir -p "$(dirname "$out")"
"$build/bin/measure-identify" "${sample[@]}" --out "$out"
echo "[identify] wrote $out" >&2
