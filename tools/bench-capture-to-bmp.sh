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
bin=${1:-build/bin}
runs=${2:-15}
program="$bin/quenvaris-screen-capture"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
for peer in scrot maim; do
    command -v "$peer" >/dev/null || { echo "$peer is not installed (make deps)" >&2; exit 1; }
done

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=program-session.sh.inc
. "$here/program-session.sh.inc"
start_session 3840x2160x24 --no-sound
# Something other than a flat colour on the screen (imagemagick's display
# shows the picture as the root background and exits with 1 when it has);
# the check below makes sure it is really there.
/usr/bin/convert -seed 7 -size 3840x2160 xc: +noise Random -depth 8 "$work/pattern.png"
/usr/bin/display -window root "$work/pattern.png" || true
"$program" --desktop -o "$work/check.bmp"
colours=$(/usr/bin/convert "$work/check.bmp" -format '%k' info:)
[ "$colours" -ge 2 ] || { echo "the pattern is not on the screen ($colours colour)" >&2; exit 1; }

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

echo "screen 3840x2160x24, $runs runs each, median wall time per process"
for ext in bmp png; do
    : >"$work/ours" ; : >"$work/scrot" ; : >"$work/maim" ; : >"$work/replace"
    # Alternate the tools so that load on the machine falls on all alike.
    for run in $(seq "$runs"); do
        time_into "$work/ours" "$program" --desktop -o "$work/ours-$run.$ext"
        time_into "$work/scrot" scrot -o "$work/scrot-$run.$ext"
        time_into "$work/maim" maim "$work/maim-$run.$ext"
        time_into "$work/replace" "$program" --desktop -o "$work/ours-$run.$ext"
        size_ours=$(stat -c %s "$work/ours-$run.$ext")
        size_scrot=$(stat -c %s "$work/scrot-$run.$ext")
        size_maim=$(stat -c %s "$work/maim-$run.$ext")
        rm -f "$work"/*-"$run.$ext"
    done
    ours=$(median <"$work/ours")
    scrot=$(median <"$work/scrot")
    maim=$(median <"$work/maim")
    replace=$(median <"$work/replace")
    printf '%-48s %8s ms (%s bytes)\n' "quenvaris-screen-capture --desktop -o F.$ext" "$ours" "$size_ours"
    printf '%-48s %8s ms (%s bytes)\n' "scrot -o F.$ext" "$scrot" "$size_scrot"
    printf '%-48s %8s ms (%s bytes)\n' "maim F.$ext" "$maim" "$size_maim"
    printf '%-48s %8s ms\n' "the same, F.$ext replacing an existing file" "$replace"
    goal=" (goal >= 2x)"
    [ "$ext" = bmp ] && goal=" (goal >= 5x)"
    awk -v a="$ours" -v s="$scrot" -v m="$maim" -v g="$goal" \
        'BEGIN { printf "scrot / ours = %.1fx%s, maim / ours = %.1fx\n", s / a, g, m / a }'
done
