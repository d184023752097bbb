#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every build and test dependency on Debian 12 and builds Squirrel 3.1
# into .deps/ (it is not packaged for bookworm). Safe to run again: each step
# checks whether it is already done.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

say() { printf '[setup] %s\n' "$*"; }

packages=(
  qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n man-db cmake ninja-build pkg-config g++ patch xz-utils
  zlib1g-dev nettle-dev fuse3 libfuse3-dev xvfb xauth x11-utils imagemagick
  fonts-dejavu-core fonts-liberation fonts-urw-base35 fonts-wqy-microhei fonts-noto-cjk librsvg2-bin appstream desktop-file-utils python3 git dpkg-dev file googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix wine64 clang-14 libclang-rt-14-dev cc65 nsis qttranslations5-l10n zip unzip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing Debian packages: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  say "Debian packages already installed"
fi

"$here/tools/build-squirrel.sh"
say "done"
