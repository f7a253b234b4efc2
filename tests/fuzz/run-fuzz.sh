#!/usr/bin/env bash
# Builds the drop-file fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each of them over a number of inputs.
#
#   tests/fuzz/run-fuzz.sh [BUILD_DIR] [READER ...]
#
# BUILD_DIR (default: build) must hold generated/Glyphs.cpp from the normal build. READER is
# one of call_info door_sys dor_info last_user pcboard_sys (default: all). Environment:
#   FUZZ_RUNS   inputs per target (default 1000000)
#   FUZZ_OUT    where objects, targets, grown corpora and crash inputs go
#               (default BUILD_DIR/fuzz; never inside the source tree)
#   FUZZ_JOBS   parallel compiles (default 2)
#   CXX         the clang++ to use (default clang++)
# The seed corpus tests/fuzz/corpus/READER is only read; what the run grows stays in FUZZ_OUT.
# Exits non-zero when a target crashes, hangs or a sanitizer reports.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
shift || true
readers=("$@")
[ ${#readers[@]} -eq 0 ] && readers=(call_info door_sys dor_info last_user pcboard_sys)

runs=${FUZZ_RUNS:-1000000}
out=${FUZZ_OUT:-$build_dir/fuzz}
jobs=${FUZZ_JOBS:-2}
cxx=${CXX:-clang++}
glyphs=$build_dir/generated/Glyphs.cpp
[ -f "$glyphs" ] || { echo "missing $glyphs: build the project first" >&2; exit 2; }

mkdir -p "$out/obj"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer
       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -I"$source_dir/src" -I"$here" $(pkg-config --cflags sdl2 libpng))
libs=($(pkg-config --libs sdl2 libpng zlib))

# The core sources (all of src/ but the entry) and the harness, each compiled once and again
# when it or any header changed.
mapfile -t sources < <(find "$source_dir/src" -name '*.cpp' ! -path "$source_dir/src/main.cpp"
                       printf '%s\n' "$glyphs" "$here/DropFileFuzz.cpp")
newest_header=$(find "$source_dir/src" "$here" -name '*.h' -printf '%T@\n' | sort -n | tail -1)
objects=()
running=0
failed=0
for src in "${sources[@]}"; do
    obj="$out/obj/$(printf '%s' "${src#"$source_dir"/}" | tr '/' '_').o"
    objects+=("$obj")
    if [ -f "$obj" ] && [ "$obj" -nt "$src" ] &&
        [ "$(stat -c %Y "$obj")" -gt "${newest_header%.*}" ]; then
        continue
    fi
    "$cxx" "${flags[@]}" -c "$src" -o "$obj" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ $running -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
[ $failed -eq 0 ] || { echo "compiling failed" >&2; exit 2; }

status=0
for reader in "${readers[@]}"; do
    target_src="$here/${reader}_fuzz.cpp"
    [ -f "$target_src" ] || { echo "no fuzz target for $reader" >&2; exit 2; }
    target="$out/${reader}_fuzz"
    "$cxx" "${flags[@]/fuzzer-no-link/fuzzer}" "$target_src" "${objects[@]}" "${libs[@]}" -o "$target"

    grown="$out/corpus/$reader"
    crashes="$out/crashes/$reader"
    mkdir -p "$grown" "$crashes"
    echo "== $reader: $runs inputs"
    start=$(date +%s%N)
    set +e
    "$target" -runs="$runs" -max_len=4096 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$grown" "$here/corpus/$reader" \
        >"$out/$reader.log" 2>&1
    code=$?
    set -e
    end=$(date +%s%N)
    seconds=$(((end - start) / 1000000000))
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$out/$reader.log" || true
    echo "$reader: exit $code after ${seconds}s; log $out/$reader.log"
    if [ $code -ne 0 ]; then
        status=1
        grep -E 'ERROR: |SUMMARY: |runtime error|broken rule|Test unit written' "$out/$reader.log" | head -20
    fi
done
exit $status
