#!/usr/bin/env bash
# The standings pages' figures: the CPU time of a whole `hoardy-league web DIR` (start-up,
# the ranking read under the lock, the hall of fame, the page and its stylesheet written
# whole) on a month of 32,767 players; the same command's steps at a board of a league of
# boards of 100,000 players (the Google Benchmark binary: the league's standings read, its
# page written beside the board's); and the bytes of a page of a league of ten with the hall
# of fame's twelve champions.
#
#   bench/web-pages.sh [BUILD_DIR]    (BENCH_REPETITIONS runs, default 7; the median counts)
#
# The CPU time of the command is the process's own, user and system (bash's `time`), of
# each run in turn; the league of boards' is the benchmark's CPU time (the process's start,
# about a millisecond, left out).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repetitions=${BENCH_REPETITIONS:-7}
scratch=$(scratch_dir)

# A player file of `players` records, "Player 1" to "Player n" with scores in no order and
# names of all 25 characters, and a hall of fame of twelve champions.
compile_c "$scratch/make-league" <<'C'
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static void put32(unsigned char* at, int32_t v) { for (int i = 0; i < 4; ++i) at[i] = (unsigned char)(v >> (8 * i)); }
static void put16(unsigned char* at, int16_t v) { at[0] = (unsigned char)v; at[1] = (unsigned char)(v >> 8); }
int main(int argc, char** argv) {
    int players = atoi(argv[1]);
    FILE* out = fopen("hoplayer.dta", "wb");
    for (int i = 1; i <= players; ++i) {
        unsigned char r[53];
        memset(r, ' ', 35);
        char name[32];
        snprintf(name, sizeof name, "Player %d of a long name", i);
        memcpy(r, name, strlen(name) > 25 ? 25 : strlen(name));
        memcpy(r + 25, "05-13-2026", 10);
        put32(r + 35, (int32_t)((i * 7919L) % 100000) * 10);
        put32(r + 39, 0x1FFF);
        put16(r + 43, (int16_t)(i % 14 + 1));
        put16(r + 45, 1);
        put16(r + 47, 0);
        put32(r + 49, (i % 40) * 512 + i % 9);
        fwrite(r, 1, sizeof r, out);
    }
    fclose(out);
    FILE* hall = fopen("hoardy.hof", "wb");
    for (int m = 1; m <= 12; ++m)
        fprintf(hall, "\"%d\",\"Champion Number %d\",\"%d,500\"\r\n", m, m, 20 + m);
    fclose(hall);
    return 0;
}
C

# The median CPU milliseconds of `hoardy-league web www` in the game folder $1.
web_cpu_ms() {
    local folder=$1 i
    for ((i = 0; i < repetitions; i++)); do
        (cd "$folder" && TIMEFORMAT='%3U %3S' && { time ./hoardy-league web www >/dev/null; } 2>&1) |
            awk '{ printf "%.1f\n", ($1 + $2) * 1000 }'
    done | median
}

status=0
full=$(scratch_game "$build")
(cd "$full" && "$scratch/make-league" 32767 && mkdir www)
cpu=$(web_cpu_ms "$full")
report "hoardy-league web with 32,767 players" "$cpu" "ms of CPU" 100 || status=1
printf 'its page: %s bytes\n' "$(stat -c %s "$full/www/index.html")"

binary="$build/bench/ehoardy_bench"
if [ -x "$binary" ]; then
    "$binary" --benchmark_filter='^BM_WebPagesOfALeagueOfAHundredThousand$' \
        --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
        --benchmark_out="$scratch/out.json" --benchmark_out_format=json >/dev/null \
        2>"$scratch/context"
    league=$(awk '
        /"aggregate_name":/ { gsub(/[",]/, "", $2); aggregate = $2 }
        /"cpu_time":/ { gsub(/,/, "", $2); cpu = $2 }
        /"time_unit":/ {
            gsub(/[",]/, "", $2)
            scale = $2 == "ns" ? 1e-6 : $2 == "us" ? 1e-3 : $2 == "s" ? 1e3 : 1
            if (aggregate == "median") printf "%.1f\n", cpu * scale
        }' "$scratch/out.json")
    report "hoardy-league web at a board of a league of 100,000" "$league" "ms of CPU" 100 ||
        status=1
else
    echo "no $binary (configured with -DEHOARDY_BENCH=OFF?): the league of boards' figure skipped"
fi

ten=$(scratch_game "$build")
(cd "$ten" && "$scratch/make-league" 10 && mkdir www && ./hoardy-league web www)
page=$(stat -c %s "$ten/www/index.html")
css=$(stat -c %s "$ten/www/hoardy.css")
report "a page of the top ten and the hall of fame" "$(awk -v b="$page" 'BEGIN { printf "%.1f", b / 1024 }')" KB 30 ||
    status=1
report "the same with its stylesheet" "$(awk -v b="$((page + css))" 'BEGIN { printf "%.1f", b / 1024 }')" KB 30 ||
    status=1
exit $status
