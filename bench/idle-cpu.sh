#!/usr/bin/env bash
# Idle CPU at the main menu in the real SDL window, under a virtual X server (Debian's xvfb).
#
#   bench/idle-cpu.sh [BUILD_DIR]           (BENCH_SECONDS of idling, default 20)
#
# How: Xvfb is started on a free display; `ehoardy LOCAL` runs there in a scratch copy of the
# game folder, as a sysop starts it, the name fed on standard input. Once the menu is drawn
# (the trace file shows "Select:"), the process's own CPU time is read twice, BENCH_SECONDS
# apart: utime + stime of /proc/PID/stat (clock ticks, all threads) and, more finely, the
# scheduler's run time of every thread (/proc/PID/task/*/schedstat, nanoseconds). The game
# and Xvfb are ended afterwards. Target: 1% of one core; a loop that polls without pause
# costs 100%.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
seconds=${BENCH_SECONDS:-20}
needs_window_tools
game=$(scratch_game "$build")
start_xvfb
start_window_game "$game"

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
threads() { ls "/proc/$game_pid/task" | wc -l; }

ticks0=$(ticks)
ns0=$(cpu_ns "$game_pid")
sleep "$seconds"
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended while idling" >&2; exit 2; }
ticks1=$(ticks)
ns1=$(cpu_ns "$game_pid")
hz=$(getconf CLK_TCK)

echo "idle at the main menu in the window, $seconds s, $(threads) thread(s):"
awk -v t=$((ticks1 - ticks0)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "  utime+stime: %d ticks = %.0f ms = %.2f%% of one core\n", t, t * 1000 / hz, t * 100 / hz / s }'
percent=$(awk -v n=$((ns1 - ns0)) -v s="$seconds" 'BEGIN { printf "%.3f", n / 1e9 / s * 100 }')
awk -v n=$((ns1 - ns0)) -v p="$percent" \
    'BEGIN { printf "  scheduler run time: %.1f ms = %s%% of one core\n", n / 1e6, p }'
report "idle CPU at the menu" "$percent" "% of one core" 1
