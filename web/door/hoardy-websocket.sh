#!/bin/sh
# One caller of the door-only page: websocketd runs this for each WebSocket connection, with
# the connection on standard input and output.
#
# The caller is the user the web server authenticated: the web server in front sets the
# header X-Hoardy-User to that user (replacing any header of that name the browser sent), and
# websocketd, listening on 127.0.0.1 alone, hands it over as HTTP_X_HOARDY_USER. The league
# knows a player by name, so a connection without an authenticated user is refused: no
# visitor can choose whom to play as.
set -u
game=${HOARDY_GAME:-/srv/hoardy}
name=${HTTP_X_HOARDY_USER:-}

refuse() {
    printf '%s\r\n' "$1"
    exit 1
}
[ -n "$name" ] || refuse "Log on to the board's web site first: this door plays as your user."
# Letters, digits, blanks, dots, hyphens and underscores only: a line end would split the drop
# file's lines, and no user name needs anything else.
case $name in
    *[!A-Za-z0-9\ ._-]*) refuse "This user name cannot be a player's name." ;;
esac
[ ${#name} -le 25 ] || refuse "This user name is longer than a player's name may be."

drop=$(mktemp -d "${TMPDIR:-/tmp}/hoardy-web-XXXXXX") || exit 1
trap 'rm -rf "$drop"' EXIT
# A DOOR.SYS of 20 lines: a remote caller on COM1 (line 1), the name (line 10), 60 minutes
# (line 19) and ANSI colour (line 20).
{
    printf 'COM1:\r\n38400\r\n8\r\n1\r\n38400\r\nN\r\nN\r\nN\r\nN\r\n'  # lines 1-9
    printf '%s\r\n' "$name"                                              # line 10
    printf '\r\n\r\n\r\n\r\n0\r\n0\r\n\r\n'                              # lines 11-17
    printf '3600\r\n60\r\nGR\r\n'                                        # lines 18-20
} > "$drop/door.sys"
# xterm.js reads UTF-8; its window is 80 by 24.
export HOARDY_CHARSET=utf-8
cd "$game" || refuse "The game folder is missing."
./ehoardy "$drop/door.sys"
