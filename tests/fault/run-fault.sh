#!/usr/bin/env bash
# The fault tests with many rounds of the multi-node tests, and their figures.
#
#   tests/fault/run-fault.sh [BUILD_DIR]      (default: build; ROUNDS=50, JOBS=4)
#
# Prints each test's summary: file steps, faulted runs and the runs that left damage; nodes
# times rounds and what was found. The whole output (every damaged run) goes to
# BUILD_DIR/fault-tests.log. Exits non-zero when any run left damage.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd) || exit 2
binary=$build/tests/ehoardy_fault_tests
[ -x "$binary" ] || { echo "no $binary: build the project first" >&2; exit 2; }
summary=$(mktemp "${TMPDIR:-/tmp}/ehoardy-fault-XXXXXX")
trap 'rm -f "$summary"' EXIT
EHOARDY_FAULT_ROUNDS=${ROUNDS:-50} EHOARDY_FAULT_JOBS=${JOBS:-4} EHOARDY_FAULT_REPORT=$summary \
    "$binary" > "$build/fault-tests.log" 2>&1
status=$?
cat "$summary"
echo "(every run that left damage: $build/fault-tests.log)"
exit $status
