#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program into build/ and starts it. When no DE Zuvuzu is attached,
# the virtual device is mounted with the demo cartridge for the length of the
# session and unmounted when the program exits. Needs no root; the virtual
# device needs only FUSE (/dev/fuse and fusermount3).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
bin="$build/bin"
jobs=$(nproc 2>/dev/null || echo 2)

say() { printf '[run] %s\n' "$*"; }

"$here/tools/setup.sh"

say "building into $build"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
# What a session and the README's examples need: the program and the
# command-line tool (with their mapper scripts and translations), the virtual
# device, and, where they are built, its demo cartridge and the manual pages.
targets=(norvo norvo-cli zuvuzu-sim)
available=$(cmake --build "$build" --target help 2> /dev/null || true)
for optional in democart norvo_man_pages; do
  if grep -q "^$optional:" <<< "$available"; then targets+=("$optional"); fi
done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# The tool's paths as the user can type them from here.
if [ "$PWD" = "$here" ]; then shown="build/bin"; else shown="$bin"; fi
demo="$bin/demo/demo.nes"

# The command-line equivalent of a session: the same jobs on the same core.
show_cli_equivalent() {
  if [ -n "${ZUVUZU_ROOTS:-}" ] || real_device_attached; then
    say "the command-line tool runs the same operations without a window:"
    printf '    %s/norvo-cli info\n' "$shown"
  elif [ -f "$demo" ]; then
    say "the command-line tool runs the same operations without a window, here on the"
    say "virtual device with the demo cartridge:"
    printf '    mkdir -p /tmp/zuvuzu && %s/zuvuzu-sim /tmp/zuvuzu --cart %s/demo/demo.nes\n' "$shown" "$shown"
    printf '    %s/norvo-cli info --device /tmp/zuvuzu\n' "$shown"
    printf '    %s/norvo-cli dump /tmp/demo-dump.nes --auto --device /tmp/zuvuzu\n' "$shown"
    printf '    fusermount3 -u /tmp/zuvuzu\n'
  else
    say "the command-line tool runs the same operations without a window, here on the"
    say "virtual device with a blank rewritable cartridge:"
    printf '    mkdir -p /tmp/zuvuzu && %s/zuvuzu-sim /tmp/zuvuzu --board flash-nrom\n' "$shown"
    printf '    %s/norvo-cli info --device /tmp/zuvuzu\n' "$shown"
    printf '    fusermount3 -u /tmp/zuvuzu\n'
  fi
  say "(see '$shown/norvo-cli --help' and 'man -l packaging/norvo-cli.1')"
}

# A platform plug-in that draws without a display server.
headless_platform() {
  case "${QT_QPA_PLATFORM:-}" in
    offscreen* | minimal* | vnc* | linuxfb* | eglfs* | vkkhrdisplay*) return 0 ;;
    *) return 1 ;;
  esac
}

# True when the device link would find a reader on its own: a mounted volume
# of a removable disk that carries the device's identity file. The disk is
# asked first, from sysfs, as the program does: only a removable volume's
# files are looked at, each look bounded, so a stalled mount elsewhere (a
# stopped FUSE process, a dropped network share) cannot hang the start.
real_device_attached() {
  local id parent majmin root mountpoint rest point sys disk flag
  while read -r id parent majmin root mountpoint rest; do
    sys=$(readlink -f "/sys/dev/block/$majmin" 2> /dev/null) || continue
    [ -d "$sys" ] || continue
    # A partition's flags are on its disk, one folder up.
    disk=$sys
    if [ -e "$sys/partition" ]; then disk=$(dirname "$sys"); fi
    flag=$(cat "$disk/removable" 2> /dev/null || true)
    # Many USB sticks and card readers report a fixed medium; being on the
    # USB bus is what makes them removable for the user.
    [ "$flag" = 1 ] || case "$disk" in */usb*) ;; *) continue ;; esac
    point=$(printf '%b' "$mountpoint")
    if timeout 2 test -f "$point/N-DRIVER.DMP" 2> /dev/null; then
      return 0
    fi
  done < /proc/self/mountinfo
  return 1
}

# Without a display the window cannot open. That is settled before anything
# is mounted, so nothing is left to clean up; the commands shown mount the
# virtual device themselves, at a path the user keeps for as long as needed.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && ! headless_platform; then
  say "no display: the window needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set;"
  say "over ssh, connect with ssh -X); nothing was started"
  show_cli_equivalent
  exit 1
fi

if [ -n "${ZUVUZU_ROOTS:-}" ]; then
  say "using the device folders in ZUVUZU_ROOTS: $ZUVUZU_ROOTS"
  exec "$bin/norvo"
fi
if real_device_attached; then
  say "DE Zuvuzu found"
  exec "$bin/norvo"
fi

if [ ! -r /dev/fuse ] || [ ! -w /dev/fuse ] || ! command -v fusermount3 > /dev/null; then
  say "no DE Zuvuzu attached, and FUSE (read-write /dev/fuse and fusermount3) is not"
  say "available for the virtual device: starting without a device"
  exec "$bin/norvo"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/norvo-run-XXXXXX")
mountpoint="$scratch/zuvuzu"
mkdir "$mountpoint"
sim_pid=""

cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2> /dev/null || true
    wait "$sim_pid" 2> /dev/null || true
  fi
  if mountpoint -q "$mountpoint" 2> /dev/null; then
    fusermount3 -u "$mountpoint" 2> /dev/null || fusermount3 -u -z "$mountpoint" 2> /dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if [ -f "$demo" ]; then
  cart=(--cart "$demo")
  say "no DE Zuvuzu attached: mounting the virtual device with the demo cartridge"
else
  cart=(--board flash-nrom)
  say "no DE Zuvuzu attached: mounting the virtual device with a blank rewritable cartridge"
fi
"$bin/zuvuzu-sim" "$mountpoint" "${cart[@]}" -f &
sim_pid=$!

# The device files appear once the mount is up; each look is bounded, as the
# device process may stall.
for _ in $(seq 100); do
  timeout 2 test -f "$mountpoint/N-DRIVER.DMP" && break
  if ! kill -0 "$sim_pid" 2> /dev/null; then
    sim_pid=""
    say "the virtual device did not start"
    exit 1
  fi
  sleep 0.1
done
timeout 2 test -f "$mountpoint/N-DRIVER.DMP" || { say "the virtual device did not mount in time"; exit 1; }

export ZUVUZU_ROOTS="$mountpoint"
say "virtual device at $mountpoint"
if [ -f "$demo" ]; then
  # What Info fills in for the demo, for a dump by hand.
  say "the demo cartridge: press Info, or set MMC TYPE 1, MIR TYPE VERTICAL, PRG SIZE 32 K,"
  say "CHR SIZE 8 K, RAM SIZE 8K"
fi
status=0
"$bin/norvo" || status=$?
if [ "$status" -eq 134 ]; then
  # Qt aborts when it cannot reach the display it was given.
  say "the window could not open its display (DISPLAY=${DISPLAY:-}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-})"
  unset ZUVUZU_ROOTS
  show_cli_equivalent
  status=1
fi
exit "$status"
