#!/usr/bin/env bash
# CPU time of a whole scripted game of 21 turns in headless mode, from the program's start to
# its exit (name entry, title, menu, the game, the end-of-play questions, the bulletins).
#
#   bench/scripted_game_cpu.sh [BUILD_DIR]        (BENCH_REPEAT runs, default 20)
#
# How: bench/data/twenty-one-turns.script gives every key, roll and remark, so every run plays
# the same game; a small helper starts the program and reads the user and system CPU of the
# child from wait4's resource usage. A run counts only when the game was won and booked (the
# player file holds the one win). Target: 200 ms.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-20}
game=$(scratch_game "$build")
tools=$(mktemp -d "${TMPDIR:-/tmp}/ehoardy-bench-tools-XXXXXX")
bench_scratch+=("$tools")
script="$bench_dir/data/twenty-one-turns.script"

compile_c "$tools/child-cpu" <<'C'
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

/* Runs argv[1..] and prints the child's user + system CPU in microseconds. */
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) < 0) return 2;
    long long us = (long long)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                   usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    printf("%lld\n", us);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
C

# One run's CPU in microseconds.
one_run() {
    rm -f "$game/hoplayer.dta" "$game"/hotopten.* "$game/hoardy.hof"
    local us
    us=$(cd "$game" && env -u EHOARDY_CLOCK -u EHOARDY_SHOTS -u EHOARDY_TRACE \
        EHOARDY_VIDEO=headless EHOARDY_SCRIPT="$script" \
        "$tools/child-cpu" ./ehoardy LOCAL </dev/null 2>/dev/null | tail -1)
    # The one win of the game, booked: wonLost 512 in the last four bytes of the record.
    [ "$(od -An -tx1 -j49 -N4 "$game/hoplayer.dta" | tr -d ' \n')" = "00020000" ] ||
        { echo "the scripted game did not end in the booked win" >&2; exit 2; }
    echo "$us"
}

samples=()
for ((i = 0; i < repeat; i++)); do samples+=("$(one_run)"); done
med=$(printf '%s\n' "${samples[@]}" | median)
max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
awk -v m="$med" -v x="$max" -v n="$repeat" \
    'BEGIN { printf "a whole scripted game of 21 turns (CPU): median %.2f ms, worst %.2f ms of %d runs\n", m / 1000, x / 1000, n }'
report "scripted game CPU (worst run)" "$(awk -v x="$max" 'BEGIN { printf "%.2f", x / 1000 }')" ms 200
