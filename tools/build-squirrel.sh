#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Squirrel 3.1 from Debian trixie's source package (it carries the fixes
# for CVE-2022-30292 and CVE-2021-41556) into .deps/squirrel3, with a pkg-config
# file. Our own patches in tools/squirrel-patches/ are applied after Debian's
# series (32-bit integers on every host). The build stamp carries the hash of
# the patches and of this script, so a build made another way is replaced.
# Squirrel's sample scripts are run with the built interpreter before it is
# installed. The system's apt configuration is left untouched: a private
# sources list and state directory are used, with the archive addresses read
# from this machine's own apt sources.
#
#   tools/build-squirrel.sh [--toolchain CMAKE_FILE --prefix DIR]
#     a cross build (the Windows one) into DIR instead
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
version="3.1-8.2+deb13u1"
upstream="3.1"
deps="$here/.deps"
prefix="$deps/squirrel3"
toolchain=""
while [ $# -gt 0 ]; do
  case "$1" in
    --toolchain) toolchain=$2; shift 2 ;;
    --prefix) prefix=$2; shift 2 ;;
    *) echo "[squirrel] usage: $0 [--toolchain CMAKE_FILE --prefix DIR]" >&2; exit 2 ;;
  esac
done
patches=("$here"/tools/squirrel-patches/*.patch)
# The patches and this script's own build settings make the recipe.
recipe=$(cat "${patches[@]}" "$0" | sha256sum | cut -c1-12)
stamp="$prefix/.built-$version-$recipe"

say() { printf '[squirrel] %s\n' "$*"; }

if [ -f "$stamp" ]; then
  say "Squirrel $version already built in $prefix"
  exit 0
fi

work="$deps/squirrel-src"
[ -z "$toolchain" ] || work="$prefix.src"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/etc"

# Archive addresses from the machine's own configuration.
. "$here/tools/lib/apt-sources.sh"
if ! debian_archive_uris; then
  echo "[squirrel] no Debian archive address found in /etc/apt" >&2
  exit 1
fi

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$work/apt/etc/sources.list" <<SRC
deb-src [signed-by=$keyring] $main_uri trixie main
deb-src [signed-by=$keyring] $main_uri trixie-updates main
deb-src [signed-by=$keyring] $security_uri trixie-security main
SRC

aptopts=(
  -o "Dir::Etc::SourceList=$work/apt/etc/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/etc/none"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "APT::Sandbox::User=root"
)
say "fetching source indexes for trixie"
apt-get -qq "${aptopts[@]}" update
cd "$work"
say "fetching squirrel3 $version (upstream archive, then Debian changes)"
apt-get -qq "${aptopts[@]}" source --download-only --tar-only "squirrel3=$version"
apt-get -qq "${aptopts[@]}" source --download-only --diff-only "squirrel3=$version"

orig=$(ls squirrel3_${upstream}*.orig.tar.* | head -n 1)
debian=$(ls squirrel3_${version}.debian.tar.* | head -n 1)
mkdir src
tar -xf "$orig" -C src --strip-components=1
tar -xf "$debian" -C src
cd src
if [ -f debian/patches/series ]; then
  while read -r p _; do
    case "$p" in ''|'#'*) continue ;; esac
    say "applying $p"
    patch -p1 -s < "debian/patches/$p"
  done < debian/patches/series
fi

for p in "${patches[@]}"; do
  say "applying $(basename "$p")"
  patch -p1 -s < "$p"
done

say "building"
# -fwrapv: script integers wrap around in two's complement (0x7FFFFFFF + 1 is
# -2147483648), which the C++ arithmetic of the VM only promises with it.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_CXX_FLAGS=-fwrapv \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DINSTALL_INC_DIR=include/squirrel3 \
  -DLONG_OUTPUT_NAMES=ON -DDISABLE_DYNAMIC=ON > build.log 2>&1 || { cat build.log; exit 1; }
cmake --build build >> build.log 2>&1 || { tail -50 build.log; exit 1; }

# Squirrel's own scripts: each must run to its end without a script error.
# A cross-built interpreter does not run here; its VM is the same source with
# the same patches, and the Windows tests run the script host under wine.
if [ -z "$toolchain" ]; then
  sq=$(find build/sq -maxdepth 1 -type f -name 'squirrel3*' -perm -u+x | head -n 1)
  [ -n "$sq" ] || { echo "[squirrel] interpreter not built; see $work/src/build.log" >&2; exit 1; }
  for s in samples/*.nut; do
    if ! out=$("$sq" "$s" < /dev/null 2>&1) || printf '%s' "$out" | grep -q 'AN ERROR HAS OCCURRED'; then
      printf '%s\n' "$out" | tail -20 >&2
      echo "[squirrel] sample $(basename "$s") failed with this build; the patches in tools/squirrel-patches need a look" >&2
      exit 1
    fi
  done
  say "ran $(ls samples/*.nut | wc -l) sample scripts"
  intsize=$(printf 'print(_intsize_)' > intsize.nut && "$sq" intsize.nut)
  [ "$intsize" = 4 ] || { echo "[squirrel] the built VM has $intsize-byte integers, not 4; check tools/squirrel-patches" >&2; exit 1; }
fi

# A build made with another patch set (or none) is replaced, not mixed with.
rm -rf "$prefix"
cmake --install build >> build.log 2>&1 || { tail -50 build.log; exit 1; }

libdir=$(dirname "$(find "$prefix" -name 'libsquirrel3_static.a' -o -name 'libsquirrel_static.a' | head -n 1)")
mkdir -p "$prefix/lib/pkgconfig"
sq=$(basename "$(ls "$libdir"/libsquirrel*static.a | grep -v sqstd | head -n 1)" .a); sq=${sq#lib}
sqstd=$(basename "$(ls "$libdir"/libsqstdlib*static.a | head -n 1)" .a); sqstd=${sqstd#lib}
cat > "$prefix/lib/pkgconfig/squirrel3.pc" <<PC
prefix=$prefix
libdir=$libdir
includedir=$prefix/include/squirrel3

Name: squirrel3
Description: Squirrel 3.1 scripting language (static)
Version: $upstream
Libs: -L\${libdir} -l$sqstd -l$sq
Cflags: -I\${includedir}
PC
touch "$stamp"
rm -rf "$work"
say "installed into $prefix"
