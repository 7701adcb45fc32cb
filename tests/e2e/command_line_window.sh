#!/bin/bash
# --window writes the active window with its frame and title bar, pixel for
# pixel as the screen shows it, at scale factors 1, 1.5 and 2, and only the
# part on the screen of a window partly off it; with no window active it
# fails with status 1 and writes nothing.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/command_line.sh.inc"

"$QSC_BIN_DIR/qsc-test-window" 240 160 9 QscCliActive >/dev/null &
target_pid=$!
target=$(wait_window QscCliActive)
xdotool windowactivate --sync "$target" 2>/dev/null || true
sleep 0.5
[ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$target")" ] ||
    fail "the test window is not active: $(xprop -root _NET_ACTIVE_WINDOW)"

# Its frame on the screen: the client's position less the frame extents.
read -r left right top bottom < <(xprop -id "$target" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
client_x=$(xwininfo -id "$target" | awk '/Absolute upper-left X/ { print $4 }')
client_y=$(xwininfo -id "$target" | awk '/Absolute upper-left Y/ { print $4 }')
frame="$((client_x - left)),$((client_y - top)),$((240 + left + right)),$((160 + top + bottom))"
[ "$top" -gt 1 ] || fail "the window has no title bar (extents $left $right $top $bottom)"
/usr/bin/import -window root "$WORK/screen.png"
PATTERN=$WORK/screen.png  # what the screen showed: the window in its frame

for dpi in 96 144 192; do
    set_dpi "$dpi"
    for ext in bmp png; do
        run --window -o "$WORK/window-$dpi.$ext"
        expect_status "--window -o .$ext at $dpi dpi" 0
        expect_pattern_area "$WORK/window-$dpi.$ext" "$frame"
    done
done
set_dpi 96

# Partly off the screen, the window is cut to what the screen shows of it.
frame_position() {
    local x y
    x=$(xwininfo -id "$target" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$target" | awk '/Absolute upper-left Y/ { print $4 }')
    echo $((x - left)) $((y - top))
}
frame_w=$((240 + left + right)) frame_h=$((160 + top + bottom))
for want in "-100 -60" "$((SCREEN_W - frame_w + 100)) $((SCREEN_H - frame_h + 70))"; do
    read -r want_x want_y <<<"$want"
    # Window managers place a moved client's frame by its gravity: moved
    # until the frame is where it should be.
    ask_x=$want_x ask_y=$want_y
    for _ in 1 2 3; do
        xdotool windowmove -- "$target" "$ask_x" "$ask_y"
        sleep 0.3
        read -r fx fy < <(frame_position)
        [ "$fx $fy" = "$want_x $want_y" ] && break
        ask_x=$((ask_x + want_x - fx)) ask_y=$((ask_y + want_y - fy))
    done
    [ "$fx $fy" = "$want_x $want_y" ] || fail "the window's frame went to $fx,$fy instead of $want_x,$want_y"
    xdotool windowactivate --sync "$target" 2>/dev/null || true
    sleep 0.3
    /usr/bin/import -window root "$WORK/screen.png"
    cut_x=$((fx < 0 ? 0 : fx)) cut_y=$((fy < 0 ? 0 : fy))
    cut_r=$((fx + frame_w > SCREEN_W ? SCREEN_W : fx + frame_w))
    cut_b=$((fy + frame_h > SCREEN_H ? SCREEN_H : fy + frame_h))
    run --window -o "$WORK/cut.png"
    expect_status "--window with the frame at $fx,$fy" 0
    expect_pattern_area "$WORK/cut.png" "$cut_x,$cut_y,$((cut_r - cut_x)),$((cut_b - cut_y))"
done

# With no window left to be active, there is nothing to capture.
kill "$target_pid"; wait "$target_pid" 2>/dev/null || true
sleep 0.5
xdotool mousemove 5 5
run --window -o "$WORK/none.bmp"
expect_status "--window with no window" 1
grep -q 'no active window' "$WORK/err" || fail "with no window: $(cat "$WORK/err")"
[ ! -e "$WORK/none.bmp" ] || fail "--window with no window wrote a file"
echo "ok: the active window with its frame ($frame) at 96/144/192 dpi; none active: status 1"
