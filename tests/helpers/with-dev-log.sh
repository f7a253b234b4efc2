#!/bin/sh
# For the tests of the system log: runs a command with /dev/log standing for the datagram
# socket $1 (the test's own), in a mount namespace of its own (root only): /dev there is a
# copy whose entries are the machine's own. The machine's /dev is never changed.
set -eu
socket=$1
shift
exec unshare --mount --propagation private sh -eu -c '
    socket=$1
    shift
    machine=$(mktemp -d)
    mount --rbind /dev "$machine"
    mount -t tmpfs -o mode=755 devlog /dev
    for entry in "$machine"/* "$machine"/.[!.]*; do
        [ -e "$entry" ] || [ -L "$entry" ] || continue
        name=/dev/${entry##*/}
        if [ -L "$entry" ]; then
            cp -P "$entry" "$name"
        elif [ -d "$entry" ]; then
            mkdir "$name" && mount --rbind "$entry" "$name"
        else
            : > "$name" && mount --bind "$entry" "$name"
        fi
    done
    : > /dev/log
    mount --bind "$socket" /dev/log
    umount -l "$machine"
    rmdir "$machine"
    exec "$@"
' with-dev-log "$socket" "$@"
