#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, installs it, dumps the
# virtual device's cartridge with the installed norvo-cli and compares the
# dump with the cartridge, then removes the package again, so the machine is
# left as it was found. Runs without questions (CI).
#
#   tools/package-check.sh [BUILD_DIR]     (default: build)
#   tools/package-check.sh --preflight     only whether the check can run here:
#                                          no norvo installed, root or sudo
#                                          without a password (tools/test.sh
#                                          asks this before its first build)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

say() { printf '[package-check] %s\n' "$*"; }
fail() {
  printf '[package-check] FAIL: %s\n' "$*" >&2
  exit 1
}

# The check installs and removes the package itself, so an installed norvo
# (the README's own install step leaves one) would be replaced and then lost.
if dpkg-query -W -f='${Status}' norvo 2>/dev/null | grep -q 'install ok installed'; then
  fail "a norvo package is installed already; remove it first (sudo apt remove norvo), then run again"
fi
if [ -n "$SUDO" ] && ! sudo -n true 2> /dev/null; then
  fail "installing the package needs root or sudo without a password; run as root or allow sudo, then run again"
fi
if [ "${1:-}" = "--preflight" ]; then
  say "ready: no norvo installed, and the package can be installed and removed"
  exit 0
fi
build=$(cd "${1:-$here/build}" && pwd)
sim="$build/bin/zuvuzu-sim"
[ -x "$sim" ] || fail "no $sim: build the project first"

work=$(mktemp -d)
mount="$work/mnt"
mkdir "$mount"
sim_pid=""
installed=0
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  if mountpoint -q "$mount" 2>/dev/null; then fusermount3 -u -z "$mount" 2>/dev/null || true; fi
  if [ "$installed" -eq 1 ]; then
    say "removing the package"
    $SUDO apt-get remove -y -qq norvo > "$work/remove.log" 2>&1 || cat "$work/remove.log" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT

say "building the package in $build"
rm -f "$build"/norvo_*.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$build"/norvo_*.deb)
[ -e "${debs[0]}" ] || fail "cpack made no norvo_*.deb"
deb=${debs[0]}
say "built $(basename "$deb")"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/norvo/norvo ./usr/lib/norvo/norvo-cli ./usr/lib/norvo/mapper/0.nut \
            ./usr/bin/norvo ./usr/bin/norvo-cli ./usr/share/man/man1/norvo-cli.1.gz \
            ./usr/share/applications/org.norvo.NorvoDriver.desktop \
            ./usr/share/metainfo/org.norvo.NorvoDriver.metainfo.xml \
            ./usr/share/doc/norvo/copyright; do
  grep -qE " $path( |$)" <<< "$contents" || fail "the package lacks $path"
done
if grep -qE 'zuvuzu-sim|_test$|/demo' <<< "$contents"; then
  fail "the package holds developer files: $(grep -E 'zuvuzu-sim|_test$|/demo' <<< "$contents")"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt5core5a' <<< "$depends" || fail "Depends lacks the Qt runtime: $depends"
grep -q 'qttranslations5-l10n' <<< "$depends" || fail "Depends lacks Qt's translations: $depends"
say "depends on: $depends"

say "installing"
installed=1
$SUDO apt-get install -y -qq "$deb" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt-get install"; }
[ "$(readlink /usr/bin/norvo-cli)" = "../lib/norvo/norvo-cli" ] || fail "/usr/bin/norvo-cli is not the link into /usr/lib/norvo"
/usr/bin/norvo-cli --version | grep -q '^norvo-cli 3\.0 ' || fail "norvo-cli --version"
# The licence of every part, machine-readable, where Debian keeps it.
python3 "$here/packaging/check-copyright.py" /usr/share/doc/norvo/copyright "$here" > "$work/copyright.log" ||
  { cat "$work/copyright.log"; fail "/usr/share/doc/norvo/copyright"; }
cmp -s /usr/share/doc/norvo/copyright "$here/packaging/copyright" ||
  fail "/usr/share/doc/norvo/copyright is not packaging/copyright"
say "the package carries the copyright file (GPL-3.0-or-later, Squirrel MIT, Qt LGPL-3, the catalogue's sources)"

# The demo cartridge, or an NROM image of our own when it is not built.
cart="$build/bin/demo/demo.nes"
if [ ! -f "$cart" ]; then
  cart="$work/generated.nes"
  { printf 'NES\032\002\001\001\000\000\000\000\000\000\000\000\000'; head -c 40960 /dev/urandom; } > "$cart"
fi
header=$(od -An -tu1 -N8 "$cart")
read -r _ _ _ _ prg_units chr_units flags6 flags7 <<< "$header"
mapper=$(( (flags7 & 0xF0) | (flags6 >> 4) ))
prg_kib=$(( prg_units * 16 ))
chr_kib=$(( chr_units * 8 ))

say "mounting the virtual device with $(basename "$cart") (mapper $mapper, PRG $prg_kib KiB, CHR $chr_kib KiB)"
"$sim" "$mount" -f --cart "$cart" > "$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 100); do
  [ -e "$mount/N-DRIVER.DMP" ] && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$work/sim.log"; fail "zuvuzu-sim did not start"; }
  sleep 0.1
done
[ -e "$mount/N-DRIVER.DMP" ] || fail "the virtual device did not mount"

say "dumping with the installed norvo-cli"
out="$work/dump.nes"
status=0
LC_ALL=C /usr/bin/norvo-cli dump "$out" --mapper "$mapper" --prg "$prg_kib" --chr "$chr_kib" \
  --device "$mount" > "$work/dump.log" 2>&1 || status=$?
cat "$work/dump.log"
[ "$status" -eq 0 ] || fail "norvo-cli dump exited with $status"
grep -qx '>Success!' "$work/dump.log" || fail "no '>Success!' line"
length=$(( 16 + (prg_kib + chr_kib) * 1024 ))
[ "$(stat -c %s "$out")" -eq "$length" ] || fail "the dump is not $length bytes"
cmp <(tail -c +17 "$out" | head -c $(( length - 16 ))) <(tail -c +17 "$cart" | head -c $(( length - 16 ))) ||
  fail "the dump differs from the cartridge"
say "the installed norvo-cli dumped the cartridge bit for bit"
