#!/bin/bash
# Builds the picture loader's fuzzer with clang (sanitizers on) and runs it
# for a set time over the committed corpus. New inputs that reach new code go
# to BUILD/corpus (not committed); an input that finds a fault is written to
# BUILD/artifacts/ and the run fails: add it to tests/fuzz/corpus/faults/,
# fix the fault, and `make test` replays it from then on.
#
#   tools/run-fuzzer.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${2:-600}
cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
mkdir -p "$build/corpus" "$build/artifacts"
# One picture may take 256 MiB; an allocation above 300 MiB is a fault. The
# faults/ holds 8192 x 8192 pictures, which take from seconds to minutes each
# under the sanitizers on a busy machine, so the fuzzer starts from the seeds
# alone (`make test` replays faults/); a unit counts as hung after two minutes.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-allocator_may_return_null=1}
"$build/picture-loader-fuzzer" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -malloc_limit_mb=300 \
    -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
    "$build/corpus" "$root/tests/fuzz/corpus/seeds"
