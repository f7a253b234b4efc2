#!/usr/bin/env bash
# How soon the remote edition ends when the caller's line drops in mid-game: the pane of a
# real pseudo-terminal (Debian's tmux) killed while the game waits for the player.
#
#   bench/remote-hang-up.sh [BUILD_DIR]         (BENCH_REPEAT runs, default 5)
#
# How: hoardy runs in a tmux pane with a horemote.dta, as a board runs a door on standard
# I/O. The test types 1 at the menu, waits until the game has started (the trace shows the
# board's first message), and kills the pane: the terminal hangs up (SIGHUP, EIO). The figure
# is the wall time from the kill to the process's end, which includes the closing steps (the
# bulletins written). Target: 1 s.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-5}
command -v tmux >/dev/null || { echo "tmux is needed: apt-get install tmux" >&2; exit 2; }
[ -x "$build/game/hoardy" ] || { echo "no $build/game/hoardy: build the project first" >&2; exit 2; }

crlf() { local line; for line in "$@"; do printf '%s\r\n' "$line"; done; }
now_ms() { date +%s%3N; }

# Milliseconds from the pane's kill to the program's end, in a fresh game folder.
one_run() {
    local game socket pid start end
    game=$(scratch_game "$build")
    socket=$(scratch_dir)/tmux
    crlf "DOOR32.SYS" "Ann" "Ann Lee" "38400" " 0 " " 0 " " 60 " " 1 " " 0 " " 0 " "" \
        > "$game/horemote.dta"
    tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 24 -c "$game" \
        "exec env -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS -u HOARDY_SOCKET EHOARDY_TRACE='$game/.trace' ./hoardy"
    wait_trace "$game/.trace" 'Select: \[ \]' 1 30 || { echo "the menu was not drawn" >&2; exit 2; }
    pid=$(tmux -S "$socket" display-message -p '#{pane_pid}')
    tmux -S "$socket" send-keys 1
    wait_trace "$game/.trace" '^message ' 1 30 || { echo "the game did not start" >&2; exit 2; }
    start=$(now_ms)
    tmux -S "$socket" kill-server
    while process_runs "$pid"; do sleep 0.005; done
    end=$(now_ms)
    [ -s "$game/hotopten.ans" ] || { echo "the closing steps did not run" >&2; exit 2; }
    echo $((end - start))
}

samples=()
for ((i = 0; i < repeat; i++)); do samples+=("$(one_run)"); done
max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
echo "pane killed in mid-game to the program's end: ${samples[*]} ms"
report "remote hang-up to the end (worst run)" "$max" ms 1000
