#!/usr/bin/env bash
# Backups while eight nodes play: `hoardy-league backup` taken again and again into folders of
# their own while eight nodes of the door play whole games in the same game folder (new
# players and regulars, and the month's change half-way), then `hoardy-league check` in every
# backup folder. Every copy must pass the check: each backup is the league as it stood
# between two steps of the nodes.
#
#   bench/backup-while-playing.sh [BUILD_DIR]    (BENCH_ROUNDS games a node, default 20)
#
# How: each node is a loop of scripted runs of ehoardy LOCAL (a won game a run, each new or
# regular player's name its own); the eight play the first half of the rounds on May 31
# together, then the second half on June 1, so that one node makes the month's change while
# the others play; the backups run in a loop until every node has finished. The figure is the number of backups
# and how many of them passed the check (all of them, or the script fails).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
rounds=${BENCH_ROUNDS:-20}
nodes=8
game=$(scratch_game "$build")
copies=$(scratch_dir)

# A won game of the player typed as $1: nine 1s three times set aside and rolled again, a
# last roll past 10,000, no second game, no high scores.
won_game() {
    local nine='dice 1 1 1 1 1 1 1 1 1' pick=$'until Make your selection(s)\nkey A'
    printf 'type %s\nuntil Select:\ndraw 0.9\nkey 1\n' "$1"
    for _ in 1 2 3; do printf '%s\n%s\nkey Enter\nuntil Lucky!\nkey R\n' "$nine" "$pick"; done
    printf 'dice 1 1 1 2 2 3 3 4 6\n%s\nkey E\nuntil You beat me, human!\n' "$pick"
    printf 'until Play again? (Y/n)\nkey N\nuntil Game over. View High Scores? (Y/n)\nkey N\n'
    printf 'until View Hall of Fame? (y/N)\nkey N\n'
}

# Node $1 plays rounds $2 to $3 on the clock $4.
node() {
    local n=$1 round player
    for round in $(seq "$2" "$3"); do
        # Every other round a new player; in between the node's regular.
        player="node $n regular"
        [ $((round % 2)) -eq 1 ] && player="node $n player $round"
        won_game "$player" > "$game/.node$n.script"
        (cd "$game" && EHOARDY_VIDEO=headless EHOARDY_SCRIPT="$game/.node$n.script" \
            EHOARDY_CLOCK="$4" ./ehoardy LOCAL >/dev/null 2>&1) || return 1
    done
}

# The eight nodes play May 31 out together, then June 1 begins (one of them makes the change
# while the others play); the backups go on all the while, until $copies/done appears.
backups() {
    local n=0
    while [ ! -e "$copies/done" ]; do
        n=$((n + 1))
        (cd "$game" && ./hoardy-league backup "$copies/$n" >/dev/null) || return 1
    done
    echo "$n" > "$copies/count"
}
backups &
backer=$!
bench_pids+=("$backer")
half=$((rounds / 2))
for phase in "1 $half 2026-05-31 10:00:00" "$((half + 1)) $rounds 2026-06-01 10:00:00"; do
    read -r first last day time <<<"$phase"
    pids=()
    for n in $(seq "$nodes"); do
        node "$n" "$first" "$last" "$day $time" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || { echo "a node's game failed" >&2; exit 1; }; done
done
touch "$copies/done"
wait "$backer" || { echo "a backup failed" >&2; exit 1; }
backups=$(cat "$copies/count")
[ ! -s "$game/ehoerror.log" ] || { echo "the nodes logged errors:" >&2; cat "$game/ehoerror.log" >&2; exit 1; }

passed=0
for n in $(seq "$backups"); do
    if (cd "$copies/$n" && "$game/hoardy-league" check >"$copies/$n.faults" 2>&1); then
        passed=$((passed + 1))
    else
        echo "backup $n: $(head -3 "$copies/$n.faults")" >&2
    fi
done
league=$(cd "$game" && ./hoardy-league players --tsv | wc -l)
printf 'backups while %d nodes played %d games each (the month changing half-way): %d, %d of them passed check; %d players in June\n' \
    "$nodes" "$rounds" "$backups" "$passed" "$league"
[ "$passed" -eq "$backups" ] && [ "$backups" -gt 0 ]
