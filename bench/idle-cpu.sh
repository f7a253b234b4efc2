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
command -v Xvfb >/dev/null || { echo "Xvfb is needed: apt-get install xvfb" >&2; exit 2; }
game=$(scratch_game "$build")

xvfb_pid=""
game_pid=""
stop_all() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    bench_cleanup
}
trap stop_all EXIT

exec 3> "$game/.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$game/.display" ] && break; sleep 0.1; done
display=":$(head -1 "$game/.display")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 2; }

cd "$game"
printf 'Ann Lee\n' | env -u EHOARDY_VIDEO -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS \
    -u WAYLAND_DISPLAY DISPLAY="$display" EHOARDY_TRACE="$game/.trace" ./ehoardy LOCAL \
    >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 300); do grep -q 'Select:' "$game/.trace" 2>/dev/null && break; sleep 0.1; done
grep -q 'Select:' "$game/.trace" || { echo "the menu was not drawn" >&2; exit 2; }
grep -q '^mode graphics$' "$game/.trace" || { echo "no window was opened" >&2; exit 2; }

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
run_ns() { cat /proc/"$game_pid"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
threads() { ls "/proc/$game_pid/task" | wc -l; }

ticks0=$(ticks)
ns0=$(run_ns)
sleep "$seconds"
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended while idling" >&2; exit 2; }
ticks1=$(ticks)
ns1=$(run_ns)
hz=$(getconf CLK_TCK)

echo "idle at the main menu in the window, $seconds s, $(threads) thread(s):"
awk -v t=$((ticks1 - ticks0)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "  utime+stime: %d ticks = %.0f ms = %.2f%% of one core\n", t, t * 1000 / hz, t * 100 / hz / s }'
percent=$(awk -v n=$((ns1 - ns0)) -v s="$seconds" 'BEGIN { printf "%.3f", n / 1e9 / s * 100 }')
awk -v n=$((ns1 - ns0)) -v p="$percent" \
    'BEGIN { printf "  scheduler run time: %.1f ms = %s%% of one core\n", n / 1e6, p }'
report "idle CPU at the menu" "$percent" "% of one core" 1
