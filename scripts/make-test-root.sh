#!/usr/bin/env bash
# Makes (once) the throwaway Debian root that the package test installs the package into:
#   scripts/make-test-root.sh DIR
# A minimal root of this machine's Debian release (debootstrap, minbase) with the libraries
# the programs need, made in DIR when DIR is not there yet or was made for another list of
# libraries, under a lock so that two test runs never make it at once. DIR is a cache outside
# the source tree (the test names ${XDG_CACHE_HOME:-~/.cache}/ehoardy/...): the test copies it
# and never changes it. Needs root and the machine's package archive.
set -euo pipefail
dir=$1
# The programs' libraries, and this machine's sanitizer runtimes for the sanitized build's
# package.
sanitizers=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 'libasan*' 'libubsan*' 2>/dev/null |
    awk '$1 == "ii" {printf ",%s", $2}')
includes="libpng16-16,zlib1g,libsodium23$sanitizers"
made() { [ -d "$dir/var/lib/dpkg" ] && [ "$(cat "$dir.includes" 2>/dev/null)" = "$includes" ]; }
made && exit 0
mkdir -p "$(dirname "$dir")"
exec 9>"$dir.lock"
flock 9
made && exit 0
rm -rf "$dir"
. /etc/os-release
# The archive this machine's own packages come from, when its sources name one.
mirror=$( { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}';
            grep -hs '^deb ' /etc/apt/sources.list | awk '{print $2}'; } 2>/dev/null |
          grep -v security | head -n1 || true)
partial="$dir.partial"
rm -rf "$partial"
debootstrap --variant=minbase --include="$includes" \
    "$VERSION_CODENAME" "$partial" ${mirror:+"$mirror"} >"$partial.log" 2>&1 ||
    { tail -n 20 "$partial.log" >&2; exit 1; }
rm -f "$partial.log"
mv "$partial" "$dir"
echo "$includes" >"$dir.includes"
