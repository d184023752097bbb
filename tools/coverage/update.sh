#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/coverage.md from the catalogue, the mapper scripts and the
# virtual device's board table.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$here/build}
cmake -S "$here" -B "$build" -G Ninja > /dev/null
cmake --build "$build" --target norvo-coverage
"$build/bin/norvo-coverage" "$here/mapper" "$here/docs/coverage.md"
