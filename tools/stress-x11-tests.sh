#!/bin/bash
# Runs the X11-labelled tests (unit tests against a real X server and every
# end-to-end script) ROUNDS times from fresh clones of this repository's
# committed HEAD, while CPU hogs (`yes >/dev/null`, two by default) run
# beside them: a test that fails a correct program now and then shows up
# here. Prints one line a round and a summary; keeps the output of failed
# rounds. Exits 1 when any round failed.
#
# With QSC_STRESS_LANES=N the rounds run in N lanes at once, each lane in a
# copy of the one build and a private X session of its own: the lanes load
# the machine further, and the rounds end sooner where the tests wait more
# than they compute.
#
#   tools/stress-x11-tests.sh [ROUNDS]       (default 20)
#   QSC_STRESS_COMMIT=REV   the commit to test (default the committed HEAD): a
#                           run cut short can go on with the rounds it lacks
#                           on the same commit
#   QSC_STRESS_HOGS=N       how many CPU hogs (default 2)
#   QSC_STRESS_LANES=N      how many rounds run at once (default 1)
#   QSC_STRESS_FAILURES=DIR where failed rounds' output goes (default /tmp/qsc-stress-failures)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-20}
hogs=${QSC_STRESS_HOGS:-2}
lanes=${QSC_STRESS_LANES:-1}
failures=${QSC_STRESS_FAILURES:-/tmp/qsc-stress-failures}
dir=$(mktemp -d "${TMPDIR:-/tmp}/qsc-stress.XXXXXX")
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

commit=$(git -C "$root" rev-parse --verify "${QSC_STRESS_COMMIT:-HEAD}^{commit}")
# One clone, one build. A build holds its own paths (the tests know their
# source and binary folders), so a lane beyond the first runs a copy of both
# seen at the same paths, in a mount namespace of its own: one build serves
# every lane, and the lanes share nothing they write.
git clone --quiet "$root" "$dir/clone"
git -C "$dir/clone" -c advice.detachedHead=false checkout --quiet "$commit"
cmake -S "$dir/clone" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir/configure.log"
cmake --build "$dir/build" -j "$(nproc)" >"$dir/build.log" || { tail -n 30 "$dir/build.log"; exit 1; }
for lane in $(seq 2 "$lanes"); do
    mkdir -p "$dir/lane-$lane"
    cp -a "$dir/clone" "$dir/build" "$dir/lane-$lane/"
done
echo "fresh clone of $(git -C "$dir/clone" log -1 --format='%h %s')"
if [ "$(id -u)" = 0 ]; then
    namespace=(unshare --mount --propagation private)
else
    namespace=(unshare --user --map-root-user --mount --propagation private)
fi

# The X11 tests of one round, in lane $1's copy of the build.
run_round() {
    local lane=$1
    if [ "$lane" = 1 ]; then
        (cd "$dir/build" && ctest -L x11 --output-on-failure --timeout 600)
    else
        "${namespace[@]}" bash -c 'mount --bind "$1/lane-$2/clone" "$1/clone" &&
            mount --bind "$1/lane-$2/build" "$1/build" &&
            cd "$1/build" && ctest -L x11 --output-on-failure --timeout 600' _ "$dir" "$lane"
    fi
}

# Lane $1 runs its share of the rounds (rounds $1, $1 + lanes, ...) and
# prints a line for each, "passed" or "FAILED" first.
run_lane() {
    local lane=$1 round start verdict summary
    for round in $(seq "$lane" "$lanes" "$rounds"); do
        start=$(date +%s)
        if run_round "$lane" >"$dir/round-$round.log" 2>&1; then
            verdict=passed
        else
            verdict=FAILED
            mkdir -p "$failures"
            cp "$dir/round-$round.log" "$failures/round-$round.log"
        fi
        summary=$(grep -E 'tests passed|tests failed' "$dir/round-$round.log" | tail -n1 || true)
        echo "$verdict round $round: $verdict in $(($(date +%s) - start)) s ($summary; load $(cut -d' ' -f1-3 /proc/loadavg))"
        grep -E '^\s+[0-9]+ - ' "$dir/round-$round.log" || true
    done
}

for _ in $(seq "$hogs"); do yes >/dev/null & done
echo "$hogs CPU hogs running; $rounds rounds of ctest -L x11 in $lanes lane(s)"
began=$(date +%s)
lane_pids=()
for lane in $(seq "$lanes"); do
    : >"$dir/lane-$lane.out"
    run_lane "$lane" >"$dir/lane-$lane.out" &
    lane_pids+=($!)
done
# Each lane's lines as they come.
tail -q -n +1 -F "$dir"/lane-*.out 2>/dev/null | sed -u 's/^\(passed\|FAILED\) //' &
follower=$!
wait "${lane_pids[@]}" || true
sleep 1
kill "$follower" 2>/dev/null || true
passed=$(cat "$dir"/lane-*.out | grep -c '^passed round' || true)
failed=$(cat "$dir"/lane-*.out | grep -c '^FAILED round' || true)
echo "stress: $passed of $rounds rounds passed, $failed failed, in $(($(date +%s) - began)) s with $hogs CPU hogs and $lanes lane(s)"
[ "$failed" = 0 ] || { echo "failed rounds' output is in $failures"; exit 1; }
