#!/usr/bin/env bash
# CPU of the remote edition from a key to the caller's screen updated, in a real game on a
# real pseudo-terminal (Debian's tmux).
#
#   bench/remote-key-cpu.sh [BUILD_DIR]         (BENCH_KEYS keys, default 200)
#
# How: hoardy runs in a tmux pane with a horemote.dta, as a board runs a door on standard
# I/O. At the menu it is sent 1; once the board asks for the player's selection (the trace's
# "message Make your selection(s)"; a "Lucky!" roll is answered R), BENCH_KEYS keys that
# change the screen are typed 20 ms apart: a move and a pick in turn (6: the keyboard
# selection moves right, its frame is drawn anew; 5: the die under it is picked or put back,
# with its colours and the sum). The picks' sums must show in the trace, so that the keys
# timed are keys the board answers. The scheduler's run time of the process over those keys, less what it uses
# idling for as long (measured the same way before), divided by the keys, is the figure: the
# key read, decoded, answered and the update encoded and written. Target: 2 ms.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
keys=${BENCH_KEYS:-200}
game=$(scratch_game "$build")
trap 'end_remote_tmux; bench_cleanup' EXIT
start_remote_at_menu "$game"
tmux -S "$socket" send-keys 1
for _ in $(seq 600); do
    grep -q '^message Make your selection' "$game/.trace" && break
    grep -q '^message Lucky!' "$game/.trace" && tmux -S "$socket" send-keys r
    sleep 0.1
done
grep -q '^message Make your selection' "$game/.trace" || { echo "no selection was asked for" >&2; exit 2; }
sleep 0.5

# Typing takes about this long; the idle share of it is measured first.
typing_s=$(awk -v k="$keys" 'BEGIN { printf "%.2f", k * 0.02 }')
ns0=$(cpu_ns "$pid")
sleep "$typing_s"
idle=$(($(cpu_ns "$pid") - ns0))

before=$(grep -c '^key ' "$game/.trace")
texts_before=$(grep -c '^text ' "$game/.trace")
start=$(cpu_ns "$pid")
t0=$(date +%s%N)
for ((i = 0; i < keys; i++)); do
    if ((i % 2 == 0)); then tmux -S "$socket" send-keys 6; else tmux -S "$socket" send-keys 5; fi
    sleep 0.02
done
for _ in $(seq 200); do
    [ "$(grep -c '^key ' "$game/.trace")" -ge $((before + keys)) ] && break
    sleep 0.01
done
used=$(($(cpu_ns "$pid") - start))
t1=$(date +%s%N)
read_keys=$(($(grep -c '^key ' "$game/.trace") - before))
[ "$read_keys" -eq "$keys" ] || { echo "$read_keys of $keys keys were read" >&2; exit 2; }
# Each pick draws the sum anew (a text of the trace); a key the board ignores draws nothing.
drawn=$(($(grep -c '^text ' "$game/.trace") - texts_before))
[ "$drawn" -ge $((keys / 2)) ] || { echo "the keys drew $drawn texts: the board ignored them" >&2; exit 2; }
# The idle share scaled to the time the keys took.
per_key=$(awk -v u="$used" -v i="$idle" -v ts="$typing_s" -v t=$(((t1 - t0) / 1000000)) -v k="$keys" \
    'BEGIN { idle = i * (t / 1000) / ts; printf "%.3f", (u - idle) / k / 1e6 }')
awk -v u="$used" -v k="$keys" -v p="$per_key" \
    'BEGIN { printf "%d keys on the board (moves and picks in turn): %.2f ms of CPU in all, %s ms a key after the idle share\n", k, u / 1e6, p }'
report "remote CPU from a key to the screen's update" "$per_key" ms 2
