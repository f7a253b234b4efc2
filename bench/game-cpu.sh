#!/usr/bin/env bash
# CPU of a game played in the real SDL window with a key every 0.4 s, under a virtual X server
# (Debian's xvfb and xdotool), beside a bare SDL2 program that redraws at every key.
#
#   bench/game-cpu.sh [BUILD_DIR]        (BENCH_SECONDS of play, default 30)
#
# How: `ehoardy LOCAL` runs in the window as a sysop starts it, with ten games a day allowed.
# From the main menu "1" starts a game; then one xdotool types a round of keys that play it
# (moves, selections, rolls, banking: 6 5 2 5 Enter e), one key every 400 ms, into the focused
# window, so keys also arrive during the computer's turn and wait there until the next look at
# the delay keys, as a player's keys do. The game's CPU (scheduler run time of all its
# threads) is read when the typing starts and when it ends; the game must still be running.
# bench/bare-sdl-wait.c with "redraw", typed at in the same way, is the yardstick. Target: at
# most 3% of one core (a wait that polls without pause costs 100%).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
seconds=${BENCH_SECONDS:-30}
needs_window_tools xdotool sdl2-config
game=$(scratch_game "$build")
sed -i '5s/.*/10\r/' "$game/hoconfig.dta"
tools=$(scratch_dir)
# shellcheck disable=SC2046
compile_c "$tools/bare-sdl-wait" $(sdl2-config --cflags) < "$bench_dir/bare-sdl-wait.c" $(sdl2-config --libs)
start_xvfb

keys=()
round=(6 5 2 5 Return e)
for ((i = 0; i < seconds * 10 / 4; i++)); do keys+=("${round[i % ${#round[@]}]}"); done

# Types the keys into window $1 of process $2, one every 400 ms; prints the process's CPU over
# that time in nanoseconds.
typed_cpu() {
    local window=$1 pid=$2 ns0 ns1
    xdo windowfocus --sync "$window" >/dev/null 2>&1
    ns0=$(cpu_ns "$pid")
    xdo key --delay 400 "${keys[@]}"
    ns1=$(cpu_ns "$pid")
    kill -0 "$pid" 2>/dev/null || { echo "process $pid ended while typed at" >&2; exit 2; }
    echo $((ns1 - ns0))
}

DISPLAY="$display" "$tools/bare-sdl-wait" redraw >/dev/null 2>&1 &
bare_pid=$!
bench_pids+=("$bare_pid")
bare_window=$(xdo search --sync --name '^bare$' | head -1)
bare_ns=$(typed_cpu "$bare_window" "$bare_pid")

start_window_game "$game"
game_window=$(xdo search --sync --name '^Hoardy$' | head -1)
xdo windowfocus --sync "$game_window" >/dev/null 2>&1
xdo key 1
wait_trace "$game/.trace" '(Your Turn| My turn )' 1 || { echo "the game did not start" >&2; exit 2; }
game_ns=$(typed_cpu "$game_window" "$game_pid")
typed=$(grep -c '^key ' "$game/.trace")

percent() { awk -v n="$1" -v s="$seconds" 'BEGIN { printf "%.2f", n / 1e9 / s * 100 }'; }
echo "a game in the window, a key every 0.4 s for $seconds s ($typed keys read by the game):"
echo "  ehoardy:              $(awk -v n="$game_ns" 'BEGIN { printf "%.1f", n / 1e6 }') ms CPU = $(percent "$game_ns")% of one core"
echo "  bare SDL2, redrawing: $(awk -v n="$bare_ns" 'BEGIN { printf "%.1f", n / 1e6 }') ms CPU = $(percent "$bare_ns")% of one core"
report "game CPU, a key every 0.4 s" "$(percent "$game_ns")" "% of one core" 3
