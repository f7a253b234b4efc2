#!/usr/bin/env bash
# What the league's locks, flushed replacements and renames cost: a finished game's bookings
# (the game start's look-up of the last of 32,767 players with the day's reset, the game's
# start booked, a win booked) and the closing step's ranking and both bulletins, measured in
# this tree and in the program as it was before its file steps were made safe (BASE), on the
# disk and in a folder in memory.
#
#   bench/lock-flush-cost.sh [BUILD_DIR]   (BASE=commit, default 933fc54; BENCH_REPETITIONS=5;
#                                           DISK_DIR=folder on a disk, default TMPDIR or /tmp)
#
# How: BASE is unpacked with `git archive` into a scratch folder and its benchmark binary
# built there (a few minutes); both binaries run BM_StepBookings/32767 and BM_WriteBulletins
# BENCH_REPETITIONS times, and the median of the wall-clock times counts (a flush waits for
# the disk, which CPU time does not show).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
base=${BASE:-933fc54}
repetitions=${BENCH_REPETITIONS:-5}
disk=${DISK_DIR:-${TMPDIR:-/tmp}}
after="$build/bench/ehoardy_bench"
[ -x "$after" ] || { echo "no $after (configured with -DEHOARDY_BENCH=OFF?)" >&2; exit 2; }

scratch=$(scratch_dir)
echo "building the benchmarks of $base in $scratch (a few minutes)" >&2
git -C "$source_dir" archive "$base" | tar -x -C "$scratch"
cmake -S "$scratch" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$scratch/build" -j "${JOBS:-4}" --target ehoardy_bench >/dev/null
before="$scratch/build/bench/ehoardy_bench"

# Prints "run_name milliseconds" for the median wall-clock time of each benchmark of `filter`,
# run by `binary` with its scratch folders under `folder`.
measure() {
    local binary=$1 folder=$2 filter=$3
    TMPDIR=$folder "$binary" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
        --benchmark_report_aggregates_only=true --benchmark_out="$scratch/out.json" \
        --benchmark_out_format=json >/dev/null
    awk '
        /"run_name":/ { gsub(/[",]/, "", $2); name = $2 }
        /"aggregate_name":/ { gsub(/[",]/, "", $2); aggregate = $2 }
        /"real_time":/ { gsub(/,/, "", $2); real = $2 }
        /"time_unit":/ {
            gsub(/[",]/, "", $2)
            scale = ($2 == "us") ? 0.001 : ($2 == "ns") ? 0.000001 : 1
            if (aggregate == "median") printf "%s %.3f\n", name, real * scale
        }' "$scratch/out.json"
}

filter='BM_StepBookings/32767$|BM_WriteBulletins$'
printf '%-26s %-10s %12s %12s\n' step folder "before ms" "after ms"
for place in disk memory; do
    folder=$disk
    [ "$place" = memory ] && folder=/dev/shm
    [ -d "$folder" ] || continue
    join <(measure "$before" "$folder" "$filter" | sort) \
        <(measure "$after" "$folder" "$filter" | sort) |
        while read -r name was now; do
            printf '%-26s %-10s %12s %12s\n' "$name" "$place" "$was" "$now"
        done
done
