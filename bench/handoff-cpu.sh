#!/usr/bin/env bash
# CPU time from the program's start to the hand-off of a serial caller, for each of the five
# drop-file formats.
#
#   bench/handoff-cpu.sh [BUILD_DIR]        (BENCH_REPEAT runs a format, default 20)
#
# How: the game is started as a board starts it (no scripted mode, no window) with a drop
# file of a caller on COM2. It writes horemote.dta and starts ./hoardy in its own place; exec
# keeps the process and its CPU clock, so the stand-in ./hoardy, a small static program,
# prints CLOCK_PROCESS_CPUTIME_ID at once: ehoardy's CPU plus the stand-in's own exec and
# start. The stand-in's own share is measured by starting it directly the same way, and
# subtracted. Target: 5 ms.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(build_folder "${1:-}")
repeat=${BENCH_REPEAT:-20}
game=$(scratch_game "$build")

compile_c "$game/hoardy" -static <<'C'
#include <stdio.h>
#include <time.h>
/* The remote edition's stand-in: the CPU time of this process so far, in microseconds. */
int main(void) {
    struct timespec cpu;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    printf("%lld\n", (long long)cpu.tv_sec * 1000000LL + cpu.tv_nsec / 1000);
    return 0;
}
C

# Writes `text` into `file` at byte `offset` (counted from 0).
put() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
crlf() { local line; for line in "$@"; do printf '%s\r\n' "$line"; done; }

lines=()
for n in $(seq 1 29); do lines+=(x); done
lines[0]="JANE DOE"; lines[1]=0; lines[4]=45; lines[5]=COLOR; lines[27]=REMOTE; lines[28]=COM2
crlf "${lines[@]}" > "$game/CALLINFO.BBS"

lines=()
for n in $(seq 1 20); do lines+=(x); done
lines[0]=COM2:; lines[1]=38400; lines[5]=N; lines[9]="JANE DOE"; lines[18]=45; lines[19]=GR
crlf "${lines[@]}" > "$game/DOOR.SYS"

crlf "THE BOARD" SYS OP COM2 "2400 BAUD,N,8,1" 0 JANE DOE TOWN 1 10 45 > "$game/DORINFO1.DEF"

head -c 1083 /dev/zero > "$game/LASTUS01.DAT"
put "$game/LASTUS01.DAT" 0 'JANE DOE'
put "$game/LASTUS01.DAT" 146 '\x20\x00'     # flags: ANSI
put "$game/LASTUS01.DAT" 1024 '\x60\x09'    # 2400 baud
put "$game/LASTUS01.DAT" 1026 '\x01\x00'    # COM2
put "$game/LASTUS01.DAT" 1030 '\x2d\x00'    # 45 minutes

printf '%128s' '' > "$game/PCBOARD.SYS"
put "$game/PCBOARD.SYS" 0 ' 0'
put "$game/PCBOARD.SYS" 11 'Y'
put "$game/PCBOARD.SYS" 18 '9600 '
put "$game/PCBOARD.SYS" 25 'JANE'
put "$game/PCBOARD.SYS" 84 'JANE DOE'
put "$game/PCBOARD.SYS" 109 '\x2d\x00'
put "$game/PCBOARD.SYS" 125 '2'

clean_env=(env -u EHOARDY_VIDEO -u EHOARDY_SCRIPT -u EHOARDY_TRACE -u EHOARDY_CLOCK
           -u EHOARDY_SHOTS -u DISPLAY -u WAYLAND_DISPLAY)
median_of() {
    local i
    for ((i = 0; i < repeat; i++)); do "$@"; done | median
}
stand_in_alone() { (cd "$game" && "${clean_env[@]}" ./hoardy); }
handed_off() {
    rm -f "$game/horemote.dta" "$game/hoplayer.dta"
    (cd "$game" && "${clean_env[@]}" ./ehoardy "$1" /INIT </dev/null) | tail -1
    [ -s "$game/horemote.dta" ] || { echo "$1: no hand-off" >&2; exit 2; }
}

base=$(median_of stand_in_alone)
echo "reading a drop file and reaching the hand-off (CPU from start, median of $repeat runs;"
echo "the stand-in's own $(awk -v u="$base" 'BEGIN { printf "%.2f", u / 1000 }') ms taken off):"
worst=0
for file in CALLINFO.BBS DOOR.SYS DORINFO1.DEF LASTUS01.DAT PCBOARD.SYS; do
    total=$(median_of handed_off "$file")
    ms=$(awk -v t="$total" -v b="$base" 'BEGIN { printf "%.2f", (t - b) / 1000 }')
    printf '  %-13s %s ms\n' "$file" "$ms"
    worst=$(awk -v w="$worst" -v m="$ms" 'BEGIN { printf "%.2f", (m > w ? m : w) }')
done
report "drop file to hand-off CPU (slowest format)" "$worst" ms 5
