#!/bin/bash
# "Active Window" captures the window the window manager activates when the
# main window hides (here another process's window, the one used before),
# with its openbox frame and title bar; CaptureSourceMode becomes "1".
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"

start_program

# Another program's window with a known pattern; it takes the focus.
"$QSC_BIN_DIR/qsc-test-window" 240 160 5 QscActiveTarget >"$WORK/target-id" &
target=$(wait_window QscActiveTarget)
sleep 0.5

# Its frame on the screen: the client's position less the frame extents.
read -r left right top bottom < <(xprop -id "$target" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
client_x=$(xwininfo -id "$target" | awk '/Absolute upper-left X/ { print $4 }')
client_y=$(xwininfo -id "$target" | awk '/Absolute upper-left Y/ { print $4 }')
frame_w=$((240 + left + right))
frame_h=$((160 + top + bottom))
screenshot "$WORK/before.png"
crop "$WORK/before.png" "$WORK/expected.png" "$((client_x - left)),$((client_y - top)),$frame_w,$frame_h"

# The user turns to the main window and chooses "Active Window".
xdotool windowactivate --sync "$MAIN_WINDOW"
sleep 0.5
wait_state commands 0
choose_capture_menu 2
wait_state commands 1

[ "$(state mode)" = 1 ] || fail "CaptureSourceMode $(state mode)"
[ "$(state picture)" = "$frame_w,$frame_h" ] ||
    fail "picture $(state picture), expected the frame ${frame_w}x$frame_h (extents $left $right $top $bottom)"
[ "$(state preview)" = "0,0,$frame_w,$frame_h" ] || fail "preview at $(state preview)"
# The preview shows the window as it was on the screen, title bar included.
IFS=, read -r px py _ _ <<<"$(state preview_global)"
screenshot "$WORK/after.png"
crop "$WORK/after.png" "$WORK/shown.png" "$px,$py,$frame_w,$frame_h"
[ "$(different_pixels "$WORK/shown.png" "$WORK/expected.png")" = 0 ] || {
    cp "$WORK/shown.png" /tmp/qsc-active-shown.png; cp "$WORK/expected.png" /tmp/qsc-active-expected.png
    fail "the preview does not show the active window with its frame (see /tmp/qsc-active-*.png)"
}
echo "ok: active window captured with its frame, ${frame_w}x$frame_h"
