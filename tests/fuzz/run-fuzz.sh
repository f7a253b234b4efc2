#!/usr/bin/env bash
# Builds the fuzz targets of the parsers with CMake (clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; option EHOARDY_FUZZ) and runs each of them over a number of
# inputs.
#
#   tests/fuzz/run-fuzz.sh [BUILD_DIR] [TARGET ...]
#
# BUILD_DIR (default: build-fuzz) is the fuzz build's own folder, configured here when it is
# new (and configured again otherwise). TARGET is one of call_info door_sys dor_info last_user pcboard_sys hall_of_fame
# (default: all).
# Environment:
#   FUZZ_RUNS   inputs per target (default 1000000)
#   FUZZ_OUT    where grown corpora, crash inputs and logs go (default BUILD_DIR/fuzz-runs;
#               never inside the source tree)
#   FUZZ_JOBS   parallel compiles (default 2)
#   CXX         the clang++ to use (default clang++)
# The seed corpus tests/fuzz/corpus/TARGET is only read; what the run grows stays in FUZZ_OUT.
# Exits non-zero when a target crashes, hangs or a sanitizer reports.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=${1:-$source_dir/build-fuzz}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(call_info door_sys dor_info last_user pcboard_sys hall_of_fame)

runs=${FUZZ_RUNS:-1000000}
jobs=${FUZZ_JOBS:-2}
cxx=${CXX:-clang++}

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

status=0
for target in "${targets[@]}"; do
    program=$(find "$build_dir" -type f -name "${target}_fuzz" -perm -u+x | head -1)
    [ -n "$program" ] || { echo "no fuzz target for $target" >&2; exit 2; }
    grown="$out/corpus/$target"
    crashes="$out/crashes/$target"
    mkdir -p "$grown" "$crashes"
    echo "== $target: $runs inputs"
    start=$(date +%s%N)
    set +e
    "$program" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$grown" "$here/corpus/$target" \
        >"$out/$target.log" 2>&1
    code=$?
    set -e
    end=$(date +%s%N)
    seconds=$(((end - start) / 1000000000))
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$out/$target.log" || true
    echo "$target: exit $code after ${seconds}s; log $out/$target.log"
    if [ $code -ne 0 ]; then
        status=1
        grep -E 'ERROR: |SUMMARY: |runtime error|broken rule|Test unit written' "$out/$target.log" | head -20
    fi
done
exit $status
