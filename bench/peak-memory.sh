#!/usr/bin/env bash
# Peak memory (maximum resident set) of a headless run to the main menu and quit.
#
#   bench/peak-memory.sh [BUILD_DIR]        (BENCH_REPEAT runs, default 5)
#
# Measured by GNU time (/usr/bin/time, Debian package "time"): the kernel's ru_maxrss of the
# finished process. Target: 16 MB (16384 KiB).
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-5}
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed: apt-get install time" >&2; exit 2; }
game=$(scratch_game "$build")
printf 'type Ann Lee\nuntil Select:\nkey 4\n' > "$game/.script"

worst=0
for ((i = 0; i < repeat; i++)); do
    rm -f "$game/hoplayer.dta" "$game/.trace" "$game/.rss"
    (cd "$game" && env -u EHOARDY_CLOCK -u EHOARDY_SHOTS EHOARDY_VIDEO=headless \
        EHOARDY_SCRIPT="$game/.script" EHOARDY_TRACE="$game/.trace" \
        /usr/bin/time -f '%M' -o "$game/.rss" ./ehoardy LOCAL </dev/null >/dev/null 2>&1)
    grep -q '^exit 0$' "$game/.trace" || { echo "the run did not end through the menu" >&2; exit 2; }
    grep -q 'Select:' "$game/.trace" || { echo "the menu was not reached" >&2; exit 2; }
    kib=$(tail -1 "$game/.rss")
    [ "$kib" -gt "$worst" ] && worst=$kib
done
echo "peak memory of a headless run to the menu and quit: $worst KiB (largest of $repeat runs)"
report "peak resident set" "$(awk -v k="$worst" 'BEGIN { printf "%.1f", k / 1024 }')" MB 16
