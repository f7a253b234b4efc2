#!/usr/bin/env bash
# CPU time of the league tool on a full league: `hoardy-league players --tsv` and
# `hoardy-league check` on a player file of 32,767 players (with a hall of fame and the
# configuration), from the program's start to its exit.
#
#   bench/tool-cpu.sh [BUILD_DIR]        (BENCH_REPEAT runs of each, default 15)
#
# How: a helper starts the tool and reads the child's user and system CPU from wait4's
# resource usage; the runs of the two commands alternate, and the median counts. A run
# counts only when it did its whole work: the listing has 32,767 lines, and the check of
# the sound league exits 0 with nothing to say. Target: at most 50 ms each.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-15}
game=$(scratch_game "$build")
tools=$(scratch_dir)
compile_child_cpu "$tools/child-cpu"
compile_league_file "$tools/league-file"
players=32767
"$tools/league-file" "$players" > "$game/hoplayer.dta"
printf '"4","Zoe Ray","7,500"\r\n' > "$game/hoardy.hof"

listing=() checking=()
for _ in $(seq "$repeat"); do
    # child-cpu prints its figure after the child's output: the last line of the file.
    (cd "$game" && "$tools/child-cpu" ./hoardy-league players --tsv > "$tools/listed")
    cpu=$(tail -1 "$tools/listed")
    lines=$(($(wc -l < "$tools/listed") - 1))
    [ "$lines" -eq "$players" ] || { echo "players --tsv listed $lines players" >&2; exit 1; }
    listing+=("$cpu")
    cpu=$(cd "$game" && "$tools/child-cpu" ./hoardy-league check) ||
        { echo "check found faults in the sound league: $cpu" >&2; exit 1; }
    [ "$(wc -l <<<"$cpu")" -eq 1 ] || { echo "check said: $cpu" >&2; exit 1; }
    checking+=("$cpu")
done
ms() { printf '%s\n' "$@" | median | awk '{ printf "%.1f", $1 / 1000 }'; }
status=0
report "hoardy-league players --tsv, 32,767 players, median CPU" "$(ms "${listing[@]}")" ms 50 ||
    status=1
report "hoardy-league check, 32,767 players, median CPU" "$(ms "${checking[@]}")" ms 50 ||
    status=1
exit $status
