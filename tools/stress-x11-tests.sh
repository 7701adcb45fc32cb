#!/bin/bash
# Runs the X11-labelled tests (unit tests against a real X server and every
# end-to-end script) ROUNDS times in a row from a fresh clone of this
# repository's committed HEAD, while CPU hogs (`yes >/dev/null`, two by
# default) run beside them: a test that fails a correct program now and then
# shows up here. Prints one line a round and a summary; keeps the output of
# failed rounds. Exits 1 when any round failed.
#
#   tools/stress-x11-tests.sh [ROUNDS]       (default 20)
#   QSC_STRESS_HOGS=N       how many CPU hogs (default 2)
#   QSC_STRESS_FAILURES=DIR where failed rounds' output goes (default /tmp/qsc-stress-failures)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-20}
hogs=${QSC_STRESS_HOGS:-2}
failures=${QSC_STRESS_FAILURES:-/tmp/qsc-stress-failures}
dir=$(mktemp -d "${TMPDIR:-/tmp}/qsc-stress.XXXXXX")
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

git clone --quiet "$root" "$dir/clone"
echo "fresh clone of $(git -C "$dir/clone" log -1 --format='%h %s')"
cmake -S "$dir/clone" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/configure.log"
cmake --build "$dir/build" -j "$(nproc)" >"$dir/build.log" || { tail -n 30 "$dir/build.log"; exit 1; }

for _ in $(seq "$hogs"); do yes >/dev/null & done
echo "$hogs CPU hogs running; $rounds rounds of ctest -L x11"
passed=0 failed=0 began=$(date +%s)
for round in $(seq "$rounds"); do
    start=$(date +%s)
    if (cd "$dir/build" && ctest -L x11 --output-on-failure --timeout 600) >"$dir/round.log" 2>&1; then
        passed=$((passed + 1)) verdict=passed
    else
        failed=$((failed + 1)) verdict=FAILED
        mkdir -p "$failures"
        cp "$dir/round.log" "$failures/round-$round.log"
    fi
    summary=$(grep -E 'tests passed|tests failed' "$dir/round.log" | tail -n1)
    echo "round $round: $verdict in $(($(date +%s) - start)) s ($summary; load $(cut -d' ' -f1-3 /proc/loadavg))"
    grep -E '^\s+[0-9]+ - ' "$dir/round.log" || true
done
echo "stress: $passed of $rounds rounds passed, $failed failed, in $(($(date +%s) - began)) s with $hogs CPU hogs"
[ "$failed" = 0 ] || { echo "failed rounds' output is in $failures"; exit 1; }
