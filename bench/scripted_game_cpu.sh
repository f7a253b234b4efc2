#!/usr/bin/env bash
# CPU time of a whole scripted game of 21 turns in headless mode, from the program's start to
# its exit (name entry, title, menu, the game, the end-of-play questions, the bulletins); and
# the same game in a league of 32,766 other players, against the game with none.
#
#   bench/scripted_game_cpu.sh [BUILD_DIR]        (BENCH_REPEAT runs of each, default 20)
#
# How: bench/data/twenty-one-turns.script gives every key, roll and remark, so every run plays
# the same game; a small helper starts the program and reads the user and system CPU of the
# child from wait4's resource usage. A run counts only when the game was won and booked (the
# caller's record holds the one win). The runs with and without the league alternate, so
# that both meet the same machine. Targets: 200 ms for the worst run without the league; the
# league's median at most 1.3 times the median without it (the caller joins as the 32,767th
# player: the look-up reads every record, the bulletins rank them all).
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

compile_c "$tools/league-file" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Writes a player file of argv[1] records to standard output: "Player 1" to "Player n", last
   played the day before the script's clock, scores in no order and many of them equal. */
static void put32(unsigned char* at, long value) {
    for (int i = 0; i < 4; ++i) at[i] = (unsigned char)((unsigned long)value >> (8 * i));
}
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    int players = atoi(argv[1]);
    for (int i = 1; i <= players; ++i) {
        unsigned char r[53] = {0};
        char name[32];
        memset(r, ' ', 35);
        int length = snprintf(name, sizeof name, "Player %d", i);
        memcpy(r, name, (size_t)length);
        memcpy(r + 25, "05-13-2026", 10);
        put32(r + 35, (long)(i * 7919 % 20000) * 50);
        put32(r + 49, (long)(i % 40) * 512 + i % 17);
        fwrite(r, 1, sizeof r, stdout);
    }
    return 0;
}
C
league_players=32766
"$tools/league-file" "$league_players" > "$tools/league.dta"

# One run's CPU in microseconds; with "league" the player file holds the other players first.
one_run() {
    rm -f "$game/hoplayer.dta" "$game"/hotopten.* "$game/hoardy.hof"
    local record=0
    if [ "$1" = league ]; then
        cp "$tools/league.dta" "$game/hoplayer.dta"
        record=$league_players
    fi
    local us
    us=$(cd "$game" && env -u EHOARDY_CLOCK -u EHOARDY_SHOTS -u EHOARDY_TRACE \
        EHOARDY_VIDEO=headless EHOARDY_SCRIPT="$script" \
        "$tools/child-cpu" ./ehoardy LOCAL </dev/null 2>/dev/null | tail -1)
    # The one win of the game, booked: wonLost 512 in the last four bytes of the record.
    [ "$(od -An -tx1 -j$((record * 53 + 49)) -N4 "$game/hoplayer.dta" | tr -d ' \n')" = "00020000" ] ||
        { echo "the scripted game did not end in the booked win" >&2; exit 2; }
    echo "$us"
}

samples=()
league_samples=()
for ((i = 0; i < repeat; i++)); do
    samples+=("$(one_run none)")
    league_samples+=("$(one_run league)")
done
med=$(printf '%s\n' "${samples[@]}" | median)
max=$(printf '%s\n' "${samples[@]}" | sort -n | tail -1)
league_med=$(printf '%s\n' "${league_samples[@]}" | median)
awk -v m="$med" -v x="$max" -v n="$repeat" \
    'BEGIN { printf "a whole scripted game of 21 turns (CPU): median %.2f ms, worst %.2f ms of %d runs\n", m / 1000, x / 1000, n }'
awk -v m="$league_med" -v n="$repeat" -v p="$league_players" \
    'BEGIN { printf "the same game among %d other players (CPU): median %.2f ms of %d runs\n", p, m / 1000, n }'
status=0
report "scripted game CPU (worst run)" "$(awk -v x="$max" 'BEGIN { printf "%.2f", x / 1000 }')" ms 200 || status=1
report "the game among $league_players players against the game with none (medians)" \
    "$(awk -v l="$league_med" -v m="$med" 'BEGIN { printf "%.2f", l / m }')" times 1.3 || status=1
exit $status
