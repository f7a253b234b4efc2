#!/usr/bin/env bash
# Makes the README's pictures with the program itself: the previews of the game data, and a
# shot of each docs/shots/*.script run in the scripted mode in a fresh copy of the game folder.
# usage: docs/make-screenshots.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
images="$here/images"
mkdir -p "$images"
"$build/make_gamedata" --previews "$images"
for script in "$here"/shots/*.script; do
    work="$(mktemp -d)"
    cp "$build"/game/* "$work"/
    # A script may come with the files its run starts from: NAME.files/ next to it.
    [ -d "${script%.script}.files" ] && cp "${script%.script}.files"/* "$work"/
    args=LOCAL
    [ -f "${script%.script}.args" ] && args="$(cat "${script%.script}.args")"
    clock="2026-05-14 10:00:30"
    [ -f "${script%.script}.clock" ] && clock="$(cat "${script%.script}.clock")"
    (cd "$work" && EHOARDY_VIDEO=headless EHOARDY_SCRIPT="$script" EHOARDY_SHOTS="$images" \
        EHOARDY_CLOCK="$clock" ./ehoardy $args >/dev/null) || true
    rm -rf "$work"
done
echo "pictures in $images"
