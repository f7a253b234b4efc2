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

compile_child_cpu "$tools/child-cpu"
compile_league_file "$tools/league-file"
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
