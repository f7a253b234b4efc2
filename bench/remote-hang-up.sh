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
now_ms() { date +%s%3N; }

# Milliseconds from the pane's kill to the program's end, in a fresh game folder.
one_run() {
    local game start end
    game=$(scratch_game "$build")
    start_remote_at_menu "$game"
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
