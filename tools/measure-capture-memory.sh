#!/bin/bash
# Memory of the program around 4K captures: starts it under a private
# 3840x2160 Xvfb with openbox, samples its resident memory (VmRSS) when idle
# and after each step of a sequence of desktop and area captures, and prints
# each figure in MB and in frames (one 3840x2160 picture: 33.2 MB) above the
# idle figure. Goal: after any step, at most idle + 2 frames (the picture
# shown plus the full-size copy an area capture keeps).
#
#   tools/measure-capture-memory.sh [BIN_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QSC_BIN_DIR=$(realpath "${1:-build/bin}")
[ -x "$QSC_BIN_DIR/quenvaris-screen-capture" ] || { echo "no program in $QSC_BIN_DIR: build first" >&2; exit 1; }

E2E_SCREEN=3840x2160x24
E2E_SOUND=1
# shellcheck source=e2e-session.sh.inc
. "$root/tools/e2e-session.sh.inc"
/usr/bin/convert -seed 5 -size 3840x2160 xc: +noise Random -depth 8 "$WORK/pattern.png"
/usr/bin/display -window root "$WORK/pattern.png" || true
start_program

frame_mb=$(awk 'BEGIN { printf "%.1f", 3840 * 2160 * 4 / 1e6 }')
rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 * 1024 / 1e6 }' "/proc/$PROGRAM_PID/status"; }
idle=
report() {
    sleep 4  # past the 3 s after which an idle program lets a spare frame go
    local rss
    rss=$(rss_mb)
    [ -n "$idle" ] || idle=$rss
    awk -v step="$1" -v r="$rss" -v i="$idle" -v f="$frame_mb" \
        'BEGIN { printf "%-44s %7.1f MB  idle + %.2f frames\n", step, r, (r - i) / f }'
}
commands=0
desktop_capture() {
    # shellcheck disable=SC2046
    xdotool mousemove $(centre_of "$(state button.Capture)") click 1
    commands=$((commands + 1))
    wait_state commands $commands
    wait_state main_visible 1
}
area_capture() {
    local rect
    rect=$(state button.Capture)
    xdotool mousemove "$(echo "$rect" | awk -F, '{ print $1 + $3 - 5 }')" \
        "$(echo "$rect" | awk -F, '{ print $2 + int($4 / 2) }')" click 1
    sleep 0.7
    xdotool key Down key Down key Down key Return
    commands=$((commands + 1))
    wait_state commands $commands
    wait_state overlay_visible 1
    sleep 0.3
    xdotool mousemove "$1" "$2" mousedown 1 mousemove "$(( ($1 + $3) / 2 ))" "$(( ($2 + $4) / 2 ))" \
        mousemove "$3" "$4"
    sleep 0.2
    xdotool mouseup 1
    wait_state overlay_visible 0
    wait_state main_visible 1
}

echo "screen 3840x2160x24, one frame = $frame_mb MB"
report "idle"
desktop_capture; report "desktop capture 1"
desktop_capture; report "desktop capture 2"
desktop_capture; report "desktop capture 3"
area_capture 10 10 3830 2150; report "area capture, nearly the whole screen"
area_capture 100 100 900 700; report "area capture, 800x600"
desktop_capture; report "desktop capture 4"
area_capture 10 10 3830 2150; report "area capture, nearly the whole screen"
desktop_capture; report "desktop capture 5"
