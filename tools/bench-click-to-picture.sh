#!/bin/bash
# Click-to-picture benchmark: the program under a private 1920x1080 Xvfb with
# openbox; an XTEST click on "Capture Image", timed until the program's
# preview shows a marker colour that was put on the screen just before the
# click (build/bin/click-to-picture). Runs with the program alone and with
# another window open, and times a whole-process peer in the same session:
# `scrot -o PATH.bmp`. Prints medians. Goal: click -> picture <= 60 ms with
# the program alone.
#
#   tools/bench-click-to-picture.sh [BIN_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QSC_BIN_DIR=$(realpath "${1:-build/bin}")
runs=${2:-11}
probe="$QSC_BIN_DIR/click-to-picture"
for tool in "$QSC_BIN_DIR/quenvaris-screen-capture" "$probe"; do
    [ -x "$tool" ] || { echo "no $tool: build first (the probe needs libxcb-xtest0-dev)" >&2; exit 1; }
done
command -v scrot >/dev/null || { echo "scrot is not installed" >&2; exit 1; }

E2E_SCREEN=1920x1080x24
E2E_SOUND=1
# shellcheck source=e2e-session.sh.inc
. "$root/tools/e2e-session.sh.inc"
start_program
read -r click_x click_y < <(state button.Capture | awk -F, '{ print $1 + int($3 / 2), $2 + int($4 / 2) }')
read -r watch_x watch_y < <(state workspace_global | awk -F, '{ print $1 + 16, $2 + 16 }')

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) { print "n/a"; exit } m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%.1f", m }'; }

"$probe" "$runs" "$click_x" "$click_y" "$watch_x" "$watch_y" >"$WORK/alone"
"$probe" --other-window "$runs" "$click_x" "$click_y" "$watch_x" "$watch_y" >"$WORK/other"

: >"$WORK/scrot-us"
for _ in $(seq "$runs"); do time_into "$WORK/scrot-us" scrot -o "$WORK/scrot.bmp"; done
awk '{ printf "%.1f\n", $1 / 1000 }' "$WORK/scrot-us" >"$WORK/scrot"

alone=$(median <"$WORK/alone")
other=$(median <"$WORK/other")
peer=$(median <"$WORK/scrot")
echo "screen 1920x1080x24 with openbox, $runs runs each, medians"
echo "click on Capture Image -> picture shown, program alone:        $alone ms (goal <= 60 ms)"
echo "click on Capture Image -> picture shown, another window open:  $other ms"
echo "scrot -o PATH.bmp, whole process (peer):                        $peer ms"
echo "every run (ms): alone $(tr '\n' ' ' <"$WORK/alone")"
echo "                other window $(tr '\n' ' ' <"$WORK/other")"
echo "                scrot $(tr '\n' ' ' <"$WORK/scrot")"
