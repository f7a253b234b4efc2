#!/bin/sh
# Records expected/ of the named regression cases (all cases when none is named) from runs
# of the normal build: build/, or the build folder in BUILD. A case is recorded only when
# two runs of it are the same and the run went through its whole script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BUILD:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "no build in $build: run 'make build' first" >&2
    exit 1
fi
cmake --build "$build" --target ehoardy_regression -j "${JOBS:-4}"
filter=
for name in "$@"; do
    filter="$filter${filter:+:}Regression/Replay.Run/$(basename "$name")"
done
EHOARDY_REGRESSION_RECORD=1 "$build/tests/ehoardy_regression" \
    --gtest_filter="${filter:-Regression/Replay.Run/*}"
