#!/usr/bin/env bash
# Builds the fuzz targets of what the program reads from files with CMake (clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer; option EHOARDY_FUZZ) and runs each of them
# over a number of inputs, several at once if asked.
#
#   tests/fuzz/run-fuzz.sh [BUILD_DIR] [TARGET ...]
#
# BUILD_DIR (default: build-fuzz) is the fuzz build's own folder, configured here when it is
# new (and configured again otherwise). TARGET is one of the targets below (default: all).
# Environment:
#   FUZZ_RUNS         inputs per target (default 1000000)
#   FUZZ_MAX_SECONDS  a guard: a target still running after this long stops (default 3600);
#                     it then ran fewer inputs than FUZZ_RUNS, which the summary shows
#   FUZZ_PARALLEL     targets run at the same time (default 1)
#   FUZZ_OUT          where grown corpora, crash inputs and logs go (default BUILD_DIR/fuzz-runs;
#                     never inside the source tree)
#   FUZZ_JOBS         parallel compiles (default 2)
#   CXX               the clang++ to use (default clang++)
# The seed corpus tests/fuzz/corpus/TARGET is only read; what the run grows stays in FUZZ_OUT.
# Ends with one line a target (inputs run, seconds, outcome) and exits non-zero when a target
# crashed, hung, broke a rule or a sanitizer reported.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=${1:-$source_dir/build-fuzz}
shift || true
all=(call_info door_sys dor_info last_user pcboard_sys door32_sys bbs_dev hall_of_fame player_file
     configuration instructions die_images screen_planes command_line script hand_off telnet_keys
     league_file league_settings)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

runs=${FUZZ_RUNS:-1000000}
max_seconds=${FUZZ_MAX_SECONDS:-3600}
parallel=${FUZZ_PARALLEL:-1}
jobs=${FUZZ_JOBS:-2}
cxx=${CXX:-clang++}

# The longest input a target is given: a whole die image file or plane file, a player file
# of some 150 records, else 4 KB.
max_len() {
    case $1 in
        die_images | screen_planes) echo 32768 ;;
        player_file) echo 8192 ;;
        *) echo 4096 ;;
    esac
}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$cxx" -DEHOARDY_FUZZ=ON -DEHOARDY_BENCH=OFF >/dev/null
else
    cmake "$build_dir" >/dev/null
fi
build_dir=$(cd "$build_dir" && pwd)
out=${FUZZ_OUT:-$build_dir/fuzz-runs}
names=()
for target in "${targets[@]}"; do names+=("${target}_fuzz"); done
cmake --build "$build_dir" -j "$jobs" --target "${names[@]}"

# One target's run; its summary line goes to $out/TARGET.summary.
run_target() {
    local target=$1
    local program
    program=$(find "$build_dir" -type f -name "${target}_fuzz" -perm -u+x | head -1)
    if [ -z "$program" ]; then
        echo "$target: no fuzz target" >"$out/$target.summary"
        return 1
    fi
    local grown="$out/corpus/$target" crashes="$out/crashes/$target"
    mkdir -p "$grown" "$crashes"
    local dict=()
    [ -f "$here/$target.dict" ] && dict=(-dict="$here/$target.dict")
    local start end code
    start=$(date +%s)
    set +e
    "$program" -runs="$runs" -max_total_time="$max_seconds" -max_len="$(max_len "$target")" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="$crashes/" "$grown" "$here/corpus/$target" >"$out/$target.log" 2>&1
    code=$?
    set -e
    end=$(date +%s)
    local inputs
    inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log" | tail -1)
    local outcome="clean"
    if [ $code -ne 0 ]; then
        # The first report, else the log's last line (an option libFuzzer refused, say).
        local report
        report=$(grep -a -m1 -E 'broken rule|runtime error|ERROR: ' "$out/$target.log" ||
            tail -1 "$out/$target.log")
        outcome="FAILED (exit $code): $report"
    elif [ "${inputs:-0}" -lt "$runs" ]; then
        outcome="stopped by the guard of ${max_seconds}s"
    fi
    echo "$target: ${inputs:-?} inputs in $((end - start))s, $outcome; log $out/$target.log" \
        >"$out/$target.summary"
    [ $code -eq 0 ]
}

mkdir -p "$out"
echo "== ${#targets[@]} targets, $runs inputs each, $parallel at a time; logs in $out"
status=0
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    running=$((running + 1))
    if [ $running -ge "$parallel" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
done
while [ $running -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
for target in "${targets[@]}"; do cat "$out/$target.summary"; done
exit $status
