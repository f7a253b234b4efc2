#!/usr/bin/env bash
# CPU time of start-up to the first title screen, headless and scripted, the title's 2-second
# pause left out.
#
#   bench/startup-cpu.sh [BUILD_DIR]        (BENCH_REPEAT runs, default 20)
#
# How: a small preloaded library watches the trace lines the program writes. When the line
# of the title's last text ("EGA v1.2", drawn just before the pause) is written, it reads the
# process's own CPU clock (CLOCK_PROCESS_CPUTIME_ID, nanoseconds, kept across exec) and ends
# the process at once. The figure is thus everything from the program's start (dynamic
# loading included) to the finished title screen, and nothing of the pause, which is a loop
# of clock polls. Target: 20 ms.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-20}
game=$(scratch_game "$build")
tools=$(scratch_dir)

compile_stop_at_mark "$tools/stop-at-mark.so"

# Start-up CPU in microseconds of one run with `arguments`, the script text in $script.
one_run() {
    rm -f "$game/hoplayer.dta" "$game/trace" "$tools/cpu"
    printf '%s' "$script" > "$tools/script"
    (cd "$game" && env -u EHOARDY_CLOCK -u EHOARDY_SHOTS EHOARDY_VIDEO=headless \
        EHOARDY_SCRIPT="$tools/script" EHOARDY_TRACE="$game/trace" \
        BENCH_MARK="text 5 62 14 1 1 EGA v1.2" BENCH_OUT="$tools/cpu" \
        LD_PRELOAD="$tools/stop-at-mark.so" ./ehoardy "$@" </dev/null >/dev/null 2>&1) || true
    [ -s "$tools/cpu" ] || { echo "the title screen was not reached" >&2; exit 2; }
    echo $(($(cat "$tools/cpu") / 1000))
}

# Runs `one_run` $repeat times; prints median and worst, and keeps the worst in $worst_ms.
worst_ms=0
measure() {
    local label=$1
    shift
    local i samples=() med max
    for ((i = 0; i < repeat; i++)); do samples+=("$(one_run "$@")"); done
    med=$(printf '%s\n' "${samples[@]}" | median)
    max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
    awk -v l="$label" -v m="$med" -v x="$max" -v n="$repeat" \
        'BEGIN { printf "  %s: median %.2f ms, worst %.2f ms of %d runs\n", l, m / 1000, x / 1000, n }'
    worst_ms=$(awk -v w="$worst_ms" -v x="$max" 'BEGIN { x /= 1000; printf "%.2f", (x > w ? x : w) }')
}

echo "start-up to the first title screen (CPU, pause left out):"
script=$'type Ann Lee\n'
measure "LOCAL with the name typed" LOCAL
{
    printf 'COM0:\r\n0\r\n8\r\n1\r\nN\r\nY\r\n1\r\n1\r\nX\r\nANN LEE\r\n'
    for n in $(seq 11 18); do printf 'x\r\n'; done
    printf '60\r\nGR\r\n'
} > "$game/DOOR.SYS"
script=""
measure "local DOOR.SYS caller" DOOR.SYS
report "start-up CPU to the title (worst run)" "$worst_ms" ms 20
