#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the project's own sources (every file of src/
# and tools/ in the compile database of the build folder BUILD), JOBS files at a time. Any
# finding fails the run, with its file and line.
#   scripts/tidy.sh [BUILD [JOBS]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
jobs=${2:-$(nproc)}
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
    echo "no $database: configure the build first (make configure)" >&2
    exit 2
fi
# CMake writes one "file" line an entry.
mapfile -t sources < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database" |
    grep -E "^$root/(src|tools)/" | sort -u)
if [ ${#sources[@]} -eq 0 ]; then
    echo "no source of src/ or tools/ in $database" >&2
    exit 2
fi
# Without the count of the system headers' warnings that it leaves out.
tidy() {
    printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -n 1 clang-tidy -p "$build" --quiet 2>&1
}
if ! tidy | { grep -v '^[0-9]* warnings\{0,1\} generated\.$' || true; }; then
    echo "clang-tidy: findings above (.clang-tidy names the checks)" >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files, no finding"
