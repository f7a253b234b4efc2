#!/usr/bin/env bash
# The league of boards' figures, from the Google Benchmark binary: a board's file for 1,000
# players made and kept (time and size), the coordinator's merge of 100 boards of 1,000
# players into the league's file (CPU and size), a board's exchange taking in a table of
# 100,000 players, and the standings' cost per player at 100,000 against 1,000.
#
#   bench/exchange-figures.sh [BUILD_DIR]    (BENCH_REPETITIONS, default 5)
#
# How: each benchmark runs BENCH_REPETITIONS times in one run of the binary, the repetitions
# of all of them interleaved at random (so that a busy spell of the machine falls on the
# 1,000 and the 100,000 alike), and the median counts (the wall time for the board's file, which flushes to the disk; CPU time for the
# rest). The files are written in the scratch folder of TMPDIR, on the disk as a game folder
# is. The cost per player of the whole round of the standings (merged and ranked, written and
# signed, checked and read) is its CPU time over the players: at 100,000 it must be at most
# 1.5 times that at 1,000.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repetitions=${BENCH_REPETITIONS:-5}
binary=$(bench_program "$build")
scratch=$(scratch_dir)

"$binary" --benchmark_filter='^BM_(BoardFileOfAThousand|CoordinatorMergesAHundredBoards|BoardTakesInATableOfAHundredThousand|StandingsRound/.*)$' \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$scratch/out.json" --benchmark_out_format=json >/dev/null 2>"$scratch/context"
# "run_name wall_ms cpu_ms file_bytes" for each median.
medians=$(awk '
    /"run_name":/ { gsub(/[",]/, "", $2); name = $2 }
    /"aggregate_name":/ { gsub(/[",]/, "", $2); aggregate = $2 }
    /"real_time":/ { gsub(/,/, "", $2); wall = $2 }
    /"cpu_time":/ { gsub(/,/, "", $2); cpu = $2 }
    /"file_bytes":/ { gsub(/,/, "", $2); bytes = $2 }
    /"time_unit":/ {
        gsub(/[",]/, "", $2)
        scale = $2 == "ns" ? 1e-6 : $2 == "us" ? 1e-3 : $2 == "s" ? 1e3 : 1
        if (aggregate == "median") printf "%s %.6f %.6f %d\n", name, wall * scale, cpu * scale, bytes
        bytes = 0
    }' "$scratch/out.json")
field() { awk -v n="$1" -v f="$2" '$1 == n { print $f }' <<<"$medians"; }

status=0
report "a board's file for 1,000 players, made and kept" "$(printf %.3f "$(field BM_BoardFileOfAThousand 2)")" ms 5 || status=1
report "its size" "$(field BM_BoardFileOfAThousand 4)" bytes 40960 || status=1
report "the coordinator merging 100 boards of 1,000 players, CPU" "$(printf %.1f "$(field BM_CoordinatorMergesAHundredBoards 3)")" ms 500 || status=1
report "the league's file for every board" "$(field BM_CoordinatorMergesAHundredBoards 4)" bytes 4194304 || status=1
report "a board taking in a table of 100,000 players, CPU" "$(printf %.1f "$(field BM_BoardTakesInATableOfAHundredThousand 3)")" ms 300 || status=1
small=$(field BM_StandingsRound/1000 3)
large=$(field BM_StandingsRound/100000 3)
awk -v s="$small" -v l="$large" 'BEGIN { printf "the standings round per player: %.1f ns at 1,000, %.1f ns at 100,000\n", s / 1000 * 1e6, l / 100000 * 1e6 }'
report "cost per player at 100,000 against 1,000" "$(awk -v s="$small" -v l="$large" 'BEGIN { printf "%.2f", (l / 100000) / (s / 1000) }')" times 1.5 || status=1
exit $status
