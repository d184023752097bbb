#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry, the AppStream metadata and the manual pages,
# and checks that the tool's manual page describes every command and option
# that its --help names.
set -u
src=$1
cli=$2
status=0

for tool in desktop-file-validate appstreamcli groff; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

desktop-file-validate "$src/org.norvo.NorvoDriver.desktop" || status=1
appstreamcli validate --no-net "$src/org.norvo.NorvoDriver.metainfo.xml" || status=1
for page in norvo.1 norvo-cli.1; do
  warnings=$(groff -man -ww -z "$src/$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    status=1
  fi
done

help=$(LC_ALL=C "$cli" --help) || { echo "norvo-cli --help failed"; exit 1; }
# The page as plain words: groff's escaped hyphens become hyphens.
page=$(sed 's/\\-/-/g' "$src/norvo-cli.1")
for option in $(printf '%s\n' "$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  printf '%s\n' "$page" | grep -qF -- "$option" || {
    echo "norvo-cli.1 does not describe $option"
    status=1
  }
done
for command in $(printf '%s\n' "$help" | sed -n '/^Commands:/,/^$/p' | awk 'NF > 1 { print $1 }' |
                 grep -v '^Commands:'); do
  printf '%s\n' "$page" | grep -qE "^\.BI? \"?$command( |\"|$)" || {
    echo "norvo-cli.1 does not describe the command $command"
    status=1
  }
done
[ "$status" -eq 0 ] && echo "packaging metadata valid"
exit "$status"
