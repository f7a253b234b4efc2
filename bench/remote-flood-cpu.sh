#!/usr/bin/env bash
# CPU of the remote edition while a caller floods its line: 100 KB a second in writes of
# 64 KB, the size of the program's largest read.
#
#   bench/remote-flood-cpu.sh [BUILD_DIR]       (BENCH_SECONDS of each phase, default 10)
#
# How: hoardy runs at its main menu in a scratch copy of the game folder with a horemote.dta,
# its standard input a pipe (a board's standard I/O), its output thrown away. A small C
# program of its own holds the pipe's other end: idle for BENCH_SECONDS, then for as long it
# writes 64 KB every 0.64 s (100 KB a second) of bytes that are no keys (NULs and escape
# sequences of no key), so that the figure is the line's and the key decoder's cost alone,
# with nothing for the menu to answer. The scheduler's run time of the process over the flood,
# less its run time over the idle phase, over BENCH_SECONDS, is the figure. Target: 2% of one
# core.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
seconds=${BENCH_SECONDS:-10}
game=$(scratch_game "$build")
work=$(scratch_dir)
write_handoff_file "$game"

# SIGUSR1 starts the flood, SIGUSR2 ends it; the pipe stays open until the program is killed.
compile_c "$work/flood" <<'C'
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static volatile sig_atomic_t flooding = 0;
static void start(int s) { (void)s; flooding = 1; }
static void stop(int s) { (void)s; flooding = 0; }

int main(void) {
    enum { chunk = 64 * 1024 };
    static char bytes[chunk];
    /* 16 bytes, so that no write ends inside a sequence. */
    static const char pattern[] = "\0\0\0\0\0\0\0\0\x1b[?25h\0\0";
    for (size_t i = 0; i < chunk; ++i) bytes[i] = pattern[i % (sizeof pattern - 1)];
    signal(SIGUSR1, start);
    signal(SIGUSR2, stop);
    struct timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        if (!flooding) {
            pause();
            clock_gettime(CLOCK_MONOTONIC, &next);
            continue;
        }
        size_t done = 0;
        while (done < chunk) {
            ssize_t n = write(1, bytes + done, chunk - done);
            if (n <= 0) return 1;
            done += (size_t)n;
        }
        /* 64 KB every 0.64 s is 100 KB a second. */
        next.tv_nsec += 640000000L;
        while (next.tv_nsec >= 1000000000L) { next.tv_nsec -= 1000000000L; next.tv_sec += 1; }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, NULL) != 0 && flooding) {}
    }
}
C

mkfifo "$work/line"
(cd "$game" && exec env -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS -u HOARDY_SOCKET \
    EHOARDY_TRACE="$game/.trace" ./hoardy < "$work/line" > /dev/null) &
pid=$!
"$work/flood" > "$work/line" &
flooder=$!
bench_pids+=("$pid" "$flooder")
wait_trace "$game/.trace" 'Select: \[ \]' 1 30 || { echo "the menu was not drawn" >&2; exit 2; }
sleep 0.5

ns0=$(cpu_ns "$pid")
sleep "$seconds"
ns1=$(cpu_ns "$pid")
kill -USR1 "$flooder"
sleep "$seconds"
ns2=$(cpu_ns "$pid")
kill -USR2 "$flooder"
process_runs "$pid" || { echo "the program ended during the flood" >&2; exit 2; }
grep -q '^key ' "$game/.trace" && { echo "the flood gave keys" >&2; exit 2; }

percent=$(awk -v f=$((ns2 - ns1)) -v i=$((ns1 - ns0)) -v s="$seconds" \
    'BEGIN { printf "%.3f", (f - i) / 1e9 / s * 100 }')
awk -v f=$((ns2 - ns1)) -v i=$((ns1 - ns0)) -v s="$seconds" -v p="$percent" \
    'BEGIN { printf "a flood of 100 KB/s in 64 KB writes at the menu, %d s: %.2f ms of CPU (idle %.2f ms) = %s%% of one core\n", s, f / 1e6, i / 1e6, p }'
report "remote CPU of a flooding caller at 100 KB/s" "$percent" "% of one core" 2
