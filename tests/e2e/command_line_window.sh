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
wait_active "$target"
wait_window_still "$target"

# Its frame on the screen: the client's position less the frame extents.
read -r left right top bottom <<<"$(frame_extents "$target")"
read -r frame_x frame_y <<<"$(frame_origin "$target")"
frame="$frame_x,$frame_y,$((240 + left + right)),$((160 + top + bottom))"
[ "$top" -gt 1 ] || fail "the window has no title bar (extents $left $right $top $bottom)"
# Once the window manager has drawn the active frame.
screenshot_still "$WORK/screen.png"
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
frame_w=$((240 + left + right)) frame_h=$((160 + top + bottom))
for want in "-100 -60" "$((SCREEN_W - frame_w + 100)) $((SCREEN_H - frame_h + 70))"; do
    read -r fx fy <<<"$want"
    move_frame_to "$target" "$fx" "$fy"
    xdotool windowactivate --sync "$target" 2>/dev/null || true
    wait_active "$target"
    screenshot_still "$WORK/screen.png"
    cut_x=$((fx < 0 ? 0 : fx)) cut_y=$((fy < 0 ? 0 : fy))
    cut_r=$((fx + frame_w > SCREEN_W ? SCREEN_W : fx + frame_w))
    cut_b=$((fy + frame_h > SCREEN_H ? SCREEN_H : fy + frame_h))
    run --window -o "$WORK/cut.png"
    expect_status "--window with the frame at $fx,$fy" 0
    expect_pattern_area "$WORK/cut.png" "$cut_x,$cut_y,$((cut_r - cut_x)),$((cut_b - cut_y))"
done

# With no window left to be active, there is nothing to capture.
kill "$target_pid"; wait "$target_pid" 2>/dev/null || true
# Once the X server has destroyed the window.
for _ in $(seq "$WAIT_TRIES"); do xwininfo -id "$target" >/dev/null 2>&1 || break; sleep 0.1; done
xwininfo -id "$target" >/dev/null 2>&1 && fail "the closed window still exists"
xdotool mousemove 5 5
run --window -o "$WORK/none.bmp"
expect_status "--window with no window" 1
grep -q 'no active window' "$WORK/err" || fail "with no window: $(cat "$WORK/err")"
[ ! -e "$WORK/none.bmp" ] || fail "--window with no window wrote a file"
echo "ok: the active window with its frame ($frame) at 96/144/192 dpi; none active: status 1"
