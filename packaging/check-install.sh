#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and runs the installed tool through
# its link on the path: it must find its mapper scripts in the private folder
# and dump from a folder that acts as the device.
set -eu
build=$1
scratch=$2

fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir -p "$scratch"
prefix=$(cd "$(mktemp -d "$scratch/install-XXXXXX")" && pwd -P)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; fail "install"; }
rm -f "$prefix.log"

for file in bin/norvo-cli lib/norvo/norvo-cli lib/norvo/mapper/0.nut \
            share/applications/org.norvo.NorvoDriver.desktop \
            share/metainfo/org.norvo.NorvoDriver.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.norvo.NorvoDriver.svg \
            share/man/man1/norvo-cli.1.gz share/man/man1/norvo.1.gz share/doc/norvo/copyright; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ "$(readlink "$prefix/bin/norvo-cli")" = "../lib/norvo/norvo-cli" ] ||
  fail "bin/norvo-cli is not a relative link into lib/norvo"
if [ -e "$build/bin/norvo" ]; then
  [ "$(readlink "$prefix/bin/norvo")" = "../lib/norvo/norvo" ] ||
    fail "bin/norvo is not a relative link into lib/norvo"
fi
for qm in "$build"/bin/di3_*.qm; do
  [ -e "$qm" ] || continue
  [ -e "$prefix/lib/norvo/$(basename "$qm")" ] || fail "$(basename "$qm") is not installed"
done
# Developer tools and tests stay out of an installation.
stray=$(find "$prefix" -name 'zuvuzu-sim*' -o -name '*_test' -o -name 'tst_*' -o -name 'demo')
[ -z "$stray" ] || fail "installed developer files: $stray"

# A folder acting as the device: the bus reads 0xFF, the identity file is blank.
device="$prefix/device"
mkdir "$device"
head -c 65536 /dev/zero | tr '\000' '\377' > "$device/DUMP.ROM"
head -c 65536 /dev/zero > "$device/N-DRIVER.DMP"
: > "$device/CMD.CMD"

out="$prefix/out.nes"
status=0
LC_ALL=C "$prefix/bin/norvo-cli" dump "$out" --device "$device" > "$prefix/dump.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$prefix/dump.log"; fail "installed dump exited with $status"; }
grep -qx '>Success!' "$prefix/dump.log" || { cat "$prefix/dump.log"; fail "no success line"; }
[ "$(wc -c < "$out")" -eq $((16 + 16384)) ] || fail "the dump is not 16 + 16384 bytes"

# A mapper without a script names the script in the private folder.
status=0
LC_ALL=C "$prefix/bin/norvo-cli" dump "$out" --mapper 250 --device "$device" > "$prefix/missing.log" 2>&1 ||
  status=$?
[ "$status" -eq 1 ] || fail "a missing script exited with $status"
grep -qx "$prefix/lib/norvo/mapper/250.nut" "$prefix/missing.log" ||
  { cat "$prefix/missing.log"; fail "the missing script is not looked for in lib/norvo/mapper"; }
echo "installation works"
