#!/bin/bash
# Whole-process capture benchmark: build/bin/capture-to-bmp PATH against
# `scrot -o PATH.bmp`, both grabbing a private 3840x2160 Xvfb screen and
# writing a bitmap file, timed in the same run. Goal: capture-to-bmp at least
# 5 times faster than scrot. The server runs with -noreset for the whole run,
# so no process pays for a server reset after the one before, and the
# pattern on the root window stays there for both tools to capture.
#
#   tools/bench-capture-to-bmp.sh [BIN_DIR] [RUNS]
set -euo pipefail
bin=${1:-build/bin}
runs=${2:-15}
tool="$bin/capture-to-bmp"
[ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
command -v scrot >/dev/null || { echo "scrot is not installed" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp -noreset +extension MIT-SHM >"$work/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Something other than a flat colour on the screen (imagemagick's display
# shows the picture as the root background and exits with 1 when it has);
# the check below makes sure it is really there.
/usr/bin/convert -seed 7 -size 3840x2160 xc: +noise Random -depth 8 "$work/pattern.png"
/usr/bin/display -window root "$work/pattern.png" || true
"$tool" "$work/check.bmp"
colours=$(/usr/bin/convert "$work/check.bmp" -format '%k' info:)
[ "$colours" -ge 2 ] || { echo "the pattern is not on the screen ($colours colour)" >&2; exit 1; }

now_ms() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

: >"$work/ours"
: >"$work/scrot"
# Alternate the two so that load on the machine falls on both alike.
for _ in $(seq "$runs"); do
    start=$(now_ms); "$tool" "$work/ours.bmp"; end=$(now_ms); echo $((end - start)) >>"$work/ours"
    start=$(now_ms); scrot -o "$work/scrot.bmp"; end=$(now_ms); echo $((end - start)) >>"$work/scrot"
done

ours=$(median <"$work/ours")
theirs=$(median <"$work/scrot")
echo "screen 3840x2160x24, $runs runs each, median wall time per process"
echo "capture-to-bmp PATH:     $ours ms ($(stat -c %s "$work/ours.bmp") bytes)"
echo "scrot -o PATH.bmp:       $theirs ms ($(stat -c %s "$work/scrot.bmp") bytes)"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "scrot / capture-to-bmp = %.1fx (goal >= 5x)\n", b / a }'
