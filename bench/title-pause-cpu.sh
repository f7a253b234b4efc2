#!/usr/bin/env bash
# CPU over the title's 2-second pause in the real SDL window, with a key pending against the
# same pause with none, under a virtual X server (Debian's xvfb and xdotool).
#
#   bench/title-pause-cpu.sh [BUILD_DIR]        (BENCH_REPEAT pauses of each kind, default 5)
#
# How: `ehoardy LOCAL` runs in the window as a sysop starts it. From the main menu, "2" shows
# the high scores and Enter goes back to the title, whose 2-second pause comes before the menu
# again. For a pause with a key pending, an "x" is typed 12 ms after the Enter: it waits in the
# key queue through the whole pause, and the menu reads it afterwards (the trace shows
# "key X"). The game's CPU (scheduler run time of all its threads) is read just before the
# Enter and once the menu is drawn again; the medians of the two kinds are compared. Target:
# at most 2 times (a pause that polls without pause costs 50 to 100 times).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-5}
needs_window_tools xdotool
game=$(scratch_game "$build")
start_xvfb
start_window_game "$game"
xdo search --sync --name Hoardy windowfocus --sync >/dev/null 2>&1

menus=1
# One title pass from the high scores, its CPU in microseconds into `pass_us`; $@ are the keys
# typed at the high scores' prompt.
one_pass() {
    xdo key 2
    wait_trace "$game/.trace" 'View Hall of Fame\? \(y/N\)' "$menus" ||
        { echo "the high scores were not shown" >&2; exit 2; }
    local ns0 ns1
    ns0=$(cpu_ns "$game_pid")
    xdo key --delay 12 "$@"
    menus=$((menus + 1))
    wait_trace "$game/.trace" 'Select: \[ \]' "$menus" || { echo "the menu did not come back" >&2; exit 2; }
    ns1=$(cpu_ns "$game_pid")
    pass_us=$(((ns1 - ns0) / 1000))
}

idle=()
pending=()
for ((i = 0; i < repeat; i++)); do
    one_pass Return
    idle+=("$pass_us")
    one_pass Return x
    pending+=("$pass_us")
done
[ "$(grep -c '^key X$' "$game/.trace")" -eq "$repeat" ] ||
    { echo "the pending keys did not reach the menu" >&2; exit 2; }
idle_us=$(printf '%s\n' "${idle[@]}" | median)
pending_us=$(printf '%s\n' "${pending[@]}" | median)
echo "the title's 2-second pause in the window, median of $repeat:"
echo "  with no key pending: $(awk -v u="$idle_us" 'BEGIN { printf "%.1f", u / 1000 }') ms CPU (${idle[*]} us)"
echo "  with a key pending:  $(awk -v u="$pending_us" 'BEGIN { printf "%.1f", u / 1000 }') ms CPU (${pending[*]} us)"
report "title pause CPU, key pending against none" \
    "$(awk -v p="$pending_us" -v i="$idle_us" 'BEGIN { printf "%.2f", p / (i > 0 ? i : 1) }')" times 2
