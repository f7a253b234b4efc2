#!/usr/bin/env bash
# CPU time of the remote edition's start-up: from the start of hoardy with a hand-off file to
# the title sent and the menu drawn.
#
#   bench/remote-startup-cpu.sh [BUILD_DIR]     (BENCH_REPEAT runs, default 10)
#
# How: hoardy is started as the local edition's hand-off starts it, in a scratch copy of the
# game folder with a horemote.dta, on a caller's line that stays open (standard input a FIFO
# opened for reading and writing, so it never ends; standard output /dev/null), no scripted
# mode. A small preloaded library
# watches the trace lines; when the menu's prompt ("Select: [ ]") is traced, it reads the
# process's CPU clock (CLOCK_PROCESS_CPUTIME_ID, from the exec on, dynamic loading included)
# and ends the process. The figure holds the hand-off file, the configuration, the league's
# count, the title drawn and sent, the title's pause (a few sleeps) and the menu drawn.
# Target: 10 ms.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-10}
game=$(scratch_game "$build")
tools=$(scratch_dir)
[ -x "$game/hoardy" ] || { echo "no $build/game/hoardy: build the project first" >&2; exit 2; }

compile_stop_at_mark "$tools/stop-at-mark.so"

mkfifo "$tools/line"
crlf() { local line; for line in "$@"; do printf '%s\r\n' "$line"; done; }
crlf "DOOR32.SYS" "Ann" "Ann Lee" "38400" " 0 " " 0 " " 45 " " 1 " " 0 " " 0 " "" > "$game/horemote.dta"

# Start-up CPU in microseconds of one run.
one_run() {
    rm -f "$game/trace" "$tools/cpu"
    (cd "$game" && env -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS \
        -u HOARDY_SOCKET -u HOARDY_CHARSET EHOARDY_TRACE="$game/trace" \
        BENCH_MARK="Select: [ ]" BENCH_OUT="$tools/cpu" \
        LD_PRELOAD="$tools/stop-at-mark.so" ./hoardy <>"$tools/line" >/dev/null 2>&1) || true
    [ -s "$tools/cpu" ] || { echo "the menu was not reached" >&2; exit 2; }
    echo $(($(cat "$tools/cpu") / 1000))
}

samples=()
for ((i = 0; i < repeat; i++)); do samples+=("$(one_run)"); done
med=$(printf '%s\n' "${samples[@]}" | median)
max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
awk -v m="$med" -v x="$max" -v n="$repeat" \
    'BEGIN { printf "hand-off file to the title and the menu (CPU): median %.2f ms, worst %.2f ms of %d runs\n", m / 1000, x / 1000, n }'
report "remote start-up CPU to the title (worst run)" "$(awk -v x="$max" 'BEGIN { printf "%.2f", x / 1000 }')" ms 10
