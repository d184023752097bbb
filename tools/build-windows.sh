#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Norvo Driver for 64-bit Windows: norvo.exe and norvo-cli.exe, each one
# static file, with the mapper scripts and translations beside them, as a
# portable zip and as an installer (per user, with a Start-menu entry and an
# uninstaller). The static Qt is built first when it is not in the cache yet.
#
#   tools/build-windows.sh        into build-win/ (packages in build-win/dist/)
#   NORVO_WIN_BUILD_DIR=DIR ...    use another build folder
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${NORVO_WIN_BUILD_DIR:-$here/build-win}
jobs=${NORVO_JOBS:-$(nproc 2> /dev/null || echo 2)}
strip=x86_64-w64-mingw32-strip
qt_translations=/usr/share/qt5/translations
# Qt's own texts (file dialogs, standard buttons) in the languages we ship.
qt_languages=(ja zh_CN)

say() { printf '[windows] %s\n' "$*"; }
fail() {
  printf '[windows] %s\n' "$*" >&2
  exit 1
}

command -v makensis > /dev/null || fail "makensis not found: install nsis (tools/setup.sh)"
command -v zip > /dev/null || fail "zip not found: install zip (tools/setup.sh)"
command -v git > /dev/null || fail "git not found: install git (tools/setup.sh)"
for l in "${qt_languages[@]}"; do
  [ -f "$qt_translations/qtbase_$l.qm" ] ||
    fail "$qt_translations/qtbase_$l.qm missing: install qttranslations5-l10n (tools/setup.sh)"
done

"$here/tools/build-qt-windows.sh"
qt=$("$here/tools/build-qt-windows.sh" --print-prefix)
cache=$(dirname "$qt")
squirrel="$cache/squirrel3-win"

say "configuring $build"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64.cmake" -DNORVO_WIN_DEPS="$qt;$squirrel" \
  > "$build/configure.log" 2>&1 || {
  tail -40 "$build/configure.log"
  fail "configure failed: see $build/configure.log"
}
say "building norvo.exe and norvo-cli.exe"
cmake --build "$build" -j "$jobs" --target norvo norvo-cli norvo_mapper_scripts norvo_translations

version=$(sed -n 's/^project(norvo VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt's project() line"
name="NorvoDriver-$version-windows-x64"
dist="$build/dist"
stage="$dist/$name"
rm -rf "$stage"
mkdir -p "$stage/mapper"

bin="$build/bin"
for exe in norvo norvo-cli; do
  "$strip" -o "$stage/$exe.exe" "$bin/$exe.exe"
done
cp "$bin"/mapper/*.nut "$stage/mapper/"
cp "$bin"/di3_*.qm "$stage/"
for l in "${qt_languages[@]}"; do cp "$qt_translations/qtbase_$l.qm" "$stage/"; done

# The notices, and the source that the licences ask for.
# The folder is qt-win-<Debian version>-<configuration hash>.
qt_version=$(basename "$qt")
qt_version=${qt_version#qt-win-}
qt_version=${qt_version%-*}
cp /usr/share/common-licenses/GPL-3 "$stage/COPYING.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/COPYING.LGPL-3.txt"
revision=$(git -C "$here" rev-parse --short HEAD)
# The source archive is the last commit; the programs are the work tree.
[ -z "$(git -C "$here" status --porcelain --untracked-files=no)" ] ||
  say "warning: uncommitted changes are built but not in the source archive: commit them first"
git -C "$here" archive --format=zip --prefix="norvo-$version-source/" -o "$stage/norvo-$version-source.zip" HEAD ||
  fail "git archive failed: run this from a git checkout of the source"
sed -e "s/@VERSION@/$version/g" -e "s/@REVISION@/$revision/g" -e "s/@QT_VERSION@/$qt_version/g" \
  "$here/packaging/windows/NOTICE.txt.in" > "$stage/NOTICE.txt"
# Notepad and other Windows tools expect CR LF line ends in text files.
for t in "$stage"/*.txt; do sed -i 's/\r\?$/\r/' "$t"; done

say "making the portable zip"
rm -f "$dist/$name.zip"
(cd "$dist" && TZ=UTC zip -q -r -X "$name.zip" "$name")

say "making the installer"
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$dist/$name-setup.exe" \
  -DICON="$build/app/norvo.ico" "$here/packaging/windows/norvo.nsi" > "$build/makensis.log" 2>&1 || {
  cat "$build/makensis.log"
  fail "makensis failed: see $build/makensis.log"
}

say "done: $dist/$name.zip ($(du -h "$dist/$name.zip" | cut -f1))"
say "      $dist/$name-setup.exe ($(du -h "$dist/$name-setup.exe" | cut -f1))"
