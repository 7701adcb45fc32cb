#!/bin/bash
# Soak test: drives the built program under a private Xvfb + openbox through
# 200 desktop captures and then 200 area captures in a row, as a user would
# (toolbar clicks, a drag over the frozen screen), sampling the program's
# VmRSS every 10 captures. Fails when a capture does not complete, when the
# main window does not come back, or when the RSS grows by more than one
# screen frame (width x height x 4 bytes) between the 50th and the last
# capture. Prints the samples and a summary line.
#
#   tools/soak.sh [BIN_DIR] [CAPTURES_EACH]      (default build/bin, 200)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QSC_BIN_DIR=${1:-$root/build/bin}
each=${2:-200}
. "$root/tools/e2e-session.sh.inc"
# On a failure, keep what the screen and the program showed.
failure_dir=${QSC_SOAK_FAILURES:-/tmp/qsc-soak-failure}
fail() {
    echo "FAIL: $*" >&2
    mkdir -p "$failure_dir"
    screenshot "$failure_dir/screen.png" 2>/dev/null || true
    cp "$STATE" "$failure_dir/state" 2>/dev/null || true
    echo "screen and program state kept in $failure_dir" >&2
    exit 1
}

frame_kib=$((SCREEN_W * SCREEN_H * 4 / 1024))
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"; }

# The program may believe its window is shown while the X server has it
# unmapped: ask the server, for up to 5 s.
main_window_back() {
    for _ in $(seq 50); do
        xwininfo -id "$MAIN_WINDOW" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
        sleep 0.1
    done
    fail "capture $((count + 1)): the main window did not come back on the screen"
}

start_program
declare -A rss
count=0
begun=$(date +%s)
sample() {
    if [ $((count % 10)) -eq 0 ]; then
        rss[$count]=$(rss_kib)
        echo "capture $count ($1): VmRSS ${rss[$count]} KiB"
    fi
}

for _ in $(seq "$each"); do
    done_before=$(state commands)
    click_button Capture
    wait_state commands $((done_before + 1))
    wait_state main_visible 1
    main_window_back
    [ "$(state picture)" = "$SCREEN_W,$SCREEN_H" ] || fail "desktop capture $((count + 1)): picture $(state picture)"
    count=$((count + 1))
    sample desktop
done
for i in $(seq "$each"); do
    start_area_capture
    # A different rectangle each time, all inside the screen.
    x=$((50 + i % 97)) y=$((40 + i % 89))
    drag "$x" "$y" $((x + 300 + i % 211)) $((y + 200 + i % 157))
    wait_capture_done
    main_window_back
    [ "$(state picture)" = "$((300 + i % 211)),$((200 + i % 157))" ] ||
        fail "area capture $i: picture $(state picture)"
    count=$((count + 1))
    sample area
done

rss[$count]=$(rss_kib)
base=50
[ -n "${rss[50]:-}" ] || base=$count  # a short trial run has no 50th capture
growth=$((rss[$count] - rss[$base]))
echo "soak: $count captures in $(( $(date +%s) - begun )) s; VmRSS at capture $base: ${rss[$base]} KiB," \
    "at capture $count: ${rss[$count]} KiB, growth $growth KiB (one frame: $frame_kib KiB)"
[ "$growth" -le "$frame_kib" ] || fail "VmRSS grew by $growth KiB between capture $base and $count"
echo "soak: passed"
