# Shared by the measurement scripts of bench/: the build folder, a scratch copy of the game
# folder, and small C helpers compiled on the spot. Sourced, not run.

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$bench_dir/.." && pwd)

# The build folder given as the first argument, or build/ of the source tree.
build_folder() {
    local dir=${1:-$source_dir/build}
    [ -x "$dir/game/ehoardy" ] || { echo "no $dir/game/ehoardy: build the project first" >&2; exit 2; }
    (cd "$dir" && pwd)
}

# The Google Benchmark program of build folder $1 (the script ends when it was not built).
bench_program() {
    local program="$1/bench/ehoardy_bench"
    [ -x "$program" ] || { echo "no $program (configured with -DEHOARDY_BENCH=OFF?)" >&2; exit 2; }
    echo "$program"
}

# Scratch folders are listed in a file, so that folders made inside $(...) are removed too
# when the script ends; bench_scratch may list more.
bench_scratch=()
bench_registry=$(mktemp "${TMPDIR:-/tmp}/ehoardy-bench-list-XXXXXX")
# Processes the script started in the background (Xvfb, the game, the yardsticks), ended
# last started first when the script ends.
bench_pids=()
bench_cleanup() {
    local d i
    for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do
        kill "${bench_pids[i]}" 2>/dev/null && wait "${bench_pids[i]}" 2>/dev/null || true
    done
    while IFS= read -r d; do rm -rf "$d"; done < "$bench_registry"
    for d in "${bench_scratch[@]}"; do rm -rf "$d"; done
    rm -f "$bench_registry"
}
trap bench_cleanup EXIT

# Prints the path of a fresh temporary folder, removed when the script ends.
scratch_dir() {
    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/ehoardy-bench-XXXXXX")
    echo "$dir" >> "$bench_registry"
    echo "$dir"
}
# Prints the path of a scratch copy of the ready-to-run game folder of build folder $1.
scratch_game() {
    local dir
    dir=$(scratch_dir)
    cp -r "$1/game/." "$dir/"
    echo "$dir"
}

# Compiles C source from standard input into `out` with the given compiler flags.
compile_c() {
    local out=$1
    shift
    cc -O2 -x c - -o "$out" "$@"
}

