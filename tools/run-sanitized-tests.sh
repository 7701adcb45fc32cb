#!/bin/bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in a
# build tree of its own and runs the whole test suite there, end-to-end tests
# included. Every sanitizer report (the test programs' and those of the
# program's own runs under the end-to-end scripts) is written to
# BUILD/sanitizer-reports/; the run fails when a test fails or any report is
# left. Leaks inside other libraries are suppressed by
# tests/sanitizer-suppressions.txt, each entry with its reason.
#
#   tools/run-sanitized-tests.sh [BUILD_DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Absolute: the report paths below are handed to processes that run in other
# folders (a relative one would scatter reports into every test's folder).
build=$(realpath -m "${1:-$root/build-sanitize}")
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null || exit 1
cmake --build "$build" || exit 1

reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
suppressions=$root/tests/sanitizer-suppressions.txt
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan:log_exe_name=1"
start=$(date +%s)
(cd "$build" && ctest --output-on-failure --timeout 600)
status=$?
echo "sanitized test run: $(( $(date +%s) - start )) s"
left=$(find "$reports" -type f | sort)
if [ -n "$left" ]; then
    echo "sanitizer reports:"
    for report in $left; do echo "== $report"; cat "$report"; done
    status=1
fi
exit $status
