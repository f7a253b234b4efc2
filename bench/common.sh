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

# Scratch folders are listed in a file, so that folders made inside $(...) are removed too
# when the script ends; bench_scratch may list more.
bench_scratch=()
bench_registry=$(mktemp "${TMPDIR:-/tmp}/ehoardy-bench-list-XXXXXX")
bench_cleanup() {
    local d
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
