#!/usr/bin/env bash
# The player file's figures, from the Google Benchmark binary: the raw read of a full file's
# bytes, loadRanking, findOrAddPlayer of the last player, writeBulletins and the high-scores
# screen's first page at 32,767 players, and the cost per record of the league's steps
# (bookings, high scores, bulletins, rollover) from 1,000 to 32,767 records.
#
#   bench/league-figures.sh [BUILD_DIR]    (BENCH_REPETITIONS, default 5 for the figures and
#                                           twice that for the steps over league sizes)
#
# How: the figures at 32,767 players run BENCH_REPETITIONS times in one run of the binary
# and the median of their CPU times counts. The steps over league sizes run twice as often,
# the sizes' repetitions interleaved in random order, and the least of each size's CPU times
# counts: what other programs on a busy machine add to a step is not the step's own. The
# cost per record of a step at N records is (t(N) - t(10)) / (N - 10), t(10) being the same
# step with 10 players (opening files, drawing the first page, writing a top ten); it is flat
# when the largest of these is at most 1.5 times the smallest. The steps run in a folder in
# memory where the machine has one (/dev/shm): the file system's own work for a file step
# (its journal, its blocks) is the same at every size and drops out of the cost per record,
# but its ups and downs would blur it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repetitions=${BENCH_REPETITIONS:-5}
binary=$(bench_program "$build")
scratch=$(scratch_dir)

# Runs the benchmarks that `filter` selects with the further options given; prints
# "run_name milliseconds" for the aggregate `statistic` of each.
measure() {
    local statistic=$1 filter=$2
    shift 2
    "$binary" --benchmark_filter="$filter" --benchmark_report_aggregates_only=true \
        --benchmark_out="$scratch/out.json" --benchmark_out_format=json "$@" >/dev/null
    awk -v wanted="$statistic" '
        /"run_name":/ { gsub(/[",]/, "", $2); name = $2 }
        /"aggregate_name":/ { gsub(/[",]/, "", $2); aggregate = $2 }
        /"cpu_time":/ { gsub(/,/, "", $2); cpu = $2 }
        /"time_unit":/ {
            gsub(/[",]/, "", $2)
            scale = $2 == "ns" ? 1e-6 : $2 == "us" ? 1e-3 : $2 == "s" ? 1e3 : 1
            if (aggregate == wanted) printf "%s %.6f\n", name, cpu * scale
        }' "$scratch/out.json"
}

times=$(measure median \
    '^BM_(ReadPlayerFileBytes|LoadRanking|FindTheLastOfAFullPlayerFile|WriteBulletins|HighScoresFirstPage)$' \
    --benchmark_repetitions="$repetitions")
steps_folder=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && steps_folder=/dev/shm
times+=$'\n'$(TMPDIR=$steps_folder measure min '^BM_Step' \
    --benchmark_repetitions=$((2 * repetitions)) --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.1)
ms() { awk -v n="$1" '$1 == n { print $2 }' <<<"$times"; }

status=0
raw=$(ms BM_ReadPlayerFileBytes)
load=$(ms BM_LoadRanking)
printf 'reading the bytes of 32,767 records (open, pread, close): %.3f ms\n' "$raw"
awk -v l="$load" -v r="$raw" 'BEGIN { printf "loadRanking against the raw read: %.1f times\n", l / r }'
report "loadRanking of 32,767 records" "$(printf %.3f "$load")" ms 2 || status=1
report "findOrAddPlayer of the last of 32,767" "$(printf %.3f "$(ms BM_FindTheLastOfAFullPlayerFile)")" ms 0.5 || status=1
report "writeBulletins with 32,767 players" "$(printf %.3f "$(ms BM_WriteBulletins)")" ms 3 || status=1
report "the high-scores screen's first page with 32,767 players" "$(printf %.3f "$(ms BM_HighScoresFirstPage)")" ms 3 || status=1

for step in Bookings HighScores Bulletins Rollover; do
    ratio=$(awk -v step="BM_Step$step/" '
        index($1, step) == 1 {
            n = substr($1, length(step) + 1) + 0
            if (n == 10) base = $2; else { size[++k] = n; t[k] = $2 }
        }
        END {
            for (i = 2; i <= k; i++)
                for (j = i; j > 1 && size[j - 1] > size[j]; j--) {
                    n = size[j]; size[j] = size[j - 1]; size[j - 1] = n
                    x = t[j]; t[j] = t[j - 1]; t[j - 1] = x
                }
            line = ""
            for (i = 1; i <= k; i++) {
                per = (t[i] - base) / (size[i] - 10) * 1e6
                line = line sprintf(" %d:%.1f", size[i], per)
                if (i == 1 || per < lo) lo = per
                if (i == 1 || per > hi) hi = per
            }
            printf "%.2f%s\n", hi / lo, line
        }' <<<"$times")
    echo "cost per record of the $step step, ns at each size:${ratio#* }"
    report "cost per record of the $step step, largest against smallest" "${ratio%% *}" times 1.5 || status=1
done
exit $status
