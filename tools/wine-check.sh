#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the whole program and its tests for 64-bit Windows (static Qt
# from tools/build-qt-windows.sh, built first when not cached) and runs them
# under wine in a throw-away prefix:
#   1. the core and window tests that need no FUSE, with drive E: a removable
#      drive backed by a scratch folder;
#   2. norvo-cli.exe end to end: info, dump, read-ram, write-ram and flash
#      against the virtual device (the native Linux server) on a removable
#      drive F:, found among the drives past a fixed decoy drive D: and an
#      empty removable E:; every file must equal the same jobs run natively;
#   3. the window under Xvfb on Windows' own platform plugin: norvo.exe starts,
#      and Info on the demo cartridge fills the settings; its screenshot goes
#      into build-win/artifacts/;
#   4. the portable zip and the installer of tools/build-windows.sh: a silent
#      per-user install, a dump with the installed tool, and the uninstaller.
# Exits non-zero when a build or a check fails.
#
#   tools/wine-check.sh            build into build-win/ and run every stage
#   NORVO_WIN_BUILD_DIR=DIR ...     use another Windows build folder
#   NORVO_NATIVE_BUILD_DIR=DIR ...  the native build with zuvuzu-sim (build/)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${NORVO_WIN_BUILD_DIR:-$here/build-win}
native=${NORVO_NATIVE_BUILD_DIR:-$here/build}
wine=${NORVO_WINE64:-/usr/lib/wine/wine64}
wineserver=${NORVO_WINESERVER:-/usr/lib/wine/wineserver}
compiler=x86_64-w64-mingw32-g++-posix
jobs=${NORVO_JOBS:-$(nproc 2> /dev/null || echo 2)}
artifacts="$build/artifacts"

