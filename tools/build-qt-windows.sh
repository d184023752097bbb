#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt 5 (qtbase only) for 64-bit Windows with MinGW-w64 from
# Debian's own source package, with Debian's patches applied, into
#   ${NORVO_CACHE:-~/.cache/norvo}/qt-win-<Debian version>-<configuration hash>
# and cross-builds Squirrel 3.1 for Windows into the same cache (squirrel3-win). Either
# step does nothing when its stamp (written last) is there.
# Only what the Windows programs and their tests link is configured: QtCore,
# QtGui, QtWidgets and QtTest, the windows and offscreen platform plugins and
# the Fusion style the program sets; no network, SQL, XML, printing,
# concurrency, OpenGL or Direct2D. A changed option list gives a new hash, so a
# changed configuration is built afresh instead of reusing a stale cache.
#
# The source is fetched through a private apt state: the system's apt
# configuration is left untouched and the archive addresses are read from this
# machine's own apt sources at run time.
#
#   tools/build-qt-windows.sh              build what is missing
#   tools/build-qt-windows.sh --print-prefix   print the Qt folder and exit
#
#   NORVO_QT_DEBIAN_VERSION=V   the source version (default: the installed
#                               qtbase5-dev's, so host and Windows Qt agree)
#   NORVO_JOBS=N                parallel compile jobs (default: all cores)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${NORVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/norvo}
jobs=${NORVO_JOBS:-$(nproc 2> /dev/null || echo 2)}
cross=x86_64-w64-mingw32-
package=qtbase-opensource-src

say() { printf '[qt-win] %s\n' "$*"; }
fail() {
  printf '[qt-win] %s\n' "$*" >&2
  exit 1
}

version=${NORVO_QT_DEBIAN_VERSION:-}
if [ -z "$version" ]; then
  version=$(dpkg-query -W -f='${source:Version}' qtbase5-dev 2> /dev/null || true)
fi
[ -n "$version" ] || fail "no Qt version known: install qtbase5-dev (tools/setup.sh) or set NORVO_QT_DEBIAN_VERSION"
upstream=${version%-*}
upstream=${upstream#*:}

# Debian's tarball carries neither wintab (tablet events) nor sqlite. Offscreen
# (the tests' platform) needs FreeType; every window sets the Fusion style, so
# the native Vista style plugin is left out.
qt_options=(
  -xplatform win32-g++ -device-option CROSS_COMPILE="$cross"
  -opensource -confirm-license -release -static -static-runtime
  -nomake examples -nomake tests -nomake tools
  -no-opengl -no-dbus -no-icu -no-openssl -no-direct2d -no-vulkan
  -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -no-libjpeg -no-gif
  -no-sql-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-printer -no-feature-graphicsview -no-feature-style-windowsvista
  -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-tabletevent
)
config_hash=$(printf '%s\n' "$version" "${qt_options[@]}" | sha256sum | cut -c1-10)
prefix="$cache/qt-win-$version-$config_hash"
stamp="$prefix/.built"

if [ "${1:-}" = "--print-prefix" ]; then
  echo "$prefix"
  exit 0
fi

command -v "${cross}g++-posix" > /dev/null ||
  fail "${cross}g++-posix not found: install g++-mingw-w64-x86-64-posix (tools/setup.sh)"

# The Windows Squirrel, with the same script as the native one.
"$here/tools/build-squirrel.sh" --toolchain "$here/cmake/mingw-w64.cmake" --prefix "$cache/squirrel3-win"

if [ -f "$stamp" ]; then
  say "static Qt $version for Windows already built in $prefix"
  exit 0
fi

# qmake's win32-g++ spec calls plain x86_64-w64-mingw32-g++; the posix
# threading flavour is the one with std::thread, so it is put first on PATH
# under the plain names.
tools="$prefix.tools"
rm -rf "$tools"
mkdir -p "$tools"
for t in gcc g++; do ln -s "$(command -v "${cross}$t-posix")" "$tools/${cross}$t"; done
export PATH="$tools:$PATH"

work="$prefix.build"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/etc"

# Archive addresses from the machine's own configuration.
. "$here/tools/lib/apt-sources.sh"
debian_archive_uris || fail "no Debian archive address found in /etc/apt: add one to the apt sources"
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || fail "no release name in /etc/os-release: set VERSION_CODENAME"

keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat > "$work/apt/etc/sources.list" << SRC
deb-src [signed-by=$keyring] $main_uri $codename main
deb-src [signed-by=$keyring] $main_uri $codename-updates main
deb-src [signed-by=$keyring] $security_uri $codename-security main
SRC
aptopts=(
  -o "Dir::Etc::SourceList=$work/apt/etc/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/etc/none"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "APT::Sandbox::User=root"
)
say "fetching source indexes for $codename"
apt-get -qq "${aptopts[@]}" update
cd "$work"
say "fetching $package $version (upstream archive, then Debian changes)"
apt-get -qq "${aptopts[@]}" source --download-only --tar-only "$package=$version" ||
  fail "$package $version is not in the archive: set NORVO_QT_DEBIAN_VERSION to one that is"
apt-get -qq "${aptopts[@]}" source --download-only --diff-only "$package=$version"

orig=$(ls ${package}_${upstream}.orig.tar.* | head -n 1)
debian=$(ls ${package}_${version#*:}.debian.tar.* | head -n 1)
mkdir src
tar -xf "$orig" -C src --strip-components=1
tar -xf "$debian" -C src
cd src
if [ -f debian/patches/series ]; then
  n=0
  while read -r p _; do
    case "$p" in '' | '#'*) continue ;; esac
    patch -p1 -s < "debian/patches/$p" || fail "Debian patch $p does not apply"
    n=$((n + 1))
  done < debian/patches/series
  say "applied $n Debian patches"
fi

say "configuring (log: $work/configure.log)"
mkdir ../build
cd ../build
../src/configure -prefix "$prefix" "${qt_options[@]}" \
  > ../configure.log 2>&1 || {
  tail -40 ../configure.log
  fail "Qt configure failed: see $work/configure.log"
}
say "building with $jobs jobs (log: $work/build.log)"
make -j "$jobs" sub-src > ../build.log 2>&1 || {
  tail -40 ../build.log
  fail "Qt build failed: see $work/build.log"
}
make install > ../install.log 2>&1 || {
  tail -40 ../install.log
  fail "Qt install failed: see $work/install.log"
}
cp ../src/LICENSE.LGPL3 ../src/LICENSE.GPL3 ../src/LICENSE.GPL2 "$prefix/" 2> /dev/null || true
touch "$stamp"
cd /
rm -rf "$work" "$tools"
say "installed into $prefix ($(du -sh "$prefix" | cut -f1))"
