#!/usr/bin/env bash
# CPU idle at the main menu in the real SDL window against a bare SDL2 program that waits
# 100 ms per call on its event queue, side by side under one virtual X server (Debian's xvfb).
#
#   bench/idle-against-bare.sh [BUILD_DIR]        (BENCH_SECONDS of idling, default 30)
#
# How: `ehoardy LOCAL` runs in the window as a sysop starts it and waits at the main menu;
# bench/bare-sdl-wait.c (compiled here against the system's SDL2) shows the same window size
# and calls SDL_WaitEventTimeout with 100 ms in a loop. The CPU of both (scheduler run time of
# all their threads) is read over the same BENCH_SECONDS. Target: the game at most 1.5 times
# the bare program.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
seconds=${BENCH_SECONDS:-30}
needs_window_tools sdl2-config
game=$(scratch_game "$build")
tools=$(scratch_dir)
# shellcheck disable=SC2046
compile_c "$tools/bare-sdl-wait" $(sdl2-config --cflags) < "$bench_dir/bare-sdl-wait.c" $(sdl2-config --libs)
start_xvfb
DISPLAY="$display" "$tools/bare-sdl-wait" >/dev/null 2>&1 &
bare_pid=$!
bench_pids+=("$bare_pid")
start_window_game "$game"
sleep 1

game0=$(cpu_ns "$game_pid")
bare0=$(cpu_ns "$bare_pid")
sleep "$seconds"
game1=$(cpu_ns "$game_pid")
bare1=$(cpu_ns "$bare_pid")
for pid in "$game_pid" "$bare_pid"; do
    kill -0 "$pid" 2>/dev/null || { echo "process $pid ended while idling" >&2; exit 2; }
done

line() { awk -v n="$2" -v s="$seconds" -v w="$1" 'BEGIN { printf "  %-34s %7.1f ms CPU = %.3f%% of one core\n", w, n / 1e6, n / 1e9 / s * 100 }'; }
echo "idle in the window for $seconds s:"
line "ehoardy at the main menu:" $((game1 - game0))
line "bare SDL2, 100 ms per wait:" $((bare1 - bare0))
report "idle CPU at the menu against the bare SDL2 program" \
    "$(awk -v g=$((game1 - game0)) -v b=$((bare1 - bare0)) 'BEGIN { printf "%.2f", g / (b > 0 ? b : 1) }')" times 1.5
