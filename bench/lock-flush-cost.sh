#!/usr/bin/env bash
# What the league's locks, flushed replacements and renames cost: a finished game's bookings
# (the game start's look-up of the last of 32,767 players with the day's reset, the game's
# start booked, a win booked) and the closing step's ranking and both bulletins, measured in
# this tree and in the program as it was before its file steps were made safe (BASE), on the
# disk and in a folder in memory.
#
#   bench/lock-flush-cost.sh [BUILD_DIR]   (BASE=commit, default 933fc54; BENCH_REPETITIONS=15;
#                                           DISK_DIR=folder on a disk, default TMPDIR or /tmp)
#
# How: BASE is unpacked with `git archive` into a scratch folder and its benchmark binary
# built there (a few minutes); both binaries run BM_StepBookings/32767 and BM_WriteBulletins
# BENCH_REPETITIONS times; the median and the least of the wall-clock times are shown (a
# flush waits for the disk, which CPU time does not show; the least is the step's own cost on
# a busy machine).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
base=${BASE:-933fc54}
repetitions=${BENCH_REPETITIONS:-15}
disk=${DISK_DIR:-${TMPDIR:-/tmp}}
after=$(bench_program "$build")

scratch=$(scratch_dir)
echo "building the benchmarks of $base in $scratch (a few minutes)" >&2
git -C "$source_dir" archive "$base" | tar -x -C "$scratch"
cmake -S "$scratch" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$scratch/build" -j "${JOBS:-4}" --target ehoardy_bench >/dev/null
before="$scratch/build/bench/ehoardy_bench"

# Prints "run_name median least" (wall-clock milliseconds over the repetitions) of each
# benchmark of `filter`, run by `binary` with its scratch folders under `folder`.
measure() {
    local binary=$1 folder=$2 filter=$3
    TMPDIR=$folder "$binary" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
        --benchmark_out="$scratch/out.json" --benchmark_out_format=json >/dev/null 2>&1
    awk '
        /"run_name":/ { gsub(/[",]/, "", $2); name = $2 }
        /"run_type":/ { gsub(/[",]/, "", $2); type = $2 }
        /"real_time":/ { gsub(/,/, "", $2); real = $2 }
        /"time_unit":/ {
            gsub(/[",]/, "", $2)
            scale = ($2 == "us") ? 0.001 : ($2 == "ns") ? 0.000001 : 1
            if (type == "iteration") times[name] = times[name] " " real * scale
        }
        END {
            for (name in times) {
                n = split(substr(times[name], 2), t, " ")
                for (i = 1; i <= n; i++)
                    for (j = i + 1; j <= n; j++)
                        if (t[j] + 0 < t[i] + 0) { x = t[i]; t[i] = t[j]; t[j] = x }
                median = (n % 2) ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
                printf "%s %.3f %.3f\n", name, median, t[1]
            }
        }' "$scratch/out.json"
}

filter='BM_StepBookings/32767$|BM_WriteBulletins$'
printf '%-26s %-7s %22s %22s\n' step folder "before: median (least)" "after: median (least)"
for place in disk memory; do
    folder=$disk
    [ "$place" = memory ] && folder=/dev/shm
    [ -d "$folder" ] || continue
    # One after the other: the two must not share the disk or the processor.
    measure "$before" "$folder" "$filter" | sort > "$scratch/before.txt"
    measure "$after" "$folder" "$filter" | sort > "$scratch/after.txt"
    join "$scratch/before.txt" "$scratch/after.txt" |
        while read -r name was wasLeast now nowLeast; do
            printf '%-26s %-7s %13s (%6s) %13s (%6s)\n' "$name" "$place" "$was" "$wasLeast" \
                "$now" "$nowLeast"
        done
done
