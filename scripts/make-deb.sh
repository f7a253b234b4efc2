#!/usr/bin/env bash
# Builds the Debian package hoardy_VERSION_ARCH.deb from a build folder: `make deb`.
#   scripts/make-deb.sh BUILD_DIR OUT_DIR [VERSION]
# The game folder is /opt/hoardy, laid out by the project's own install (cmake --install into
# a staging root), with the man pages, the guides and the desktop entry moved to their Debian
# places. The league's files and hoconfig.dta belong to no package file: the maintainer
# scripts (packaging/debian/) make the folder writable by the group games, put a sample
# hoconfig.dta where there is none, and remove the league only when the package is purged.
# VERSION defaults to the version the built programs print.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "$0")/.." && pwd)
version=${3:-$("$build/hoardy-league" --version | cut -d' ' -f2)}
arch=$(dpkg --print-architecture)
package=hoardy
game=/opt/hoardy

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/root
mkdir -p "$root"

DESTDIR=$root cmake --install "$build" --prefix "$game" >/dev/null

# Debian's places for what the install puts into the game folder itself.
mkdir -p "$root/usr/share/man/man6" "$root/usr/share/doc/$package" "$root/usr/share/applications" \
    "$root/usr/share/$package" "$root/usr/share/lintian/overrides"
for page in "$root$game"/man/man6/*.6; do
    gzip -9n -c "$page" >"$root/usr/share/man/man6/$(basename "$page").gz"
done
rm -r "$root$game/man"
mv "$root$game"/doc/* "$root/usr/share/doc/$package/"
rmdir "$root$game/doc"
mv "$root$game/ehoardy.desktop" "$root/usr/share/applications/hoardy.desktop"
mv "$root$game/hoconfig.dta" "$root/usr/share/$package/hoconfig.dta"
cp "$here/packaging/debian/copyright" "$root/usr/share/doc/$package/copyright"
sed "s/@VERSION@/$version/; s/@DATE@/$(date -R -d @"${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || date +%s)}")/" \
    "$here/packaging/debian/changelog.in" | gzip -9n >"$root/usr/share/doc/$package/changelog.gz"
cp "$here/packaging/debian/lintian-overrides" "$root/usr/share/lintian/overrides/$package"

# Every file readable, the programs executable, nothing writable but by root; the game
# folder's group and set-group-ID bit come from the postinst.
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
for program in ehoardy hoardy hoardy-league; do
    chmod 0755 "$root$game/$program"
done

# The libraries the programs link, as dpkg-shlibdeps finds them (SDL2 is loaded only when the
# window opens, so it is recommended, not required).
mkdir -p "$stage/shlibs/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" \
    >"$stage/shlibs/debian/control"
depends=$(cd "$stage/shlibs" && dpkg-shlibdeps -O "$root$game/ehoardy" "$root$game/hoardy" \
    "$root$game/hoardy-league" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')

mkdir -p "$root/DEBIAN"
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
sed "s/@VERSION@/$version/; s/@ARCH@/$arch/; s/@DEPENDS@/$depends/; s/@SIZE@/$size/" \
    "$here/packaging/debian/control.in" >"$root/DEBIAN/control"
for script in postinst postrm; do
    install -m 0755 "$here/packaging/debian/$script" "$root/DEBIAN/$script"
done
(cd "$root" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z |
    xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/md5sums"

mkdir -p "$out"
deb="$out/${package}_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
