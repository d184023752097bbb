# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that fetch Debian source packages through a private
# apt state. Sets main_uri and security_uri from the machine's own apt
# configuration (deb822 or one-line), so no archive address is written into
# the repository; returns 1 when none is configured.
debian_archive_uris() {
  main_uri="" security_uri=""
  local f key value u kind rest
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    while read -r key value; do
      [ "$key" = "URIs:" ] || continue
      for u in $value; do
        case "$u" in
          *security*) [ -n "$security_uri" ] || security_uri="$u" ;;
          *) [ -n "$main_uri" ] || main_uri="$u" ;;
        esac
      done
    done < "$f"
  done
  if [ -z "$main_uri" ]; then
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      while read -r kind rest; do
        case "$kind" in deb | deb-src) ;; *) continue ;; esac
        set -- $rest
        [ "${1:0:1}" = "[" ] && shift
        case "$1" in
          *security*) [ -n "$security_uri" ] || security_uri="$1" ;;
          *) [ -n "$main_uri" ] || main_uri="$1" ;;
        esac
      done < "$f"
    done
  fi
  [ -n "$main_uri" ] || return 1
  [ -n "$security_uri" ] || security_uri="${main_uri%/debian}/debian-security"
}