say() { printf '[wine-check] %s\n' "$*"; }
fail() {
  say "$*" >&2
  exit 1
}
started=$SECONDS
stage_start=$SECONDS
stage_done() {
  say "$1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

command -v "$compiler" > /dev/null || fail "$compiler not found (Debian package g++-mingw-w64-x86-64-posix)"
[ -x "$wine" ] || fail "$wine not found (Debian package wine64)"
[ -x "$wineserver" ] || fail "$wineserver not found (Debian package wine64)"
command -v Xvfb > /dev/null || fail "Xvfb not found (Debian package xvfb)"
command -v xwininfo > /dev/null || fail "xwininfo not found (Debian package x11-utils)"
command -v fusermount3 > /dev/null || fail "fusermount3 not found (Debian package fuse3)"
command -v unzip > /dev/null || fail "unzip not found (Debian package unzip)"

# ---- build ------------------------------------------------------------------
"$here/tools/build-qt-windows.sh"
qt=$("$here/tools/build-qt-windows.sh" --print-prefix)
squirrel="$(dirname "$qt")/squirrel3-win"
stage_done "the static Qt (cached after its first build)"

say "configuring $build"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DNORVO_WIN_DEPS="$qt;$squirrel" \
  > "$build/configure.log" 2>&1 || {
  tail -40 "$build/configure.log"
  fail "configure failed: see $build/configure.log"
}
say "building the Windows programs and tests"
cmake --build "$build" -j "$jobs"

# The virtual device and the reference runs are native.
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$native.configure.log" 2>&1 ||
    { cat "$native.configure.log"; fail "native configure failed"; }
fi
cmake --build "$native" -j "$jobs" --target zuvuzu-sim norvo-cli norvo_mapper_scripts democart ||
  fail "native build of zuvuzu-sim, norvo-cli and the demo cartridge failed (democart needs cc65)"
stage_done "building"

# ---- the wine prefix --------------------------------------------------------
scratch=$(mktemp -d "${TMPDIR:-/tmp}/norvo-wine.XXXXXX")
export WINEPREFIX=$scratch/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko installer dialogs while the prefix is created.
export WINEDLLOVERRIDES="mscoree,mshtml="
# QtTest writes to the debugger unless told otherwise; wine hands a variable
# named WINEQT_X to the program as QT_X and drops QT_ ones.
export WINEQT_FORCE_STDERR_LOGGING=1
unset DISPLAY WAYLAND_DISPLAY
# The tests name their devices themselves; an outer virtual device must not leak in.
unset ZUVUZU_ROOTS

# Wine's drive Z: is the Linux root.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
# The offscreen platform of the tests reads its fonts from one folder (no
# fontconfig on Windows): links to the machine's TrueType fonts.
mkdir -p "$scratch/fonts"
find /usr/share/fonts/truetype -name '*.tt[fc]' -exec ln -sf {} "$scratch/fonts/" \;
export WINEQT_QPA_FONTDIR=$(windows_path "$scratch/fonts")

mount_point="$scratch/device"
sim_pid=""
xvfb_pid=""
stop_sim() {
  [ -n "$sim_pid" ] || return 0
  fusermount3 -u "$mount_point" 2> /dev/null || true
  # The server writes its --sav and --save-flash files as it exits.
  wait "$sim_pid" 2> /dev/null || true
  sim_pid=""
}
cleanup() {
  stop_sim
  "$wineserver" -k > /dev/null 2>&1 || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

say "creating a wine prefix"
timeout 180 "$wine" wineboot --init > "$scratch/wineboot.log" 2>&1 ||
  {
    cat "$scratch/wineboot.log"
    fail "wineboot failed"
  }

# D: a fixed drive that looks like the device (skipped: not removable); E: and
# F: of the floppy type, which GetDriveTypeA reports as DRIVE_REMOVABLE, like
# the device's drive: E: empty, F: the virtual device.
mkdir -p "$scratch/drive-d" "$scratch/drive-e" "$mount_point"
ln -sfn "$scratch/drive-d" "$WINEPREFIX/dosdevices/d:"
ln -sfn "$scratch/drive-e" "$WINEPREFIX/dosdevices/e:"
ln -sfn "$mount_point" "$WINEPREFIX/dosdevices/f:"
for drive in d:hd e:floppy f:floppy; do
  "$wine" reg add 'HKLM\Software\Wine\Drives' /v "${drive%%:*}:" /t REG_SZ /d "${drive#*:}" /f \
    > /dev/null 2>&1 || fail "could not set the type of drive ${drive%%:*}:"
done
# Restart the server so the drive types are read afresh.
"$wineserver" -w
stage_done "the wine prefix"

# ---- 1. the tests that need no FUSE ----------------------------------------
say "running the tests under wine"
(cd "$build" && NORVO_TEST_REMOVABLE_DRIVE=E timeout 900 ctest --output-on-failure -j 2) ||
  fail "tests failed under wine"
stage_done "the tests under wine"

# ---- 2. norvo-cli.exe end to end --------------------------------------------
sim="$native/bin/zuvuzu-sim"
demo="$native/bin/demo/demo.nes"
[ -f "$demo" ] || fail "$demo missing: install cc65 (tools/setup.sh) and build the native tree"
start_sim() {
  "$sim" "$mount_point" -f "$@" > "$scratch/sim.log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 100); do
    [ -f "$mount_point/N-DRIVER.DMP" ] && return 0
    kill -0 "$sim_pid" 2> /dev/null || break
    sleep 0.1
  done
  cat "$scratch/sim.log"
  fail "zuvuzu-sim did not mount on $mount_point"
}

# Whatever the device tests left on E:, finding the reader must see it empty.
find "$scratch/drive-e" -mindepth 1 -delete
in="$scratch/in"
mkdir -p "$in"
# A save and an image with every byte value, 0x0A and 0x1A included.
python3 - "$in" << 'PY'
import random, sys
r = random.Random(20)
d = sys.argv[1]
open(d + "/start.sav", "wb").write(bytes(r.randrange(256) for _ in range(8192)))
open(d + "/new.sav", "wb").write(bytes(r.randrange(256) for _ in range(8192)))
# NROM-256, vertical mirroring.
header = b"NES\x1a\x02\x01\x01" + bytes(9)
open(d + "/flash.nes", "wb").write(header + bytes(r.randrange(256) for _ in range(32768 + 8192)))
PY

# The same jobs, natively through --device and under wine with the reader
# found among the drives. $1: native or wine.
run_jobs() {
  local kind=$1 out="$scratch/$1"
  mkdir -p "$out"
  cli() {
    if [ "$kind" = native ]; then
      # Save backups and remembered keys stay in this run's scratch folder.
      XDG_DATA_HOME="$scratch/native-data" "$native/bin/norvo-cli" "$@" --device "$mount_point"
    else
      local args=() a
      for a in "$@"; do
        case "$a" in /*) args+=("$(windows_path "$a")") ;; *) args+=("$a") ;; esac
      done
      (cd "$build/bin" && timeout 300 "$wine" norvo-cli.exe "${args[@]}") | tr -d '\r'
    fi
  }
  cp "$in/start.sav" "$out/device.sav"
  start_sim --cart "$demo" --sav "$out/device.sav"
  # The demo cartridge is in the catalogue: info names it, status 0.
  local status=0
  cli info > "$out/info.log" || status=$?
  [ "$status" = 0 ] || fail "$kind info: status $status, expected 0"
  cli dump "$out/dump.nes" --mapper 1 --prg 32 --chr 8 --ram 8 > "$out/dump.log" ||
    fail "$kind dump failed: $(cat "$out/dump.log")"
  cli read-ram "$out/read.sav" --mapper 1 --ram 8 > "$out/read-ram.log" ||
    fail "$kind read-ram failed: $(cat "$out/read-ram.log")"
  cli write-ram "$in/new.sav" --mapper 1 --ram 8 > "$out/write-ram.log" ||
    fail "$kind write-ram failed: $(cat "$out/write-ram.log")"
  stop_sim
  start_sim --board flash-nrom --erase-seconds 0 --save-flash "$out/chips.nes"
  cli flash "$in/flash.nes" > "$out/flash.log" || fail "$kind flash failed: $(cat "$out/flash.log")"
  stop_sim
}

say "running info, dump, read-ram, write-ram and flash natively"
run_jobs native
# The decoy: the device's files, frozen, on a drive that is not removable.
start_sim --cart "$demo"
cp "$mount_point/N-DRIVER.DMP" "$scratch/drive-d/"
head -c 512 /dev/zero > "$scratch/drive-d/CMD.CMD"
head -c 65536 /dev/zero > "$scratch/drive-d/DUMP.ROM"
stop_sim
say "running the same jobs with norvo-cli.exe under wine"
run_jobs wine

cmp -s "$scratch/native/read.sav" "$in/start.sav" || fail "native read-ram did not read the device's save"
cmp -s "$scratch/native/device.sav" "$in/new.sav" || fail "native write-ram did not write the save"
# The logs name the files in each platform's own way.
normalise_log() {
  python3 - "$1" "$2" "$3" << 'PY'
import sys
path, out_dir, in_dir = sys.argv[1:]
text = open(path, encoding="utf-8").read()
# Qt names Windows paths with either separator.
slash = lambda t: t.replace("\\", "/")
text = slash(text).replace(slash(out_dir), "OUT").replace(slash(in_dir), "IN")
# Each platform keeps the save backups in its own data folder, named by the time.
import re
text = re.sub(r"backed up to [^\n]*", "backed up to BACKUP", text)
open(path, "w", encoding="utf-8").write(text)
PY
}
for f in "$scratch"/native/*.log; do normalise_log "$f" "$scratch/native" "$in"; done
for f in "$scratch"/wine/*.log; do
  normalise_log "$f" "$(windows_path "$scratch/wine")" "$(windows_path "$in")"
done
for f in dump.nes read.sav device.sav chips.nes info.log dump.log read-ram.log write-ram.log flash.log; do
  cmp -s "$scratch/native/$f" "$scratch/wine/$f" || {
    diff <(od -c "$scratch/native/$f") <(od -c "$scratch/wine/$f") | head -20 >&2 || true
    fail "$f differs between norvo-cli and norvo-cli.exe"
  }
done
say "the jobs' files and logs under wine equal the native ones"

# --device with a drive letter: the folder list the device is found in is
# ';'-separated on Windows.
start_sim --cart "$demo"
status=0
(cd "$build/bin" && timeout 120 "$wine" norvo-cli.exe info --device 'F:\') | tr -d '\r' \
  > "$scratch/wine/info-device.log" || status=$?
stop_sim
[ "$status" = 0 ] && cmp -s "$scratch/wine/info-device.log" "$scratch/native/info.log" ||
  fail "norvo-cli.exe info --device F:\\ did not read the device: $(cat "$scratch/wine/info-device.log")"

# Ctrl-C (wine turns SIGINT into the console's CTRL_C_EVENT) during a flash
# erase wait cancels the job at the erase's next check, as on Linux.
start_sim --board flash-nrom --erase-seconds 600
(cd "$build/bin" && exec "$wine" norvo-cli.exe flash "$(windows_path "$in/flash.nes")" \
  > "$scratch/ctrl-c.log" 2> "$scratch/ctrl-c.err") &
cli_pid=$!
for _ in $(seq 600); do
  grep -q 'Start erase PRG' "$scratch/ctrl-c.log" 2> /dev/null && break
  sleep 0.1
done
grep -q 'Start erase PRG' "$scratch/ctrl-c.log" || fail "norvo-cli.exe flash did not start its erase"
# The line comes just before the erase command.
sleep 1
kill -INT "$cli_pid"
# A cancelled erase ends within seconds; one that is not would wait its 600.
for _ in $(seq 600); do
  kill -0 "$cli_pid" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$cli_pid" 2> /dev/null && kill "$cli_pid"
status=0
wait "$cli_pid" || status=$?
stop_sim
tr -d '\r' < "$scratch/ctrl-c.log" | tail -n 4 | head -n 3 > "$scratch/ctrl-c.tail"
# 130: a job that Ctrl-C stopped, as a shell reports it.
[ "$status" = 130 ] && grep -q 'Interrupted: cancelling at the next check of the erase.' "$scratch/ctrl-c.err" &&
  printf 'Stopped by the user.\nThe flash chips are erased: the cartridge holds no game until it is flashed again.\n>Operation failure.\n' |
  cmp -s - "$scratch/ctrl-c.tail" || {
  cat "$scratch/ctrl-c.log" "$scratch/ctrl-c.err"
  fail "Ctrl-C did not cancel norvo-cli.exe's erase wait (status $status)"
}
say "Ctrl-C cancels the erase wait of norvo-cli.exe"
stage_done "norvo-cli.exe end to end"

# ---- 3. the window -----------------------------------------------------------
# A wine session started without a display cannot open windows later: end it.
"$wineserver" -k > /dev/null 2>&1 || true
"$wineserver" -w
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > "$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do
  xwininfo -root > /dev/null 2>&1 && break
  sleep 0.1
done
xwininfo -root > /dev/null 2>&1 || fail "Xvfb did not start on $display"

start_sim --cart "$demo"

say "starting norvo.exe"
(cd "$build/bin" && exec "$wine" norvo.exe > "$scratch/norvo.log" 2>&1) &
norvo_pid=$!
shown=""
for _ in $(seq 300); do
  if xwininfo -root -tree 2> /dev/null | grep -q '"ZA Voziro'; then
    shown=yes
    break
  fi
  kill -0 "$norvo_pid" 2> /dev/null || break
  sleep 0.1
done
kill "$norvo_pid" 2> /dev/null || true
"$wineserver" -k > /dev/null 2>&1 || true
wait "$norvo_pid" 2> /dev/null || true
[ -n "$shown" ] || {
  cat "$scratch/norvo.log"
  fail "norvo.exe showed no window"
}

say "Info in the window on the windows platform plugin"
mkdir -p "$artifacts"
result="$scratch/window-test.txt"
# A virtual desktop draws the title bar that a window manager would.
(cd "$build/bin" && NORVO_TEST_CART="$(windows_path "$demo")" \
  NORVO_TEST_ARTIFACTS="$(windows_path "$artifacts")" \
  timeout 180 "$wine" explorer /desktop=norvo,1024x720 windows_window_test.exe \
  -o "$(windows_path "$result"),txt" > "$scratch/window-test.log" 2>&1) || true
"$wineserver" -w
grep -q 'Totals: [0-9]* passed, 0 failed' "$result" 2> /dev/null || {
  cat "$result" "$scratch/window-test.log" 2> /dev/null
  fail "the window test failed under wine"
}
[ -s "$artifacts/windows-info.png" ] || fail "the window test saved no screenshot"
stop_sim
say "screenshot: $artifacts/windows-info.png"
stage_done "the window"

# ---- 4. the packages -----------------------------------------------------------
say "making the zip and the installer"
NORVO_WIN_BUILD_DIR="$build" "$here/tools/build-windows.sh" > "$scratch/packages.log" 2>&1 || {
  cat "$scratch/packages.log"
  fail "tools/build-windows.sh failed"
}
zip_file=$(ls "$build"/dist/NorvoDriver-*-windows-x64.zip)
setup=$(ls "$build"/dist/NorvoDriver-*-windows-x64-setup.exe)
listing=$(unzip -Z1 "$zip_file")
for want in norvo.exe norvo-cli.exe mapper/1.nut di3_jpn.qm qtbase_ja.qm NOTICE.txt COPYING.txt \
  COPYING.LGPL-3.txt source.zip; do
  grep -q "$want\$" <<< "$listing" || fail "the zip holds no $want"
done

say "installing for the current user, silently"
timeout 120 "$wine" "$setup" /S || fail "the installer failed"
"$wineserver" -w
installed=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -type d -path '*/AppData/Local/Programs/Norvo Driver')
[ -n "$installed" ] || fail "the installer put nothing under %LOCALAPPDATA%\\Programs"
shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Norvo Driver.lnk')
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
"$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NorvoDriver' \
  /v UninstallString > /dev/null 2>&1 || fail "the installer made no entry in the list of programs"
for want in norvo.exe norvo-cli.exe uninstall.exe mapper/1.nut di3_chs.qm qtbase_zh_CN.qm NOTICE.txt; do
  [ -f "$installed/$want" ] || fail "the installation lacks $want"
done
# The installed tool finds its mapper scripts and the device on its own.
start_sim --cart "$demo"
mkdir -p "$scratch/installed"
(cd "$scratch" && timeout 300 "$wine" "$installed/norvo-cli.exe" dump \
  "$(windows_path "$scratch/installed/dump.nes")" --mapper 1 --prg 32 --chr 8 --ram 8 \
  > "$scratch/installed/dump.log") || fail "the installed norvo-cli.exe could not dump"
stop_sim
cmp -s "$scratch/installed/dump.nes" "$scratch/native/dump.nes" ||
  fail "the installed norvo-cli.exe dumped other bytes than the native tool"

say "uninstalling"
timeout 120 "$wine" "$installed/uninstall.exe" /S || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself.
"$wineserver" -w
[ ! -e "$installed" ] || fail "the uninstaller left $(ls -A "$installed" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
! "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\NorvoDriver' \
  > /dev/null 2>&1 || fail "the uninstaller left its entry in the list of programs"
stage_done "the zip and the installer"

say "all Windows checks passed under wine ($((SECONDS - started)) s)"
