#!/usr/bin/env bash
# Every measurement of bench/: the Google Benchmark binary, then the figures of whole runs.
#
#   bench/run-all.sh [BUILD_DIR]            (default: build)
#
# Exits non-zero when a figure misses its target or cannot be measured; every script runs.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd) || exit 2
status=0

if [ -x "$build/bench/ehoardy_bench" ]; then
    echo "== Google Benchmark: $build/bench/ehoardy_bench"
    "$build/bench/ehoardy_bench" || status=1
else
    echo "== no $build/bench/ehoardy_bench (configured with -DEHOARDY_BENCH=OFF?): skipped"
fi

for script in startup-cpu.sh handoff-cpu.sh peak-memory.sh idle-cpu.sh idle-against-bare.sh \
    title-pause-cpu.sh game-cpu.sh scripted_game_cpu.sh league-figures.sh exchange-figures.sh \
    remote-startup-cpu.sh remote-idle-cpu.sh remote-key-cpu.sh remote-flood-cpu.sh \
    remote-hang-up.sh tool-cpu.sh backup-while-playing.sh web-pages.sh; do
    echo "== $script"
    bash "$here/$script" "$build" || status=1
done
exit $status