# Compiles into $1 a library to preload that writes the process's CPU time so far
# (CLOCK_PROCESS_CPUTIME_ID, nanoseconds, kept across exec) to $BENCH_OUT and ends the
# process at once when the program writes, with fwrite (the trace), a text holding $BENCH_MARK.
compile_stop_at_mark() {
    compile_c "$1" -shared -fPIC -ldl <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Writes the CPU time so far to $BENCH_OUT and ends the process when the program writes a
   text holding $BENCH_MARK. */
size_t fwrite(const void* data, size_t size, size_t count, FILE* file) {
    static size_t (*real)(const void*, size_t, size_t, FILE*);
    if (real == NULL) real = (size_t(*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
    size_t done = real(data, size, count, file);
    const char* mark = getenv("BENCH_MARK");
    if (mark != NULL && memmem(data, size * count, mark, strlen(mark)) != NULL) {
        struct timespec cpu;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        char line[64];
        int n = snprintf(line, sizeof line, "%lld\n", (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
        int fd = open(getenv("BENCH_OUT"), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) { write(fd, line, (size_t)n); close(fd); }
        _exit(0);
    }
    return done;
}
C
}

# Compiles into $1 a helper that runs its arguments as a program and prints the child's user
# and system CPU in microseconds (wait4's resource usage), exiting with the child's status.
compile_child_cpu() {
    compile_c "$1" <<'C'
    #include <stdio.h>
    #include <sys/resource.h>
    #include <sys/wait.h>
    #include <unistd.h>
    
    /* Runs argv[1..] and prints the child's user + system CPU in microseconds. */
    int main(int argc, char** argv) {
        if (argc < 2) return 2;
        pid_t pid = fork();
        if (pid == 0) {
            execv(argv[1], argv + 1);
            _exit(127);
        }
        int status = 0;
        struct rusage usage;
        if (wait4(pid, &status, 0, &usage) < 0) return 2;
        long long us = (long long)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                       usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
        printf("%lld\n", us);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
C
}

# Compiles into $1 a helper that writes a player file of as many records as its argument says
# to standard output: "Player 1" to "Player n", last played on May 13, scores in no order and
# many of them equal.
compile_league_file() {
    compile_c "$1" <<'C'
    #include <stdio.h>
    #include <stdlib.h>
    #include <string.h>
    
    /* Writes a player file of argv[1] records to standard output: "Player 1" to "Player n", last
       played the day before the script's clock, scores in no order and many of them equal. */
    static void put32(unsigned char* at, long value) {
        for (int i = 0; i < 4; ++i) at[i] = (unsigned char)((unsigned long)value >> (8 * i));
    }
    int main(int argc, char** argv) {
        if (argc < 2) return 2;
        int players = atoi(argv[1]);
        for (int i = 1; i <= players; ++i) {
            unsigned char r[53] = {0};
            char name[32];
            memset(r, ' ', 35);
            int length = snprintf(name, sizeof name, "Player %d", i);
            memcpy(r, name, (size_t)length);
            memcpy(r + 25, "05-13-2026", 10);
            put32(r + 35, (long)(i * 7919 % 20000) * 50);
            put32(r + 49, (long)(i % 40) * 512 + i % 17);
            fwrite(r, 1, sizeof r, stdout);
        }
        return 0;
    }
C
}

# Median of numbers, one a line on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Prints "name: value unit (target: op limit) ok|MISSED"; returns 1 when missed.
report() {
    local name=$1 value=$2 unit=$3 limit=$4
    if awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v <= l) }'; then
        printf '%s: %s %s (target <= %s %s) ok\n' "$name" "$value" "$unit" "$limit" "$unit"
    else
        printf '%s: %s %s (target <= %s %s) MISSED\n' "$name" "$value" "$unit" "$limit" "$unit"
        return 1
    fi
}

# --- Runs in a real SDL2 window under a virtual X server (Debian's xvfb and xdotool) ---

needs_window_tools() {
    command -v Xvfb >/dev/null || { echo "Xvfb is needed: apt-get install xvfb" >&2; exit 2; }
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install $tool" >&2; exit 2; }
    done
}

# Starts Xvfb on a display it picks itself; sets `display`.
start_xvfb() {
    local file
    file=$(scratch_dir)/display
    exec 3> "$file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    bench_pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.1; done
    display=":$(head -1 "$file")"
    [ "$display" != ":" ] || { echo "Xvfb did not start" >&2; exit 2; }
}

# Starts `ehoardy LOCAL` in the window in game folder $1 as a sysop starts it (no scripted
# mode), the name on standard input, the trace in $1/.trace; waits for the main menu and
# sets `game_pid`.
start_window_game() {
    local game=$1
    printf 'Ann Lee\n' > "$game/.name"
    # exec all the way down, so that $! is the game itself
    (cd "$game" && exec env -u EHOARDY_VIDEO -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS \
        -u WAYLAND_DISPLAY DISPLAY="$display" EHOARDY_TRACE="$game/.trace" ./ehoardy LOCAL \
        < "$game/.name" >/dev/null 2>&1) &
    game_pid=$!
    bench_pids+=("$game_pid")
    wait_trace "$game/.trace" 'Select: \[ \]' 1 30 || { echo "the menu was not drawn" >&2; exit 2; }
    grep -q '^mode graphics$' "$game/.trace" || { echo "no window was opened" >&2; exit 2; }
}

# Waits until trace file $1 holds at least $3 lines matching the pattern $2 (grep -E), for at
# most $4 seconds (default 10), looking every 10 ms.
wait_trace() {
    local file=$1 pattern=$2 count=$3 limit=${4:-10} i
    for ((i = 0; i < limit * 100; i++)); do
        [ "$(grep -cE "$pattern" "$file" 2>/dev/null)" -ge "$count" ] 2>/dev/null && return 0
        sleep 0.01
    done
    return 1
}

# Whether process $1 still runs: one that ended may stay a zombie until it is reaped.
process_runs() {
    [ -r "/proc/$1/stat" ] && ! awk '{ sub(/.*\) /, ""); exit !($1 == "Z") }' "/proc/$1/stat" 2>/dev/null
}

# The scheduler's run time of every thread of process $1 so far, in nanoseconds.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'
}

# The hand-off file of Ann Lee, an ANSI caller at 38400 with 60 minutes, in game folder $1.
write_handoff_file() {
    local line
    for line in "DOOR32.SYS" "Ann" "Ann Lee" "38400" " 0 " " 0 " " 60 " " 1 " " 0 " " 0 " ""; do
        printf '%s\r\n' "$line"
    done > "$1/horemote.dta"
}

# The remote edition at its main menu in a tmux pane of 80x24 (Debian's tmux) on a real
# pseudo-terminal, in the scratch game folder $1, as a board runs a door on standard I/O (no
# scripted mode; the trace in $1/.trace). Sets `socket` (the tmux server's) and `pid` (the
# program's). A script that keeps the pane to its end ends it with `end_remote_tmux` before
# `bench_cleanup` (trap 'end_remote_tmux; bench_cleanup' EXIT).
start_remote_at_menu() {
    local game=$1
    command -v tmux >/dev/null || { echo "tmux is needed: apt-get install tmux" >&2; exit 2; }
    [ -x "$game/hoardy" ] || { echo "no hoardy in the build's game folder: build the project first" >&2; exit 2; }
    socket=$(scratch_dir)/tmux
    write_handoff_file "$game"
    pid=
    tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 24 -c "$game" \
        "exec env -u EHOARDY_SCRIPT -u EHOARDY_CLOCK -u EHOARDY_SHOTS -u HOARDY_SOCKET EHOARDY_TRACE='$game/.trace' ./hoardy"
    wait_trace "$game/.trace" 'Select: \[ \]' 1 30 || { echo "the menu was not drawn" >&2; exit 2; }
    pid=$(tmux -S "$socket" display-message -p '#{pane_pid}')
}

# The pane's end is a hang-up: the program runs its closing steps in the folder, which is
# removed only once it has ended.
end_remote_tmux() {
    [ -n "${socket:-}" ] || return 0
    tmux -S "$socket" kill-server 2>/dev/null || true
    for _ in $(seq 500); do [ -n "${pid:-}" ] && process_runs "$pid" || break; sleep 0.01; done
}

# xdotool on the virtual display.
xdo() {
    DISPLAY="$display" xdotool "$@"
}
