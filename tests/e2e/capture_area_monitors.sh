#!/bin/bash
# Two monitors side by side (640 x 800 each, the left one primary): the area
# overlay covers both, frozen at once, and a drag on the second monitor, or
# across both, captures exactly the pixels dragged over, at scale factors 1
# and 2.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/pictures.sh.inc"
# The monitors last as long as the process that made them; they go before
# the next test starts.
end_monitors() {
    kill "$MONITORS_PID" 2>/dev/null || true
    wait "$MONITORS_PID" 2>/dev/null || true
    for _ in $(seq "$WAIT_TRIES"); do xrandr --listmonitors | grep -q QscMonitor || return 0; sleep 0.1; done
    echo "FAIL: the test's monitors stay: $(xrandr --listmonitors)" >&2
    exit 1
}
trap 'end_monitors; xprop -root -remove RESOURCE_MANAGER 2>/dev/null || true; set_root_picture "$WORK/black.png"
      kill $(jobs -p) 2>/dev/null || true; rm -rf "$WORK"' EXIT
python3 "$(dirname "$0")/../support/set-monitors.py" 640x800+0+0 640x800+640+0 >"$WORK/monitors" &
MONITORS_PID=$!
for _ in $(seq "$WAIT_TRIES"); do grep -q 'monitors set' "$WORK/monitors" && break; sleep 0.1; done
xrandr --listmonitors | grep -q QscMonitor1 || fail "no second monitor: $(xrandr --listmonitors)"

# dpi, then drags in device pixels: one on the second monitor, one across both.
cases=(
    "96 700 150 1101 499 500 100 801 301"
    "192 703 155 1181 601 401 201 899 423"
)
for case in "${cases[@]}"; do
    read -r dpi a1 b1 a2 b2 c1 d1 c2 d2 <<<"$case"
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
    start_program
    for drag_case in "$a1 $b1 $a2 $b2" "$c1 $d1 $c2 $d2"; do
        read -r x1 y1 x2 y2 <<<"$drag_case"
        start_area_capture
        drag "$x1" "$y1" "$x2" "$y2"
        wait_capture_done
        area="$x1,$y1,$((x2 - x1)),$((y2 - y1))"
        [ "$(state picture)" = "$((x2 - x1)),$((y2 - y1))" ] || fail "$dpi dpi, drag $area: picture $(state picture)"
        save_as "$WORK/area-$dpi-$x1.png"
        expect_file_shows_area "$WORK/area-$dpi-$x1.png" "$area" PNG
    done
    stop_program
done
echo "ok: areas on the second monitor and across both, at 96 and 192 dpi"
