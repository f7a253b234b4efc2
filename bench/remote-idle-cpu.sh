#!/usr/bin/env bash
# Idle CPU of the remote edition at the main menu on a real pseudo-terminal (Debian's tmux).
#
#   bench/remote-idle-cpu.sh [BUILD_DIR]        (BENCH_SECONDS of idling, default 30)
#
# How: a tmux server of its own runs hoardy in a pane of 80x24, in a scratch copy of the game
# folder with a horemote.dta, as a board runs a door on standard I/O (raw mode on the pane's
# terminal, no scripted mode). Once the menu is drawn (the trace shows "Select: [ ]"), the
# scheduler's run time of every thread of the process (/proc/PID/task/*/schedstat,
# nanoseconds) is read twice, BENCH_SECONDS apart. It sleeps on the line and looks at the
# minute clock once a second. Target: 0.05% of one core.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
seconds=${BENCH_SECONDS:-30}
game=$(scratch_game "$build")
trap 'end_remote_tmux; bench_cleanup' EXIT
start_remote_at_menu "$game"

ns0=$(cpu_ns "$pid")
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the program ended while idling" >&2; exit 2; }
ns1=$(cpu_ns "$pid")

percent=$(awk -v n=$((ns1 - ns0)) -v s="$seconds" 'BEGIN { printf "%.4f", n / 1e9 / s * 100 }')
awk -v n=$((ns1 - ns0)) -v p="$percent" -v s="$seconds" \
    'BEGIN { printf "idle at the main menu on a pseudo-terminal, %d s: scheduler run time %.2f ms = %s%% of one core\n", s, n / 1e6, p }'
report "remote idle CPU at the menu" "$percent" "% of one core" 0.05
