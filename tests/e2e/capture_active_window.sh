#!/bin/bash
# "Active Window" captures the window the window manager activates when the
# main window hides (here another process's window, the one used before),
# with its openbox frame and title bar, cut to the part of it on the screen;
# CaptureSourceMode becomes "1". Cases: a window inside the screen, and one
# reaching 100 pixels past the right and bottom edges.
source "$(dirname "$0")/lib.sh.inc"
source "$(dirname "$0")/main_window.sh.inc"
source "$(dirname "$0")/sound.sh.inc"

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')
start_program

# Another program's window with a known pattern; it takes the focus.
"$QSC_BIN_DIR/qsc-test-window" 240 160 5 QscActiveTarget >"$WORK/target-id" &
target_pid=$!
target=$(wait_window QscActiveTarget)
wait_window_still "$target"
read -r left right top bottom <<<"$(frame_extents "$target")"
frame_w=$((240 + left + right))
frame_h=$((160 + top + bottom))

# Where the frame's top-left goes, by case: "inside" leaves it where the
# window manager put it.
cases=("inside" "$((screen_w - frame_w + 100)) $((screen_h - frame_h + 100))")

n=0
for case in "${cases[@]}"; do
    xdotool windowactivate --sync "$target"
    wait_active "$target"
    if [ "$case" != inside ]; then
        # shellcheck disable=SC2086
        move_frame_to "$target" $case
    fi
    wait_window_still "$target"
    read -r fx fy <<<"$(frame_origin "$target")"
    shown_w=$((fx + frame_w > screen_w ? screen_w - fx : frame_w))
    shown_h=$((fy + frame_h > screen_h ? screen_h - fy : frame_h))
    if [ "$case" != inside ] && [ "$((frame_w - shown_w)),$((frame_h - shown_h))" != 100,100 ]; then
        fail "the window's frame is at $fx,$fy, not 100 px past the right and bottom edges"
    fi
    # The window manager draws the active window's frame: shot once drawn.
    screenshot_still "$WORK/before.png"
    crop "$WORK/before.png" "$WORK/expected.png" "$fx,$fy,$shown_w,$shown_h"

    # The user turns to the main window and chooses "Active Window".
    xdotool windowactivate --sync "$MAIN_WINDOW"
    wait_state commands "$n"
    choose_capture_menu 2
    n=$((n + 1))
    wait_state commands "$n"

    [ "$(state mode)" = 1 ] || fail "$case: CaptureSourceMode $(state mode)"
    [ "$(state picture)" = "$shown_w,$shown_h" ] ||
        fail "$case: picture $(state picture), expected ${shown_w}x$shown_h of the frame ${frame_w}x$frame_h at $fx,$fy"
    # The main window comes back where it was (its frame moved back in steps
    # by the window manager) with the preview in the workspace's corner.
    wait_state preview "0,0,$shown_w,$shown_h"
    # The preview shows the window as it was on the screen, title bar included.
    screenshot_main_window "$WORK/after.png"
    IFS=, read -r px py _ _ <<<"$(snap preview_global)"
    crop "$WORK/after.png" "$WORK/shown.png" "$px,$py,$shown_w,$shown_h"
    [ "$(different_pixels "$WORK/shown.png" "$WORK/expected.png")" = 0 ] || {
        cp "$WORK/shown.png" /tmp/qsc-active-shown.png; cp "$WORK/expected.png" /tmp/qsc-active-expected.png
        fail "$case: the preview does not show the active window with its frame (see /tmp/qsc-active-*.png)"
    }
done

# With no other window left there is nothing to capture: the box says so,
# no shutter sounds, and the last capture and its source stay.
kept=$(state picture)
kill "$target_pid"; wait "$target_pid" 2>/dev/null || true
for _ in $(seq "$WAIT_TRIES"); do xwininfo -id "$target" >/dev/null 2>&1 || break; sleep 0.1; done
xdotool windowactivate --sync "$MAIN_WINDOW"
record "$WORK/alone.raw"
choose_capture_menu 2
wait_window "Capture Image" >/dev/null
[ "$(state information)" = "Capture Image|There is no window to capture." ] ||
    fail "alone: the box says '$(state information)'"
xdotool key Return
wait_state commands $((n + 1))
stop_recording
[ "$(state picture)" = "$kept" ] && [ "$(state mode)" = 1 ] || fail "alone: picture $(state picture), mode $(state mode)"
[ "$(state main_visible)" = 1 ] || fail "alone: the main window did not come back"
[ "$(peak_of "$WORK/alone.raw")" -lt 1000 ] || fail "alone: the shutter sounded (peak $(peak_of "$WORK/alone.raw"))"
echo "ok: active window captured with its frame, inside the screen and cut at its edges; alone, nothing captured"
