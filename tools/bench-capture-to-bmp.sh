#!/bin/bash
# Whole-process capture benchmark: what a user's script runs,
# `quenvaris-screen-capture --desktop -o FILE`, against `scrot -o FILE` and
# `maim FILE`, each grabbing a private 3840x2160 Xvfb screen and writing the
# file, timed alternately in the same run; first as a bitmap (FILE.bmp), then
# as PNG (FILE.png). Goals: the bitmap at least 5 times faster than scrot's,
# the PNG at least 2 times.
# Every run writes a new file, as a user's captures do (each file is removed
# outside the timed span). The program also runs once a round writing over
# the file of its last run: replacing a file waits until the new contents
# are on the disk, which writing a new one need not.
# The server stays up for the whole run (the window manager stays connected,
# so it never resets after a process), and the pattern on the root window
# stays there for every tool to capture.
#
#   tools/bench-capture-to-bmp.sh [BIN_DIR] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QSC_BIN_DIR=$(realpath "${1:-build/bin}")
runs=${2:-15}
[ -x "$QSC_BIN_DIR/quenvaris-screen-capture" ] || { echo "no program in $QSC_BIN_DIR: build first" >&2; exit 1; }
for peer in scrot maim; do
    command -v "$peer" >/dev/null || { echo "$peer is not installed (make deps)" >&2; exit 1; }
done

E2E_SCREEN=3840x2160x24
# shellcheck source=e2e-session.sh.inc
. "$root/tools/e2e-session.sh.inc"
# Something other than a flat colour on the screen (imagemagick's display
# shows the picture as the root background and exits with 1 when it has);
# the check below makes sure it is really there.
/usr/bin/convert -seed 7 -size 3840x2160 xc: +noise Random -depth 8 "$WORK/pattern.png"
/usr/bin/display -window root "$WORK/pattern.png" || true
"$PROGRAM" --desktop -o "$WORK/check.bmp"
colours=$(/usr/bin/convert "$WORK/check.bmp" -format '%k' info:)
[ "$colours" -ge 2 ] || { echo "the pattern is not on the screen ($colours colour)" >&2; exit 1; }

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

echo "screen 3840x2160x24, $runs runs each, median wall time per process"
for ext in bmp png; do
    : >"$WORK/ours" ; : >"$WORK/scrot" ; : >"$WORK/maim" ; : >"$WORK/replace"
    # Alternate the tools so that load on the machine falls on all alike.
    for run in $(seq "$runs"); do
        time_into "$WORK/ours" "$PROGRAM" --desktop -o "$WORK/ours-$run.$ext"
        time_into "$WORK/scrot" scrot -o "$WORK/scrot-$run.$ext"
        time_into "$WORK/maim" maim "$WORK/maim-$run.$ext"
        time_into "$WORK/replace" "$PROGRAM" --desktop -o "$WORK/ours-$run.$ext"
        size_ours=$(stat -c %s "$WORK/ours-$run.$ext")
        size_scrot=$(stat -c %s "$WORK/scrot-$run.$ext")
        size_maim=$(stat -c %s "$WORK/maim-$run.$ext")
        rm -f "$WORK"/*-"$run.$ext"
    done
    ours=$(median <"$WORK/ours")
    scrot=$(median <"$WORK/scrot")
    maim=$(median <"$WORK/maim")
    replace=$(median <"$WORK/replace")
    printf '%-48s %8s ms (%s bytes)\n' "quenvaris-screen-capture --desktop -o F.$ext" "$ours" "$size_ours"
    printf '%-48s %8s ms (%s bytes)\n' "scrot -o F.$ext" "$scrot" "$size_scrot"
    printf '%-48s %8s ms (%s bytes)\n' "maim F.$ext" "$maim" "$size_maim"
    printf '%-48s %8s ms\n' "the same, F.$ext replacing an existing file" "$replace"
    goal=" (goal >= 2x)"
    [ "$ext" = bmp ] && goal=" (goal >= 5x)"
    awk -v a="$ours" -v s="$scrot" -v m="$maim" -v g="$goal" \
        'BEGIN { printf "scrot / ours = %.1fx%s, maim / ours = %.1fx\n", s / a, g, m / a }'
done
